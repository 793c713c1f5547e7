#include <zyk/platform/ide/component_list.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TComponentList)
void TComponentList::Describe(ClassBuilder<TComponentList>&) {}

int TComponentList::Add(TPersistent* item) {
  items_.push_back(item);
  return Count() - 1;
}

TPersistent* TComponentList::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)];
}

void TComponentList::Remove(TPersistent* item) { std::erase(items_, item); }

}  // namespace zyk
