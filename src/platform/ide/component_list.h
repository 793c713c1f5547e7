// A list of the objects that make a designer's selection.
#pragma once

#include <vector>

#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk {

/// What a selection holds: components, collections, collection items, or one nil entry. It does not own them.
class TComponentList : public TObject {
  ZYK_CLASS(TComponentList, TObject)

 public:
  /// Appends the object (nullptr allowed) and returns its index.
  int Add(TPersistent* item);
  int Count() const { return static_cast<int>(items_.size()); }
  /// Raises EListError outside 0 .. Count - 1.
  TPersistent* Items(int index) const;
  /// Takes out every entry that is `item`.
  void Remove(TPersistent* item);
  void Clear() { items_.clear(); }
  /// Same objects in the same order.
  bool Equals(const TComponentList& other) const { return items_ == other.items_; }

 private:
  std::vector<TPersistent*> items_;
};

}  // namespace zyk
