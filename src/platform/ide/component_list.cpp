/*
 * Keeps an ordered list of objects it does not own, pairing each raw pointer with a weak one so
 * that counting can first sweep out the entries whose objects were freed.
 */
#include <zyk/platform/ide/component_list.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TComponentList)
void TComponentList::Describe(ClassBuilder<TComponentList>&) {}

void TComponentList::Sweep() const {
  // A nil entry has no object and stays; a freed one has its old address but an empty weak
  // pointer. With A freed, {A, nil, B} becomes {nil, B}, so indexes shift.
  std::erase_if(items_, [](const Entry& e) { return e.object && !e.alive; });
}

int TComponentList::Add(TPersistent* item) {
  Sweep();
  items_.push_back({item, item});
  return Count() - 1;
}

int TComponentList::Count() const {
  Sweep();
  return static_cast<int>(items_.size());
}

TPersistent* TComponentList::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)].object;
}

void TComponentList::Remove(TPersistent* item) {
  std::erase_if(items_, [item](const Entry& e) { return e.object == item; });
}

bool TComponentList::Equals(const TComponentList& other) const {
  // Both counts sweep, so the loop can compare the entries directly.
  if (Count() != other.Count()) return false;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].object != other.items_[i].object) return false;
  return true;
}

}  // namespace zyk
