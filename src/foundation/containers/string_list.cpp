/*
 * Keeps lines of text as container items and streams them. Create makes the line list that the
 * other methods work on, so an item is usable only between Create and Destroy. Assigning and
 * reading fill that list. GetEmpty judges it by line count, and both WriteFlag and WriteData ask
 * GetEmpty, so the data flag and the record agree.
 */
#include <zyk/foundation/containers/string_list.h>

#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKStringListItem)
void TZYKStringListItem::Describe(ClassBuilder<TZYKStringListItem>& c) {
  // Not stored as a property because DefineProperties already carries the lines in binary form.
  c.Published("Items", &TZYKStringListItem::Items, &TZYKStringListItem::SetItems).NotStored();
  c.Published("Description", &TZYKStringListItem::Description, &TZYKStringListItem::SetDescription);
  c.Published("Ident", &TZYKStringListItem::Ident, &TZYKStringListItem::SetIdent).Default(0);
}

ZYK_CLASS_DEFINITION(TZYKStringList)
void TZYKStringList::Describe(ClassBuilder<TZYKStringList>&) {}

void TZYKStringListItem::Create(TComponent* owner) {
  TZYKListItem::Create(owner);
  items_ = Owned<TStringList>(New<TStringList>());
}

void TZYKStringListItem::Destroy() {
  items_.Reset();
  TZYKListItem::Destroy();
}

TStrings* TZYKStringListItem::Items() const { return items_.Get(); }

void TZYKStringListItem::SetItems(TStrings* value) { items_->Assign(value); }

void TZYKStringListItem::Assign(TPersistent* source) {
  if (auto* lines = dynamic_cast<TStrings*>(source)) {
    items_->Assign(lines);
  } else if (auto* item = dynamic_cast<TZYKStringListItem*>(source)) {
    // Self-assignment stops here, before header fields and lines are copied onto themselves.
    if (item == this) return;
    AssignStd(item);
    items_->Assign(item->items_.Get());
  } else {
    TZYKListItem::Assign(source);
  }
}

void TZYKStringListItem::FreeData() { items_->Clear(); }

// A single blank line is content: Count is 1, so the item is not empty.
bool TZYKStringListItem::GetEmpty() { return items_->Count() == 0; }

uint8_t TZYKStringListItem::WriteFlag() {
  return static_cast<uint8_t>(TZYKListItem::WriteFlag() | (GetEmpty() ? 0 : ZYKItemFlagData));
}

void TZYKStringListItem::ReadData(TStream& stream) {
  if (ReadStd(stream) & ZYKItemFlagData) {
    stReadStringList(stream, *items_, Compressed());
  } else {
    // Without this, an item read over older content would keep its former lines when the stream
    // holds none.
    items_->Clear();
  }
}

void TZYKStringListItem::WriteData(TStream& stream) {
  WriteStd(stream);
  if (!GetEmpty()) stWriteStringList(stream, *items_, Compressed());
}

void TZYKStringListItem::DefineProperties(TFiler& filer) {
  TZYKListItem::DefineProperties(filer);
  filer.DefineBinaryProperty(
      std::string(IDS_INTERNAL), [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, true);
}

void TZYKStringList::Create(TComponent* owner) {
  TZYKCustomContainer::Create(owner);
  // Items(index) casts without a check, so it relies on this item class.
  SetKind(icStringList, TZYKStringListItem::StaticClass());
}

}  // namespace zyk
