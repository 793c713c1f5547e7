/*
 * Keeps a collection of custom navigator buttons, where each item stores its own state and passes
 * it on to a speed button it makes on the navigator. Items find the navigator through their
 * collection, and the collection has it rearrange whenever items change. The weak btn_ may be
 * empty, so the setters store the value first and touch the button only if it exists.
 */
#include <zyk/data/navigator/nav_custom_buttons.h>

#include <zyk/data/navigator/db_navigator.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk::zykdbbtn {

// One button.

ZYK_CLASS_DEFINITION(TZYKSpecialButton)
void TZYKSpecialButton::Describe(ClassBuilder<TZYKSpecialButton>& c) {
  using B = TZYKSpecialButton;
  c.Indexed("Caption", kCaption, &B::GetString, &B::SetString);
  c.Indexed("Hint", kHint, &B::GetString, &B::SetString);
  c.Published("Glyph", &B::Glyph, &B::SetGlyph);
  c.Published("Enabled", &B::Enabled, &B::SetEnabled).NoDefault();
  // Index and DisplayName follow from the item's place and other state, so they are not stored.
  c.Published("Index", &B::Index, &B::SetIndex).NotStored();
  c.Published("DisplayName", &B::DisplayName, &B::SetDisplayName).NotStored();
  c.Published("OnClick", &B::OnClick);
}

void TZYKSpecialButton::Create(TCollection* collection) {
  // Joining the collection rearranges the navigator, which passes over this item until its button is made.
  Inherited::Create(collection);
  glyph_.Reset(New<TBitmap>());
  // Catches drawing or loading done directly on Glyph(), which does not pass through SetGlyph.
  glyph_->OnChange = TNotifyEvent::Bind(this, &TZYKSpecialButton::GlyphChanged);
  enabled_ = false;
  auto* buttons = Cast<TZYKSpecialButtons>(collection);
  TZYKDBNavigator* navigator = buttons ? buttons->Navigator() : nullptr;
  // In a collection of another type there is no navigator; the button then has no owner and only
  // Destroy frees it.
  TZYKSpeedButton* btn = New<TZYKSpeedButton>(navigator);
  btn_ = btn;
  if (navigator) {
    btn->SetParent(navigator);
    btn->SetShowHint(navigator->ShowButtonHints());
    btn->SetStyle(navigator->ButtonStyle());
  }
  btn->OnClick = TNotifyEvent::Bind(this, &TZYKSpecialButton::DoOnClick);
  btn->SetEnabled(false);
  // The arranging done on joining skipped this item, so it is repeated now that Btn() returns a
  // button.
  if (navigator) navigator->ArrangeButtons();
}

void TZYKSpecialButton::Destroy() {
  if (TZYKSpeedButton* btn = btn_.Get()) {
    // The handler and btn_ are cleared before the button is freed, so nothing raised on the way
    // can come back to this item.
    btn->OnClick = nullptr;
    btn_ = nullptr;
    btn->Free();
  }
  if (glyph_) glyph_->OnChange = nullptr;
  glyph_.Reset();
  Inherited::Destroy();
}

void TZYKSpecialButton::Assign(TPersistent* source) {
  auto* other = Cast<TZYKSpecialButton>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  // Goes through the setters so that this item's button follows as well.
  SetString(kCaption, other->caption_);
  SetString(kHint, other->hint_);
  SetGlyph(other->glyph_.Get());
  SetEnabled(other->enabled_);
}

void TZYKSpecialButton::SetString(int index, const std::string& value) {
  if (index == kCaption) {
    caption_ = value;
    if (btn_) btn_->SetCaption(TCaption(value));
  } else if (index == kHint) {
    hint_ = value;
    if (btn_) btn_->SetHint(value);
  }
}

void TZYKSpecialButton::SetGlyph(TBitmap* value) {
  glyph_->Assign(value);
  if (btn_) btn_->SetGlyph(glyph_.Get());
}

void TZYKSpecialButton::SetEnabled(bool value) {
  enabled_ = value;
  if (btn_) btn_->SetEnabled(value);
}

void TZYKSpecialButton::DoOnClick(TObject*) {
  // Index() is read at the click, so it is right after items have been moved.
  if (OnClick) OnClick(this, Index());
}

void TZYKSpecialButton::GlyphChanged(TObject*) {
  if (btn_) btn_->SetGlyph(glyph_.Get());
}

// The collection.

ZYK_CLASS_DEFINITION(TZYKSpecialButtons)
void TZYKSpecialButtons::Describe(ClassBuilder<TZYKSpecialButtons>&) {}

void TZYKSpecialButtons::Create(TZYKDBNavigator* owner) {
  Inherited::Create(TZYKSpecialButton::StaticClass());
  owner_ = owner;
}

void TZYKSpecialButtons::Destroy() {
  // Cleared first, so that Update no longer reaches the navigator while the inherited code removes
  // the items.
  owner_ = nullptr;
  Inherited::Destroy();
}

TPersistent* TZYKSpecialButtons::GetOwner() const { return owner_; }

void TZYKSpecialButtons::Update(TCollectionItem*) {
  if (owner_) owner_->ArrangeButtons();
}

}  // namespace zyk::zykdbbtn
