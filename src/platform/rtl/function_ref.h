// A callable passed down for the length of one call: a parameter that takes a lambda without owning or copying it.
#pragma once

#include <type_traits>
#include <utility>

namespace zyk {

template <class Sig>
class FunctionRef;

/// Refers to a callable that outlives it: take one as a parameter, never keep it past the call that gave it.
template <class R, class... A>
class FunctionRef<R(A...)> {
 public:
  template <class F>
  requires(std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::remove_cvref_t<F>, FunctionRef>)
      FunctionRef(F&& function)  // NOLINT: converts from any callable, as a std::function parameter would
      : object_(const_cast<void*>(static_cast<const void*>(__builtin_addressof(function)))),
        call_(&Call<std::remove_reference_t<F>>) {}

  R operator()(A... args) const { return call_(object_, std::forward<A>(args)...); }

 private:
  template <class F>
  static R Call(void* object, A... args) {
    return (*static_cast<F*>(object))(std::forward<A>(args)...);
  }

  void* object_;
  R (*call_)(void*, A...);
};

}  // namespace zyk
