// Events: one handler each, a lambda or a bound method.
//
// A bound method remembers its object and member, so two bindings of the same
// method to the same object compare equal (a hook is removed by that identity),
// and the form-file writer can find the method's published name. A handler
// bound to a virtual method dispatches to the override.
#pragma once

#include <sys/single_threaded.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace zyk {

class TObject;

/// The identity of a bound method: the object and the member's bytes.
struct MethodIdentity {
  const void* object = nullptr;
  std::array<unsigned char, 16> member{};
  bool bound = false;
  friend bool operator==(const MethodIdentity&, const MethodIdentity&) = default;

  template <class C, class M>
  static MethodIdentity Of(const C* object, M member) {
    static_assert(sizeof(M) <= 16);
    MethodIdentity id;
    id.object = object;
    std::memcpy(id.member.data(), &member, sizeof(M));
    id.bound = true;
    return id;
  }
};

namespace detail {
// A function object that may be empty, as a std::function is.
template <class F>
concept EmptiableFunction = requires(const F& f) {
  f.target_type();
  static_cast<bool>(f);
};

// The part of an event's handler that its holders share: how many hold it, and how it goes.
struct EventHandler {
  explicit EventHandler(void (*destroy)(EventHandler*)) : destroy(destroy) {}
  void (*destroy)(EventHandler*);
  long references = 1;
};

// Counts like a shared pointer: plainly while the program has one thread, atomically once it has more.
inline void Retain(EventHandler* handler) {
  if (!handler) return;
  if (__libc_single_threaded) {
    ++handler->references;
  } else {
    __atomic_add_fetch(&handler->references, 1, __ATOMIC_RELAXED);
  }
}
inline void Release(EventHandler* handler) {
  if (!handler) return;
  const long left =
      __libc_single_threaded ? --handler->references : __atomic_sub_fetch(&handler->references, 1, __ATOMIC_ACQ_REL);
  if (left == 0) handler->destroy(handler);
}

// One reference to a handler; copies share it.
template <class H>
class HandlerRef {
 public:
  HandlerRef() = default;
  explicit HandlerRef(H* handler) : handler_(handler) {}  // takes the first reference
  HandlerRef(const HandlerRef& other) : handler_(other.handler_) { Retain(handler_); }
  HandlerRef(HandlerRef&& other) noexcept : handler_(std::exchange(other.handler_, nullptr)) {}
  HandlerRef& operator=(const HandlerRef& other) {
    if (other.handler_ == handler_) return *this;
    HandlerRef copy(other);
    std::swap(handler_, copy.handler_);
    return *this;
  }
  HandlerRef& operator=(HandlerRef&& other) noexcept {
    HandlerRef taken(std::move(other));
    std::swap(handler_, taken.handler_);
    return *this;
  }
  ~HandlerRef() { Release(handler_); }

  H* Get() const { return handler_; }
  explicit operator bool() const { return handler_ != nullptr; }

 private:
  H* handler_ = nullptr;
};
}  // namespace detail

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> {
 public:
  using Signature = R(A...);

  Event() = default;
  Event(std::nullptr_t) {}  // NOLINT: clears like an assignment of nil
  template <class F>
  requires(std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, Event>) Event(F handler) {  // NOLINT
    // A lambda converts to an event; an empty function or a null pointer is no handler.
    if constexpr (std::is_pointer_v<F> || detail::EmptiableFunction<F>) {
      if (!handler) return;
    }
    handler_ = detail::HandlerRef<Callable>(new Holder<F>(std::move(handler)));
  }

  /// Binds a method of an object: `Event::Bind(this, &TForm1::ButtonClick)`.
  template <class C, class Base, class Ret>
  static Event Bind(C* object, Ret (Base::*member)(A...)) {
    Event e([object, member](A... args) -> R { return (object->*member)(std::forward<A>(args)...); });
    e.identity_ = MethodIdentity::Of(static_cast<const void*>(object), member);
    return e;
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }
  bool Assigned() const { return static_cast<bool>(handler_); }
  void Clear() { *this = Event(); }

  /// Calls the handler; does nothing (returning R{}) when none is assigned.
  R operator()(A... args) const {
    if (!handler_) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    // A handler may replace or clear this event while it runs: keep the callable alive.
    const detail::HandlerRef<Callable> keep = handler_;
    return keep.Get()->call(keep.Get(), std::forward<A>(args)...);
  }

  const MethodIdentity& Identity() const { return identity_; }
  /// True when both hold the very same handler: one is a copy of the other (bound or not).
  bool SameHandler(const Event& other) const { return handler_ && handler_.Get() == other.handler_.Get(); }
  /// Bound methods compare by object and member; unbound handlers only equal to nothing.
  friend bool operator==(const Event& a, const Event& b) {
    if (!a.handler_ || !b.handler_) return !a.handler_ && !b.handler_;
    return a.identity_.bound && a.identity_ == b.identity_;
  }

 private:
  // The handler, shared by the copies of an event, which are made often (a call
  // keeps its own reference) and never change it.
  // Plain function pointers rather than virtual functions: no virtual table to make in every file that sets one.
  struct Callable : detail::EventHandler {
    Callable(void (*destroy)(detail::EventHandler*), R (*call)(Callable*, A...))
        : detail::EventHandler(destroy), call(call) {}
    R (*call)(Callable*, A...);
  };
  template <class F>
  struct Holder final : Callable {
    explicit Holder(F f) : Callable(&Destroy, &Call), function(std::move(f)) {}
    static void Destroy(detail::EventHandler* handler) { delete static_cast<Holder*>(handler); }
    static R Call(Callable* handler, A... args) {
      return static_cast<Holder*>(handler)->function(std::forward<A>(args)...);
    }
    F function;
  };

  detail::HandlerRef<Callable> handler_;
  MethodIdentity identity_;
};

using TNotifyEvent = Event<void(TObject* sender)>;

}  // namespace zyk
