/*
 * Holds the data behind the bar: a collection of sections, each owning its fonts, pictures and a
 * collection of items. A changed property calls Changed, which reaches the Update of the owning
 * collection, and for sections that repaints the bar. Before a section or item leaves its
 * collection, Notify tells the bar through PartGoing, so that it can let go of it. Parts are
 * therefore created before an object joins its collection and released after it has left. The
 * layout fields, such as ItemRect and ScrollPos, live here too but are filled in while painting.
 */
#include <zyk/extended/button_bar/button_bar_sections.h>

#include <algorithm>

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

// Items.

ZYK_CLASS_DEFINITION(TZYKButtonBarItem)
void TZYKButtonBarItem::Describe(ClassBuilder<TZYKButtonBarItem>& c) {
  using I = TZYKButtonBarItem;
  c.Published("Caption", &I::Caption, &I::SetCaption);
  c.Published("Cursor", &I::Cursor, &I::SetCursor).Default(crArrow);
  c.Published("Hint", &I::Hint, &I::SetHint);
  c.Published("SmallGlyph", &I::SmallGlyph, &I::SetSmallGlyph);
  c.Published("LargeGlyph", &I::LargeGlyph, &I::SetLargeGlyph);
  c.Published("Enabled", &I::Enabled, &I::SetEnabled).Default(true);
  c.Published("ImageIndex", &I::ImageIndex, &I::SetImageIndex);
  c.Published("OnClick", &I::OnClick);
  c.Published("Tag", &I::Tag, &I::SetTag).Default(intptr_t{0});
  c.Published("Index", &I::StoredIndex, &I::SetStoredIndex);
}

void TZYKButtonBarItem::Create(TCollection* collection) {
  // The pictures exist before the inherited Create adds the item to its collection, because
  // joining triggers updates that may already read them.
  smallGlyph_ = MakeOwned<TBitmap>();
  smallGlyph_->OnChange = TNotifyEvent::Bind(this, &TZYKButtonBarItem::GlyphChanged);
  largeGlyph_ = MakeOwned<TBitmap>();
  largeGlyph_->OnChange = TNotifyEvent::Bind(this, &TZYKButtonBarItem::GlyphChanged);
  Inherited::Create(collection);
}

void TZYKButtonBarItem::Destroy() {
  // Disconnected first, so that a picture's change can no longer call into an item being
  // destroyed.
  if (smallGlyph_) smallGlyph_->OnChange = nullptr;
  if (largeGlyph_) largeGlyph_->OnChange = nullptr;
  Inherited::Destroy();  // leaves the collection first, while the item is whole
  smallGlyph_.Reset();
  largeGlyph_.Reset();
}

void TZYKButtonBarItem::SetCaption(const std::string& value) {
  caption_ = value;
  Changed(true);
}

void TZYKButtonBarItem::SetHint(const std::string& value) {
  hint_ = value;
  Changed(true);
}

void TZYKButtonBarItem::SetEnabled(bool value) {
  enabled_ = value;
  Changed(true);
}

void TZYKButtonBarItem::SetImageIndex(int value) {
  // Setting the same index again causes no update, unlike the caption, hint and enabled setters,
  // which report each call.
  if (value == imageIndex_) return;
  imageIndex_ = value;
  Changed(true);
}

void TZYKButtonBarItem::Assign(TPersistent* source) {
  auto* other = Cast<TZYKButtonBarItem>(source);
  if (!other) return Inherited::Assign(source);
  // Values that affect the picture go through their setters, so the copy reports its changes;
  // cursor, tag and click handler are copied silently.
  SetCaption(other->caption_);
  SetHint(other->hint_);
  SetSmallGlyph(other->smallGlyph_.Get());
  SetLargeGlyph(other->largeGlyph_.Get());
  SetEnabled(other->enabled_);
  cursor_ = other->cursor_;
  // Gives the copy a place until the next layout computes its own.
  ItemRect = other->ItemRect;
  SetImageIndex(other->imageIndex_);
  OnClick = other->OnClick;
  // A moved item and one of the section file keep what the application tagged it with.
  tag_ = other->tag_;
}

ZYK_CLASS_DEFINITION(TZYKButtonBarItems)
void TZYKButtonBarItems::Describe(ClassBuilder<TZYKButtonBarItems>&) {}

void TZYKButtonBarItems::Create(TZYKButtonBarSection* section) {
  Inherited::Create(TZYKButtonBarItem::StaticClass());
  section_ = section;
}

