// SharedFlag: a flag that any thread may set and read, for public headers that should not pull in <atomic>.
#pragma once

namespace zyk {

class SharedFlag {
 public:
  constexpr SharedFlag(bool value = false) : value_(value) {}
  SharedFlag(const SharedFlag&) = delete;
  SharedFlag& operator=(const SharedFlag&) = delete;

  bool Get() const { return __atomic_load_n(&value_, __ATOMIC_SEQ_CST); }
  void Set(bool value) { __atomic_store_n(&value_, value, __ATOMIC_SEQ_CST); }

 private:
  bool value_;
};

}  // namespace zyk
