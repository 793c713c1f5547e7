#include <zyk/edit/buttons/special_buttons.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk::zyksbtn {

// One button.

ZYK_CLASS_DEFINITION(TZYKSpecialButton)
void TZYKSpecialButton::Describe(ClassBuilder<TZYKSpecialButton>& c) {
  using B = TZYKSpecialButton;
  c.Indexed("Caption", kCaption, &B::GetString, &B::SetString);
  c.Published("Cursor", &B::Cursor, &B::SetCursor).Default(crArrow);
  c.Indexed("Hint", kHint, &B::GetString, &B::SetString);
  c.Published("Glyph", &B::Glyph, &B::SetGlyph);
  c.Published("Enabled", &B::Enabled, &B::SetEnabled).Default(true);
  c.Published("Layout", &B::Layout, &B::SetLayout);
  c.Published("Index", &B::Index, &B::SetIndex).NotStored();
  c.Published("DisplayName", &B::DisplayName, &B::SetDisplayName).NotStored();
  c.Published("OnClick", &B::OnClick);
}

void TZYKSpecialButton::Create(TCollection* collection) {
  Inherited::Create(collection);
  glyph_.Reset(New<TBitmap>());
  glyph_->OnChange = TNotifyEvent::Bind(this, &TZYKSpecialButton::GetChange);
  layout_.Reset(New<TZYKButtonLayout>());
  layout_->OnChange = TNotifyEvent::Bind(this, &TZYKSpecialButton::GetChange);
  enabled_ = true;
  cursor_ = crArrow;
  auto* buttons = Cast<TZYKSpecialButtons>(collection);
  TWinControl* owner = buttons ? buttons->Owner() : nullptr;
  TZYKSpeedButton* btn = New<TZYKSpeedButton>(owner);
  btn_ = btn;
  if (owner) btn->SetParent(owner);
  btn->OnClick = TNotifyEvent::Bind(this, &TZYKSpecialButton::DoOnClick);
  btn->SetEnabled(true);
  btn->SetColor(clBtnFace);
  btn->SetCursor(crArrow);
}

void TZYKSpecialButton::Destroy() {
  if (layout_) layout_->OnChange = nullptr;
  layout_.Reset();
  if (TZYKSpeedButton* btn = btn_.Get()) {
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
  SetString(kCaption, other->caption_);
  SetString(kHint, other->hint_);
  SetGlyph(other->glyph_.Get());
  SetEnabled(other->enabled_);
  SetCursor(other->cursor_);
  SetLayout(other->layout_.Get());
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

void TZYKSpecialButton::SetBtn(TZYKSpeedButton* value) {
  if (btn_) btn_->Assign(value);
}

void TZYKSpecialButton::SetEnabled(bool value) {
  enabled_ = value;
  if (btn_) btn_->SetEnabled(value);
}

void TZYKSpecialButton::SetCursor(TCursor value) {
  cursor_ = value;
  if (btn_) btn_->SetCursor(value);
}

void TZYKSpecialButton::DoOnClick(TObject*) {
  if (OnClick) OnClick(this, Index());
}

void TZYKSpecialButton::GetChange(TObject*) {
  if (!btn_) return;
  btn_->SetGlyph(glyph_.Get());
  btn_->ButtonLayout().Assign(layout_.Get());
}

// The collection.

ZYK_CLASS_DEFINITION(TZYKSpecialButtons)
void TZYKSpecialButtons::Describe(ClassBuilder<TZYKSpecialButtons>&) {}

void TZYKSpecialButtons::Create(TWinControl* owner) {
  Inherited::Create(TZYKSpecialButton::StaticClass());
  owner_ = owner;
}

void TZYKSpecialButtons::Destroy() {
  owner_ = nullptr;
  Inherited::Destroy();
}

TPersistent* TZYKSpecialButtons::GetOwner() const { return owner_; }

}  // namespace zyk::zyksbtn
