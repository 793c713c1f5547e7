// Inside the window layer: how the display's input becomes messages in a thread's input queue, shared by the
// pointer's and the keyboard's halves and the loop that fetches the display's events.
#pragma once

#include <zyk/platform/user/display.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::user {

/// Set while the layer follows what the display did (a move or an activation it reported), so that nothing is
/// told back to the display.
inline bool g_fromDisplay = false;

void HandlePointer(ThreadQueue& q, const DisplayEvent& e);
void HandleKey(ThreadQueue& q, const DisplayEvent& e);
void QueueInput(ThreadQueue& q, win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam,
                const DisplayEvent& e);
/// Sets a key down or up (the toggle bit flips on each press), and the generic Shift, Ctrl and Alt with it.
void SetKey(int vk, bool down);
/// Forgets what the window's key presses typed that TranslateMessage has not asked for yet.
void ForgetKeyTexts(win::HWND hwnd);

}  // namespace zyk::user
