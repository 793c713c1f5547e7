/*
 * Keeps the bits in 64-bit words and holds the unused high bits of the last word clear, which
 * growth and the search for a clear bit both rely on.
 */
#include <zyk/platform/rtl/lists/bits.h>

#include <bit>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

void TBits::Anchor() {}

ZYK_CLASS_DEFINITION(TBits)
void TBits::Describe(ClassBuilder<TBits>&) {}

void TBits::SetSize(int size) {
  if (size < 0) throw EListError(std::string(SBitsIndexError));
  words_.resize((static_cast<size_t>(size) + 63) / 64, 0);
  // Size 70 takes two words, and the mask 0x3F keeps six bits of the second.
  if (size % 64 != 0) words_.back() &= (uint64_t{1} << (size % 64)) - 1;  // bits cut off are clear on regrowth
  size_ = size;
}

bool TBits::Bits(int index) const {
  if (index < 0 || index >= size_) throw EListError(std::string(SBitsIndexError));
  return (words_[static_cast<size_t>(index) / 64] >> (index % 64)) & 1;
}

void TBits::SetBits(int index, bool value) {
  if (index < 0) throw EListError(std::string(SBitsIndexError));
  // Clearing a bit beyond the size grows the array too.
  if (index >= size_) SetSize(index + 1);
  uint64_t& word = words_[static_cast<size_t>(index) / 64];
  const uint64_t mask = uint64_t{1} << (index % 64);
  word = value ? word | mask : word & ~mask;
}

int TBits::OpenBit() const {
  for (size_t w = 0; w < words_.size(); ++w) {
    if (words_[w] == ~uint64_t{0}) continue;
    const int index = static_cast<int>(w * 64) + std::countr_one(words_[w]);
    // With 70 bits all set, the second word has six trailing ones, giving 64 + 6 = 70, the size.
    return index < size_ ? index : size_;
  }
  return size_;
}

}  // namespace zyk
