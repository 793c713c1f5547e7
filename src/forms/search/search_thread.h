// The worker of a threaded file search: it does nothing but hand the search to the main thread and wait until it
// has run, so that Grep returns at once. It frees itself when that call returns.
#pragma once

#include <zyk/platform/rtl/thread.h>

namespace zyk {

class TZYKFileGrep;

class TZYKSearchThread : public TThread {
  ZYK_CLASS(TZYKSearchThread, TThread)

 public:
  /// Stores the search and frees itself when done; both before the main thread can serve its call.
  void Create(bool createSuspended, TZYKFileGrep* grep);
  /// The search it serves; nullptr once that has been freed.
  TZYKFileGrep* Grep() const { return grep_; }
  /// Main thread only: the search is gone, the call does nothing.
  void Forget() { grep_ = nullptr; }

 protected:
  void Execute() override;
  void Destroy() override;

 private:
  TZYKFileGrep* grep_ = nullptr;  ///< read and written on the main thread only
};

}  // namespace zyk
