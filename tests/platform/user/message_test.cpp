// Messages: posting and fetching with filters, other threads, timers on the
// test clock, quitting, and handlers that throw or destroy their window.
#include <atomic>
#include <thread>

#include <zyk/platform/rtl/thread.h>

#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;

// Exercises the message queue through the window fixture, whose log records what the windows
// receive and whose hook lets a test answer first. Tests post or send, then fetch with PeekMessage
// or GetMessage, or let the driver pump, and compare order, counts and results. Timers follow the
// display's clock, which Advance moves and which a waiting loop may also move on. Hooks and queued
// calls capture locals by reference, so they have to finish before the test returns.
class MessageTest : public UserTest {
 protected:
  void Drain() { ui->Pump(); }
};

TEST_F(MessageTest, PeekFiltersByWindowAndRangeAndKeepsTheRest) {
  HWND a = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  HWND b = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  PostMessage(a, WM_USER + 1, 1, 0);
  PostMessage(b, WM_MOUSEMOVE, 2, 0);
  PostMessage(a, WM_LBUTTONDOWN, 3, 0);
  PostMessage(0, WM_USER + 2, 4, 0);  // to the thread itself
  MSG m;
  // Both filters apply at once: post 1 is out of the mouse range and post 2 belongs to the other
  // window, so post 3 is taken although it is not the oldest.
  EXPECT_TRUE(PeekMessage(&m, a, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
  EXPECT_EQ(m.wParam, 3u);
  EXPECT_FALSE(PeekMessage(&m, a, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
  EXPECT_TRUE(PeekMessage(&m, 0, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
  EXPECT_EQ(m.hwnd, b);
  std::vector<WPARAM> order;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) order.push_back(m.wParam);
  // Post 2 is still here because PM_NOREMOVE only looked at it. Window 0 lets through all windows
  // as well as the thread's own message, in the order of posting.
  EXPECT_EQ(order, (std::vector<WPARAM>{1, 2, 4}));
}

TEST_F(MessageTest, PostsToDeadWindowsAreDroppedAndHandleZeroIsHarmless) {
  HWND a = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  PostMessage(a, WM_USER, 0, 0);
  DestroyWindow(a);
  EXPECT_FALSE(PostMessage(a, WM_USER, 0, 0));
  MSG m;
  // The message posted while the window lived must be gone too, not just the one refused after its
  // end.
  EXPECT_FALSE(PeekMessage(&m, 0, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(SendMessage(0, WM_USER, 0, 0), 0);
}

TEST_F(MessageTest, OtherThreadsPostAndSendOntoTheWindowsThread) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  std::thread::id handledOn;
  hook = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT& answer) {
    if (m != WM_USER) return false;
    handledOn = std::this_thread::get_id();
    answer = static_cast<LRESULT>(wp * 2);
    return true;
  };
  // 0 means not answered yet, so the handler must give something else; 21 * 2 = 42 does. Atomic,
  // as the worker writes it while this thread polls it.
  std::atomic<LRESULT> result{0};
  std::thread worker([&] {
    PostMessage(w, WM_USER + 5, 7, 0);
    result = SendMessage(w, WM_USER, 21, 0);  // waits for the main thread's loop
  });
  MSG m;
  bool posted = false;
  // Joining before this loop would deadlock: the worker's SendMessage returns only once this
  // thread fetches messages and runs the handler.
  while (!posted || result == 0) {
    if (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      if (m.message == WM_USER + 5) posted = true;
      DispatchMessage(&m);
    }
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_EQ(result, 42);
  EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST_F(MessageTest, TimersTickByTheTestClockAndMayBeKilledInsideTheTick) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  int ticks = 0;
  hook = [&](HWND h, UINT m, WPARAM id, LPARAM, LRESULT&) {
    if (m == WM_TIMER && id == 1 && ++ticks == 3) KillTimer(h, 1);
    return false;
  };
  EXPECT_EQ(SetTimer(w, 1, 100, nullptr), 1u);
  ui->Advance(99);
  EXPECT_EQ(ticks, 0);
  ui->Advance(1);
  EXPECT_EQ(ticks, 1);
  // Room for ten more periods of 100, yet the count stops at 3, as the hook kills the timer in
  // that tick.
  ui->Advance(1000);
  EXPECT_EQ(ticks, 3);  // killed in its third tick
  EXPECT_FALSE(KillTimer(w, 1));
}

TEST_F(MessageTest, TimersTickInNestedLoopsAndDieWithTheirWindow) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  int ticks = 0;
  hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m == WM_TIMER) ++ticks;
    if (m == WM_USER) {
      // A modal loop inside a handler still gets ticks.
      MSG inner;
      while (ticks < 2 && GetMessage(&inner, 0, 0, 0)) DispatchMessage(&inner);
    }
    return false;
  };
  SetTimer(w, 7, 50, nullptr);
  // The hook is entered again from its own inner loop: each dispatched WM_TIMER raises the counter
  // that the loop tests, and at 2 the send returns.
  SendMessage(w, WM_USER, 0, 0);  // the waiting loop lets the clock run to each due time
  EXPECT_EQ(ticks, 2);
  DestroyWindow(w);
  // Ten periods of 50 pass without a tick, though nobody called KillTimer.
  ui->Advance(500);
  EXPECT_EQ(ticks, 2);
}

TEST_F(MessageTest, QuitEndsGetMessageAfterPostedMessages) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  PostMessage(w, WM_USER, 0, 0);
  PostQuitMessage(3);
  MSG m;
  // The quit waits behind the message posted before it. Only the next call returns false, with the
  // exit code 3 in wParam.
  EXPECT_TRUE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.message, WM_USER);
  EXPECT_FALSE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(MessageTest, AThrowingHandlerLeavesTheLoopRunning) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT&) -> bool {
    if (m == WM_USER) throw std::runtime_error("handler failed");
    return false;
  };
  PostMessage(w, WM_USER, 0, 0);
  PostMessage(w, WM_USER + 1, 0, 0);
  MSG m;
  int errors = 0;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    try {
      // The exception travels through DispatchMessage to the caller, so the loop has to catch it
      // here, around the single dispatch, to get to the second message.
      DispatchMessage(&m);
    } catch (const std::runtime_error&) {
      ++errors;
    }
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Messages({WM_USER + 1}).size(), 1u);
  EXPECT_TRUE(IsWindow(w));
}

