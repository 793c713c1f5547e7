// A growable array of bits.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/rtl/objects/object.h>

namespace zyk {

class TBits : public TObject {
  ZYK_CLASS(TBits, TObject)
  void Anchor() override;

 public:
  int Size() const { return size_; }
  /// Raises EListError for a negative size; bits beyond the old size are clear.
  void SetSize(int size);
  /// Raises EListError for an index outside 0..Size-1.
  bool Bits(int index) const;
  /// Setting a bit beyond the size grows the array to hold it.
  void SetBits(int index, bool value);
  /// The index of the first clear bit; Size when all are set.
  int OpenBit() const;

 private:
  std::vector<uint64_t> words_;
  int size_ = 0;
};

}  // namespace zyk