void TZYKButtonBarItems::Destroy() {
  // Cleared before the inherited Destroy empties the collection: Notify then returns early and
  // does not reach for a section that is itself going away.
  section_ = nullptr;
  Inherited::Destroy();
}

void TZYKButtonBarItems::Update(TCollectionItem* item) {
  if (IZYKCollectionEditor* editor = EditorForm()) editor->BuildList();
  GetChange(item);
}

void TZYKButtonBarItems::Notify(TCollectionItem* item, TCollectionNotification action) {
  // Extraction is the one moment that matters here: the item is still whole, and the bar may be
  // holding a reference to it.
  if (action != cnExtracting || !section_) return;
  if (TZYKButtonBar* bar = section_->Bar()) bar->PartGoing(item);
}

TPersistent* TZYKButtonBarItems::GetOwner() const { return section_; }

// Sections.

ZYK_CLASS_DEFINITION(TZYKButtonBarSection)
void TZYKButtonBarSection::Describe(ClassBuilder<TZYKButtonBarSection>& c) {
  using S = TZYKButtonBarSection;
  c.Published("Caption", &S::Caption, &S::SetCaption);
  c.Published("Cursor", &S::Cursor, &S::SetCursor).Default(crArrow);
  c.Published("Hint", &S::Hint, &S::SetHint);
  c.Published("Glyph", &S::Glyph, &S::SetGlyph);
  c.Published("Enabled", &S::Enabled, &S::SetEnabled).Default(true);
  c.Published("UseSmallImages", &S::UseSmallImages, &S::SetUseSmallImages).Default(false);
  c.Published("ReadOnly", &S::ReadOnly, &S::SetReadOnly).Default(false);
  c.Published("ShowHint", &S::ShowHint, &S::SetShowHint).Default(false);
  c.Published("ParentFont", &S::ParentFont, &S::SetParentFont).Default(true);
  c.Published("TransparentGlyphs", &S::TransparentGlyphs, &S::SetTransparentGlyphs).Default(true);
  c.Published("Layout", &S::Layout, &S::SetLayout);
  c.Published("Font", &S::Font, &S::SetFont);
  c.Published("Font3D", &S::Font3D, &S::SetFont3D);
  c.Published("BtnMinHeight", &S::BtnMinHeight, nullptr).NotStored();
  c.Published("ListIndex", &S::ListIndex, &S::SetListIndex);
  c.Published("Index", &S::StoredIndex, &S::SetStoredIndex);
  c.Published("Items", &S::Items, &S::SetItems);
}

void TZYKButtonBarSection::Create(TCollection* collection) {
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKButtonBarSection::PartChanged);
  // All parts are in place before the inherited Create joins the bar's collection, since that
  // repaints the bar and painting uses the items, fonts and pictures.
  items_.Reset(New<TZYKButtonBarItems>(this));
  glyph_ = MakeOwned<TBitmap>();
  glyph_->OnChange = changed;
  layout_ = MakeOwned<TZYKButtonLayout>();
  layout_->OnChange = changed;
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = changed;
  font_ = MakeOwned<TFont>();
  font_->OnChange = changed;
  Inherited::Create(collection);
}

void TZYKButtonBarSection::Destroy() {
  // Out of the bar's collection first, while the section is whole: the bar lets go of what it held of it.
  Inherited::Destroy();
  if (font3D_) font3D_->OnChange = nullptr;
  if (layout_) layout_->OnChange = nullptr;
  if (font_) font_->OnChange = nullptr;
  if (glyph_) glyph_->OnChange = nullptr;
  font_.Reset();
  font3D_.Reset();
  layout_.Reset();
  glyph_.Reset();
  items_.Reset();
}

TZYKButtonBar* TZYKButtonBarSection::Bar() const {
  auto* sections = Cast<TZYKButtonBarSections>(Collection());
  return sections ? sections->Bar() : nullptr;
}

void TZYKButtonBarSection::PartChanged(TObject* sender) {
  // Editing the section's own font detaches it from the bar's. Other parts leave the flag alone.
  if (sender && sender == font_.Get()) parentFont_ = false;
  Changed(false);
}

void TZYKButtonBarSection::SetUseSmallImages(bool value) {
  if (value == useSmallImages_) return;
  // The scroll position counts pixels of the old item height, so it means nothing once the cells
  // change size.
  ScrollPos = 0;
  useSmallImages_ = value;
  Changed(false);
}

