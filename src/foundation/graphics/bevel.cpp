/*
 * Keeps a control's frame settings, derives the room they take and paints them. Setters that
 * affect the frame end in Change, which refreshes the cached extents before listeners hear of it.
 * ClientRect and PaintBevel both work inward from the given rectangle, so their measures must
 * agree with ComputeExtent. The mode decides which settings count, and a move into or out of the
 * window's own border also leaves a request that GetRecreateWnd collects.
 */
#include <zyk/foundation/graphics/bevel.h>

#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKBevel)
void TZYKBevel::Describe(ClassBuilder<TZYKBevel>& c) {
  using B = TZYKBevel;
  // These defaults repeat the member initializers in the class; change both together.
  c.Published("StyleInner", &B::StyleInner, &B::SetBevelStyleInner).Default(TZYKBevelStyle::bvNone);
  c.Published("StyleOuter", &B::StyleOuter, &B::SetBevelStyleOuter).Default(TZYKBevelStyle::bvNone);
  c.Published("WidthInner", &B::WidthInner, &B::SetBevelWidthInner).Default(1);
  c.Published("WidthOuter", &B::WidthOuter, &B::SetBevelWidthOuter).Default(1);
  c.Published("BorderColor", &B::BorderColor, &B::SetBorderColor).Default(kDefaultBorderColor);
  c.Published("BorderSides", &B::BorderSides, &B::SetBorderSides).Default(kZYKAllFrameSides);
  c.Published("BorderWidth", &B::BorderWidth, &B::SetBorderWidth).Default(0);
  c.Published("BorderInnerWidth", &B::BorderInnerWidth, &B::SetBorderSpace).Default(0);
  c.Published("EdgeStyle", &B::EdgeStyle, &B::SetEdgeStyle).Default(etEtched);
  c.Published("LightColor", &B::LightColor, &B::SetLightColor).Default(kDefaultLightColor);
  c.Published("Mode", &B::Mode, &B::SetMode).NoDefault();
  c.Published("ShadowColor", &B::ShadowColor, &B::SetShadowColor).Default(kDefaultShadowColor);
  c.Published("StandardStyle", &B::StandardStyle, &B::SetStyle).NoDefault();
}

namespace {

bool IsFrame(TZYKBevelStyle s) { return s == TZYKBevelStyle::bvFrameLowered || s == TZYKBevelStyle::bvFrameRaised; }

}  // namespace

void TZYKBevel::SetBevelStyleInner(TZYKBevelStyle value) {
  using enum TZYKBevelStyle;
  if (value == styleInner_) return;
  // The shadow style belongs to both rings or neither. With both at bvShadow, setting the inner
  // ring to bvFrameRaised resets the outer to bvNone; setting either to bvShadow sets the other as
  // well.
  if (styleInner_ == bvShadow) styleOuter_ = bvNone;
  styleInner_ = value;
  if (value == bvShadow) styleOuter_ = bvShadow;
  Change();
}

void TZYKBevel::SetBevelStyleOuter(TZYKBevelStyle value) {
  using enum TZYKBevelStyle;
  if (value == styleOuter_) return;
  if (styleOuter_ == bvShadow) styleInner_ = bvNone;
  styleOuter_ = value;
  if (value == bvShadow) styleInner_ = bvShadow;
  Change();
}

void TZYKBevel::SetBevelWidthInner(TZYKBevelWidth value) { Store(*this, widthInner_, value); }
void TZYKBevel::SetBevelWidthOuter(TZYKBevelWidth value) { Store(*this, widthOuter_, value); }
void TZYKBevel::SetBorderSpace(TZYKBorderWidth value) { Store(*this, borderInnerWidth_, value); }
void TZYKBevel::SetBorderWidth(TZYKBorderWidth value) { Store(*this, borderWidth_, value); }
void TZYKBevel::SetBorderSides(TZYKFrameSides value) { Store(*this, borderSides_, value); }
void TZYKBevel::SetEdgeStyle(TZYKEdgeStyle value) { Store(*this, edgeStyle_, value); }

TColor TZYKBevel::Color(int index) const {
  // Any index other than kBorderColor and kLightColor means the shadow colour.
  return index == kBorderColor ? borderColor_ : index == kLightColor ? lightColor_ : shadowColor_;
}

void TZYKBevel::SetColor(int index, TColor value) {
  Store(*this, index == kBorderColor ? borderColor_ : index == kLightColor ? lightColor_ : shadowColor_, value);
}

void TZYKBevel::SetMode(TZYKBevelMode value) {
  if (value == mode_) return;
  // Recorded before Change, so a listener that calls GetRecreateWnd during the notification
  // already sees the request.
  if (WindowedOwner && (mode_ == bmWindows || value == bmWindows)) recreateRequest_ = true;
  mode_ = value;
  Change();
}

void TZYKBevel::SetStyle(TZYKBorderStyle value) {
  if (value == standardStyle_) return;
  standardStyle_ = value;
  // ComputeExtent reads this style only in bmStandard, so in other modes the value is just stored.
  if (mode_ == bmStandard) Change();
}

