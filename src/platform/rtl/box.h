// Box<T>: sole ownership of one object on the heap, for public headers. It is what std::unique_ptr gives, without
// the fifty thousand lines that <memory> costs every file that includes such a header. As with unique_ptr, T may be
// incomplete where the owner is declared, as long as it is complete where the owner is destroyed (a class of a
// public header destroys in its source file: see ZYK_CLASS).
#pragma once

#include <utility>

namespace zyk {

template <class T>
class Box {
 public:
  Box() = default;
  explicit Box(T* object) : object_(object) {}
  Box(Box&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Box& operator=(Box&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.object_, nullptr));
    return *this;
  }
  ~Box() {
    static_assert(sizeof(T) > 0, "the object's class must be complete where its box is destroyed");
    delete object_;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  /// Deletes the object held (after the box no longer points at it) and holds `object` instead.
  void Reset(T* object = nullptr) { delete std::exchange(object_, object); }
  /// Gives the object up to the caller.
  T* Release() { return std::exchange(object_, nullptr); }

 private:
  T* object_ = nullptr;
};

/// Makes the object in a box.
template <class T, class... Args>
Box<T> MakeBox(Args&&... args) {
  return Box<T>(new T(std::forward<Args>(args)...));
}

}  // namespace zyk
