#include <zyk/controls/buttons/button_control.h>

#include <zyk/foundation/graphics/button_face.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKButtonControl)
void TZYKButtonControl::Describe(ClassBuilder<TZYKButtonControl>& c) {
  using B = TZYKButtonControl;
  c.Property("Alignment", &B::Alignment, &B::SetAlignment);
  c.Indexed("AutoSize", 0, &B::GetBool, &B::SetBool, false).Default(false);
  c.Indexed("GlyphTransparent", 1, &B::GetBool, &B::SetBool, false).Default(false);
  c.Indexed("GlyphFlat", 2, &B::GetBool, &B::SetBool, false).Default(false);
  c.Property("UseBitmap", &B::UseBitmap).Default(false);
  c.Property("GlyphSize", &B::GlyphSize, &B::SetGlyphSize).Default(13);
  c.Property("Font3D", &B::Font3D, &B::SetFont3D);
  c.Property("FocusStyle", &B::FocusStyle, &B::SetFocusStyle).Default(fcText);
  c.Property("FocusColor", &B::FocusColor, &B::SetFocusColor).Default(MakeColor(0x808080));
  c.Property("UseFocusColor", &B::UseFocusColor, &B::SetUseFocusColor).Default(false);
  c.Property("GlyphTransparentColor", &B::GlyphTransparentColor, &B::SetTransparentColor).Default(MakeColor(0x008080));
  c.Property("ReadOnly", &B::ReadOnly).Default(false);
  c.Property("OnChange", &B::OnChange);
}

void TZYKButtonControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  TControlStyle style = ControlStyle();
  style += TControlStyle{csSetCaption, csOpaque};
  style -= TControlStyle{csAcceptsControls, csDoubleClicks};
  SetControlStyle(style);
  SetBounds(Left(), Top(), 105, 17);
  font3D_.Reset(New<TZYK3DCaption>());
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKButtonControl::GetChange);
  alignment_.Reset(New<TZYKGlyphTextLayout>());
  alignment_->SetSpacing(4);
  alignment_->OnChange = TNotifyEvent::Bind(this, &TZYKButtonControl::GetChange);
  glyphBitmap_.Reset(New<TBitmap>());
}

void TZYKButtonControl::Destroy() {
  destroying_ = true;  // the window goes last, and the focus it loses then asks for no paint
  if (alignment_) alignment_->OnChange = nullptr;
  if (font3D_) font3D_->OnChange = nullptr;
  alignment_.Reset();
  font3D_.Reset();
  glyphBitmap_.Reset();
  Inherited::Destroy();
}

void TZYKButtonControl::ResetGlyphBitmap() { glyphBitmap_.Reset(New<TBitmap>()); }

bool TZYKButtonControl::GetBool(int index) const {
  switch (index) {
    case 0:
      return autoSize_;
    case 1:
      return glyphTransparent_;
    default:
      return glyphFlat_;
  }
}

void TZYKButtonControl::SetBool(int index, bool value) {
  if (value == GetBool(index)) return;
  switch (index) {
    case 0:
      autoSize_ = value;
      CorrectBounds();
      break;
    case 1:
      glyphTransparent_ = value;
      Invalidate();
      break;
    default:
      glyphFlat_ = value;
      if (IMLEmpty()) CreateStandardGlyph();
      GetChange(nullptr);
      break;
  }
}

void TZYKButtonControl::SetGlyphSize(uint8_t value) {
  if (value == glyphSize_) return;
  glyphSize_ = value;
  if (IMLEmpty()) {
    CreateStandardGlyph();
    GetChange(nullptr);
  }
}

void TZYKButtonControl::SetFocusStyle(TZYKGlyphTextFocusStyle value) {
  if (value == focusStyle_) return;
  focusStyle_ = value;
  if (Focused()) GetChange(nullptr);
}

void TZYKButtonControl::SetFocusColor(TColor value) {
  if (value == focusColor_) return;
  focusColor_ = value;
  if (Focused()) GetChange(nullptr);
}

void TZYKButtonControl::SetUseFocusColor(bool value) {
  if (value == useFocusColor_) return;
  useFocusColor_ = value;
  if (Focused()) GetChange(nullptr);
}

void TZYKButtonControl::SetTransparentColor(TColor value) {
  if (value == glyphTransparentColor_) return;
  glyphTransparentColor_ = value;
  GetChange(nullptr);
}

void TZYKButtonControl::GetChange(TObject*) {
  if (ComponentState().Contains(csLoading) || destroying_) return;
  CorrectBounds();
  if (!GroupUpdating) Paint();
}

void TZYKButtonControl::Loaded() {
  Inherited::Loaded();
  Canvas().SetFont(&Font());
  CorrectBounds();
}

void TZYKButtonControl::CorrectBounds() {
  if (!autoSize_ || ComponentState().Contains(csLoading)) return;
  SetBounds(Left(), Top(), Width(), Height());
}

