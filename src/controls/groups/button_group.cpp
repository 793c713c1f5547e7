#include <zyk/controls/groups/button_group.h>

#include <algorithm>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/messages/messages.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomButtonGroup)
void TZYKCustomButtonGroup::Describe(ClassBuilder<TZYKCustomButtonGroup>& c) {
  using G = TZYKCustomButtonGroup;
  c.Property("Columns", &G::Columns, &G::SetColumns).Default(1);
  c.Property("Items", &G::Items, &G::SetItems);
  c.Property("ItemHeight", &G::ItemHeight, &G::SetItemHeight).Default(-1);
  c.Property("ItemOffset", &G::ItemOffset, &G::SetItemOffset).Default(4);
  c.Property("FocusStyle", &G::FocusStyle, &G::SetFocusStyle).Default(fcText);
  c.Property("FocusColor", &G::FocusColor, &G::SetFocusColor).Default(MakeColor(0x808080));
  c.Property("UseFocusColor", &G::UseFocusColor, &G::SetUseFocusColor).Default(false);
  c.Property("Font3D", &G::Font3D, &G::SetFont3D);
  c.Property("GlyphImageList", &G::GlyphImageList, &G::SetGlyphImageList).StoredIf(&G::StoredGlyphList);
  c.Indexed("GlyphImageIndex", 0, &G::GetGlyphIndex, &G::SetGlyphIndex, false).Default(0);
  c.Indexed("GlyphListIndex", 1, &G::GetGlyphIndex, &G::SetGlyphIndex, false).Default(0);
  c.Property("GlyphFlat", &G::GlyphFlat, &G::SetGlyphFlat).Default(false);
  c.Property("GlyphSize", &G::GlyphSize, &G::SetGlyphSize).Default(13);
  c.Property("GlyphTransparent", &G::GlyphTransparent, &G::SetGlyphTransparent).Default(false);
  c.Property("GlyphTransparentColor", &G::GlyphTransparentColor, &G::SetTransparentColor).Default(MakeColor(0x008080));
  c.Property("HelpContextBtn", &G::HelpContextBtn, &G::SetID).Default(ciDefault);
  c.Property("ReadOnly", &G::ReadOnly).Default(false);
  c.Property("UseBitmap", &G::UseBitmap).Default(false);
  c.Property("OnChange", &G::OnChange);
}

void TZYKCustomButtonGroup::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(TControlStyle{csSetCaption, csOpaque, csDoubleClicks});
  items_.Reset(New<TStringList>());
  items_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomButtonGroup::ItemsChanged);
  font3D_.Reset(New<TZYK3DCaption>());
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomButtonGroup::GetIMLGlyphChange);
  glyphs_ = std::make_unique<TZYKImageListLink>(*this, [this](TObject* sender) { GetIMLGlyphChange(sender); });
}

void TZYKCustomButtonGroup::Destroy() {
  if (items_) SetButtonCount(0);
  glyphs_.reset();
  if (font3D_) font3D_->OnChange = nullptr;
  font3D_.Reset();
  if (items_) items_->OnChange = nullptr;
  items_.Reset();
  Inherited::Destroy();
}

void TZYKCustomButtonGroup::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  glyphs_->DefineProperties(filer, "Glyph");
}

void TZYKCustomButtonGroup::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (glyphs_) glyphs_->Notification(component, operation);
}

void TZYKCustomButtonGroup::ReadState(TReader& reader) {
  const ScopeExit reading([this] { readingState_ = false; });
  readingState_ = true;
  Inherited::ReadState(reader);
}

void TZYKCustomButtonGroup::Loaded() {
  Inherited::Loaded();
  UpdateButtons();
}

void TZYKCustomButtonGroup::ItemsChanged(TObject*) {
  if (readingState_) return;
  UpdateButtons();
}

// Setters.

void TZYKCustomButtonGroup::SetColumns(int32_t value) {
  value = std::clamp(value, 1, 12);
  if (value == columns_) return;
  columns_ = value;
  LayoutButtons();
}

