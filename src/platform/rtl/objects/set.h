// Sets of enumeration values (or of small integers and characters), as Pascal has them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace zyk {

/// A set of up to 256 elements of E, whose values are 0..255.
template <class E>
class Set {
 public:
  constexpr Set() = default;
  constexpr Set(std::initializer_list<E> elements) {
    for (E e : elements) Include(e);
  }

  constexpr bool Contains(E e) const {
    const auto i = Index(e);
    return (words_[i / 64] >> (i % 64)) & 1u;
  }
  constexpr Set& Include(E e) {
    const auto i = Index(e);
    words_[i / 64] |= uint64_t{1} << (i % 64);
    return *this;
  }
  constexpr Set& Exclude(E e) {
    const auto i = Index(e);
    words_[i / 64] &= ~(uint64_t{1} << (i % 64));
    return *this;
  }
  constexpr bool Empty() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }
  constexpr int Count() const {
    int n = 0;
    for (uint64_t w : words_) n += std::popcount(w);
    return n;
  }

  /// The low 64 elements as bits: how published sets are stored.
  constexpr uint64_t Bits() const { return words_[0]; }
  static constexpr Set FromBits(uint64_t bits) {
    Set s;
    s.words_[0] = bits;
    return s;
  }

  friend constexpr Set operator+(Set a, const Set& b) {
    for (int i = 0; i < 4; ++i) a.words_[i] |= b.words_[i];
    return a;
  }
  friend constexpr Set operator-(Set a, const Set& b) {
    for (int i = 0; i < 4; ++i) a.words_[i] &= ~b.words_[i];
    return a;
  }
  friend constexpr Set operator*(Set a, const Set& b) {
    for (int i = 0; i < 4; ++i) a.words_[i] &= b.words_[i];
    return a;
  }
  constexpr Set& operator+=(const Set& b) { return *this = *this + b; }
  constexpr Set& operator-=(const Set& b) { return *this = *this - b; }
  constexpr Set& operator*=(const Set& b) { return *this = *this * b; }
  constexpr Set& operator+=(E e) { return Include(e); }
  constexpr Set& operator-=(E e) { return Exclude(e); }
  /// True when every element of this set is in the other.
  constexpr bool operator<=(const Set& b) const { return (*this - b).Empty(); }
  friend constexpr bool operator==(const Set&, const Set&) = default;

 private:
  static constexpr unsigned Index(E e) { return static_cast<unsigned>(e) & 255u; }
  std::array<uint64_t, 4> words_{};
};

}  // namespace zyk
