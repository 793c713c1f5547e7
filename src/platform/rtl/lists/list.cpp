/*
 * A list of untyped pointers that reports items coming and going through Notify. Add, Insert,
 * Delete, Extract and SetItems change the array first and notify afterwards, so a handler sees the
 * new state. Shrinking, clearing and destroying all go through Delete, while reordering and
 * packing notify nobody. Null slots are allowed and count as items.
 */
#include <zyk/platform/rtl/lists/list.h>

#include <algorithm>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TList)
void TList::Describe(ClassBuilder<TList>&) {}

void TList::Error(const ResString& message, int64_t data) { throw EListError(Format(message, {data})); }

void TList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
}

void TList::Destroy() {
  // Cleared before the inherited Destroy, so the lnDeleted notices go out while the list is still
  // whole.
  Clear();
  Inherited::Destroy();
}

void TList::Grow() {
  // From empty the capacity runs 4, 8, 12, 28, 44, 60, 76, 95: small fixed steps first, then a
  // quarter more.
  const int delta = capacity_ > 64 ? capacity_ / 4 : capacity_ > 8 ? 16 : 4;
  SetCapacity(capacity_ + delta);
}

int TList::Add(void* item) {
  const int index = Count();
  if (index == capacity_) Grow();
  items_.push_back(item);
  if (item) Notify(item, lnAdded);
  return index;
}

void TList::Insert(int index, void* item) {
  if (index < 0 || index > Count()) Error(SListIndexError, index);
  if (Count() == capacity_) Grow();
  items_.insert(items_.begin() + index, item);
  if (item) Notify(item, lnAdded);
}

void TList::Delete(int index) {
  CheckIndex(index);
  void* item = items_[static_cast<size_t>(index)];
  items_.erase(items_.begin() + index);
  if (item) Notify(item, lnDeleted);
}

int TList::Remove(void* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) {
  const int index = IndexOf(item);
  if (index < 0) return nullptr;
  void* found = items_[static_cast<size_t>(index)];
  items_.erase(items_.begin() + index);
  Notify(found, lnExtracted);
  return found;
}

void TList::Clear() {
  // The count must drop first, as SetCapacity raises for a capacity below Count.
  SetCount(0);
  SetCapacity(0);
}

void TList::Move(int from, int to) {
  if (from == to) return;
  CheckIndex(to);
  CheckIndex(from);
  void* item = items_[static_cast<size_t>(from)];
  items_.erase(items_.begin() + from);
  // The target is the index after removal: moving 0 to 2 in A B C D gives B C A D.
  items_.insert(items_.begin() + to, item);
}

void TList::Exchange(int a, int b) {
  CheckIndex(a);
  CheckIndex(b);
  std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
}

int TList::IndexOf(const void* item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TList::Pack() {
  // Runs backwards so that an erase shifts only slots already checked. The capacity stays as it
  // was.
  for (int i = Count() - 1; i >= 0; --i)
    if (!items_[static_cast<size_t>(i)]) items_.erase(items_.begin() + i);
}

void TList::Sort(const TListSortCompare& compare) {
  // A stable merge: an inconsistent comparison cannot make it leave the list.
  std::stable_sort(items_.begin(), items_.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}

// Growing adds null slots without notice; shrinking deletes from the end one by one, so each item
// that is not null is reported.
void TList::SetCount(int count) {
  if (count < 0) Error(SListCountError, count);
  if (count > capacity_) SetCapacity(count);
  if (count > Count()) {
    items_.resize(static_cast<size_t>(count), nullptr);
  } else {
    while (Count() > count) Delete(Count() - 1);
  }
}

void TList::SetCapacity(int capacity) {
  if (capacity < Count()) Error(SListCapacityError, capacity);
  capacity_ = capacity;
  if (capacity == 0) {
    // Swapping with an empty vector gives the memory back, which reserve(0) would not do.
    std::vector<void*>().swap(items_);
  } else {
    items_.reserve(static_cast<size_t>(capacity));
  }
}

void* TList::Items(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)];
}

void TList::SetItems(int index, void* item) {
  CheckIndex(index);
  void* old = items_[static_cast<size_t>(index)];
  // Storing the same pointer again must not report it as deleted and added.
  if (old == item) return;
  items_[static_cast<size_t>(index)] = item;
  if (old) Notify(old, lnDeleted);
  if (item) Notify(item, lnAdded);
}

TList* TList::Expand() {
  if (Count() == capacity_) Grow();
  return this;
}

}  // namespace zyk
