/*
 * Draws a small button with one to four arrows and turns mouse presses on it into click events
 * that repeat while it is held. The set of arrows picks a layout, which decides both the drawing
 * and what HitTest accepts. A press sets state_, fires the event through ClickState and starts the
 * pooled timer, whose ticks fire it again while the button is down and holds the mouse capture.
 * Paint renders the states as cells of one strip and copies out the cell that state_ selects, so
 * the order of the state values is also the order of the cells. Event handlers may free the
 * button, hence the weak references around them.
 */
#include <zyk/controls/spin/spin_button.h>

#include <array>
#include <limits>

#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

/// The delay before the first repeated click, on top of the repeat interval.
constexpr uint16_t kFirstDelay = 200;

// A is one rising diagonal and B one falling diagonal. C and D are forks that leave one large
// side, on the right for C and on the left for D. E is a full cross with shaded edges.
enum class Separator : uint8_t { None, A, B, C, D, E };

/// One arrow: its button and where it sits in the face inside the frame, as quarters of the width and height
/// plus a pixel offset; the point is rounded half to even.
struct Arrow {
  TZYKSingleSpinButton button;
  int8_t xQuarters, dx, yQuarters, dy;
};

// Only the first count arrows are real. The other slots are zero-filled, so a loop must stop at
// count.
struct LayoutInfo {
  Separator separator;
  std::array<Arrow, 4> arrows;
  int count;
};

// Layouts 1 to 15 (index 0 unused). The arrows are drawn in this order, and the separators of A to D take the pen
// that the last one left.
const LayoutInfo kLayouts[16] = {
    {Separator::None, {}, 0},
    {Separator::None, {{{sbUp, 2, -2, 2, -2}}}, 1},
    {Separator::A, {{{sbUp, 1, -2, 1, -2}, {sbDown, 3, -2, 3, -2}}}, 2},
    {Separator::B, {{{sbUp, 3, -2, 1, -2}, {sbLeft, 1, -2, 3, -2}}}, 2},
    {Separator::A, {{{sbUp, 1, -2, 1, -2}, {sbRight, 3, -2, 3, -2}}}, 2},
    {Separator::D, {{{sbLeft, 1, -2, 2, 0}, {sbUp, 3, -2, 1, -2}, {sbDown, 3, -2, 3, -2}}}, 3},
    {Separator::C, {{{sbUp, 1, -2, 1, -2}, {sbDown, 1, -2, 3, -2}, {sbRight, 3, -2, 2, 0}}}, 3},
    {Separator::D, {{{sbUp, 1, -2, 2, -2}, {sbLeft, 3, -2, 1, -2}, {sbRight, 3, 0, 3, 0}}}, 3},
    {Separator::E, {{{sbUp, 2, -1, 1, -2}, {sbLeft, 1, -2, 2, 0}, {sbRight, 3, 2, 2, 0}, {sbDown, 2, -1, 3, 0}}}, 4},
    {Separator::None, {{{sbDown, 2, -3, 2, -2}}}, 1},
    {Separator::B, {{{sbDown, 1, -2, 3, -2}, {sbRight, 3, -2, 1, -2}}}, 2},
    {Separator::B, {{{sbDown, 1, -2, 3, -2}, {sbLeft, 3, -2, 1, 0}}}, 2},
    {Separator::C, {{{sbDown, 3, -2, 2, -2}, {sbLeft, 1, -2, 1, 0}, {sbRight, 1, 0, 3, -2}}}, 3},
    {Separator::None, {{{sbLeft, 2, -2, 2, -1}}}, 1},
    {Separator::A, {{{sbLeft, 1, -2, 1, 0}, {sbRight, 3, 0, 3, -2}}}, 2},
    {Separator::None, {{{sbRight, 2, 0, 2, -1}}}, 1},
};

/// The layout of each combination, by its bits (left 1, right 2, up 4, down 8); 0 for the empty set.
constexpr int kLayoutOf[16] = {0, 13, 15, 14, 1, 3, 4, 7, 9, 11, 10, 12, 2, 5, 6, 8};

/// The layouts of one button, whose pressed cells are drawn sunken.
bool SingleButton(int layout) { return layout == 1 || layout == 9 || layout == 13 || layout == 15; }

// The long double keeps the fraction until the offset is added. With origin 1, extent 18, one
// quarter and offset -2 the sum is 4.5 - 2 = 2.5, which rounds to the even 2 and gives 3.
int Place(int origin, int extent, int quarters, int offset) {
  return origin + static_cast<int>(Round(static_cast<long double>(extent) * quarters / 4 + offset));
}

