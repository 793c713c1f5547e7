/*
 * Fires OnTopClick for a press on the upper-left half and OnBottomClick for the lower-right half,
 * then repeats the step by timer while the mouse is held. The four looks are drawn side by side
 * into one strip bitmap, and painting copies out the one face_ selects. The mouse handlers, the
 * timer and the enabled change work on shared state: face_ is what shows, pressed_ the part that
 * went down, tracking_ whether the press still lasts. A handler may free the button, so code that
 * goes on after an event first checks a weak reference.
 */
#include <zyk/extended/edits/detail/spin_edit_button.h>

#include <limits>

#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk::zykstdca {

namespace {

/// The delay before the first repeated step, on top of the repeat interval.
constexpr uint16_t kFirstDelay = 200;

// LineTo stops one pixel short of `to` and leaves the pen there, so a following LineTo carries the
// edge on without a gap.
void Line(TCanvas& canvas, TColor color, TPoint from, TPoint to) {
  canvas.Pen().SetColor(color);
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
}

/// The nearest integer, halves to the even neighbour.
int Nearest(double value) { return static_cast<int>(Round(static_cast<long double>(value))); }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKSpinButton)
void TZYKSpinButton::Describe(ClassBuilder<TZYKSpinButton>& c) {
  c.Published("OnBottomClick", &TZYKSpinButton::OnBottomClick);
  c.Published("OnTopClick", &TZYKSpinButton::OnTopClick);
  c.Publish({"Enabled", "ShowHint"});
}

void TZYKSpinButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  strip_ = MakeOwned<TBitmap>();
  SetBounds(Left(), Top(), 20, 20);
  timer_.Take(interval_ + kFirstDelay, TNotifyEvent::Bind(this, &TZYKSpinButton::SpinRepeatTimer));
}

void TZYKSpinButton::Destroy() {
  // The timer goes first, so that no tick reaches a button whose strip is already gone.
  timer_.Deactivate();
  strip_.Reset();
  Inherited::Destroy();
}

void TZYKSpinButton::DrawFace(Face face) {
  const int s = Width();
  // A bitmap of its own clips the face: the diagonal starts at x = -1, which inside the strip
  // would mark the neighbouring face.
  Owned<TBitmap> scratch = MakeOwned<TBitmap>();
  scratch->SetSize(s, s);
  TCanvas& canvas = scratch->Canvas();
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetColor(clWindowFrame);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.Rectangle(0, 0, s, s);
  // The diagonal parts the upper-left triangle (up) from the lower-right one (down).
  Line(canvas, clWindowFrame, {-1, s}, {s, -1});
  // The up part: its outer edge and, unless pressed, its diagonal edge.
  Line(canvas, face == kUpPressed ? clBtnShadow : clBtnHighlight, {1, s - 4}, {1, 1});
  canvas.LineTo(s - 3, 1);
  if (face != kUpPressed) Line(canvas, clBtnShadow, {1, s - 3}, {s - 2, 0});
  // The down part.
  Line(canvas, face == kDownPressed ? clBtnHighlight : clBtnShadow, {2, s - 2}, {s - 2, s - 2});
  canvas.LineTo(s - 2, 1);
  Line(canvas, face == kDownPressed ? clBtnShadow : clBtnHighlight, {2, s - 2}, {s - 1, 1});
  if (face == kDownPressed) Line(canvas, clBtnShadow, {3, s - 2}, {s - 1, 2});
  // The arrows; a pressed part's one pixel lower and further right.
  canvas.Brush().SetStyle(bsClear);
  const bool enabled = face != kDisabled;
  // At width 20 the up arrow sits at Nearest(3) + 1 = 4, or 5 when pressed; the down arrow at
  // Nearest(13) - 1 = 12, or 13 when pressed.
  const int e = face == kUpPressed ? 2 : 1;
  ZYKDrawTriangle(canvas, Nearest(s * 0.25 - 2) + e, Nearest(s * 0.25 - 2) + e, 3, clBlack, false, enabled);
  const int f = face == kDownPressed ? 0 : 1;
  ZYKDrawTriangle(canvas, Nearest(s * 0.75 - 2) - f, Nearest(s * 0.75 - 2) - f, 3, clBlack, true, enabled);
  // The face's number is its slot in the strip: at width 20, face 2 fills x = 40 up to 60.
  strip_->Canvas().CopyRect(Rect(face * s, 0, (face + 1) * s, s), canvas, Rect(0, 0, s, s));
}

