// Scope guards: what a scope opens it closes on every way out, exceptions too.
//
//   UpdateBatch batch(Items());      // BeginUpdate now, EndUpdate at the end of the scope
//   Restore keep(depth_, depth_ + 1);  // depth_ goes back to what it was
//   ScopeExit done([&] { busy_ = false; });
//
// What a guard runs at the end may raise (an EndUpdate tells OnChange): on the way out of a scope that ends
// normally, that exception goes on to the caller as it would from a call written at the end; while another
// exception is already on its way out, the guard's own is dropped so that the first one goes on.
#pragma once

#include <exception>
#include <utility>

namespace zyk {

namespace detail {

/// Runs a guard's closing work: raising as a call would when the scope ends normally, quietly while an exception
/// that was not there when the guard was made is on its way out.
template <class F>
void RunAtScopeEnd(int unwindingAtStart, F&& work) {
  if (std::uncaught_exceptions() > unwindingAtStart) {
    try {
      work();
    } catch (...) {
    }
  } else {
    work();
  }
}

}  // namespace detail

/// Holds an update batch open on anything with BeginUpdate and EndUpdate (string lists, collections, image
/// lists, controls): BeginUpdate when made, EndUpdate when the scope ends.
template <class T>
class UpdateBatch {
 public:
  explicit UpdateBatch(T& target) : target_(&target) { target.BeginUpdate(); }
  ~UpdateBatch() noexcept(false) {
    if (T* target = std::exchange(target_, nullptr))
      detail::RunAtScopeEnd(unwinding_, [target] { target->EndUpdate(); });
  }
  UpdateBatch(const UpdateBatch&) = delete;
  UpdateBatch& operator=(const UpdateBatch&) = delete;

  /// Ends the batch now, before the scope does.
  void End() {
    if (T* target = std::exchange(target_, nullptr)) target->EndUpdate();
  }

 private:
  T* target_;
  int unwinding_ = std::uncaught_exceptions();
};

/// Sets a variable for the length of a scope and gives it back its old value at the end.
template <class T>
class Restore {
 public:
  Restore(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  /// Only keeps the value, to be put back at the end.
  explicit Restore(T& variable) : variable_(variable), saved_(variable) {}
  ~Restore() { variable_ = std::move(saved_); }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

  const T& Saved() const { return saved_; }

 private:
  T& variable_;
  T saved_;
};

/// Runs a function when the scope ends, unless dismissed.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() noexcept(false) {
    if (armed_) detail::RunAtScopeEnd(unwinding_, f_);
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  void Dismiss() { armed_ = false; }

 private:
  F f_;
  bool armed_ = true;
  int unwinding_ = std::uncaught_exceptions();
};

}  // namespace zyk
