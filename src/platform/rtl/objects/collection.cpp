/*
 * Keeps an ordered list of items and the link from each item back to its collection, and reports
 * changes to both. Items enter through InsertItem and leave through RemoveItem, whether they are
 * created, moved between collections or destroyed, so the list and the back link change together.
 * Freeing an item takes it off the list, and Delete and Clear rely on that. Notify tells of single
 * items coming and going, even during a batch; Update tells of changed content and waits until the
 * update count is back at zero.
 */
#include <zyk/platform/rtl/objects/collection.h>

#include <algorithm>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TCollectionItem)
void TCollectionItem::Describe(ClassBuilder<TCollectionItem>&) {}
ZYK_CLASS_DEFINITION(TCollection)
void TCollection::Describe(ClassBuilder<TCollection>&) {}
ZYK_CLASS_DEFINITION(TOwnedCollection)
void TOwnedCollection::Describe(ClassBuilder<TOwnedCollection>&) {}

// Items.

void TCollectionItem::Create(TCollection* collection) {
  Inherited::Create();
  if (collection) {
    collection_ = collection;
    collection->InsertItem(this);
  }
}

void TCollectionItem::AfterConstruction() {
  // Update handlers walk all items: tell of the insertion only now that the item is whole.
  if (collection_) collection_->NotifyChange(this);
}

void TCollectionItem::Destroy() {
  // Leaves the list before the base teardown, so the collection keeps no pointer to a dead item.
  SetCollection(nullptr);
  Inherited::Destroy();
}

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == collection_) return;
  // An item belongs to one collection at a time, so it leaves the old one first. If the new one
  // then refuses its class, the item ends up in neither.
  if (collection_) collection_->RemoveItem(this);
  if (collection) {
    collection_ = collection;
    collection->InsertItem(this);
    collection->NotifyChange(this);
  }
}

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& items = collection_->items_;
  // A linear search on each call; the position is not stored, so it cannot go stale when other
  // items move.
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
  const int current = Index();
  if (current < 0 || index == current) return;
  auto& items = collection_->items_;
  // Out-of-range positions are clamped, not refused. In a, b, c, moving a to 5 becomes 2: the
  // erase leaves b, c and the insert gives b, c, a.
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  items.erase(items.begin() + current);
  items.insert(items.begin() + index, this);
  // The items in between have shifted too, so all of them are reported as changed.
  Changed(true);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }
void TCollectionItem::SetDisplayName(const std::string&) { Changed(false); }

std::string TCollectionItem::GetNamePath() const {
  if (!collection_) return ClassName();
  return collection_->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

void TCollectionItem::Changed(bool allItems) {
  if (!collection_ || collection_->updateCount_ > 0 || collection_->destroying_) return;
  collection_->Update(allItems ? nullptr : this);
}

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

// The collection.

void TCollection::Create(const ClassInfo* itemClass) {
  Inherited::Create();
  itemClass_ = itemClass;
}

void TCollection::Destroy() {
  destroying_ = true;
  // Clear raises this to 2 and brings it back to 1, so it never reaches zero and no Update runs
  // during teardown. Notify is still called for each item.
  updateCount_ = 1;
  Clear();
  Inherited::Destroy();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {index}));
  return items_[static_cast<size_t>(index)];
}

// Copies the content of `source` into the item already there; `source` itself does not join the
// list.
void TCollection::SetItem(int index, TCollectionItem* source) { Items(index)->Assign(source); }

TCollectionItem* TCollection::Add() {
  if (!itemClass_ || !itemClass_->InheritsFrom(TCollectionItem::StaticClass()))
    throw EInvalidOperation("The collection has no item class");
  TObject* object = itemClass_->Allocate();
  // Create puts the item on the list through InsertItem, so nothing is left to add here. The
  // collection frees it in Clear.
  detail::RunCreate(
      object, [](TObject* o, void* self) { static_cast<TCollectionItem*>(o)->Create(static_cast<TCollection*>(self)); },
      this);
  return static_cast<TCollectionItem*>(object);
}

TCollectionItem* TCollection::Insert(int index) {
  // Add appends and SetIndex then moves; the batch joins their updates into one. The cnAdded
  // notice goes out from Add, before the item has its final place.
  UpdateBatch batch(*this);
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) { Items(index)->Free(); }

void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  while (!items_.empty()) items_.back()->Free();
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
  for (TCollectionItem* item : items_)
    if (item->id_ == id) return item;
  return nullptr;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
  // An unmatched EndUpdate is ignored; the one that closes the outermost batch reports all items
  // as changed.
  if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Changed() {
  if (updateCount_ == 0 && !destroying_) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item) {
  if (itemClass_ && !item->InheritsFrom(itemClass_)) {
    // Callers have already set this link. Without the reset, the item's Destroy would try to leave
    // a list it never joined.
    item->collection_ = nullptr;
    throw EInvalidOperation("Invalid item class " + item->ClassName() + " for this collection");
  }
  items_.push_back(item);
  item->collection_ = this;
  // The id stays with the item when it is reordered, unlike its index, but joining another
  // collection gives it a new one.
  item->id_ = nextId_++;
}

void TCollection::NotifyChange(TCollectionItem* item) {
  Notify(item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
  // Sent while the item is still on the list and linked, so a handler can still ask for its index.
  Notify(item, cnExtracting);
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it != items_.end()) items_.erase(it);
  item->collection_ = nullptr;
  // The item is off the list now; handlers may walk the rest.
  Changed();
}

void TCollection::Assign(TPersistent* source) {
  auto* other = Cast<TCollection>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  if (other == this) return;
  UpdateBatch batch(*this);
  Clear();
  // Makes new items of this collection's own class and copies content into them, so they share no
  // item with the source and get fresh ids.
  for (TCollectionItem* item : other->items_) Add()->Assign(item);
}

std::string TCollection::GetNamePath() const {
  TPersistent* owner = GetOwner();
  if (!owner) return ClassName();
  // Named as the owner's property that holds it: "DBGrid1.Columns".
  std::string name = ClassName();
  // Looks for the published property whose value is this very collection. If none matches, the
  // class name stands in.
  for (const PropInfo* p : owner->ClassType()->Properties().Published())
    if (p->type && p->type->kind == TypeKind::Class && p->getObject && p->getObject(owner) == this) {
      name = p->name;
      break;
    }
  return owner->GetNamePath() + "." + name;
}

void TOwnedCollection::Create(TPersistent* owner, const ClassInfo* itemClass) {
  TCollection::Create(itemClass);
  owner_ = owner;
}

}  // namespace zyk
