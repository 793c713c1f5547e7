/*
 * Implements panels and group boxes, two containers that paint their own edges and keep aligned
 * children inside them. For both, AlignControls shrinks the rectangle by the space that Paint uses
 * for the edge, so the two must be changed together. Setters that alter this space call Realign as
 * well as Invalidate, and the border style, which belongs to the window itself, needs the window
 * made anew. The Dispatch methods react to changes of caption or font that reach the control as
 * messages.
 */
#include <zyk/platform/vcl/stdctrls/panel.h>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  canvas.Pen().SetWidth(1);
  for (int i = 0; i < width && rect.Width() > 0 && rect.Height() > 0; ++i) {
    // Right and Bottom lie just outside the rectangle, so the last pixels drawn are one less.
    const int l = rect.Left, t = rect.Top, r = rect.Right - 1, b = rect.Bottom - 1;
    canvas.Pen().SetColor(topColor);
    const TPoint topLeft[] = {{l, b}, {l, t}, {r, t}};
    canvas.Polyline(topLeft);
    canvas.Pen().SetColor(bottomColor);
    // A polyline leaves out its last point, so going on to l - 1 colours the bottom left corner
    // too. The top right corner, left out by the first line, is where this one starts; both
    // corners thus get bottomColor.
    const TPoint bottomRight[] = {{r, t}, {r, b}, {l - 1, b}};
    canvas.Polyline(bottomRight);
    // Each ring shrinks the caller's rectangle by a pixel a side: two rings turn 0, 0, 10, 10 into
    // 2, 2, 8, 8. The loop ends early once no area is left.
    rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
  }
}

// Panels.

