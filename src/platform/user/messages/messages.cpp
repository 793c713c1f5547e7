// Sending and posting, the queues, fetching, dispatch and timers.
#include <poll.h>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/thread.h>
#include <algorithm>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

ThreadQueue* QueueById(DWORD id);

namespace {
std::function<bool()> g_mainWork;
std::mutex g_mainWorkLock;
std::thread::id g_mainThread;

void WakeQueue(ThreadQueue& q) {
  { std::lock_guard guard(q.lock); }
  q.wake.notify_all();
  if (q.usesDisplay)
    if (Display* d = CurrentDisplay()) d->Wake();
}

bool InRange(UINT msg, UINT low, UINT high) {
  if (low == 0 && high == 0) return true;
  return msg >= low && msg <= high;
}

bool ForWindow(HWND target, HWND filter) {
  if (filter == 0) return true;
  if (filter == HWND(-1)) return target == 0;
  return target == filter || IsChild(filter, target);
}

/// The run-time library's calls from workers run in the main thread's loop.
void HookSynchronize() {
  static bool hooked = false;
  if (hooked || !zyk::IsMainThread()) return;
  hooked = true;
  {
    std::lock_guard guard(g_mainWorkLock);
    if (!g_mainWork) {
      g_mainWork = [] { return zyk::CheckSynchronize(0); };
      g_mainThread = std::this_thread::get_id();
    }
  }
  zyk::SetWakeMainThread([] { WakeMainThread(); });
}

bool RunMainWork() {
  HookSynchronize();
  std::function<bool()> work;
  {
    std::lock_guard guard(g_mainWorkLock);
    work = g_mainWork;
  }
  return work && std::this_thread::get_id() == g_mainThread ? work() : false;
}
}  // namespace

void SetMainThreadWork(std::function<bool()> work) {
  std::lock_guard guard(g_mainWorkLock);
  g_mainWork = std::move(work);
  g_mainThread = std::this_thread::get_id();
}

void WakeMainThread() {
  if (ThreadQueue* q = QueueOf(g_mainThread))
    WakeQueue(*q);
  else if (Display* d = CurrentDisplay())
    d->Wake();
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return SendMessage(hwnd, msg, wParam, lParam); }

void SentMessageDone(const std::shared_ptr<SentMessage>& item);

/// Runs the messages other threads sent to this one.
static void ReceiveSent(ThreadQueue& q) {
  for (;;) {
    std::shared_ptr<SentMessage> item;
    {
      std::lock_guard guard(q.lock);
      if (q.sent.empty()) return;
      item = q.sent.front();
      q.sent.pop_front();
    }
    std::exception_ptr error;
    LRESULT result = 0;
    ++q.inSend;
    try {
      if (Window* w = Find(item->hwnd)) {
        Desktop& d = TheDesktop();
        ++d.dispatchDepth;
        ScopeExit leave([&d] { --d.dispatchDepth; });
        result = w->proc ? w->proc(item->hwnd, item->msg, item->wParam, item->lParam) : 0;
      }
    } catch (...) {
      error = std::current_exception();
    }
    --q.inSend;
    {
      std::lock_guard guard(q.lock);
      item->result = result;
      item->done = true;
    }
    SentMessageDone(item);
    if (error) std::rethrow_exception(error);
  }
}

static void TimersDue(ThreadQueue& q) {
  if (q.timers.empty() || !HasDisplay()) return;
  uint64_t now = TheDisplay().Now();
  for (Timer& t : q.timers) {
    if (t.posted || now < t.due) continue;
    t.posted = true;
    t.due = now + std::max<UINT>(t.interval, 1);
  }
}

static bool TakeTimer(ThreadQueue& q, MSG* out, HWND filter, UINT low, UINT high, bool remove) {
  if (!InRange(WM_TIMER, low, high)) return false;
  TimersDue(q);
  for (Timer& t : q.timers) {
    if (!t.posted || !ForWindow(t.hwnd, filter)) continue;
    *out = MSG{t.hwnd,
               WM_TIMER,
               t.id,
               reinterpret_cast<LPARAM>(t.proc),
               static_cast<DWORD>(HasDisplay() ? TheDisplay().Now() : 0),
               TheDesktop().pointer.pos};
    if (remove) t.posted = false;
    return true;
  }
  return false;
}

