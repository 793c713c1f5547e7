// A bounded ring of data blocks with a current position.
#pragma once

#include <zyk/foundation/base/change_object.h>

namespace zyk {

/// Holds blocks the caller allocated with GetMem and handed over on Insert; frees each with its entry.
class TZYKBuffer : public TZYKObject {
  ZYK_CLASS(TZYKBuffer, TZYKObject)

 public:
  /// The entries in the ring; 0 when empty.
  int Count() const { return count_; }
  /// Most entries taken; -1 means no limit; 1 when new. Lowering it deletes the last entries of the ring.
  int MaxEntries() const { return maxEntries_; }
  void SetMaxEntries(int value);
  /// Links a new entry after the current one and makes it current; a full buffer refuses and the block
  /// stays the caller's. Answers whether the block was taken.
  bool Insert(void* data);
  /// Frees the current entry and its block; the previous entry becomes current.
  void Delete();
  void Clear();
  void Next();
  void Prev();
  /// The block of the current entry; nullptr when empty.
  void* Current() const { return current_ ? current_->data : nullptr; }
  /// The block of the first entry; nullptr when empty.
  void* First() const { return first_ ? first_->data : nullptr; }

 protected:
  void Destroy() override;

 private:
  struct Entry {
    void* data;
    Entry* next;
    Entry* prev;
  };
  int maxEntries_ = 1;
  int count_ = 0;
  Entry* current_ = nullptr;
  Entry* first_ = nullptr;
};

}  // namespace zyk