ZYK_CLASS_DEFINITION(TCustomPanel)
void TCustomPanel::Describe(ClassBuilder<TCustomPanel>& c) {
  c.Property("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment).Default(taCenter);
  c.Property("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner).Default(bvNone);
  c.Property("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter).Default(bvRaised);
  c.Property("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Default(1);
  c.Property("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Default(0);
  c.Property("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle).Default(bsNone);
}

void TPanel::Anchor() {}

ZYK_CLASS_DEFINITION(TPanel)
void TPanel::Describe(ClassBuilder<TPanel>& c) {
  c.Publish({"Align",    "Alignment", "BevelInner",  "BevelOuter",  "BevelWidth",  "BorderWidth", "BorderStyle",
             "Caption",  "Color",     "Enabled",     "Font",        "ParentColor", "ParentFont",  "ParentShowHint",
             "ShowHint", "Hint",      "TabOrder",    "TabStop",     "Visible",     "OnClick",     "OnDblClick",
             "OnEnter",  "OnExit",    "OnMouseDown", "OnMouseMove", "OnMouseUp",   "OnResize"});
}

void TCustomPanel::Create(TComponent* owner) {
  Inherited::Create(owner);
  // csOpaque fits Paint, which covers the client area with rings and a fill.
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csOpaque, csReplicatable});
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
  SetParentColor(false);
}

void TCustomPanel::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (borderStyle_ == bsSingle) params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

int TCustomPanel::EdgeWidth() const {
  // Must add up to the rings Paint draws: a border of 3 with both bevels present and 2 wide gives
  // 7 on each side. bvSpace takes room like a visible bevel.
  return borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
}

void TCustomPanel::AlignControls(TControl* control, TRect& rect) {
  const int e = EdgeWidth();
  rect = Rect(rect.Left + e, rect.Top + e, rect.Right - e, rect.Bottom - e);
  Inherited::AlignControls(control, rect);
}

void TCustomPanel::Paint() {
  TCanvas& canvas = Canvas();
  TRect rect = ClientRect();
  // Each call draws at the edge of what the one before left in rect, so the order outer bevel,
  // border, inner bevel sets their places. A bvSpace bevel is drawn in the panel's own colour.
  auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone) return;
    const TColor top = cut == bvLowered ? clBtnShadow : cut == bvRaised ? clBtnHighlight : Color();
    const TColor bottom = cut == bvLowered ? clBtnHighlight : cut == bvRaised ? clBtnShadow : Color();
    Frame3D(canvas, rect, top, bottom, bevelWidth_);
  };
  bevel(bevelOuter_);
  Frame3D(canvas, rect, Color(), Color(), borderWidth_);
  bevel(bevelInner_);
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(rect);
  // alignment_ is the index into this table, so the entries must keep the order of TAlignment's
  // values.
  static constexpr win::UINT kAlign[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};
  canvas.SetFont(&Font());
  DrawCaption(canvas, Caption(), rect, win::DT_SINGLELINE | win::DT_VCENTER | win::DT_EXPANDTABS | kAlign[alignment_],
              Enabled());
}

void TCustomPanel::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED) {
    // The caption takes no part in the layout of a panel, so a repaint is enough.
    Invalidate();
    return;
  }
  Inherited::Dispatch(message);
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
  if (value == bevelInner_) return;
  bevelInner_ = value;
  // Going to or from bvNone changes EdgeWidth, and the aligned children have to move with it.
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  if (value == bevelOuter_) return;
  bevelOuter_ = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value) {
  // Limiting comes before the comparison, so setting 0 when the width is already 1 changes
  // nothing.
  value = std::max(1, value);
  if (value == bevelWidth_) return;
  bevelWidth_ = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(TBorderWidth value) {
  value = std::max(0, value);
  if (value == borderWidth_) return;
  borderWidth_ = value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  // The type is shared with forms, so the values a panel does not take are refused before anything
  // changes.
  if (value != bsNone && value != bsSingle) throw EInvalidOperation("A panel's border is bsNone or bsSingle");
  if (value == borderStyle_) return;
  borderStyle_ = value;
  // CreateParams reads the style only when a window is made, so an existing window would keep its
  // old edge.
  RecreateWnd();
}

// Group boxes.

ZYK_CLASS_DEFINITION(TCustomGroupBox)
void TCustomGroupBox::Describe(ClassBuilder<TCustomGroupBox>&) {}

void TGroupBox::Anchor() {}

ZYK_CLASS_DEFINITION(TGroupBox)
void TGroupBox::Describe(ClassBuilder<TGroupBox>& c) {
  c.Publish({"Align",          "Caption",  "Color",  "Enabled",     "Font",        "ParentColor", "ParentFont",
             "ParentShowHint", "ShowHint", "Hint",   "TabOrder",    "TabStop",     "Visible",     "OnClick",
             "OnDblClick",     "OnEnter",  "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

void TCustomGroupBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csSetCaption, csDoubleClicks, csReplicatable});
  SetBounds(0, 0, 185, 105);
}

int TCustomGroupBox::CaptionHeight() {
  Canvas().SetFont(&Font());
  // A fixed text gives the line height whatever the caption, so an empty caption keeps its line.
  // The font is set first because the measure depends on it.
  return Canvas().TextHeight("0");
}

void TCustomGroupBox::AlignControls(TControl* control, TRect& rect) {
  // The etched edge is two pixels thick at the left, right and bottom; at the top the caption's
  // line takes its place.
  rect = Rect(rect.Left + 2, rect.Top + CaptionHeight(), rect.Right - 2, rect.Bottom - 2);
  Inherited::AlignControls(control, rect);
}

void TCustomGroupBox::Paint() {
  TCanvas& canvas = Canvas();
  canvas.SetFont(&Font());
  const int h = canvas.TextHeight("0");
  const TRect client = ClientRect();
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(client);
  // The etched frame runs through the middle of the caption's line.
  win::RECT frame = Rect(0, h / 2 - 1, client.Width(), client.Height());
  // With a line height of 16 the frame's top edge covers pixels 7 and 8, the middle of the line.
  win::DrawEdge(canvas.Handle(), &frame, win::EDGE_ETCHED, win::BF_RECT);
  const std::string text = Caption();
  if (text.empty()) return;
  win::RECT r = Rect(0, 0, 0, h);
  // DT_CALCRECT draws nothing and only widens r to the text, in the font set above.
  win::DrawText(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &r,
                win::DT_SINGLELINE | win::DT_CALCRECT);
  const TRect textRect = Bounds(8, 0, r.Width() + 2, h);
  canvas.Brush().SetColor(Color());
  // Wipes the frame behind the caption, with a pixel to spare on either side: a text 40 wide
  // clears 8 to 50 and is drawn from 9.
  canvas.FillRect(textRect);
  DrawCaption(canvas, text, Rect(textRect.Left + 1, 0, textRect.Right, h), win::DT_SINGLELINE | win::DT_LEFT,
              Enabled());
}

void TCustomGroupBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
      Invalidate();
      Realign();
      return;
    case CM_FONTCHANGED:
      // The inherited handling runs first, and then Realign measures the caption line again, since
      // its height follows the font.
      Inherited::Dispatch(message);
      Realign();
      return;
    case CM_DIALOGCHAR:
      // The accelerator of the caption focuses the first control inside.
      if (Enabled() && IsAccel(static_cast<char32_t>(message.WParam), Caption()) && CanFocus()) {
        // With no control to focus, the message goes on to the inherited Dispatch and Result is
        // left alone here.
        if (TWinControl* first = FindNextControl(nullptr, true, true)) {
          message.Result = 1;
          first->SetFocus();
          return;
        }
      }
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