int32_t TZYKBevel::ComputeExtent() const {
  using enum TZYKBevelStyle;
  switch (mode_) {
    case bmCustom: {
      if (styleInner_ == bvShadow) return widthInner_ + borderInnerWidth_;
      // Frame styles take one pixel beyond their width. An outer bvFrameRaised of width 2, no
      // inner ring, a band of 3 and an inner band of 1 give 3 + 1 + 2 + 1 = 7.
      int32_t extent = borderWidth_ + borderInnerWidth_;
      if (styleOuter_ != bvNone) extent += widthOuter_ + (IsFrame(styleOuter_) ? 1 : 0);
      if (styleInner_ != bvNone) extent += widthInner_ + (IsFrame(styleInner_) ? 1 : 0);
      return extent;
    }
    case bmStandard:
      return ZYKDrawStdFrameExt(standardStyle_) + borderInnerWidth_;
    case bmEdge:
      // One chosen side is enough to take two pixels on all four sides, matching the inset in
      // PaintBevel.
      return (borderSides_.Empty() ? 0 : 2) + borderInnerWidth_;
    default:  // bmWindows
      // A windowed owner gets 0 altogether: the inner band is counted only in the other branch.
      return WindowedOwner ? 0 : 2 + borderInnerWidth_;
  }
}

void TZYKBevel::Change() {
  bevelExtent_ = ComputeExtent();
  // In the shadow form, widths of 1 (inner) and 4 (outer) with an inner band of 2 give 3 at the
  // left and top and 7 at the right and bottom.
  bevelExtentRightBottom_ = ShadowForm() ? widthInner_ + widthOuter_ + borderInnerWidth_ : bevelExtent_;
  Inherited::Change();
}

void TZYKBevel::Assign(TPersistent* source) {
  if (source == this) return;
  auto* other = dynamic_cast<TZYKBevel*>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  // Fields are copied directly: the ring setters would reset each other around bvShadow and notify
  // at every step.
  styleInner_ = other->styleInner_;
  styleOuter_ = other->styleOuter_;
  widthInner_ = other->widthInner_;
  widthOuter_ = other->widthOuter_;
  borderColor_ = other->borderColor_;
  borderSides_ = other->borderSides_;
  borderWidth_ = other->borderWidth_;
  borderInnerWidth_ = other->borderInnerWidth_;
  edgeStyle_ = other->edgeStyle_;
  lightColor_ = other->lightColor_;
  mode_ = other->mode_;
  shadowColor_ = other->shadowColor_;
  standardStyle_ = other->standardStyle_;
  WindowedOwner = other->WindowedOwner;
  Change();
}

// Nothing is clamped, so a rectangle smaller than the bevel comes back with its right edge left of
// its left edge, or its bottom above its top.
TRect TZYKBevel::ClientRect(const TRect& r) const {
  if (ShadowForm()) {
    const int topLeft = widthInner_ + borderInnerWidth_, bottomRight = widthInner_ + widthOuter_ + borderInnerWidth_;
    return Rect(r.Left + topLeft, r.Top + topLeft, r.Right - bottomRight, r.Bottom - bottomRight);
  }
  return Rect(r.Left + bevelExtent_, r.Top + bevelExtent_, r.Right - bevelExtent_, r.Bottom - bevelExtent_);
}

void TZYKBevel::PaintBand(TCanvas& canvas, TRect& r, int width, bool transparent) const {
  if (transparent) {
    // The rectangle shrinks by the full width even when nothing is painted, so later rings land in
    // the same place either way.
    r = Rect(r.Left + width, r.Top + width, r.Right - width, r.Bottom - width);
    return;
  }
  canvas.Brush().SetColor(borderColor_);
  for (int i = 0; i < width; ++i) {
    // FrameRect draws a one-pixel border with the brush, hence the brush colour and one pass per
    // pixel of width.
    canvas.FrameRect(r);
    r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
}

TRect TZYKBevel::PaintBevel(TCanvas& canvas, const TRect& r, bool transparent) {
  // Also the exit for a windowed owner in bmWindows, so the bmWindows case below paints only for
  // owners without a window.
  if (bevelExtent_ == 0) return r;
  TRect w = r;
  switch (mode_) {
    case bmCustom:
      if (ShadowForm()) {
        ZYKDrawFrameShadow(canvas, w, lightColor_, shadowColor_, borderColor_, widthOuter_, widthInner_, transparent,
                           0);
      } else {
        ZYKDrawFrame3D(canvas, w, styleOuter_, lightColor_, shadowColor_, widthOuter_);
        PaintBand(canvas, w, borderWidth_, transparent);
        ZYKDrawFrame3D(canvas, w, styleInner_, lightColor_, shadowColor_, widthInner_);
      }
      break;
    case bmStandard:
      ZYKDrawStdFrame(canvas, w, standardStyle_, 0);
      break;
    case bmEdge:
      if (!borderSides_.Empty()) {
        win::UINT sides = 0;
        // Relies on the side values running without gaps from fsBottom to fsTop and indexing the
        // flag table.
        for (int s = fsBottom; s <= fsTop; ++s)
          if (borderSides_.Contains(static_cast<TZYKFrameSide>(s))) sides |= ZYKFrameSideFlags[s];
        win::DrawEdge(canvas.Handle(), &w, ZYKEdgeFlags[edgeStyle_], sides);
        w = Rect(w.Left + 2, w.Top + 2, w.Right - 2, w.Bottom - 2);
      }
      break;
    case bmWindows:
      ZYKDrawStdFrame(canvas, w, lsLoweredExt, 0);
      break;
  }
  PaintBand(canvas, w, borderInnerWidth_, transparent);
  return w;
}

bool TZYKBevel::GetRecreateWnd() {
  // In bmWindows a windowed owner gets true at every call. The stored request covers the switch
  // away from that mode, which the mode test no longer shows.
  const bool result = recreateRequest_ || (mode_ == bmWindows && WindowedOwner);
  recreateRequest_ = false;
  return result;
}

}  // namespace zyk