// Leaves the pen at (x2, y2); the forks in DrawSeparator go on from there with a bare LineTo.
void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

/// A solid black arrow head pointing left or right, its apex at (x, y) and its base two pixels behind it.
void DrawSideArrow(TCanvas& canvas, int x, int y, bool left) {
  const int base = left ? x + 2 : x - 2;
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetMode(pmCopy);
  const TPoint outline[] = {{x, y}, {base, y - 2}, {base, y + 2}, {x, y}};
  canvas.Polyline(outline);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBlack);
  // The outline must be drawn first, as the fill stops at its black pixels. For a left arrow at
  // (5, 5) the base is at x = 7 and the fill starts at (6, 5), inside the head.
  canvas.FloodFill(left ? x + 1 : x - 1, y, clBlack, fsBorder);
}

void DrawSeparator(TCanvas& canvas, Separator separator, const TRect& inner, int width, int height) {
  const int l = inner.Left, t = inner.Top, w = inner.Width(), h = inner.Height();
  switch (separator) {
    case Separator::None:
      return;
    case Separator::A:
      Line(canvas, l, t + h, l + w, t);
      canvas.Pen().SetColor(static_cast<TColor>(0xFFFFFF));
      Line(canvas, l + 1, t + h, l + w, t + 1);
      return;
    case Separator::B:
      Line(canvas, 0, 0, width, height);
      return;
    case Separator::C:
      // For a 30 by 20 button this runs from (30, 0) to the fork at (10, 10), on to the left edge
      // at (0, 10), and then from the fork to (30, 20). D mirrors it with the fork at (20, 10).
      Line(canvas, width, 0, width / 3, height / 2);
      canvas.LineTo(0, height / 2);
      Line(canvas, width / 3, height / 2, width, height);
      return;
    case Separator::D:
      Line(canvas, 0, 0, width - width / 3, height / 2);
      canvas.LineTo(width, height / 2);
      Line(canvas, width - width / 3, height / 2, 0, height);
      return;
    case Separator::E:
      // The white and grey edges go first, so that the black cross drawn last stays unbroken where
      // they touch it.
      canvas.Pen().SetColor(static_cast<TColor>(0xFFFFFF));
      Line(canvas, l + 1, t, l + w / 2, t + h / 2 - 1);
      Line(canvas, l + w, t + 1, l + w / 2 + 1, t + h / 2 + 1);
      canvas.Pen().SetColor(static_cast<TColor>(0x808080));
      Line(canvas, l, t + 1, l + w / 2, t + h / 2 + 1);
      Line(canvas, l + w - 1, t, l + w / 2, t + h / 2);
      canvas.Pen().SetColor(clBlack);
      Line(canvas, l, t, l + w, t + h);
      Line(canvas, l, t + h, l + w, t);
      return;
  }
}

TZYKSpinButtonState PressedState(TZYKSingleSpinButton button) {
  switch (button) {
    case sbUp:
      return sbUpDown;
    case sbDown:
      return sbDownDown;
    case sbLeft:
      return sbLeftDown;
    case sbRight:
      return sbRightDown;
  }
  return sbUpper;
}

// Relies on the four pressed states being consecutive, from sbUpDown to sbRightDown.
bool Pressed(TZYKSpinButtonState state) { return state >= sbUpDown && state <= sbRightDown; }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKSpinButton)
void TZYKSpinButton::Describe(ClassBuilder<TZYKSpinButton>& c) {
  using S = TZYKSpinButton;
  c.Published("SpinButtons", &S::SpinButtons, &S::SetSpinButtons).Default(TZYKSpinButtons{sbUp});
  c.Property("Down", &S::Down, &S::SetDown);
  c.Published("OnBottomClick", &S::OnBottomClick);
  c.Published("OnTopClick", &S::OnTopClick);
  c.Published("OnLeftClick", &S::OnLeftClick);
  c.Published("OnRightClick", &S::OnRightClick);
  c.Publish({"Enabled", "ShowHint", "Transparent", "Color", "Hint", "ParentShowHint", "Visible"});
  c.Redeclare("Color").Default(clWindow);
}

void TZYKSpinButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  strip_ = MakeOwned<TBitmap>();
  state_ = previous_ = sbUpper;
  SetBounds(Left(), Top(), 20, 20);
  spinButtons_ = TZYKSpinButtons{sbUp};
  // The timer is taken from the pool once and kept for the life of the button. The next line
  // switches it off, and presses only switch it on and off again.
  repeatTimer_.Take(repeatInterval_ + kFirstDelay, TNotifyEvent::Bind(this, &TZYKSpinButton::RepeatTick));
  SetRepeating(false, repeatInterval_ + kFirstDelay);
}

