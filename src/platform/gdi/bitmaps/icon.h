// Icons and cursors: a monochrome AND mask and a colour XOR image, with a hot spot.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/rtl/geometry.h>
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
constexpr UINT_PTR IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_UPARROW = 32516,
                   IDC_SIZE = 32640, IDC_ICON = 32641, IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644,
                   IDC_SIZENS = 32645, IDC_SIZEALL = 32646, IDC_NO = 32648, IDC_HAND = 32649, IDC_APPSTARTING = 32650,
                   IDC_HELP = 32651;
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
/// An icon or cursor as a display shows it: premultiplied 0xAARRGGBB pixels, rows of `width`. Pixels that the
/// mask leaves see-through are 0; pixels that would invert the screen become black, which a display cannot do.
struct IconImage {
  int width = 0, height = 0;
  TPoint hotSpot;
  std::vector<uint32_t> argb;
};
/// False for a handle that is no icon or cursor.
BOOL GetIconImage(HICON icon, IconImage* image);
/// The stock icons (IDI_) and cursors (IDC_); the instance must be 0. The same handle each time; never destroyed.
HICON LoadIcon(HINSTANCE instance, UINT_PTR name);
/// The picture of a stock cursor (IDC_ARROW ...) as a cursor handle; the window layer's LoadCursor
/// names the shapes a display shows.
HCURSOR LoadStockCursor(HINSTANCE instance, UINT_PTR name);

}  // namespace zyk::win