void TZYKButtonControl::SetBounds(int left, int top, int width, int height) {
  // A control with AutoSize has the measured size whoever sets its bounds, so that what a form file holds is
  // what loading gives back.
  if (autoSize_ && !destroying_ && !ComponentState().Contains(csLoading)) {
    const TRect need = MeasureContent();
    width = need.Right;
    height = need.Bottom;
  }
  Inherited::SetBounds(left, top, width, height);
}

TRect TZYKButtonControl::MeasureContent() {
  // Measured from the top-left corner, without telling anyone of the passing change of alignment.
  Restore<TNotifyEvent> quiet(alignment_->OnChange, nullptr);
  const TZYKAlignment saved = alignment_->Alignment();
  alignment_->SetAlignment(agTopLeft);
  ScopeExit back([&] { alignment_->SetAlignment(saved); });
  TRect r;
  DrawItem(Canvas(), false, 0, r);
  return r;
}

void TZYKButtonControl::Paint() {
  if (HandleAllocated() && !destroying_) PaintToControl(0);
}

void TZYKButtonControl::PaintToControl(uint8_t stateIndex) {
  TRect r;
  if (!UseBitmap) {
    FillControl();
    DrawItem(Canvas(), true, stateIndex, r);
    return;
  }
  Owned<TBitmap> off(New<TBitmap>());
  off->SetSize(Width(), Height());
  TCanvas& canvas = off->Canvas();
  const TRect whole = Rect(0, 0, Width(), Height());
  if (!(CheckOptimized() && BackDrawArea(canvas, whole, TPoint{Left(), Top()}, 0))) {
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(whole);
  }
  DrawItem(canvas, true, stateIndex, r);
  Canvas().Draw(0, 0, off.Get());
}

void TZYKButtonControl::DrawFocus(TCanvas& canvas, const TRect& r) {
  if (!useFocusColor_) {
    canvas.DrawFocusRect(r);
    return;
  }
  canvas.Brush().SetStyle(bsClear);
  canvas.Pen().SetStyle(psDot);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(focusColor_);
  canvas.Rectangle(r);
  canvas.Pen().SetStyle(psSolid);
}

void TZYKButtonControl::DrawGlyphAndCaption(TCanvas& canvas, bool drawing, int state, int rightInset, TRect& r) {
  canvas.Brush().SetColor(Color());
  canvas.SetFont(&Font());
  const int cell = 2 * state + (Enabled() ? 0 : 1);
  r = Rect(cell * GlyphCellWidth, 0, (cell + 1) * GlyphCellWidth, glyphBitmap_->Height());
  // Measured without the present size's limits, so that the size measured is the same whatever size it was
  // measured at, and a form file gives back what it holds.
  constexpr int kUnlimited = 0x3FFF;
  const TRect target = drawing ? Rect(1, 0, Width() - rightInset, Height()) : Rect(1, 0, kUnlimited, kUnlimited);
  TZYKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dt3DDisabled};
  styles += drawing ? ZYKConvertFocusStyle(focusStyle_) : TZYKDrawTextStyles{dtCalculate};
  ZYKDrawTextAndGlyphExt(canvas, Caption(), font3D_.Get(), target, &glyphBitmap_->Canvas(), r, nullptr,
                         glyphTransparentColor_, *alignment_, true, true, glyphTransparent_, styles, 0);
  if (!drawing || !Focused() || exiting_ || focusStyle_ == fcNone) return;
  canvas.Brush().SetStyle(bsSolid);
  if (focusStyle_ == fcControl) r = ClientRect();
  DrawFocus(canvas, r);
}

void TZYKButtonControl::DoExit() {
  Inherited::DoExit();
  // The window still holds the focus while it is told of the loss: paint the look without it.
  exiting_ = true;
  const ScopeExit done([this] { exiting_ = false; });
  Paint();
}

void TZYKButtonControl::WndProc(TMessage& message) {
  const bool press = message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONDBLCLK;
  if (press && !ComponentState().Contains(csDesigning) && !Focused() && HandleAllocated()) {
    // The press moves the focus here first; one whose focus move is refused goes no further.
    Weak<TZYKButtonControl> self(this);
    ClicksDisabled = true;
    win::SetFocus(Handle());
    if (!self) return;
    ClicksDisabled = false;
    if (!Focused()) return;
  } else if (message.Msg == CN_COMMAND && ClicksDisabled) {
    return;
  }
  Inherited::WndProc(message);
}

void TZYKButtonControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED: {
      Weak<TZYKButtonControl> self(this);
      Inherited::Dispatch(message);
      if (self) GetChange(nullptr);
      return;
    }
    case CM_TEXTCHANGED:
      // A new caption is measured too, so that an automatic size always fits what is shown.
      Inherited::Dispatch(message);
      CorrectBounds();
      Invalidate();
      return;
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      // At once where it shows; a window made or sized while hidden gets its paint when it shows.
      if (HandleAllocated() && win::IsWindowVisible(Handle())) Paint();
      return;
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