void TZYKCustomButtonGroup::SetItemHeight(int32_t value) {
  if (value == itemHeight_) return;
  itemHeight_ = value;
  LayoutButtons();
}

void TZYKCustomButtonGroup::SetItemOffset(int32_t value) {
  if (value == itemOffset_) return;
  itemOffset_ = value;
  LayoutButtons();
}

void TZYKCustomButtonGroup::SetGlyphTransparent(bool value) {
  if (value == glyphTransparent_) return;
  glyphTransparent_ = value;
  GetIMLGlyphChange(nullptr);
}

void TZYKCustomButtonGroup::SetTransparentColor(TColor value) {
  if (value == glyphTransparentColor_) return;
  glyphTransparentColor_ = value;
  GetIMLGlyphChange(nullptr);
}

void TZYKCustomButtonGroup::SetFocusStyle(TZYKGlyphTextFocusStyle value) {
  if (value == focusStyle_) return;
  focusStyle_ = value;
  if (!ComponentState().Contains(csDesigning)) GetIMLGlyphChange(nullptr);
}

void TZYKCustomButtonGroup::SetFocusColor(TColor value) {
  if (value == focusColor_) return;
  focusColor_ = value;
  if (!ComponentState().Contains(csDesigning)) GetIMLGlyphChange(nullptr);
}

void TZYKCustomButtonGroup::SetUseFocusColor(bool value) {
  if (value == useFocusColor_) return;
  useFocusColor_ = value;
  if (!ComponentState().Contains(csDesigning)) GetIMLGlyphChange(nullptr);
}

void TZYKCustomButtonGroup::SetGlyphFlat(bool value) {
  if (value == glyphFlat_) return;
  glyphFlat_ = value;
  if (ComponentState().Contains(csLoading) || !IMLEmpty()) return;
  for (TZYKButtonControl* button : buttons_) button->SetBool(2, value);
}

void TZYKCustomButtonGroup::SetGlyphSize(uint8_t value) {
  if (value == glyphSize_) return;
  glyphSize_ = value;
  if (ComponentState().Contains(csLoading) || !IMLEmpty()) return;
  for (TZYKButtonControl* button : buttons_) button->SetGlyphSize(value);
  LayoutButtons();
}

void TZYKCustomButtonGroup::SetID(TZYKChildHelpContextID value) {
  if (value == helpContextBtn_) return;
  helpContextBtn_ = value;
  for (int i = 0; i < ButtonCount(); ++i) buttons_[static_cast<size_t>(i)]->SetHelpContext(HelpContextOf(i));
}

int32_t TZYKCustomButtonGroup::HelpContextOf(int index) const {
  switch (helpContextBtn_) {
    case ciSameAsParent:
      return HelpContext();
    case ciAutoNumbered:
      return HelpContext() + index + 1;
    default:
      return 0;
  }
}

int TZYKCustomButtonGroup::IndexOfButton(TObject* button) const {
  const auto found = std::find(buttons_.begin(), buttons_.end(), button);
  return found == buttons_.end() ? -1 : static_cast<int>(found - buttons_.begin());
}

// Changes and layout.

void TZYKCustomButtonGroup::GetIMLGlyphChange(TObject* sender) {
  Weak<TZYKCustomButtonGroup> self(this);
  UpdateButtons();
  if (!self) return;
  if (!readingState_) GetChange(sender);
  for (int i = 0; self && i < ComponentCount(); ++i)
    if (auto* control = Cast<TControl>(Components(i))) control->Invalidate();
}

void TZYKCustomButtonGroup::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  LayoutButtons();
}

