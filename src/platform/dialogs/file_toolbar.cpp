#include <zyk/platform/dialogs/file_toolbar.h>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TFileToolbar)
void TFileToolbar::Describe(ClassBuilder<TFileToolbar>& c) { c.Publish({"Visible"}); }

void TFileToolbar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(Left(), Top(), 100, 23);
}

void TFileToolbar::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.WinClassName = kToolbarClass;
}

void TFileToolbar::SetButtonEnabled(TFileToolButton button, bool value) {
  if (enabled_[static_cast<int>(button)] == value) return;
  enabled_[static_cast<int>(button)] = value;
  Invalidate();
}

TRect TFileToolbar::ButtonRect(int index) const {
  // Four equal parts of the width, the last one taking what division leaves.
  const int w = ClientWidth() / 4;
  return Rect(index * w, 0, index == 3 ? ClientWidth() : (index + 1) * w, ClientHeight());
}

int TFileToolbar::ButtonAt(int x, int y) const {
  if (y < 0 || y >= ClientHeight() || x < 0) return -1;
  for (int i = 0; i < 4; ++i) {
    const TRect r = ButtonRect(i);
    if (x >= r.Left && x < r.Right) return i;
  }
  return -1;
}

void TFileToolbar::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(ClientRect());
  for (int i = 0; i < 4; ++i) {
    win::RECT r = ButtonRect(i);
    const bool sunk = down_ && pressed_ == i;
    win::DrawEdge(canvas.Handle(), &r, sunk ? win::BDR_SUNKENOUTER : win::BDR_RAISEDINNER, win::BF_RECT);
    TRect glyph = ButtonRect(i);
    if (sunk) glyph = Rect(glyph.Left + 1, glyph.Top + 1, glyph.Right + 1, glyph.Bottom + 1);
    DrawGlyph(canvas, i, glyph);
  }
}

void TFileToolbar::DrawGlyph(TCanvas& canvas, int index, TRect r) {
  const TColor ink = enabled_[index] ? clBtnText : clGrayText;
  canvas.Pen().SetColor(ink);
  canvas.Brush().SetColor(ink);
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  switch (index) {
    case tbBack: {
      const TPoint arrow[] = {{cx - 5, cy}, {cx, cy - 5}, {cx, cy + 5}};
      canvas.Polygon(arrow);
      canvas.FillRect(Rect(cx, cy - 2, cx + 6, cy + 3));
      break;
    }
    case tbUp: {
      const TPoint arrow[] = {{cx, cy - 6}, {cx - 5, cy - 1}, {cx + 5, cy - 1}};
      canvas.Polygon(arrow);
      canvas.FillRect(Rect(cx - 2, cy - 1, cx + 3, cy + 4));
      canvas.FillRect(Rect(cx - 2, cy + 3, cx + 7, cy + 6));
      break;
    }
    case tbNewFolder: {
      canvas.Brush().SetColor(enabled_[index] ? MakeColor(0x00FFFF) : clBtnFace);
      const TPoint folder[] = {{cx - 7, cy - 3}, {cx - 3, cy - 3}, {cx - 2, cy - 2},
                               {cx + 6, cy - 2}, {cx + 6, cy + 5}, {cx - 7, cy + 5}};
      canvas.Polygon(folder);
      // The spark of something new.
      canvas.MoveTo(cx + 4, cy - 8);
      canvas.LineTo(cx + 4, cy - 3);
      canvas.MoveTo(cx + 2, cy - 6);
      canvas.LineTo(cx + 7, cy - 6);
      break;
    }
    default: {
      const TPoint roof[] = {{cx, cy - 7}, {cx - 7, cy}, {cx + 7, cy}};
      canvas.Polygon(roof);
      canvas.FillRect(Rect(cx - 5, cy, cx + 6, cy + 6));
      canvas.Brush().SetColor(clBtnFace);
      canvas.FillRect(Rect(cx - 1, cy + 2, cx + 2, cy + 6));
      break;
    }
  }
}

void TFileToolbar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  const int at = ButtonAt(x, y);
  pressed_ = at >= 0 && enabled_[at] ? at : -1;
  down_ = pressed_ >= 0;
  Invalidate();
}

void TFileToolbar::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  const bool over = pressed_ >= 0 && ButtonAt(x, y) == pressed_;
  if (over == down_) return;
  down_ = over;
  Invalidate();
}

void TFileToolbar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  if (button != mbLeft || pressed_ < 0) return;
  const int clicked = ButtonAt(x, y) == pressed_ ? pressed_ : -1;
  pressed_ = -1;
  down_ = false;
  Invalidate();
  if (clicked >= 0) OnButton(this, static_cast<TFileToolButton>(clicked));
}

}  // namespace zyk