void TZYKButtonBarSection::SetParentFont(bool value) {
  if (value == parentFont_) return;
  if (value)
    if (TZYKButtonBar* bar = Bar()) font_->Assign(&bar->Font());  // clears the flag through the change
  // Must come after the font is copied. The copy fires PartChanged, which sets the flag to false,
  // so setting it earlier would lose a true value. Turning the flag off keeps the font as it is.
  parentFont_ = value;
}

void TZYKButtonBarSection::SetTransparentGlyphs(bool value) {
  if (value == transparentGlyphs_) return;
  transparentGlyphs_ = value;
  Changed(false);
}

// A height set on the bar wins, with -1 meaning that it is computed. Large cells stack picture and
// caption: 32 + 13 + 10 = 55. Small ones set them side by side, so the taller counts: max(16, 13)
// + 10 = 26. Only list pictures are considered, not an item's own glyph, and a list index out of
// range counts as height 0.
int TZYKButtonBarSection::GetItemHeight() const {
  TZYKButtonBar* bar = Bar();
  if (!bar) return useSmallImages_ ? 20 : 60;
  const int fixed = useSmallImages_ ? bar->SmallItemHeight() : bar->LargeItemHeight();
  if (fixed != -1) return fixed;
  TZYKCustomImageList* list = useSmallImages_ ? bar->SmallImageList() : bar->LargeImageList();
  const int imageHeight = list && listIndex_ >= 0 && listIndex_ < list->Count() ? list->Dimensions(listIndex_, 1) : 0;
  const int textHeight = ZYKGet3DTextHeight(*font3D_, *font_);
  return (useSmallImages_ ? std::max(imageHeight, textHeight) : imageHeight + textHeight) + 10;
}

void TZYKButtonBarSection::Assign(TPersistent* source) {
  auto* other = Cast<TZYKButtonBarSection>(source);
  if (!other) return Inherited::Assign(source);
  caption_ = other->caption_;
  hint_ = other->hint_;
  SetGlyph(other->glyph_.Get());
  enabled_ = other->enabled_;
  SetUseSmallImages(other->useSmallImages_);
  cursor_ = other->cursor_;
  SetLayout(other->layout_.Get());
  SetFont3D(other->font3D_.Get());
  // The font goes before the ParentFont flag, because changing it clears the flag. If the source
  // follows its bar, SetParentFont then takes the font of the bar this section belongs to, which
  // may be a different one.
  SetFont(other->font_.Get());
  listIndex_ = other->listIndex_;
  SetParentFont(other->parentFont_);
  readOnly_ = other->readOnly_;
  // Restores and copies keep the hint switch and the transparency of the pictures.
  showHint_ = other->showHint_;
  SetTransparentGlyphs(other->transparentGlyphs_);
  items_->Assign(other->items_.Get());
}

ZYK_CLASS_DEFINITION(TZYKButtonBarSections)
void TZYKButtonBarSections::Describe(ClassBuilder<TZYKButtonBarSections>&) {}

void TZYKButtonBarSections::Create(TZYKButtonBar* bar) {
  Inherited::Create(TZYKButtonBarSection::StaticClass());
  bar_ = bar;
}

void TZYKButtonBarSections::Destroy() {
  // As with the items, the link is cut first, so sections removed during destruction neither
  // repaint the bar nor report to it.
  bar_ = nullptr;
  Inherited::Destroy();
}

TZYKButtonBarSection* TZYKButtonBarSections::Add() {
  // Joining the collection repaints the bar.
  return static_cast<TZYKButtonBarSection*>(TCollection::Add());
}

void TZYKButtonBarSections::Update(TCollectionItem*) {
  // The whole bar is painted whichever section changed, because one header more or less moves the
  // others and the items area.
  if (bar_) bar_->Repaint();
}

void TZYKButtonBarSections::Notify(TCollectionItem* item, TCollectionNotification action) {
  if (action == cnExtracting && bar_) bar_->PartGoing(item);
}

TPersistent* TZYKButtonBarSections::GetOwner() const { return bar_; }

ZYK_CLASS_DEFINITION(TZYKButtonBarSpinButton)
void TZYKButtonBarSpinButton::Describe(ClassBuilder<TZYKButtonBarSpinButton>&) {}

void TZYKButtonBarSpinButton::Dispatch(TMessage& message) {
  // Without the left button the designer keeps the mouse: the answer stays as it came.
  if (message.Msg == CM_DESIGNHITTEST && !(message.WParam & win::MK_LBUTTON)) return;
  Inherited::Dispatch(message);
}

}  // namespace zyk