void TZYKCustomButtonGroup::ConfigureButton(int index) {
  TZYKButtonControl& button = *buttons_[static_cast<size_t>(index)];
  WhileUpdating(button, [&] {
    button.SetCaption(items_->Strings(index));
    button.Alignment().SetAlignment(agCenterLeft);
    button.SetIndex(0, GetGlyphIndex(0));
    button.SetIndex(1, GetGlyphIndex(1));
    button.SetImageList(GlyphImageList());
    button.SetParentColor(true);
    button.SetBool(1, glyphTransparent_);
    button.SetTransparentColor(glyphTransparentColor_);
    button.SetGlyphSize(glyphSize_);
    button.SetBool(2, glyphFlat_);
    button.SetFocusStyle(focusStyle_);
    button.SetFocusColor(focusColor_);
    button.SetUseFocusColor(useFocusColor_);
    button.SetFont3D(font3D_.Get());
    button.UseBitmap = UseBitmap;
    button.SetHelpContext(HelpContextOf(index));
  });
}

void TZYKCustomButtonGroup::LayoutButtons() {
  if (readingState_ || buttons_.empty()) return;
  const int b = BevelExt(), m = std::max(b, GetCaptionHeight()), w = Width(), h = Height();
  TRect r;
  switch (Alignment()) {
    case gcaLeftBottom:
    case gcaLeftCenter:
    case gcaLeftTop:
      r = Rect(m, b, w - b, h - b);
      break;
    case gcaBottomLeft:
    case gcaBottomCenter:
    case gcaBottomRight:
      r = Rect(b, b, w - b, h - m);
      break;
    case gcaRightTop:
    case gcaRightCenter:
    case gcaRightBottom:
      r = Rect(b, b, w - m, h - b);
      break;
    default:
      r = Rect(b, m, w - b, h - b);
      break;
  }
  r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  const int n = ButtonCount(), rows = (n + columns_ - 1) / columns_;
  const int columnWidth = (r.Right - r.Left - itemOffset_) / columns_, available = r.Bottom - r.Top - 2;
  const int itemHeight = itemHeight_ >= 0 ? itemHeight_ : available / rows;
  const int top = r.Top + 1 + (itemHeight % rows) / 2;
  Weak<TZYKCustomButtonGroup> self(this);
  for (int i = 0; self && i < ButtonCount(); ++i) {
    TZYKButtonControl* button = buttons_[static_cast<size_t>(i)];
    button->SetBounds(r.Left + itemOffset_ + (i / rows) * columnWidth, top + (i % rows) * itemHeight, columnWidth,
                      itemHeight);
    button->SetVisible(true);
  }
}

void TZYKCustomButtonGroup::ChildButtonClick(TObject* sender) {
  if (updatingButtons_) return;
  const int index = IndexOfButton(sender);
  const int32_t old = value_;
  value_ = ValueFromButtons(index);
  if (value_ == old) return;
  Weak<TZYKCustomButtonGroup> self(this);
  Click();
  if (self) OnChange(this, index);
}

void TZYKCustomButtonGroup::Dispatch(TMessage& message) {
  Weak<TZYKCustomButtonGroup> self(this);
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      for (int i = 0; self && i < ButtonCount(); ++i) buttons_[static_cast<size_t>(i)]->SetEnabled(Enabled());
      return;
    case CM_FONTCHANGED:
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      if (self) LayoutButtons();
      return;
    default:
      Inherited::Dispatch(message);
  }
}

// What the buttons share.

void TZYKGroupButtons::Join(TZYKCustomButtonGroup& group, TZYKButtonControl& button) {
  button.SetControlStyle(button.ControlStyle() + TControlStyle{csReplicatable});
  button.SetVisible(false);
  button.SetParentShowHint(false);
  button.SetTransparent(true);
  group.buttons_.push_back(&button);
  button.SetEnabled(group.Enabled());
  button.SetParent(&group);
}

void TZYKGroupButtons::Leave(TZYKButtonControl& button) {
  if (TZYKCustomButtonGroup* group = GroupOf(&button)) std::erase(group->buttons_, &button);
}

void TZYKGroupButtons::KeyPress(TZYKCustomButtonGroup& group, char32_t& key) {
  group.KeyPress(key);
  if ((key == U'\b' || key == U' ') && !group.CanModify()) key = 0;
}

}  // namespace zyk