static int64_t NextTimeout(ThreadQueue& q) {
  if (!HasDisplay()) return -1;
  uint64_t now = TheDisplay().Now();
  int64_t best = -1;
  for (const Timer& t : q.timers) {
    int64_t left = t.due > now ? static_cast<int64_t>(t.due - now) : 0;
    if (best < 0 || left < best) best = left;
  }
  Caret& c = TheDesktop().caret;
  if (c.hwnd && c.hidden == 0 && q.usesDisplay) {
    int64_t left = c.nextBlink > now ? static_cast<int64_t>(c.nextBlink - now) : 0;
    if (best < 0 || left < best) best = left;
  }
  return best;
}

static bool TakeFrom(std::deque<MSG>& queue, MSG* out, HWND filter, UINT low, UINT high, bool remove) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!InRange(it->message, low, high) || !ForWindow(it->hwnd, filter)) continue;
    *out = *it;
    if (remove) queue.erase(it);
    return true;
  }
  return false;
}

/// One look at everything that may give a message; true with one found.
static bool FetchOnce(ThreadQueue& q, MSG* out, HWND filter, UINT low, UINT high, UINT flags) {
  bool remove = (flags & PM_REMOVE) != 0;
  ReceiveSent(q);
  if (q.usesDisplay) PumpDisplay();
  {
    std::lock_guard guard(q.lock);
    // Messages to windows that died meanwhile are dropped.
    std::erase_if(q.posted, [](const MSG& m) { return m.hwnd && !Find(m.hwnd); });
    if (TakeFrom(q.posted, out, filter, low, high, remove)) return true;
  }
  if (q.usesDisplay) {
    if (TakeFrom(q.input, out, filter, low, high, remove)) return true;
    while (ConvertNextInput(q)) {
      ReceiveSent(q);
      if (TakeFrom(q.input, out, filter, low, high, remove)) return true;
    }
  }
  if (q.quit) {
    std::lock_guard guard(q.lock);
    if (q.posted.empty()) {
      *out = MSG{0, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, 0, {}};
      if (remove) q.quit = false;
      return true;
    }
  }
  if (InRange(WM_PAINT, low, high)) {
    if (Window* w = FindPaintWindow(q); w && ForWindow(w->handle, filter)) {
      *out = MSG{w->handle, WM_PAINT, 0, 0, 0, {}};
      return true;
    }
  }
  return TakeTimer(q, out, filter, low, high, remove);
}

static void Remember(ThreadQueue& q, const MSG& m) {
  q.last = m;
  BuryDeadWindows();
}

/// Sleeps until something may have arrived.
static void WaitForWork(ThreadQueue& q, int64_t limitMs) {
  int64_t timeout = NextTimeout(q);
  if (limitMs >= 0 && (timeout < 0 || limitMs < timeout)) timeout = limitMs;
  if (q.usesDisplay) {
    PresentAll();
    {
      std::lock_guard guard(q.lock);
      if (!q.posted.empty() || !q.sent.empty()) return;
    }
    TheDisplay().Wait(timeout);
  } else {
    std::unique_lock guard(q.lock);
    auto ready = [&] { return !q.posted.empty() || !q.sent.empty() || q.quit; };
    if (timeout < 0)
      q.wake.wait(guard, ready);
    else
      q.wake.wait_for(guard, std::chrono::milliseconds(timeout), ready);
  }
}

// Senders wait on their own queue's condition; the receiver wakes them all.
static std::mutex g_sendersLock;
static std::vector<ThreadQueue*> g_senders;

void SentMessageDone(const std::shared_ptr<SentMessage>&) {
  std::lock_guard guard(g_sendersLock);
  for (ThreadQueue* s : g_senders) WakeQueue(*s);
}

