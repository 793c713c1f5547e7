/*
 * Holds the settings of a shadow and of a segmented bar, and works out how long one bar segment
 * is. Each setter returns early when the value is unchanged, so Change runs only for a real
 * difference. The Assign methods write the fields directly and call Change once, whether or not
 * anything differed.
 */
#include <zyk/foundation/graphics/shadow.h>

#include <cmath>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKShadow)
void TZYKShadow::Describe(ClassBuilder<TZYKShadow>& c) {
  c.Published("Color", &TZYKShadow::Color, &TZYKShadow::SetColor).Default(clBtnShadow);
  c.Published("Depth", &TZYKShadow::Depth, &TZYKShadow::SetDepth).Default(6);
  c.Published("Style", &TZYKShadow::Style, &TZYKShadow::SetStyle).Default(hssSolid);
}

void TZYKShadow::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Change();
}

void TZYKShadow::SetDepth(TZYKShadowDepth value) {
  if (value == depth_) return;
  depth_ = value;
  Change();
}

void TZYKShadow::SetStyle(TZYKShadowStyle value) {
  if (value == style_) return;
  style_ = value;
  Change();
}

void TZYKShadow::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TZYKShadow*>(source)) {
    // Going through the setters instead could notify up to three times, with listeners seeing a
    // half-copied shadow in between.
    style_ = other->style_;
    color_ = other->color_;
    depth_ = other->depth_;
    Change();
    return;
  }
  Inherited::Assign(source);
}

ZYK_CLASS_DEFINITION(TZYKSmallBar)
void TZYKSmallBar::Describe(ClassBuilder<TZYKSmallBar>& c) {
  c.Published("Autosize", &TZYKSmallBar::Autosize, &TZYKSmallBar::SetAutosize).Default(true);
  c.Published("BarColor", &TZYKSmallBar::BarColor, &TZYKSmallBar::SetColor).Default(clNavy);
  c.Indexed("BarCount", kBarCount, &TZYKSmallBar::Byte, &TZYKSmallBar::SetByte).Default(10);
  c.Indexed("HSpace", kHSpace, &TZYKSmallBar::Byte, &TZYKSmallBar::SetByte).Default(3);
  c.Indexed("VSpace", kVSpace, &TZYKSmallBar::Byte, &TZYKSmallBar::SetByte).Default(3);
}

void TZYKSmallBar::SetAutosize(bool value) {
  if (value == autosize_) return;
  autosize_ = value;
  Change();
}

void TZYKSmallBar::SetColor(TColor value) {
  if (value == barColor_) return;
  barColor_ = value;
  Change();
}

// Three byte properties share this getter and SetByte. Both treat an unknown index as kVSpace, so
// a new index needs a branch in each.
uint8_t TZYKSmallBar::Byte(int index) const {
  switch (index) {
    case kBarCount:
      return barCount_;
    case kHSpace:
      return hSpace_;
    default:
      return vSpace_;
  }
}

void TZYKSmallBar::SetByte(int index, uint8_t value) {
  uint8_t* field = index == kBarCount ? &barCount_ : index == kHSpace ? &hSpace_ : &vSpace_;
  // A BarCount of 0 is accepted and stored; GetBarExtend handles it before dividing.
  if (*field == value) return;
  *field = value;
  Change();
}

// Gives the length of one segment along the meter's direction, taking one gap per segment, the
// last included. With the default 10 bars and a gap of 3, a width of 100 gives (100 - 30) / 10 =
// 7. The autosize setting is not consulted here.
int32_t TZYKSmallBar::GetBarExtend(TZYKMeterDirection direction, int32_t width, int32_t height) const {
  // Without segments there is nothing to divide into: 0, so that meters stay whole.
  if (barCount_ == 0) return 0;
  int64_t along = 0, gaps = 0;
  switch (direction) {
    case mdHorizontal:
    case mdHorizontalReverse:
      along = width;
      gaps = int64_t{barCount_} * hSpace_;
      break;
    case mdVertical:
    case mdVerticalReverse:
      along = height;
      gaps = int64_t{barCount_} * vSpace_;
      break;
    default:
      return 0;
  }
  // The fraction is dropped towards zero: a width of 105 gives 7.5 and so 7, leaving 5 pixels
  // unused. When the gaps need more room than there is, the result can be negative: a width of 10
  // gives (10 - 30) / 10 = -2, so callers must be ready for values below 1.
  return static_cast<int32_t>(std::trunc(static_cast<double>(along - gaps) / barCount_));
}

void TZYKSmallBar::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TZYKSmallBar*>(source)) {
    autosize_ = other->autosize_;
    barCount_ = other->barCount_;
    barColor_ = other->barColor_;
    hSpace_ = other->hSpace_;
    vSpace_ = other->vSpace_;
    Change();
    return;
  }
  Inherited::Assign(source);
}

}  // namespace zyk