TEST_F(MessageTest, AHandlerMayDestroyItsOwnWindowMidMessage) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 50, 50), top);
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (h == child && m == WM_LBUTTONDOWN) DestroyWindow(h);
    if (h == top && m == WM_CLOSE) {
      DestroyWindow(h);
      // Answering true keeps the default handling of WM_CLOSE away from a window that is already
      // destroyed.
      return true;
    }
    return false;
  };
  ui->Click(display::TestDriver::ScreenPoint(top, {10, 10}));
  EXPECT_FALSE(IsWindow(child));
  SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(top));
  ui->Pump();
}

TEST_F(MessageTest, BroadcastReachesEveryTopLevelWindow) {
  HWND a = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  HWND b = Make(WS_OVERLAPPEDWINDOW, Bounds(0, 0, 200, 100));
  Make(WS_CHILD, Bounds(0, 0, 5, 5), b);
  Clear();
  SendMessage(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
  // Three windows exist, but the child is not top-level and gets no broadcast.
  EXPECT_EQ(Messages({WM_SYSCOLORCHANGE}).size(), 2u);
  PostMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
  ui->Pump();
  EXPECT_EQ(Messages({WM_FONTCHANGE}, a).size(), 1u);
  EXPECT_EQ(Messages({WM_FONTCHANGE}, b).size(), 1u);
}

TEST_F(MessageTest, CallsQueuedByWorkersRunInTheMessageLoop) {
  bool ran = false;
  std::thread worker([&] {
    TThread::Queue(nullptr, [&] {
      ran = true;
      PostQuitMessage(7);
    });
  });
  // Queue does not wait for its call to run, so the worker can be joined before the loop starts.
  worker.join();
  MSG m;
  while (GetMessage(&m, 0, 0, 0) > 0) DispatchMessage(&m);
  EXPECT_TRUE(ran);
  EXPECT_EQ(m.wParam, 7u);  // the call's own quit, not the headless display giving up
}

TEST_F(MessageTest, ALoopWaitingForInputThatCannotComeEndsInOrder) {
  Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 10, 10));
  MSG m;
  ::testing::internal::CaptureStderr();
  while (GetMessage(&m, 0, 0, 0) > 0) DispatchMessage(&m);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "zyk: headless display: the program waits for input that nobody will give\n");
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 1u);
}

TEST_F(MessageTest, MainThreadWorkRunsWhileTheLoopWaits) {
  int ran = 0;
  user::SetMainThreadWork([&] { return ++ran > 0; });
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
  // The work refers to the local counter, so it must be unset before the test returns.
  user::SetMainThreadWork(nullptr);
  EXPECT_GE(ran, 1);
}

}  // namespace zyk::test
