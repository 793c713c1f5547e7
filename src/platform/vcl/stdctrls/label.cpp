/*
 * Draws a caption without a window of its own and can fit its size to the text. DoDrawText both
 * measures and draws, and Paint and AdjustBounds give it the same TextFlags, so the measured size
 * fits what is drawn. Caption and font changes arrive in Dispatch, which repaints and measures
 * again; the setters do whichever of the two their property needs. Transparency has no field but
 * lives in the csOpaque control style, which Paint consults before filling the background.
 */
#include <zyk/platform/vcl/stdctrls/label.h>

#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TCustomLabel)
void TCustomLabel::Describe(ClassBuilder<TCustomLabel>& c) {
  // TLabel::Describe names these same properties in its Publish call, so a rename here has to be
  // made there too.
  c.Property("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment).Default(taLeftJustify);
  c.Property("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize).Default(true);
  c.Property("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
  c.Property("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout).Default(tlTop);
  c.Property("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar).Default(true);
  c.Property("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent).Default(false);
  c.Property("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap).Default(false);
}

void TLabel::Anchor() {}

ZYK_CLASS_DEFINITION(TLabel)
void TLabel::Describe(ClassBuilder<TLabel>& c) {
  c.Publish({"Align",         "Alignment",  "AutoSize",    "Caption",     "Color",      "Enabled",
             "FocusControl",  "Font",       "Layout",      "ParentColor", "ParentFont", "ParentShowHint",
             "ShowAccelChar", "ShowHint",   "Hint",        "Transparent", "Visible",    "WordWrap",
             "OnClick",       "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

void TCustomLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque, csReplicatable});
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::Loaded() {
  Inherited::Loaded();
  // AdjustBounds does nothing while the label is loading, so the size is settled here, once the
  // other properties are in. The inherited call comes first because it ends that state.
  AdjustBounds();
}

win::UINT TCustomLabel::TextFlags() const {
  // Indexed by alignment_, so the entries must keep the order of TAlignment's values: left, right,
  // centre.
  static constexpr win::UINT kAlign[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};
  win::UINT flags = win::DT_EXPANDTABS | kAlign[alignment_];
  if (wordWrap_) flags |= win::DT_WORDBREAK;
  if (!showAccelChar_) flags |= win::DT_NOPREFIX;
  return flags;
}

void TCustomLabel::DoDrawText(TRect& rect, win::UINT flags) {
  TCanvas& canvas = Canvas();
  canvas.SetFont(&Font());
  std::string text = Caption();
  // An empty caption still measures one line; "&" alone shows nothing.
  if ((flags & win::DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&"))) text = " ";
  // Measuring goes straight to DrawText, which changes the rectangle and draws nothing. The
  // enabled state matters for drawing alone, which DrawCaption does.
  if (flags & win::DT_CALCRECT) {
    win::RECT r = rect;
    win::DrawText(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &r, flags);
    rect = r;
    return;
  }
  DrawCaption(canvas, text, rect, flags, Enabled());
}

void TCustomLabel::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  if (!Transparent()) {
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(client);
  }
  TRect rect = client;
  const win::UINT flags = TextFlags();
  if (layout_ != tlTop) {
    // Vertical placement needs the text's height first.
    TRect measured = client;
    DoDrawText(measured, flags | win::DT_CALCRECT);
    // In a label 40 high with text 16 high the offset is 24: centred text starts at 12, bottom
    // text at 24. Text taller than the label gives a negative offset and starts above the top
    // edge.
    const int offset = client.Height() - measured.Height();
    rect.Top += layout_ == tlCenter ? offset / 2 : offset;
  }
  DoDrawText(rect, flags);
}

void TCustomLabel::AdjustBounds() {
  // During loading the properties arrive one by one, and measuring a half-read label would
  // overwrite its stored bounds.
  if (!autoSize_ || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) return;
  TRect rect = ClientRect();
  // Wide enough that the current width sets no limit; measuring then brings Right back to the
  // width of the text.
  if (!wordWrap_) rect.Right = rect.Left + 0x7FFF;
  DoDrawText(rect, TextFlags() | win::DT_CALCRECT);
  // If a label at 100 shrinks from 80 to 50 wide, right alignment moves it to 130 and keeps the
  // edge at 180, while centring moves it to 115 and keeps the middle at 140. With word wrap the
  // width stays and the height alone follows the text.
  int left = Left();
  const int width = wordWrap_ ? Width() : rect.Width();
  // A right-aligned label keeps its right edge, a centred one its middle.
  if (!wordWrap_ && alignment_ == taRightJustify) left += Width() - width;
  if (!wordWrap_ && alignment_ == taCenter) left += (Width() - width) / 2;
  SetBounds(left, Top(), width, rect.Height());
}

void TCustomLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      AdjustBounds();
      return;
    case CM_DIALOGCHAR:
      // A result of 1 reports the key as used. When a condition fails the result stays untouched,
      // so another control can still take the key.
      if (focusControl_ && Enabled() && showAccelChar_ && IsAccel(static_cast<char32_t>(message.WParam), Caption()) &&
          focusControl_->CanFocus()) {
        message.Result = 1;
        focusControl_->SetFocus();
      }
      return;
    default:
      Inherited::Dispatch(message);
  }
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // SetFocusControl asked for this notice; without it the accelerator would reach for a freed
  // control.
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  // Turning the property on fits the label at once; turning it off leaves the size as it is, since
  // AdjustBounds then returns immediately.
  AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
  focusControl_ = value;
  if (value) value->FreeNotification(this);
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (value == showAccelChar_) return;
  showAccelChar_ = value;
  Invalidate();
  // The text's width depends on this: with the property off, "&Open" shows its "&" and needs more
  // room.
  AdjustBounds();
}

void TCustomLabel::SetTransparent(bool value) {
  if (value == Transparent()) return;
  SetControlStyle(value ? ControlStyle() - TControlStyle{csOpaque} : ControlStyle() + TControlStyle{csOpaque});
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  // Turning wrapping on keeps the present width and lets the height grow; turning it off lets the
  // width follow the text again.
  AdjustBounds();
  Invalidate();
}

}  // namespace zyk
