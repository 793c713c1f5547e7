// The clipboard. Text is exchanged with other programs through the display.
#pragma once

#include <string>

#include <zyk/platform/user/types.h>

namespace zyk::win {

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
/// Data handles are HGLOBAL-like blocks made with GlobalAlloc; the clipboard takes them over.
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
UINT RegisterClipboardFormat(const char* name);
int CountClipboardFormats();
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();

constexpr UINT GMEM_FIXED = 0x0000, GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040, GHND = 0x0042;
HANDLE GlobalAlloc(UINT flags, size_t bytes);
HANDLE GlobalFree(HANDLE block);
void* GlobalLock(HANDLE block);
BOOL GlobalUnlock(HANDLE block);
size_t GlobalSize(HANDLE block);

}  // namespace zyk::win

namespace zyk::user {
/// Plain UTF-8 conveniences over the calls above.
void SetClipboardText(const std::string& text);
std::string ClipboardText();
}  // namespace zyk::user