void TZYKSpinButton::Destroy() {
  // Comes before the strip is released, because a tick can lead to Paint, which draws into the
  // strip.
  repeatTimer_.Deactivate();
  strip_.Reset();
  Inherited::Destroy();
}

void TZYKSpinButton::SetSpinButtons(TZYKSpinButtons value) {
  if (value == spinButtons_) return;
  spinButtons_ = value;
  // Up and down together have the bits 4 + 8 = 12, and entry 12 is layout 2. The empty set maps to
  // 0, which is no layout to draw, so the former one stays.
  if (const int layout = kLayoutOf[value.Bits() & 0xF]; layout != 0) layout_ = layout;
  Repaint();
}

// Changes the look alone: no click event fires, and the timer and tracking_ are left as they are.
void TZYKSpinButton::SetDown(TZYKSpinButtonState value) {
  if (value == state_) return;
  state_ = value;
  PaintNow();
}

void TZYKSpinButton::SetRepeating(bool on, uint16_t interval) { repeatTimer_.Switch(on, interval); }

void TZYKSpinButton::PaintNow() {
  // Paint is called directly here, not through a paint message, so a visible button and a parent
  // with a window handle have to be checked first.
  if (!Visible() || !Parent() || !Parent()->HandleAllocated()) return;
  Paint();
}

TZYKSpinButtonState TZYKSpinButton::HitTest(int x, int y) const {
  switch (layout_) {
    case 1:
      return sbUpDown;
    case 9:
      return sbDownDown;
    case 13:
      return sbLeftDown;
    case 15:
      return sbRightDown;
    case 2: {
      // The triangle (0, 0), (0, Height), (Width, 0) is the up button, the rest the down button.
      const int64_t w = Width(), h = Height();
      // At 20 by 20, the point (5, 5) gives 200 < 400 and is up, while (10, 10) gives 400 and is
      // down, so the diagonal itself belongs to down. The 64-bit products cannot overflow for int
      // coordinates.
      return int64_t{x} * h + int64_t{y} * w < w * h ? sbUpDown : sbDownDown;
    }
    default:
      return sbUpper;  // the other combinations are drawn but have no buttons to press
  }
}

void TZYKSpinButton::ClickState(TZYKSpinButtonState state) {
  switch (state) {
    case sbUpDown:
      OnTopClick(this);
      return;
    case sbDownDown:
      OnBottomClick(this);
      return;
    case sbLeftDown:
      OnLeftClick(this);
      return;
    case sbRightDown:
      OnRightClick(this);
      return;
    default:
      return;
  }
}

void TZYKSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKSpinButton> self(this);
  Inherited::MouseDown(button, shift, x, y);
  // A state other than sbUpper means that the button is already down or disabled, and a second
  // press is then ignored.
  if (!self || button != mbLeft || !Enabled() || state_ != sbUpper) return;
  previous_ = sbUpper;
  state_ = HitTest(x, y);
  // The click fires on the press, not on the release. state_ is set first, so a handler that reads
  // Down sees the pressed state, although the sunken picture is painted after the handler returns.
  ClickState(state_);
  if (!self) return;  // the handler freed the button
  if (state_ != previous_) {
    previous_ = state_;
    PaintNow();
  }
  // With a repeat interval of 100 the first repeat comes after 300; RepeatTick then switches to
  // the plain 100.
  SetRepeating(true, repeatInterval_ + kFirstDelay);
  tracking_ = true;
}

void TZYKSpinButton::RepeatTick(TObject*) {
  SetRepeating(true, repeatInterval_);
  if (Pressed(state_) && TWinControl::CaptureControl() == this) {
    Weak<TZYKSpinButton> self(this);
    try {
      ClickState(state_);
    } catch (...) {
      // Without this a failing handler would be called again at the next tick. The exception still
      // goes on to the caller.
      if (self) SetRepeating(false, repeatInterval_);
      throw;
    }
    return;
  }
  // Nothing held any more: the timer rests until the next press. A press whose release never came (the mouse
  // was taken away) ends here as a release would end it.
  SetRepeating(false, repeatInterval_ + kFirstDelay);
  if (tracking_ && TWinControl::CaptureControl() != this) {
    tracking_ = false;
    previous_ = sbUpper;
    if (Pressed(state_)) SetDown(sbUpper);
  }
}

