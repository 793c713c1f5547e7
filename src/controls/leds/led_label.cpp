/*
 * Shows a caption or a padded integer as LED characters, which the owned TZYKLED object measures
 * and paints. Changes of style, digits, caption or the LED object itself meet in GetChange, which
 * refits an auto-sized label and asks for a repaint. A new integer value takes a shorter path and
 * paints at once. No fitting or painting happens while csLoading is set; Loaded does the fitting
 * once the form is read.
 */
#include <zyk/controls/leds/led_label.h>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKLEDCustomLabel)
void TZYKLEDCustomLabel::Describe(ClassBuilder<TZYKLEDCustomLabel>& c) {
  // The defaults here repeat the field initialisers in the header; change both together, or a
  // streamed form and a new label will disagree.
  c.Property("Autosize", &TZYKLEDCustomLabel::Autosize, &TZYKLEDCustomLabel::SetAutosize).Default(false);
  c.Property("Digits", &TZYKLEDCustomLabel::Digits, &TZYKLEDCustomLabel::SetDigits).Default(uint8_t{2});
  c.Property("LED", &TZYKLEDCustomLabel::LED, &TZYKLEDCustomLabel::SetLED);
  c.Property("Value", &TZYKLEDCustomLabel::Value, &TZYKLEDCustomLabel::SetValue).Default(0);
  c.Property("Style", &TZYKLEDCustomLabel::Style, &TZYKLEDCustomLabel::SetStyle).Default(lsString);
}

void TZYKLEDLabel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKLEDLabel)
void TZYKLEDLabel::Describe(ClassBuilder<TZYKLEDLabel>& c) {
  c.Publish({"About",       "Align",       "Autosize",  "Bevel",          "Color",      "DragCursor", "DragMode",
             "Digits",      "Enabled",     "LED",       "ParentShowHint", "PopupMenu",  "ShowHint",   "Style",
             "Transparent", "Visible",     "OnClick",   "OnDblClick",     "OnDragDrop", "OnDragOver", "OnEndDrag",
             "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag",    "Caption",    "Value"});
  // Matches the SetColor(clBlack) in TZYKLEDCustomLabel::Create.
  c.Redeclare("Color").Default(clBlack);
  c.Redeclare("Transparent").Default(false);
}

void TZYKLEDCustomLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  led_ = MakeOwned<TZYKLED>();
  // The handler captures this, so Destroy has to unhook it before the label goes away.
  led_->OnChange = [this](TObject* sender) { GetChange(sender); };
  DisableTransMode();
  // Comes after led_ is made because the CM_COLORCHANGED branch of Dispatch uses led_ without
  // testing it.
  SetColor(clBlack);
}

void TZYKLEDCustomLabel::Destroy() {
  if (led_) led_->OnChange = nullptr;
  led_.Reset();
  Inherited::Destroy();
}

void TZYKLEDCustomLabel::SetAutosize(bool value) {
  if (value == autosize_) return;
  autosize_ = value;
  GetChange(nullptr);
}

void TZYKLEDCustomLabel::SetStyle(TZYKLEDStyle value) {
  if (value == style_) return;
  style_ = value;
  GetChange(nullptr);
}

void TZYKLEDCustomLabel::SetDigits(uint8_t value) {
  // With 0 digits ValueString would return an empty text for whatever value it got.
  if (value == digits_ || value == 0) return;
  digits_ = value;
  GetChange(nullptr);
}

void TZYKLEDCustomLabel::SetValue(int32_t value) {
  if (value == value_) return;
  value_ = value;
  // In lsString style the text comes from the caption, so the number is only stored. ValueString
  // gives the same count of characters for each value, so no refit is needed here.
  if (style_ != lsInteger) return;
  // At once, without a paint message; but a hidden or parentless label draws nothing anywhere.
  if ((Visible() || ComponentState().Contains(csDesigning)) && Parent() && Parent()->HandleAllocated()) Paint();
}

std::string TZYKLEDCustomLabel::ValueString(int32_t value) const {
  const std::string text = std::to_string(value);
  // With 4 digits, 42 gives "0042" and -5 gives "00-5"; with 2 digits, 123 and -10 both give "--".
  // This test also keeps the unsigned subtraction below from wrapping.
  if (text.size() > digits_) return std::string(digits_, '-');
  return std::string(digits_ - text.size(), '0') + text;
}

void TZYKLEDCustomLabel::GetLabelText(std::string& text) {
  text = style_ == lsInteger ? ValueString(value_) : std::string(Caption());
}

void TZYKLEDCustomLabel::SetBounds(int left, int top, int width, int height) {
  // led_ is tested because bounds can be set while no LED object exists, early in Create or late
  // in Destroy.
  if (autosize_ && led_ && !ComponentState().Contains(csLoading)) {
    TRect r;
    led_->CalcBoundsRect(LabelText(), BevelExt(), r);
    const TAlign align = Align();
    // With alTop the width passed in stays and the height follows the cells; with alLeft it is the
    // other way round. alClient keeps both, alNone replaces both.
    if (align != alTop && align != alBottom && align != alClient) width = r.Right;
    if (align != alLeft && align != alRight && align != alClient) height = r.Bottom;
  }
  Inherited::SetBounds(left, top, width, height);
}

void TZYKLEDCustomLabel::AdjustSize() {
  TRect r;
  led_->CalcBoundsRect(LabelText(), BevelExt(), r);
  SetBounds(Left(), Top(), r.Right, r.Bottom);
}

void TZYKLEDCustomLabel::GetChange(TObject*) {
  // While loading, caption, digits and style may still change, so the fitting waits for Loaded.
  if (autosize_ && !ComponentState().Contains(csLoading)) AdjustSize();
  InvalidateControl();
}

void TZYKLEDCustomLabel::Loaded() {
  // The inherited call must come first: it clears csLoading, which would otherwise make SetBounds
  // skip the fitting.
  Inherited::Loaded();
  if (autosize_) AdjustSize();
}

void TZYKLEDCustomLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_COLORCHANGED:
      Inherited::Dispatch(message);
      led_->SetColor(TZYKLED::kBackColor, Color());
      return;
    case CM_TEXTCHANGED:
      Inherited::Dispatch(message);
      GetChange(nullptr);
      return;
    default:
      Inherited::Dispatch(message);
  }
}

void TZYKLEDCustomLabel::Paint() {
  if (ComponentState().Contains(csLoading) || PaintLock) return;
  PaintLock = true;
  // Releases the lock on each way out, including the early return for a bevel that leaves no room.
  const ScopeExit unlock([this] { PaintLock = false; });
  const std::string text = LabelText();
  const TRect inner = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (inner.Width() <= 0 || inner.Height() <= 0) return;
  Owned<TBitmap> cells = MakeOwned<TBitmap>();
  cells->SetSize(inner.Width(), inner.Height());
  cells->Canvas().Brush().SetStyle(bsSolid);
  cells->Canvas().Brush().SetColor(Color());
  cells->Canvas().FillRect(Rect(0, 0, inner.Width(), inner.Height()));
  led_->SetColor(TZYKLED::kBackColor, Color());
  led_->PaintLED(cells->Canvas(), Rect(0, 0, inner.Width(), inner.Height()), text, Enabled(), true);
  // Pixels in the background colour are left out when the bitmap is drawn, so what lies behind the
  // label shows between the lit parts.
  if (Transparent()) {
    cells->SetTransparentColor(Color());
    cells->SetTransparent(true);
  }
  Canvas().Draw(inner.Left, inner.Top, cells.Get());
}

}  // namespace zyk
