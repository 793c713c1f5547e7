// The shell's about box: a plain dialog with a title, the program's line, a text of the program's own and an icon.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

/// Shows the about box modally over `owner` (0 for none). `app` is "Title#First line", or one text for both
/// ("About " and the text in the title bar); `otherStuff` follows under the first line; `icon` 0 is the
/// application's icon. TRUE once the box has closed.
BOOL ShellAbout(HWND owner, const char* app, const char* otherStuff, HICON icon);

}  // namespace zyk::win
