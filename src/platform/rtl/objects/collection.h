// Collections: lists of persistent items of one class, streamed as one property.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk {

class TCollection;

ZYK_ENUM(TCollectionNotification, cnAdded, cnExtracting, cnDeleting)

class TCollectionItem : public TPersistent {
  ZYK_CLASS(TCollectionItem, TPersistent)

 public:
  /// Joins the collection (which may be nullptr).
  virtual void Create(TCollection* collection);

  TCollection* Collection() const { return collection_; }
  void SetCollection(TCollection* collection);
  /// The item's place in its collection; setting it moves the item.
  int Index() const;
  virtual void SetIndex(int index);
  /// A number unique within the collection, kept for the item's life.
  int ID() const { return id_; }
  /// What the collection editor shows; the class name by default.
  virtual std::string DisplayName() const;
  virtual void SetDisplayName(const std::string& name);
  std::string GetNamePath() const override;

 protected:
  void AfterConstruction() override;
  void Destroy() override;
  /// Tells the collection: Update(nullptr) when `allItems`, else Update(this).
  void Changed(bool allItems);
  TPersistent* GetOwner() const override;

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

class TCollection : public TPersistent {
  ZYK_CLASS(TCollection, TPersistent)

 public:
  virtual void Create(const ClassInfo* itemClass);

  const ClassInfo* ItemClass() const { return itemClass_; }
  int Count() const { return static_cast<int>(items_.size()); }
  /// Raises EListError for a bad index.
  TCollectionItem* Items(int index) const;
  /// Assigns `source` into the item at `index`.
  void SetItem(int index, TCollectionItem* source);
  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  TCollectionItem* FindItemID(int id) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  /// Clears, then adds and assigns an item for each of the source's, in one update.
  void Assign(TPersistent* source) override;
  std::string GetNamePath() const override;

 protected:
  void Destroy() override;
  /// Called after a change: nullptr when the whole collection changed.
  virtual void Update(TCollectionItem* item) {}
  virtual void Notify(TCollectionItem* item, TCollectionNotification action) {}
  /// Update(nullptr), unless updating or being destroyed.
  void Changed();
  TPersistent* GetOwner() const override { return nullptr; }

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);
  void NotifyChange(TCollectionItem* item);

  const ClassInfo* itemClass_ = nullptr;
  std::vector<TCollectionItem*> items_;
  int updateCount_ = 0;
  int nextId_ = 0;
  bool destroying_ = false;
};

/// A collection that answers its owner to the object inspector and the streaming system.
class TOwnedCollection : public TCollection {
  ZYK_CLASS(TOwnedCollection, TCollection)

 public:
  virtual void Create(TPersistent* owner, const ClassInfo* itemClass);

 protected:
  TPersistent* GetOwner() const override { return owner_; }

 private:
  using TCollection::Create;
  TPersistent* owner_ = nullptr;
};

}  // namespace zyk
