// A list of pointer-sized items. Items may also be plain integers (colours,
// offsets, packed points) stored as `void*`; the list never owns nor
// dereferences them. A bad index raises EListError "List index out of bounds (i)".
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/resources/string_table.h>

namespace zyk {

enum TListNotification : uint8_t { lnAdded, lnExtracted, lnDeleted };

/// Answers < 0, 0 or > 0 as `a` sorts before, with or after `b`.
using TListSortCompare = std::function<int(void* a, void* b)>;

class TList : public TObject {
  ZYK_CLASS(TList, TObject)

 public:
  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  /// Deletes the first occurrence; answers its former index, or -1.
  int Remove(void* item);
  /// Takes the first occurrence out (notified as extracted); answers it, or nullptr.
  void* Extract(void* item);
  virtual void Clear();
  void Move(int from, int to);
  void Exchange(int a, int b);
  int IndexOf(const void* item) const;
  /// Removes the nullptr items.
  void Pack();
  /// Sorted by `compare`; items that compare equal keep their order.
  void Sort(const TListSortCompare& compare);

  int Count() const { return static_cast<int>(items_.size()); }
  /// A larger count adds nullptr items; a smaller one deletes from the end.
  void SetCount(int count);
  int Capacity() const { return capacity_; }
  /// Raises EListError for a capacity below the count.
  void SetCapacity(int capacity);
  void* Items(int index) const;
  void SetItems(int index, void* item);
  void* operator[](int index) const { return Items(index); }
  /// Raise EListError when the list is empty.
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }
  std::span<void* const> List() const { return items_; }
  TList* Expand();

  /// Raises EListError with the text, `data` filled in for its %d.
  [[noreturn]] static void Error(const ResString& message, int64_t data);

 protected:
  /// Told of every non-nullptr item that comes into or leaves the list.
  virtual void Notify(void* item, TListNotification action) {}
  virtual void Grow();
  void Destroy() override;

 private:
  void CheckIndex(int index) const;
  std::vector<void*> items_;
  int capacity_ = 0;
};

}  // namespace zyk
