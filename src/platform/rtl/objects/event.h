// Events: one handler each, a lambda or a bound method.
//
// A bound method remembers its object and member, so two bindings of the same
// method to the same object compare equal (a hook is removed by that identity),
// and the form-file writer can find the method's published name. A handler
// bound to a virtual method dispatches to the override.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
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
template <class F>
struct IsStdFunction : std::false_type {};
template <class Sig>
struct IsStdFunction<std::function<Sig>> : std::true_type {};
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
    if constexpr (std::is_pointer_v<F> || detail::IsStdFunction<F>::value) {
      if (!handler) return;
    }
    handler_ = std::make_shared<Holder<F>>(std::move(handler));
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
    const std::shared_ptr<Callable> keep = handler_;
    return keep->Call(std::forward<A>(args)...);
  }

  const MethodIdentity& Identity() const { return identity_; }
  /// Bound methods compare by object and member; unbound handlers only equal to nothing.
  friend bool operator==(const Event& a, const Event& b) {
    if (!a.handler_ || !b.handler_) return !a.handler_ && !b.handler_;
    return a.identity_.bound && a.identity_ == b.identity_;
  }

 private:
  // The handler, shared by the copies of an event, which are made often (a call
  // keeps its own reference) and never change it.
  struct Callable {
    virtual ~Callable() = default;
    virtual R Call(A... args) = 0;
  };
  template <class F>
  struct Holder final : Callable {
    explicit Holder(F f) : function(std::move(f)) {}
    R Call(A... args) override { return function(std::forward<A>(args)...); }
    F function;
  };

  std::shared_ptr<Callable> handler_;
  MethodIdentity identity_;
};

using TNotifyEvent = Event<void(TObject* sender)>;

}  // namespace zyk
