// Threads of work, and calls that a worker hands to the main thread.
//
// A worker's Synchronize runs a call on the main thread while the worker
// waits; an exception the call raises is raised again in the worker. Queue
// hands a call over without waiting. The main thread runs the calls in
// CheckSynchronize, which the message loop calls; SetWakeMainThread gives the
// loop a way to be woken from its wait when a call arrives.
//
// Freeing a worker, or waiting for it, from the main thread serves the calls
// the worker makes meanwhile, so neither can deadlock: even from inside the
// worker's own synchronised call, which then no longer holds the worker back.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/object.h>

namespace zyk {

ZYK_ENUM(TThreadPriority, tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical)

namespace detail {
struct ThreadState;
}

class TThread : public TObject {
  ZYK_CLASS(TThread, TObject)

 public:
  /// A thread created running starts once the object is whole (after every Create).
  void Create(bool createSuspended);

  /// Starts a thread created suspended; nothing when it runs already.
  void Start();
  void Resume() { Start(); }
  /// True until the thread is started.
  bool Suspended() const;
  /// Asks Execute to end: sets Terminated, which Execute is to test.
  void Terminate();
  bool Terminated() const;
  bool Finished() const;
  /// Waits until Execute has ended and answers ReturnValue. On the main thread it
  /// serves the worker's calls while it waits. Raises EThread for a thread that
  /// frees itself, or for one that was never started.
  int WaitFor();

  /// Frees the object on the worker thread once Execute and OnTerminate are done.
  bool FreeOnTerminate() const { return freeOnTerminate_; }
  void SetFreeOnTerminate(bool value) { freeOnTerminate_ = value; }
  TThreadPriority Priority() const;
  /// Kept as asked; the system may refuse raising it above normal without privileges.
  void SetPriority(TThreadPriority value);
  int ReturnValue() const { return returnValue_; }
  /// The exception that ended Execute, if any.
  std::exception_ptr FatalException() const { return fatalException_; }

  /// Runs on the main thread, through Synchronize, after Execute has ended.
  TNotifyEvent OnTerminate;

  /// Runs `call` on the main thread and waits; directly when called there.
  void Synchronize(const std::function<void()>& call);
  /// Hands `call` to the main thread without waiting. Calls still waiting when
  /// the thread is freed are dropped.
  void Queue(std::function<void()> call);
  static void Synchronize(TThread* thread, const std::function<void()>& call);
  static void Queue(TThread* thread, std::function<void()> call);

 protected:
  /// The work. Test Terminated() now and then and return when it is set.
  virtual void Execute() = 0;
  /// Calls OnTerminate through Synchronize.
  virtual void DoTerminate();
  void SetReturnValue(int value) { returnValue_ = value; }
  void AfterConstruction() override;
  /// Terminates a running thread and waits for it.
  void Destroy() override;

 private:
  static void Run(TThread* self, std::shared_ptr<detail::ThreadState> state);
  void ApplyPriority();

  std::shared_ptr<detail::ThreadState> state_;
  bool createSuspended_ = false;
  std::atomic<bool> freeOnTerminate_ = false;
  int returnValue_ = 0;
  std::exception_ptr fatalException_;
};

/// Runs the calls that workers handed over; answers whether there were any.
/// Waits up to `timeoutMs` for one to come when there is none. Main thread
/// only. An exception from a queued call is raised after the others ran.
bool CheckSynchronize(int timeoutMs = 0);
/// Called (on the worker) whenever a call is handed over: wakes the main loop.
void SetWakeMainThread(std::function<void()> wake);
bool IsMainThread();

}  // namespace zyk
