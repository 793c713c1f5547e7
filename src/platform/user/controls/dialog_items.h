// The dialog manager's item functions: the children of a dialog found by their identifiers.
#pragma once

#include <string>

#include <zyk/platform/user/types.h>

namespace zyk::win {

/// The direct child of `dialog` whose identifier is `id`; 0 when there is none.
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
/// FALSE when the dialog has no such item.
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
/// Copies at most size - 1 bytes and a terminating zero; the answer is the number of bytes copied.
UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
std::string GetDlgItemText(HWND dialog, int id);

}  // namespace zyk::win
