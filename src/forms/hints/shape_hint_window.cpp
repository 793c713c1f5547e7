#include <zyk/forms/hints/shape_hint_window.h>

#include <cmath>
#include <numbers>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

namespace {

/// The text's margin when it is measured; the measured rectangle grows by twice (margin + 1) each way.
constexpr int32_t kTextMargin = 2;
/// The corner ellipse of the rounded shapes.
constexpr int32_t kCorner = 16;
/// The nose's base is this wide; the nose ellipse's gap spans this many degrees.
constexpr int32_t kNoseBase = 30;
constexpr double kNoseGap = 25;
constexpr win::UINT kTextFlags = win::DT_WORDBREAK | win::DT_NOPREFIX;

/// One figure of a nosed rectangle: the shape, the left end of the nose's base and its tip.
struct NosedFigure {
  TRect shape;
  TPoint base;
  TPoint tip;
  bool nose = true;
};

/// Body and shadow of a nosed rectangle for each side (window W x H, shadow d), and how far the text moves.
struct NosedLayout {
  NosedFigure body, shadow;
  TPoint textOffset;
};

NosedLayout NosedRectLayout(TZYKHintPosition position, int32_t W, int32_t H, int32_t d) {
  switch (position) {
    case hpAboveLeft:
      return {{{0, 0, W - d - 15, H - d - 15}, {W - d - 55, H - d - 16}, {W - d, H - d}},
              {{d, d, W - 15, H - 15}, {W - 55, H - 16}, {W, H}},
              {4, 4}};
    case hpAboveRight:
      return {{{15, 0, W - d, H - d - 15}, {25, H - d - 16}, {0, H - d}},
              {{d + 15, d, W, H - 15}, {d + 25, H - 16}, {0, H}},
              {19, 4}};
    case hpBelowLeft:
      return {{{0, 15, W - d - 15, H - d}, {W - d - 55, 16}, {W, 0}},
              {{d, d + 15, W - 15, H}, {W - 55, d + 16}, {W, d}},
              {4, 19}};
    default:
      return {{{15, 15, W - d, H - d}, {25, 16}, {0, 0}}, {{d + 15, d + 15, W, H}, {}, {}, false}, {19, 19}};
  }
}

/// One figure of the nosed ellipse: the ellipse's rectangle, the tip and the angle where the nose starts.
struct EllipseLayout {
  TRect body, shadow;
  double angle;
  TPoint bodyTip, shadowTip;
  bool shadowNose = true;
};

EllipseLayout NosedEllipseLayout(TZYKHintPosition position, int32_t W, int32_t H, int32_t d) {
  switch (position) {
    case hpAboveLeft:
      return {{0, 0, W - d - 15, H - d - 15}, {d, d, W - 15, H - 15}, 125, {W - d, H - d}, {W, H}};
    case hpAboveRight:
      return {{15, 0, W - d, H - d - 15}, {d + 15, d, W, H - 15}, 205, {0, H - d}, {0, H}};
    case hpBelowLeft:
      return {{0, 15, W - d - 15, H - d}, {d, d + 15, W - 15, H}, 25, {W, 0}, {W, d}};
    default:
      return {{15, 15, W - d, H - d}, {d + 15, d + 15, W, H}, 295, {0, 0}, {}, false};
  }
}

/// The point of the ellipse in `e` at `degrees` clockwise from twelve o'clock.
TPoint EllipsePoint(const TRect& e, double degrees) {
  const int32_t cx = (e.Left + e.Right) / 2, cy = (e.Top + e.Bottom) / 2;
  const int32_t rx = cx - std::min(e.Left, e.Right), ry = cy - std::min(e.Top, e.Bottom);
  const double radians = degrees * std::numbers::pi / 180;
  return {cx + static_cast<int32_t>(rx * std::sin(radians)), cy - static_cast<int32_t>(ry * std::cos(radians))};
}

TRect Moved(TRect r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

/// The nosed shape: rectangle or rounded one, then the nose's triangle over it.
void NosedShape(TCanvas& canvas, const NosedFigure& figure, bool round) {
  const TRect& s = figure.shape;
  if (round) {
    canvas.RoundRect(s.Left, s.Top, s.Right, s.Bottom, kCorner, kCorner);
  } else {
    canvas.Rectangle(s);
  }
  if (!figure.nose) return;
  const TPoint nose[] = {figure.base, figure.tip, {figure.base.X + kNoseBase, figure.base.Y}};
  canvas.Polygon(nose);
}

/// An ellipse filled up to its right and bottom edges, without outline, and the nose's triangle.
void FilledEllipse(TCanvas& canvas, const TRect& e, double angle, TPoint tip, bool nose) {
  canvas.Pen().SetStyle(psClear);
  canvas.Ellipse(e.Left, e.Top, e.Right + 1, e.Bottom + 1);
  if (!nose) return;
  const TPoint triangle[] = {EllipsePoint(e, angle), tip, EllipsePoint(e, angle + kNoseGap)};
  canvas.Polygon(triangle);
}

/// The brush and pen of the shadow; false when none is drawn.
bool SelectShadowBrush(TCanvas& canvas, const TZYKShadow& shadow) {
  if (shadow.Style() == hssNone) return false;
  canvas.Pen().SetStyle(psClear);
  if (shadow.Style() == hssTracing) {
    canvas.Brush().SetBitmap(ZYKApplication ? ZYKApplication->GetBrushBitmap(shadow.Color()) : nullptr);
    canvas.Pen().SetMode(pmMask);
  } else {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(shadow.Color());
  }
  return true;
}

void SelectShapeBrush(TCanvas& canvas, TColor border, TColor fill) {
  canvas.Brush().SetBitmap(nullptr);
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(border);
  canvas.Pen().SetMode(pmCopy);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(fill);
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKShapeHintWindow)
void TZYKShapeHintWindow::Describe(ClassBuilder<TZYKShapeHintWindow>&) {}

void TZYKShapeHintWindow::Create(TComponent* owner) {
  Inherited::Create(owner);
  Canvas().Brush().SetStyle(bsClear);
}

void TZYKShapeHintWindow::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style = win::WS_POPUP | win::WS_DISABLED;  // no border: the shape is the frame
}

void TZYKShapeHintWindow::Paint() {
  // The balloon is painted once, when it is shown; only a plain hint paints again.
  if (!ZYKCurrentShapeHint() && !messageMode_) Inherited::Paint();
}

void TZYKShapeHintWindow::ActivateHintExt(TRect rect, const std::string& hint, TZYKCustomShapeHint* component) {
  if (component) {
    messageMode_ = true;
    hintComponent_ = component;
  }
  ActivateHint(rect, hint);
}

void TZYKShapeHintWindow::CalculateDimensions(TRect& rect) {
  rect = ZYKShapeHintBounds(rect, hintComponent_->Style(), hintComponent_->Shadow()->Depth());
}

void TZYKShapeHintWindow::ActivateHint(TRect rect, const std::string& hint) {
  const bool pointAnchor = rect.Right == -1 && rect.Bottom == -1;
  TZYKCustomShapeHint* settings = messageMode_ ? hintComponent_ : ZYKCurrentShapeHint();
  if (pointAnchor && !settings) return;
  TPoint anchor = rect.TopLeft();
  if (!pointAnchor) win::GetCursorPos(&anchor);
  if (!settings) {
    Inherited::ActivateHint(rect, hint);
    return;
  }
  hintComponent_ = settings;
  SetCaption(TCaption(hint));
  TZYKHintPosition position = settings->Position();

  TRect text{0, 0, settings->EffectiveMaxWidth(), 0};
  ZYKDrawTextCalc(hint, settings->Font3D(), text, *settings->Font(), true, false, kTextMargin, 0);
  text = TRect{0, 0, text.Width(), text.Height()};
  TRect bounds = text;
  CalculateDimensions(bounds);
  const TRect screen{0, 0, Screen ? Screen->Width() : 0, Screen ? Screen->Height() : 0};
  bounds = ZYKPlaceShapeHint(anchor, position, {bounds.Width(), bounds.Height()}, screen);
  SetBoundsRect(bounds);

  // What lies behind the window, without the window itself when it showed an earlier balloon.
  HandleNeeded();
  if (win::IsWindowVisible(Handle())) win::ShowWindow(Handle(), win::SW_HIDE);
  Owned<TBitmap> picture = MakeOwned<TBitmap>();
  picture->SetSize(bounds.Width(), bounds.Height());
  {
    const user::TakenDC screenDC = user::TakenDC::ScreenPart(bounds);
    win::BitBlt(picture->Canvas().Handle(), 0, 0, bounds.Width(), bounds.Height(), screenDC, bounds.Left, bounds.Top,
                win::SRCCOPY);
  }
  screenRead_ = bounds;
  win::SetWindowPos(Handle(), win::HWND_TOPMOST, bounds.Left, bounds.Top, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  SetVisible(true);

  Draw(*picture, position, text);
  TCanvas& canvas = picture->Canvas();
  canvas.Brush().SetColor(settings->Color());
  canvas.Font().Assign(settings->Font());
  ZYKDrawTextExt(canvas, hint, settings->Font3D(), text, kTextFlags, TZYKDrawTextStyles{dtEnabled}, nullptr);
  Canvas().Draw(0, 0, picture.Get());
  if (messageMode_ && settings->ClosesOnInput()) win::SetCapture(Handle());
}

void TZYKShapeHintWindow::Draw(TBitmap& bitmap, TZYKHintPosition position, TRect& textRect) {
  TCanvas& canvas = bitmap.Canvas();
  const int32_t W = bitmap.Width(), H = bitmap.Height(), d = hintComponent_->Shadow()->Depth();
  const int32_t tw = textRect.Right, th = textRect.Bottom;
  const TZYKHintStyle style = hintComponent_->Style();
  const bool shadowed = SelectShadowBrush(canvas, *hintComponent_->Shadow());
  const auto shape = [&] { SelectShapeBrush(canvas, hintComponent_->BorderColor(), hintComponent_->Color()); };
  switch (style) {
    case hsRect:
      if (shadowed) canvas.Rectangle(d, d, W, H);
      shape();
      canvas.Rectangle(0, 0, W - d, H - d);
      textRect = Moved(textRect, {3, 3});
      break;
    case hsRoundRect:
      if (shadowed) canvas.RoundRect(d, d, W, H, kCorner, kCorner);
      shape();
      canvas.RoundRect(0, 0, W - d, H - d, kCorner, kCorner);
      textRect = Moved(textRect, {5, 5});
      break;
    case hsEllipse:
      if (shadowed) canvas.Ellipse(d, d, W, H);
      shape();
      canvas.Ellipse(0, 0, W - d, H - d);
      textRect = Moved(textRect, {(tw - d) / 5 + 3, (th - d) / 5 + 3});
      break;
    case hsNoseRect:
    case hsNoseRoundRect: {
      const NosedLayout layout = NosedRectLayout(position, W, H, d);
      const bool round = style == hsNoseRoundRect;
      if (shadowed) NosedShape(canvas, layout.shadow, round);
      shape();
      NosedShape(canvas, layout.body, round);
      // The body's outline does not run between the body and its nose.
      canvas.Pen().SetColor(hintComponent_->Color());
      canvas.MoveTo(layout.body.base.X, layout.body.base.Y);
      canvas.LineTo(layout.body.base.X + kNoseBase, layout.body.base.Y);
      textRect = Moved(textRect, layout.textOffset);
      break;
    }
    case hsNoseEllipse:
      DrawNoseEllipse(bitmap, position, textRect);
      break;
  }
}

void TZYKShapeHintWindow::DrawNoseEllipse(TBitmap& bitmap, TZYKHintPosition position, TRect& textRect) {
  TCanvas& canvas = bitmap.Canvas();
  const int32_t W = bitmap.Width(), H = bitmap.Height(), d = hintComponent_->Shadow()->Depth();
  const int32_t tw = textRect.Right, th = textRect.Bottom;
  const EllipseLayout layout = NosedEllipseLayout(position, W, H, d);
  if (SelectShadowBrush(canvas, *hintComponent_->Shadow()))
    FilledEllipse(canvas, layout.shadow, layout.angle, layout.shadowTip, layout.shadowNose);
  SelectShapeBrush(canvas, hintComponent_->BorderColor(), hintComponent_->Color());
  FilledEllipse(canvas, layout.body, layout.angle, layout.bodyTip, true);
  // The outline: all of the ellipse but the nose's gap, then the nose's two sides.
  SelectShapeBrush(canvas, hintComponent_->BorderColor(), hintComponent_->Color());
  const TRect& e = layout.body;
  const TPoint from = EllipsePoint(e, layout.angle), to = EllipsePoint(e, layout.angle + kNoseGap);
  canvas.Arc(e.Left, e.Top, e.Right, e.Bottom, from.X, from.Y, to.X, to.Y);
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(layout.bodyTip.X, layout.bodyTip.Y);
  canvas.LineTo(to.X, to.Y);
  switch (position) {
    case hpAboveLeft:
      textRect = Moved(textRect, {(tw - d) / 3 + 3, (th - d) / 3 + 3});
      break;
    case hpAboveRight:
      textRect = Bounds((W - tw + 15) / 2, (H - th - 15) / 2, tw, th);
      break;
    case hpBelowLeft:
      textRect = Moved(textRect, {(tw - d) / 3 + 3, (th - d) / 3 + 18});
      break;
    default:
      textRect = Moved(textRect, {(tw - d) / 3 + 3, (th - d) / 3 + 15});
      break;
  }
}

bool TZYKShapeHintWindow::Closes(const TMessage& message) const {
  const win::UINT msg = message.Msg;
  if (msg >= win::WM_KEYFIRST && msg <= win::WM_KEYLAST) return true;
  if (msg > win::WM_MOUSEMOVE && msg <= 0x020A) return true;  // presses, releases, double clicks and the wheel
  switch (msg) {
    case CM_ACTIVATE:
    case CM_DEACTIVATE:
    case CM_APPKEYDOWN:
    case CM_APPSYSCOMMAND:
    case win::WM_ACTIVATE:
    case win::WM_COMMAND:
    case win::WM_ACTIVATEAPP:
    case win::WM_NCMOUSEMOVE:
      return true;
    default:
      return false;
  }
}

void TZYKShapeHintWindow::Dispatch(TMessage& message) {
  if (message.Msg == win::WM_ERASEBKGND) {
    message.Result = 1;  // the balloon covers all; nothing is erased
    return;
  }
  if (messageMode_ && hintComponent_ && hintComponent_->ClosesOnInput() && Closes(message)) {
    // The window leaves the screen; the object stays until the message hint lets it go.
    if (win::GetCapture() == Handle()) win::ReleaseCapture();
    DestroyHandle();
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
