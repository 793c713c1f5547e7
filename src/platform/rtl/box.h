// Box<T>: sole ownership of one object on the heap, for public headers. It is what std::unique_ptr gives, without
// the fifty thousand lines that <memory> costs every file that includes such a header. T may be incomplete where
// the owner is declared and destroyed: the box learns how to delete its object where the object is put in it.
#pragma once

#include <utility>

namespace zyk {

template <class T>
class Box {
 public:
  Box() = default;
  explicit Box(T* object) : object_(object), delete_(&Delete) {}
  Box(Box&& other) noexcept : object_(std::exchange(other.object_, nullptr)), delete_(other.delete_) {}
  Box& operator=(Box&& other) noexcept {
    if (this != &other) {
      Clear();
      object_ = std::exchange(other.object_, nullptr);
      delete_ = other.delete_;
    }
    return *this;
  }
  ~Box() { Clear(); }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  /// Deletes the object held (after the box no longer points at it) and holds `object` instead.
  void Reset(T* object = nullptr) {
    Clear();
    object_ = object;
    delete_ = &Delete;
  }
  /// Gives the object up to the caller.
  T* Release() { return std::exchange(object_, nullptr); }

 private:
  static void Delete(T* object) { delete object; }
  void Clear() {
    if (T* object = std::exchange(object_, nullptr)) delete_(object);
  }

  T* object_ = nullptr;
  void (*delete_)(T*) = nullptr;
};

/// Makes the object in a box.
template <class T, class... Args>
Box<T> MakeBox(Args&&... args) {
  return Box<T>(new T(std::forward<Args>(args)...));
}

}  // namespace zyk
