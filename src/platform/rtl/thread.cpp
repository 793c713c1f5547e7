#include <zyk/platform/rtl/thread.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace detail {

// What the worker and the object share; outlives the object while the worker runs.
struct ThreadState {
  std::thread thread;
  std::mutex starting;  // held while `thread` is assigned, which the new thread waits for
  std::atomic<bool> started{false};
  std::atomic<bool> terminated{false};
  std::atomic<bool> finished{false};
  std::atomic<int> priority{tpNormal};
  std::atomic<pid_t> tid{0};
};

}  // namespace detail

namespace {

struct Request {
  const TThread* thread;
  std::function<void()> call;
  bool waited;
  bool done = false;
  std::exception_ptr error;
};

// The calls handed over, and the main thread's wait for them and for workers.
struct Hub {
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Request>> pending;
  std::function<void()> wake;
};

Hub& TheHub() {
  static Hub* hub = new Hub;  // workers may still hand calls over during shutdown
  return *hub;
}

const std::thread::id kMainThread = std::this_thread::get_id();

// The synchronised calls the main thread is running now, innermost last.
std::vector<std::shared_ptr<Request>> running;

void Hand(const std::shared_ptr<Request>& request) {
  Hub& hub = TheHub();
  std::function<void()> wake;
  {
    std::lock_guard guard(hub.lock);
    hub.pending.push_back(request);
    wake = hub.wake;
  }
  hub.changed.notify_all();
  if (wake) wake();
}

void Complete(Request& request) {
  Hub& hub = TheHub();
  {
    std::lock_guard guard(hub.lock);
    request.done = true;
  }
  hub.changed.notify_all();
}

// Lets a worker go on whose synchronised call the main thread is inside:
// the call's end is no longer awaited, so freeing the worker cannot deadlock.
void ReleaseRunningCalls(const TThread* thread) {
  for (const auto& request : running)
    if (request->thread == thread && request->waited && !request->done) Complete(*request);
}

void DropQueuedCalls(const TThread* thread) {
  Hub& hub = TheHub();
  std::lock_guard guard(hub.lock);
  std::erase_if(hub.pending, [&](const auto& r) { return r->thread == thread && !r->waited; });
}

constexpr int kNiceness[] = {19, 10, 5, 0, -5, -10, -20};

}  // namespace

ZYK_CLASS_DEFINITION(TThread)
void TThread::Describe(ClassBuilder<TThread>&) {}

bool IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void SetWakeMainThread(std::function<void()> wake) {
  Hub& hub = TheHub();
  std::lock_guard guard(hub.lock);
  hub.wake = std::move(wake);
}

bool CheckSynchronize(int timeoutMs) {
  if (!IsMainThread()) throw EThread("CheckSynchronize must be called on the main thread");
  Hub& hub = TheHub();
  std::deque<std::shared_ptr<Request>> batch;
  {
    std::unique_lock guard(hub.lock);
    if (hub.pending.empty() && timeoutMs > 0)
      hub.changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return !hub.pending.empty(); });
    batch.swap(hub.pending);
  }
  std::exception_ptr queuedError;
  for (const auto& request : batch) {
    running.push_back(request);
    try {
      request->call();
    } catch (...) {
      if (request->waited) {
        request->error = std::current_exception();
      } else if (!queuedError) {
        queuedError = std::current_exception();
      }
    }
    running.pop_back();
    if (request->waited) Complete(*request);
  }
  if (queuedError) std::rethrow_exception(queuedError);
  return !batch.empty();
}

void TThread::Create(bool createSuspended) {
  Inherited::Create();
  state_ = std::make_shared<detail::ThreadState>();
  createSuspended_ = createSuspended;
}

void TThread::AfterConstruction() {
  Inherited::AfterConstruction();
  if (!createSuspended_) Start();
}

void TThread::Start() {
  if (state_->started.exchange(true)) return;
  std::lock_guard guard(state_->starting);
  state_->thread = std::thread(&TThread::Run, this, state_);
}

