// Threads with real workers: starting, synchronised and queued calls,
// exceptions that travel back, and stopping without deadlock.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/thread.h>

namespace zyk {
namespace {

// A worker whose Execute is a function, with fields set after the base's Create.
class TTestThread : public TThread {
  ZYK_LOCAL_CLASS(TTestThread, TThread)

 public:
  void Create(bool suspended, std::function<void(TTestThread&)> work) {
    Inherited::Create(suspended);
    // Even with suspended false, the base's Create must not let Execute run yet, since work_ and
    // ready_ are set only after it returns.
    work_ = std::move(work);  // set after the base: the thread must not have started yet
    ready_ = true;
  }
  using TThread::SetReturnValue;
  std::atomic<bool> sawReady{false};
  // Belongs to the test and must outlive the thread object. Null means that nobody waits for the
  // end.
  std::promise<void>* destroyed = nullptr;

 protected:
  void Execute() override {
    // Noted on the worker before anything else, so the test can tell whether Execute began before
    // Create was done.
    sawReady = ready_;
    if (work_) work_(*this);
  }
  void Destroy() override {
    // The base is torn down first, so whoever waits on the promise goes on only after that work is
    // over.
    Inherited::Destroy();
    if (destroyed) destroyed->set_value();
  }

 private:
  std::function<void(TTestThread&)> work_;
  bool ready_ = false;
};
void TTestThread::Describe(ClassBuilder<TTestThread>&) {}

TEST(Thread, StartsOnlyWhenWholeAndAnswersItsReturnValue) {
  Owned<TTestThread> running(New<TTestThread>(false, [](TTestThread& t) { t.SetReturnValue(42); }));
  EXPECT_EQ(running->WaitFor(), 42);
  EXPECT_TRUE(running->sawReady);
  EXPECT_TRUE(running->Finished());

  std::atomic<int> runs{0};
  Owned<TTestThread> suspended(New<TTestThread>(true, [&](TTestThread&) { ++runs; }));
  EXPECT_TRUE(suspended->Suspended());
  // A thread that has not been started would never end, so waiting for it raises at once.
  EXPECT_THROW(suspended->WaitFor(), EThread);
  suspended->SetPriority(tpLower);
  EXPECT_EQ(suspended->Priority(), tpLower);
  suspended->Resume();
  EXPECT_FALSE(suspended->Suspended());
  suspended->WaitFor();
  EXPECT_EQ(runs, 1);

  Owned<TTestThread> never(New<TTestThread>(true, [&](TTestThread&) { ++runs; }));
  never.Reset();  // freed without ever running
  EXPECT_EQ(runs, 1);
}

TEST(Thread, SynchronizeRunsOnTheMainThreadAndBringsExceptionsBack) {
  std::string caught;
  std::atomic<bool> ranOnMain{false};
  Owned<TTestThread> worker(New<TTestThread>(false, [&](TTestThread& t) {
    // The worker stands still until the main thread has run the call.
    t.Synchronize([&] { ranOnMain = IsMainThread(); });
    try {
      // Thrown on the main thread but caught on the worker: Synchronize carries the exception back
      // to its caller, and the main thread's wait is not disturbed.
      t.Synchronize([] { throw EConvertError("bad value"); });
    } catch (const EConvertError& e) {
      caught = e.what();
    }
  }));
  bool terminated = false;
  // The worker may be running already, but it cannot get past its first Synchronize until WaitFor
  // serves it, so the handler is in place in time.
  worker->OnTerminate = [&](TObject* sender) { terminated = IsMainThread() && sender == worker.Get(); };
  worker->WaitFor();  // serves the calls while it waits
  EXPECT_TRUE(ranOnMain);
  EXPECT_EQ(caught, "bad value");
  EXPECT_TRUE(terminated);
  // The worker handled the exception itself, so none escaped from Execute.
  EXPECT_EQ(worker->FatalException(), nullptr);
}

TEST(Thread, QueuedCallsWakeTheMainLoopAndRunInCheckSynchronize) {
  std::atomic<int> wakes{0};
  SetWakeMainThread([&] { ++wakes; });
  std::promise<void> queued;
  int value = 0;
  Owned<TTestThread> worker(New<TTestThread>(false, [&](TTestThread& t) {
    t.Queue([&] { value = 7; });
    queued.set_value();
  }));
  // The promise is set after Queue has returned, so from here on the call is known to be waiting,
  // and Queue did not wait for it to run.
  queued.get_future().wait();
  EXPECT_EQ(value, 0);  // not yet: the main thread has not looked
  EXPECT_GE(wakes, 1);
  while (!CheckSynchronize(1000)) {
  }
  EXPECT_EQ(value, 7);
  worker->WaitFor();
  // The handler refers to a local counter and has to be removed before that goes out of scope.
  SetWakeMainThread(nullptr);
  bool refused = false;
  // A plain thread that is not the main one. The exception is caught inside it, because one that
  // leaves a std::thread ends the process.
  std::thread([&] {
    try {
      CheckSynchronize();
    } catch (const EThread&) {
      refused = true;
    }
  }).join();
  EXPECT_TRUE(refused);
}

TEST(Thread, AQueuedExceptionReachesTheMainThreadAfterTheOtherCalls) {
  int after = 0;
  std::promise<void> queued;
  Owned<TTestThread> worker(New<TTestThread>(true, [&](TTestThread& t) {
    t.Queue([] { throw EInvalidOperation("queued"); });
    t.Queue([&] { after = 1; });
    queued.set_value();
  }));
  worker->Start();
  queued.get_future().wait();
  // The first queued call fails, yet the second still runs before the exception comes out, so
  // after is 1.
  EXPECT_THROW(CheckSynchronize(), EInvalidOperation);
  EXPECT_EQ(after, 1);
  worker->WaitFor();
}

TEST(Thread, TerminateEndsAWorkerThatKeepsSynchronising) {
  std::atomic<int> calls{0};
  Owned<TTestThread> worker(New<TTestThread>(false, [&](TTestThread& t) {
    while (!t.Terminated()) t.Synchronize([&] { ++calls; });
  }));
  while (calls < 3) CheckSynchronize(1000);
  worker->Terminate();
  // Terminate only asks. The worker may be inside Synchronize at this moment, so WaitFor has to go
  // on serving calls or both would wait forever.
  worker->WaitFor();
  EXPECT_TRUE(worker->Terminated());
}

TEST(Thread, FreeingAWorkerFromInsideItsOwnSynchronisedCallDoesNotDeadlock) {
  std::atomic<int> after{0};
  // A bare pointer, as the synchronised call sets it to null. Calls are served only in the loop
  // below, after New has returned, so the lambda sees the finished assignment.
  TTestThread* worker = New<TTestThread>(false, [&](TTestThread& t) {
    while (!t.Terminated()) {
      t.Synchronize([&] {
        if (worker) FreeAndNil(worker);  // waits for the worker, which is waiting for this call
      });
      // Counted on the worker after the call has returned, which shows that freeing released it
      // from Synchronize.
      ++after;
    }
  });
  while (worker) CheckSynchronize(1000);
  EXPECT_GE(after, 1);  // the worker went on and ended
}

TEST(Thread, FreeingAWorkerThatWaitsInSynchronizeServesItsCall) {
  std::promise<void> waiting;
  bool served = false;
  Owned<TTestThread> worker(New<TTestThread>(false, [&](TTestThread& t) {
    waiting.set_value();
    t.Synchronize([&] { served = true; });
  }));
  waiting.get_future().wait();
  // The worker is in Synchronize or about to enter it. Reset must run that call and wait for the
  // end before it returns, which is also why served can be a plain bool.
  worker.Reset();
  EXPECT_TRUE(served);
}

TEST(Thread, AThreadThatFreesItselfAndOneThatFails) {
  std::promise<void> destroyed;
  // Held by a bare pointer because the thread deletes itself; an Owned would free it a second
  // time. It starts suspended so that the promise and the flag are set before it can end.
  auto* selfFreeing = New<TTestThread>(true, [](TTestThread&) {});
  selfFreeing->destroyed = &destroyed;
  selfFreeing->SetFreeOnTerminate(true);
  EXPECT_THROW(selfFreeing->WaitFor(), EThread);
  selfFreeing->Start();
  // After Start the object may be gone at any moment, so the test waits on its own promise and
  // does not touch the pointer again.
  destroyed.get_future().wait();

  Owned<TTestThread> failing(New<TTestThread>(false, [](TTestThread&) { throw EConvertError("inside"); }));
  // An exception leaving Execute does not come out of WaitFor. It is kept in FatalException and
  // can be rethrown from there.
  failing->WaitFor();
  ASSERT_NE(failing->FatalException(), nullptr);
  EXPECT_THROW(std::rethrow_exception(failing->FatalException()), EConvertError);
}

}  // namespace
}  // namespace zyk
