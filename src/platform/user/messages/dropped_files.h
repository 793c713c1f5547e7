// Files dropped on a window by another program. A window that accepts them gets WM_DROPFILES with a drop handle
// in wParam; the handle gives the names and the point, and the window releases it with DragFinish.
#pragma once

#include <zyk/platform/user/types.h>

namespace zyk::win {

using HDROP = HANDLE;

/// Lets the window take dropped files (WS_EX_ACCEPTFILES), or stops it.
void DragAcceptFiles(HWND hwnd, BOOL accept);
/// With `index` 0xFFFFFFFF the number of files; otherwise the length of the name at `index` without its
/// terminating zero, copied into `buffer` as far as `size` allows when a buffer is given. 0 for a stale handle
/// or an index past the end.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size);
/// The drop point in the client coordinates of the window that got the drop; false for a stale handle.
BOOL DragQueryPoint(HDROP drop, POINT* point);
/// Releases the drop handle.
void DragFinish(HDROP drop);

}  // namespace zyk::win
