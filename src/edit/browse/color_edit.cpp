// The colour edit: the colour dialog behind its side button, and the colour it names painted as the text's colour
// or as a bar.
#include <algorithm>
#include <cstdint>

#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/edit/browse/browse_edits.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

constexpr auto kRed = static_cast<TColor>(0x0000FF);

/// The colour `text` names; false for an empty text or one that names none.
bool NamedColor(const std::string& text, TColor& color) {
  if (text.empty()) return false;
  try {
    color = StringToColor(text);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKColorEdit)
void TZYKColorEdit::Describe(ClassBuilder<TZYKColorEdit>& c) {
  using E = TZYKColorEdit;
  c.Published("Options", &E::Options, &E::SetOptions).Default(TColorDialogOptions{});
  c.Published("CustomColors", &E::CustomColors, &E::SetCustomColors);
  c.Indexed("ColorBarWidth", kColorBarWidth, &E::GetBarSize, &E::SetBarSize).Default(30);
  c.Indexed("ColorBarHeight", kColorBarHeight, &E::GetBarSize, &E::SetBarSize).Default(-1);
  c.Published("PaintStyle", &E::PaintStyle, &E::SetPaintStyle).Default(ceText);
  c.Publish({"Text", "CustomButtons", "CustomButtonWidth", "CustomButtonStyle"});
  c.Redeclare("CustomButtonWidth").Default(18);
}

void TZYKColorEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetButtonGlyph(gkColor);
  customColors_.Reset(New<TStringList>());
  colorBarWidth_ = 30;
  colorBarHeight_ = -1;
  paintStyle_ = ceText;
  SetReadOnly(true);
}

void TZYKColorEdit::Destroy() {
  customColors_.Reset();
  Inherited::Destroy();
}

TStrings* TZYKColorEdit::CustomColors() const { return customColors_.Get(); }

void TZYKColorEdit::SetCustomColors(TStrings* value) { customColors_->Assign(value); }

void TZYKColorEdit::SetPaintStyle(TZYKColorEditPaint value) {
  if (value == paintStyle_) return;
  paintStyle_ = value;
  if (value == ceColor) SetReadOnly(true);
  GetChange(nullptr);
}

void TZYKColorEdit::SetBarSize(int index, int32_t value) {
  int32_t& size = index == kColorBarWidth ? colorBarWidth_ : colorBarHeight_;
  if (value == size) return;
  size = value;
  GetChange(nullptr);
}

TColor TZYKColorEdit::ShownColor() const {
  TColor color = kRed;
  return NamedColor(Text(), color) ? color : kRed;
}

void TZYKColorEdit::DoOnBrowseClick(TObject*, int32_t) {
  Owned<TColorDialog> dialog(New<TColorDialog>(Application));
  dialog->SetOptions(options_);
  dialog->SetCustomColors(customColors_.Get());
  Weak<TZYKColorEdit> self(this);
  if (dialog->Execute() && self) SetText(ColorToString(dialog->Color()));
}

void TZYKColorEdit::ModifyTextRect() {
  Inherited::ModifyTextRect();
  // Computed in 64 bits: a bar of any width never wraps the rectangle round.
  const auto moved = [](int32_t edge, int64_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(edge + by, INT32_MIN, INT32_MAX));
  };
  if (paintStyle_ == ceTextColor)
    textRect_.Right = moved(textRect_.Right, -static_cast<int64_t>(colorBarWidth_));
  else if (paintStyle_ == ceColorText)
    textRect_.Left = moved(textRect_.Left, colorBarWidth_);
}

void TZYKColorEdit::MakeTextAColor() {
  TColor color = kRed;
  if (!NamedColor(Text(), color)) SetText("clRed");
}

void TZYKColorEdit::DrawText(int32_t pos) {
  if (!Alive()) return;
  // The font's colour changes only for this drawing: nothing hears of it.
  TFont& font = Font();
  const TColor saved = font.Color();
  TNotifyEvent notify = font.OnChange;
  font.OnChange = nullptr;
  Weak<TZYKColorEdit> self(this);
  ScopeExit restore([&] {
    if (!self) return;
    Font().SetColor(saved);
    Font().OnChange = notify;
  });
  const bool loading = ComponentState().Contains(csLoading);
  if (paintStyle_ == ceColoredText) {
    if (!loading) MakeTextAColor();
    if (!self) return;
    font.SetColor(ShownColor());
  }
  Inherited::DrawText(pos);
  if (!self || loading) return;
  MakeTextAColor();
  if (self) DrawBar();
}

void TZYKColorEdit::DrawBar() {
  if (!BackBuffer() || paintStyle_ == ceText || paintStyle_ == ceColoredText) return;
  TCanvas& canvas = BackBuffer()->Canvas();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(ShownColor());
  const TRect& r = paintRect_;
  const int64_t height = colorBarHeight_ == -1 ? r.Height() : colorBarHeight_;
  const auto bottom = static_cast<int32_t>(std::clamp<int64_t>(r.Top + height, INT32_MIN, INT32_MAX));
  const auto width = static_cast<int64_t>(colorBarWidth_);
  const auto clampX = [](int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)); };
  if (paintStyle_ == ceColorText)
    canvas.Rectangle(r.Left, r.Top, clampX(r.Left + width), bottom);
  else if (paintStyle_ == ceTextColor)
    canvas.Rectangle(clampX(r.Right - width), r.Top, r.Right, bottom);
  else
    canvas.Rectangle(r.Left, r.Top, r.Right, bottom);
  ShowBackBuffer();
}

}  // namespace zyk
