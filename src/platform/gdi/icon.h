// Icons and cursors: a monochrome AND mask and a colour XOR image, with a hot spot.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

struct ICONINFO {
  BOOL fIcon = TRUE;
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  HBITMAP hbmMask = 0;  ///< monochrome; twice as high (AND above XOR) when there is no colour image
  HBITMAP hbmColor = 0;
};

constexpr UINT_PTR IDI_APPLICATION = 32512, IDI_HAND = 32513, IDI_ERROR = 32513, IDI_QUESTION = 32514,
                   IDI_EXCLAMATION = 32515, IDI_WARNING = 32515, IDI_ASTERISK = 32516, IDI_INFORMATION = 32516,
                   IDI_WINLOGO = 32517;
constexpr UINT DI_MASK = 1, DI_IMAGE = 2, DI_NORMAL = 3, DI_COMPAT = 4, DI_DEFAULTSIZE = 8;

/// Copies both bitmaps; the caller keeps and deletes its own.
HICON CreateIconIndirect(const ICONINFO* info);
/// Gives new copies of the bitmaps, which the caller deletes.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
HICON CopyIcon(HICON icon);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
/// ANDs the mask, then XORs the image, at the icon's size.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
/// Stretched to width x height (0: the icon's own size); `flags` chooses mask and image.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH background, UINT flags);
/// The stock icons (IDI_); the instance must be 0. The same handle each time; never destroyed.
HICON LoadIcon(HINSTANCE instance, UINT_PTR name);

}  // namespace zyk::win

namespace zyk::gdi {
/// The picture of a stock cursor (the windows layer's IDC_ numbers, 32512 arrow ...) as an icon whose mask holds
/// AND above XOR, with its hot spot; 0 for a number without one. The same handle each time; never destroyed.
win::HICON StockCursorImage(uintptr_t id);
}  // namespace zyk::gdi
