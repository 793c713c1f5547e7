// Sending, posting and fetching messages; the loop's waits and timers.
#pragma once

#include <functional>

#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/user/types.h>

namespace zyk::win {

/// Runs the window's procedure at once; from another thread, on the window's
/// own thread, waiting for the result. 0 for a dead window.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
/// Queues for the window's thread and wakes it. Handle 0 posts to this thread;
/// HWND_BROADCAST to every top-level window. Dropped when the window dies.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL SendNotifyMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
DWORD GetCurrentThreadId();

/// Waits for a message; FALSE on WM_QUIT, -1 on a bad window handle.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL WaitMessage();
/// Waits for a message of the given kinds or for one of the file descriptors to
/// become readable; WAIT_OBJECT_0 + index of the descriptor, WAIT_OBJECT_0 +
/// count for a message, WAIT_TIMEOUT.
DWORD MsgWaitForMultipleObjects(DWORD count, const int* fds, BOOL waitAll, DWORD milliseconds, DWORD wakeMask);
DWORD GetQueueStatus(UINT flags);
BOOL InSendMessage();
LONG GetMessageTime();
DWORD GetMessagePos();
BOOL ReplyMessage(LRESULT result);

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
// GetTickCount and GetTickCount64 are the system layer's (clock.h): the run-time library's clock.

}  // namespace zyk::win

namespace zyk::user {
/// Called by waits of the main loop, so that work queued by other threads
/// (rtl's synchronisation queue) runs on the main thread; returns true when it ran something.
void SetMainThreadWork(std::function<bool()> work);
/// Wakes the main loop from any thread, so that the work above runs.
void WakeMainThread();
}  // namespace zyk::user