void TThread::Run(TThread* self, std::shared_ptr<detail::ThreadState> state) {
  {
    std::lock_guard started(state->starting);
  }  // until Start has stored the thread: a thread that frees itself reads it
  state->tid = gettid();
  self->ApplyPriority();
  try {
    self->Execute();
  } catch (...) {
    self->fatalException_ = std::current_exception();
  }
  try {
    self->DoTerminate();
  } catch (...) {
    if (!self->fatalException_) self->fatalException_ = std::current_exception();
  }
  const bool freeSelf = self->freeOnTerminate_;
  {
    Hub& hub = TheHub();
    std::lock_guard guard(hub.lock);
    state->finished = true;
  }
  TheHub().changed.notify_all();
  if (freeSelf) self->Free();  // on this thread: Destroy lets the thread go
}

void TThread::DoTerminate() {
  if (OnTerminate) Synchronize([this] { OnTerminate(this); });
}

bool TThread::Suspended() const { return !state_->started; }
void TThread::Terminate() { state_->terminated = true; }
bool TThread::Terminated() const { return state_->terminated; }
bool TThread::Finished() const { return state_->finished; }
TThreadPriority TThread::Priority() const { return static_cast<TThreadPriority>(state_->priority.load()); }

void TThread::SetPriority(TThreadPriority value) {
  state_->priority = value;
  if (state_->tid) ApplyPriority();
}

void TThread::ApplyPriority() {
  // Per-thread niceness; raising it needs privileges and is then left as it was.
  setpriority(PRIO_PROCESS, static_cast<id_t>(state_->tid.load()), kNiceness[state_->priority.load()]);
}

int TThread::WaitFor() {
  if (freeOnTerminate_) throw EThread("Cannot wait for a thread that frees itself");
  if (!state_->started) throw EThread("Cannot wait for a thread that was never started");
  if (state_->thread.get_id() == std::this_thread::get_id()) throw EThread("A thread cannot wait for itself");
  std::exception_ptr queuedError;  // raised once the worker has ended
  if (IsMainThread()) {
    ReleaseRunningCalls(this);
    Hub& hub = TheHub();
    std::unique_lock guard(hub.lock);
    while (!state_->finished) {
      if (!hub.pending.empty()) {
        guard.unlock();
        try {
          CheckSynchronize();
        } catch (...) {
          if (!queuedError) queuedError = std::current_exception();
        }
        guard.lock();
        continue;
      }
      hub.changed.wait(guard);
    }
  }
  if (state_->thread.joinable()) state_->thread.join();
  if (queuedError) std::rethrow_exception(queuedError);
  return returnValue_;
}

void TThread::Destroy() {
  if (state_) {
    DropQueuedCalls(this);
    if (state_->started && state_->thread.joinable()) {
      if (state_->thread.get_id() == std::this_thread::get_id()) {
        state_->thread.detach();  // freed by its own thread at the end
      } else {
        Terminate();
        freeOnTerminate_ = false;
        try {
          WaitFor();
        } catch (...) {
          // A queued call's error has no one to go to while the thread is freed.
        }
      }
    }
  }
  Inherited::Destroy();
}

void TThread::Synchronize(const std::function<void()>& call) { Synchronize(this, call); }
void TThread::Queue(std::function<void()> call) { Queue(this, std::move(call)); }

void TThread::Synchronize(TThread* thread, const std::function<void()>& call) {
  if (IsMainThread()) {
    call();
    return;
  }
  auto request = std::make_shared<Request>(Request{thread, call, true});
  Hand(request);
  Hub& hub = TheHub();
  std::unique_lock guard(hub.lock);
  hub.changed.wait(guard, [&] { return request->done; });
  if (request->error) std::rethrow_exception(request->error);
}

void TThread::Queue(TThread* thread, std::function<void()> call) {
  if (IsMainThread()) {
    call();
    return;
  }
  Hand(std::make_shared<Request>(Request{thread, std::move(call), false}));
}

}  // namespace zyk
