// The line from a later start of a program to its first one: a local socket in the abstract namespace, named after
// the user and the program, on which the first instance listens. The kernel takes the name away with the process,
// so a first instance that crashed leaves nothing behind that could hold up the next start.
#pragma once

#include <string>

namespace zyk {

class InstanceChannel {
 public:
  using Handler = void (*)(void* context);
  /// Listens for the program `name`; `onRaise` runs on the listening thread for each request of a process of the
  /// same user. Listens on nothing when another process listens already.
  InstanceChannel(const std::string& name, Handler onRaise, void* context);
  ~InstanceChannel();
  InstanceChannel(const InstanceChannel&) = delete;
  InstanceChannel& operator=(const InstanceChannel&) = delete;

  bool Listening() const { return listener_ >= 0; }
  /// Asks the process listening for `name` to raise itself; true when it took the request.
  static bool Ask(const std::string& name);

 private:
  void Run();
  int listener_ = -1;
  int wake_ = -1;  ///< an event descriptor that ends the listening thread
  Handler onRaise_;
  void* context_;
  struct Thread;
  Thread* thread_ = nullptr;
};

}  // namespace zyk