static LRESULT SendToOtherThread(HWND hwnd, std::thread::id thread, UINT msg, WPARAM wParam, LPARAM lParam) {
  ThreadQueue* target = QueueOf(thread);
  if (!target) return 0;
  auto item = std::make_shared<SentMessage>();
  item->hwnd = hwnd;
  item->msg = msg;
  item->wParam = wParam;
  item->lParam = lParam;
  ThreadQueue& me = MyQueue();
  {
    std::lock_guard guard(g_sendersLock);
    g_senders.push_back(&me);
  }
  {
    std::lock_guard guard(target->lock);
    target->sent.push_back(item);
  }
  WakeQueue(*target);
  for (;;) {
    {
      std::lock_guard guard(target->lock);
      if (item->done) break;
    }
    std::thread::id alive;
    if (!ThreadOf(item->hwnd, alive)) break;
    ReceiveSent(me);
    std::unique_lock guard(me.lock);
    me.wake.wait_for(guard, std::chrono::milliseconds(50), [&] { return !me.sent.empty(); });
  }
  {
    std::lock_guard guard(g_sendersLock);
    std::erase(g_senders, &me);
  }
  std::lock_guard guard(target->lock);
  return item->done ? item->result : 0;
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

DWORD GetCurrentThreadId() { return MyQueue().id; }

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  Desktop& d = TheDesktop();
  ++d.dispatchDepth;
  ScopeExit leave([&d] { --d.dispatchDepth; });
  return proc(hwnd, msg, wParam, lParam);
}

static BOOL Broadcast(UINT msg, WPARAM wParam, LPARAM lParam, bool post) {
  for (HWND top : std::vector<HWND>(TheDesktop().topLevels)) {
    if (!Find(top)) continue;
    if (post)
      PostMessage(top, msg, wParam, lParam);
    else
      SendMessage(top, msg, wParam, lParam);
  }
  return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) return Broadcast(msg, wParam, lParam, false);
  std::thread::id thread;
  if (!ThreadOf(hwnd, thread)) return 0;
  if (thread != std::this_thread::get_id()) return SendToOtherThread(hwnd, thread, msg, wParam, lParam);
  Window* w = Find(hwnd);
  return w ? CallWindowProc(w->proc, hwnd, msg, wParam, lParam) : 0;
}

BOOL SendNotifyMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::thread::id thread;
  if (ThreadOf(hwnd, thread) && thread == std::this_thread::get_id()) {
    SendMessage(hwnd, msg, wParam, lParam);
    return TRUE;
  }
  return PostMessage(hwnd, msg, wParam, lParam);
}

static void Enqueue(ThreadQueue& q, const MSG& m) {
  {
    std::lock_guard guard(q.lock);
    q.posted.push_back(m);
  }
  WakeQueue(q);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) return Broadcast(msg, wParam, lParam, true);
  DWORD time = HasDisplay() ? static_cast<DWORD>(TheDisplay().Now()) : 0;
  if (hwnd == 0) {
    Enqueue(MyQueue(), MSG{0, msg, wParam, lParam, time, {}});
    return TRUE;
  }
  std::thread::id thread;
  if (!ThreadOf(hwnd, thread)) return FALSE;
  ThreadQueue* q = QueueOf(thread);
  if (!q) return FALSE;
  Enqueue(*q, MSG{hwnd, msg, wParam, lParam, time, {}});
  return TRUE;
}

BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  ThreadQueue* q = QueueById(threadId);
  if (!q) return FALSE;
  Enqueue(*q, MSG{0, msg, wParam, lParam, 0, {}});
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  ThreadQueue& q = MyQueue();
  q.quit = true;
  q.quitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT low, UINT high, UINT flags) {
  if (!msg) return FALSE;
  if (hwnd && hwnd != HWND(-1) && !Find(hwnd)) return FALSE;
  ThreadQueue& q = MyQueue();
  RunMainWork();
  if (FetchOnce(q, msg, hwnd, low, high, flags)) {
    if (flags & PM_REMOVE) Remember(q, *msg);
    return TRUE;
  }
  if (q.usesDisplay) PresentAll();
  BuryDeadWindows();
  return FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT low, UINT high) {
  if (!msg) return -1;
  ThreadQueue& q = MyQueue();
  for (;;) {
    if (hwnd && hwnd != HWND(-1) && !Find(hwnd)) return -1;
    RunMainWork();
    if (FetchOnce(q, msg, hwnd, low, high, PM_REMOVE)) {
      Remember(q, *msg);
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    BuryDeadWindows();
    WaitForWork(q, -1);
  }
}

BOOL WaitMessage() {
  ThreadQueue& q = MyQueue();
  MSG m;
  if (FetchOnce(q, &m, 0, 0, 0, PM_NOREMOVE)) return TRUE;
  WaitForWork(q, -1);
  return TRUE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const int* fds, BOOL, DWORD milliseconds, DWORD) {
  ThreadQueue& q = MyQueue();
  MSG m;
  if (RunMainWork() || FetchOnce(q, &m, 0, 0, 0, PM_NOREMOVE)) return WAIT_OBJECT_0 + count;
  if (count > 0 && fds) {
    std::vector<pollfd> p(count);
    for (DWORD i = 0; i < count; ++i) p[i] = {fds[i], POLLIN, 0};
    if (poll(p.data(), count, 0) > 0)
      for (DWORD i = 0; i < count; ++i)
        if (p[i].revents) return WAIT_OBJECT_0 + i;
  }
  WaitForWork(q, milliseconds == INFINITE ? -1 : static_cast<int64_t>(milliseconds));
  if (FetchOnce(q, &m, 0, 0, 0, PM_NOREMOVE)) return WAIT_OBJECT_0 + count;
  return WAIT_TIMEOUT;
}

DWORD GetQueueStatus(UINT) {
  ThreadQueue& q = MyQueue();
  std::lock_guard guard(q.lock);
  DWORD status = 0;
  if (!q.posted.empty()) status |= QS_POSTMESSAGE;
  if (!q.input.empty() || !TheDesktop().rawInput.empty()) status |= QS_INPUT;
  if (!q.sent.empty()) status |= QS_SENDMESSAGE;
  return status | (status << 16);
}

BOOL InSendMessage() { return MyQueue().inSend > 0 ? TRUE : FALSE; }
LONG GetMessageTime() { return static_cast<LONG>(MyQueue().last.time); }
DWORD GetMessagePos() {
  TPoint p = MyQueue().last.pt;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.X), static_cast<WORD>(p.Y)));
}
BOOL ReplyMessage(LRESULT) { return FALSE; }

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    Desktop& d = TheDesktop();
    ++d.dispatchDepth;
    ScopeExit leave([&d] { --d.dispatchDepth; });
    proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(msg->time));
    return 0;
  }
  Window* w = Find(msg->hwnd);
  if (!w) return 0;
  if (msg->message == WM_PAINT) {
    w->paintBegun = false;
    LRESULT r = CallWindowProc(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A handler that never began painting must not be asked again at once; what one that did invalidated while
    // it painted is asked for again.
    if (Window* live = Find(msg->hwnd); live && !live->paintBegun && !live->update.Empty() && !live->inPaint) {
      PAINTSTRUCT ps;
      BeginPaint(msg->hwnd, &ps);
      EndPaint(msg->hwnd, &ps);
    } else if (live) {
      live->internalPaint = false;
    }
    return r;
  }
  return CallWindowProc(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// ---------------------------------------------------------------------------
// Timers.

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !Find(hwnd)) return 0;
  ThreadQueue& q = MyQueue();
  uint64_t now = HasDisplay() ? TheDisplay().Now() : 0;
  elapse = std::max<UINT>(elapse, 10);
  if (!hwnd && id == 0) {
    static UINT_PTR nextId = 0x7F00;
    id = ++nextId;
  }
  for (Timer& t : q.timers)
    if (t.hwnd == hwnd && t.id == id) {
      t.interval = elapse;
      t.due = now + elapse;
      t.proc = proc;
      return hwnd ? (id ? id : 1) : id;
    }
  q.timers.push_back(Timer{hwnd, id, elapse, now + elapse, proc, false});
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  ThreadQueue& q = MyQueue();
  auto before = q.timers.size();
  std::erase_if(q.timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return q.timers.size() != before ? TRUE : FALSE;
}

}  // namespace zyk::win

namespace zyk::user {
void KillTimersOf(win::HWND hwnd) {
  if (ThreadQueue* q = QueueOf(std::this_thread::get_id()))
    std::erase_if(q->timers, [&](const Timer& t) { return t.hwnd == hwnd; });
  ThreadQueue& q = MyQueue();
  std::erase_if(q.input, [&](const win::MSG& m) { return m.hwnd == hwnd; });
}
}  // namespace zyk::user
