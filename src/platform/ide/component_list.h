// A list of the objects that make a designer's selection.
#pragma once

#include <vector>

#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk {

/// What a selection holds: components, collections, collection items, or one nil entry. It does not own them, and
/// an object freed meanwhile leaves it by itself.
class TComponentList : public TObject {
  ZYK_CLASS(TComponentList, TObject)

 public:
  /// Appends the object (nullptr allowed) and returns its index.
  int Add(TPersistent* item);
  int Count() const;
  /// Raises EListError outside 0 .. Count - 1.
  TPersistent* Items(int index) const;
  /// Takes out every entry that is `item`.
  void Remove(TPersistent* item);
  void Clear() { items_.clear(); }
  /// Same objects in the same order.
  bool Equals(const TComponentList& other) const;

 private:
  struct Entry {
    TPersistent* object;
    Weak<TPersistent> alive;  // empty for the nil entry
  };
  /// Drops the entries whose objects were freed.
  void Sweep() const;
  mutable std::vector<Entry> items_;
};

}  // namespace zyk