void TZYKSpinButton::BuildFaceStrip() {
  strip_->SetSize(4 * Width(), Height());
  for (Face face : {kNormal, kUpPressed, kDownPressed, kDisabled}) DrawFace(face);
}

void TZYKSpinButton::Paint() {
  // Disabling during a press ends it here: the next timer tick finds tracking_ off and stops.
  if (!ComponentState().Contains(csDesigning) && !Enabled()) tracking_ = false;
  const int s = Width();
  // Nothing to show, or no strip of four faces could be that wide.
  if (s <= 0 || Height() <= 0 || s > std::numeric_limits<int>::max() / 4) return;
  // The strip is redrawn only when the size has changed; a new, empty strip fails the same test.
  if (strip_->Height() != Height() || strip_->Width() / 4 != s) BuildFaceStrip();
  Canvas().CopyRect(ClientRect(), strip_->Canvas(), Rect(face_ * s, 0, (face_ + 1) * s, Height()));
}

void TZYKSpinButton::PaintNow() {
  if (!Visible() || !Parent() || !Parent()->HandleAllocated()) return;
  Paint();
}

void TZYKSpinButton::ShowFace(Face face) {
  if (face == face_) return;
  face_ = face;
  PaintNow();
}

void TZYKSpinButton::Fire(Part part) {
  if (part == kUp)
    OnTopClick(this);
  else if (part == kDown)
    OnBottomClick(this);
}

void TZYKSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKSpinButton> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft || !Enabled()) return;
  if (face_ == kNormal) {
    const Part part = PartAt(x, y);
    face_ = part == kUp ? kUpPressed : kDownPressed;
    Fire(part);
    if (!self) return;  // the step freed the button
    pressed_ = part;
    PaintNow();
    // The press itself has made the first step. With an interval of 100 the next comes after 300
    // ms, and SpinRepeatTimer then drops to 100.
    timer_.Switch(true, interval_ + kFirstDelay);
  }
  tracking_ = true;
}

void TZYKSpinButton::MouseMove(TShiftState shift, int x, int y) {
  Weak<TZYKSpinButton> self(this);
  Inherited::MouseMove(shift, x, y);
  if (!self || !tracking_) return;
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  // Sliding off the pressed part shows the normal face, and since the timer steps by face_,
  // repeating pauses until the pointer returns.
  const bool onPressed = inside && pressed_ != kNone && PartAt(x, y) == pressed_;
  ShowFace(onPressed ? (pressed_ == kUp ? kUpPressed : kDownPressed) : kNormal);
}

void TZYKSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKSpinButton> self(this);
  Inherited::MouseUp(button, shift, x, y);
  if (!self || !tracking_) return;
  tracking_ = false;
  // A release outside only ends the tracking: the face came up when the pointer left.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  pressed_ = kNone;
  timer_.Switch(false);
  face_ = kNormal;
  PaintNow();
}

void TZYKSpinButton::SpinRepeatTimer(TObject*) {
  // Set before the step, since the step may free the button.
  timer_.Switch(true, interval_);
  if (!tracking_) {
    timer_.Switch(false);  // released outside: nothing more to repeat until the next press
    return;
  }
  // Without the mouse capture no step is made, but the timer keeps running.
  if (TWinControl::CaptureControl() != this) return;
  Weak<TZYKSpinButton> self(this);
  try {
    if (face_ == kUpPressed)
      Fire(kUp);
    else if (face_ == kDownPressed)
      Fire(kDown);
  } catch (...) {
    // A failing step stops the repetition, so the same error does not come up again at the next
    // tick.
    if (self) timer_.Switch(false);
    throw;
  }
}

void TZYKSpinButton::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg != CM_ENABLEDCHANGED) return;
  face_ = Enabled() ? kNormal : kDisabled;
  PaintNow();
}

}  // namespace zyk::zykstdca