void TZYKSpinButton::MouseMove(TShiftState shift, int x, int y) {
  Weak<TZYKSpinButton> self(this);
  Inherited::MouseMove(shift, x, y);
  if (!self || !tracking_) return;
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  // Leaving the button raises it, and the next tick then stops the timer. Moving back in does not
  // press it again, since nothing here restores the pressed state; tracking_ stays set for the
  // release.
  if (!inside && state_ != sbUpper) SetDown(sbUpper);
}

void TZYKSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKSpinButton> self(this);
  Inherited::MouseUp(button, shift, x, y);
  if (!self || !tracking_) return;
  // Wherever the release happens, it ends the press: the timer stops and the button comes up.
  tracking_ = false;
  previous_ = sbUpper;
  SetRepeating(false, repeatInterval_ + kFirstDelay);
  state_ = sbUpper;
  PaintNow();
}

void TZYKSpinButton::Dispatch(TMessage& message) {
  if (message.Msg == CM_ENABLEDCHANGED) {
    Inherited::Dispatch(message);
    if (!Enabled()) {
      // Disabling ends a press that is under way, and enabling later starts from sbUpper without
      // resuming it.
      tracking_ = false;
      SetRepeating(false, repeatInterval_ + kFirstDelay);
    }
    state_ = Enabled() ? sbUpper : sbDisabled;
    PaintNow();
    return;
  }
  Inherited::Dispatch(message);
}

void TZYKSpinButton::DrawCell(TBitmap& scratch, TZYKSpinButtonState state) {
  const int width = Width(), height = Height();
  TCanvas& canvas = scratch.Canvas();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(Rect(0, 0, width, height));
  // The frame call narrows this rectangle to the face inside the frame, which the arrows and some
  // separators are placed in. The sunken frame further down therefore starts from a fresh
  // full-size rectangle.
  TRect inner = Rect(0, 0, width, height);
  ZYKDrawStdFrame(canvas, inner, lsSingleRaised, 0);
  const int l = inner.Left, t = inner.Top, w = inner.Width(), h = inner.Height();
  const LayoutInfo& layout = kLayouts[layout_];
  const bool enabled = state != sbDisabled;
  for (int i = 0; i < layout.count; ++i) {
    const Arrow& a = layout.arrows[static_cast<size_t>(i)];
    const int x = Place(l, w, a.xQuarters, a.dx), y = Place(t, h, a.yQuarters, a.dy);
    if (a.button == sbUp || a.button == sbDown)
      ZYKDrawTriangle(canvas, x, y, 3, clBlack, a.button == sbDown, enabled);
    else
      DrawSideArrow(canvas, x, y, a.button == sbLeft);
  }
  DrawSeparator(canvas, layout.separator, inner, width, height);
  if (SingleButton(layout_) && Pressed(state)) {
    TRect whole = Rect(0, 0, width, height);
    ZYKDrawStdFrame(canvas, whole, lsLowered, 0);
  }
  // The cell's place follows from the state's number: at width 20, state 3 fills the pixels from
  // 60 up to 80.
  strip_->Canvas().CopyRect(Rect(state * width, 0, (state + 1) * width, height), canvas, Rect(0, 0, width, height));
}

void TZYKSpinButton::Paint() {
  if (!ComponentState().Contains(csDesigning) && !Enabled()) tracking_ = false;
  const int width = Width(), height = Height();
  // Nothing to show, or no strip of six cells that wide could be made.
  if (width <= 0 || height <= 0 || int64_t{width} * 6 > win::kMaxBitmapSide || height > win::kMaxBitmapSide ||
      int64_t{width} * 6 * height > win::kMaxBitmapPixels)
    return;
  // The strip is resized and its cells are redrawn at each paint, so a new size, colour or arrow
  // set needs no separate refresh.
  strip_->SetSize(6 * width, height);
  Owned<TBitmap> scratch = MakeOwned<TBitmap>();
  scratch->SetSize(width, height);
  DrawCell(*scratch, sbUpper);
  // Pressed cells are drawn only for the arrows in the set. In layouts with several arrows they
  // look like the raised cell, as DrawCell sinks single buttons alone.
  for (TZYKSingleSpinButton b : {sbUp, sbDown, sbLeft, sbRight})
    if (spinButtons_.Contains(b)) DrawCell(*scratch, PressedState(b));
  DrawCell(*scratch, sbDisabled);
  Canvas().CopyRect(ClientRect(), strip_->Canvas(), Rect(state_ * width, 0, (state_ + 1) * width, height));
}

}  // namespace zyk
