// One connector line of a diagram inside the control's bounds: straight, with one right-angled corner, or a quarter
// ellipse, with a sign (arrow, diamond, circle, box and the like) at its start, its end or both, a drop shadow and
// a fill for closed signs. The figure is worked out from the size at every paint; nothing of it is kept.
#pragma once

#include <vector>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/platform/vcl/graphics/pen.h>

namespace zyk {

ZYK_ENUM(TZYKTechnicalLineTypes, lsStraightLeftToRight, lsStraightTopToBottom, lsTopLeftToBottomRight,
         lsBottomLeftToTopRight, lsTopLeftEdge, lsBottomLeftEdge, lsTopRightEdge, lsBottomRightEdge, lsTopLeftCurve,
         lsBottomLeftCurve, lsTopRightCurve, lsBottomRightCurve)
/// The open arrows run up, down, right, left; the closed ones up, down, left, right.
ZYK_ENUM(TZYKLineEndings, leNothing, leOpenArrowUp, leOpenArrowDown, leOpenArrowRight, leOpenArrowLeft, leClosedArrowUp,
         leClosedArrowDown, leClosedArrowLeft, leClosedArrowRight, leDiamond, leCircle, leRectangle, leRoundRect,
         leParallelogramm, leComb, leHalfCircleLeft, leHalfCircleRight, leHalfCircleUp, leHalfCircleDown)
ZYK_ENUM(TZYKSignPlaces, spEnd, spStart, spBoth, spNoWhere)

/// One step of a technical line's figure, in the coordinates of its drawing area: a line from `a` to `b`; an arc
/// of the ellipse in `box` counterclockwise from the ray through `a` to the ray through `b`; or the start or end
/// sign in `box`.
struct TZYKLineElement {
  enum Kind { Line, Arc, StartSign, EndSign };
  Kind kind = Line;
  TRect box{};
  TPoint a{}, b{};
  bool operator==(const TZYKLineElement&) const = default;
};

/// The figure of a line type for the sign places, in a drawing area of `width` x `height`: `shadow` is the shadow's
/// depth (0 without one), `signSize` a sign's side, `halfPen` half the pen's width. Every division truncates.
std::vector<TZYKLineElement> ZYKTechnicalLineFigure(TZYKTechnicalLineTypes type, TZYKSignPlaces places, int width,
                                                    int height, int shadow, int signSize, int halfPen);
/// The arrow that a start or end sign becomes when it is turned outward along the line type; any other sign
/// stays.
TZYKLineEndings ZYKTurnedArrow(TZYKLineEndings sign, TZYKTechnicalLineTypes type, bool atStart);

class TZYKTechnicalLine : public TZYKGraphicControl {
  ZYK_CLASS(TZYKTechnicalLine, TZYKGraphicControl)

 public:
  /// 130 x 45, transparent, a closed arrow to the right at the end.
  void Create(TComponent* owner) override;

  TZYKTechnicalLineTypes LineType() const { return lineType_; }
  /// With Arrowed, arrow signs are turned to point outward along the new line.
  void SetTechnicalLineType(TZYKTechnicalLineTypes value);
  TZYKLineEndings LineEndingsign() const { return lineEnding_; }
  /// Repaints only when the end sign shows.
  void SetLineEnding(TZYKLineEndings value);
  TZYKLineEndings LineStartSign() const { return lineStart_; }
  /// Repaints only when the start sign shows.
  void SetLineStart(TZYKLineEndings value);
  TZYKSignPlaces SignPlaces() const { return signPlaces_; }
  void SetSignPlaces(TZYKSignPlaces value);
  /// A sign's width and height in pixels; not checked.
  int32_t SignSize() const { return signSize_; }
  void SetSignSize(int32_t value);
  /// The pen of the line and the signs' outlines; assigning copies the pen's settings.
  TPen& LineSettings() const { return *lineSettings_; }
  void SetLineSettings(TPen* value) { lineSettings_->Assign(value); }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor value);
  bool ShadowVisible() const { return shadowVisible_; }
  void SetShadowVisible(bool value);
  /// The shadow's offset to the right and down, in pixels; not checked.
  int32_t ShadowDepth() const { return shadowDepth_; }
  void SetShadowDepth(int32_t value);
  /// The fill of closed signs; clNone draws them hollow.
  TColor FillColor() const { return fillColor_; }
  void SetFillColor(TColor value);
  bool Arrowed() const { return arrowed_; }
  /// Turns no sign itself.
  void SetArrowed(bool value);

 protected:
  void Destroy() override;
  void Paint() override;
  /// A technical line never counts as empty.
  bool GetEmpty() override { return false; }

 private:
  void DrawElement(TCanvas& canvas, const TZYKLineElement& element, const TPoint& origin, TPen& shadowPen, int depth);
  void DrawSign(TCanvas& canvas, TZYKLineEndings sign, TRect box);
  bool ShowsStart() const { return signPlaces_ == spStart || signPlaces_ == spBoth; }
  bool ShowsEnd() const { return signPlaces_ == spEnd || signPlaces_ == spBoth; }

  TZYKTechnicalLineTypes lineType_ = lsStraightLeftToRight;
  TZYKLineEndings lineEnding_ = leClosedArrowRight;
  TZYKLineEndings lineStart_ = leNothing;
  TZYKSignPlaces signPlaces_ = spEnd;
  int32_t signSize_ = 40;
  Owned<TPen> lineSettings_;
  TColor shadowColor_ = clBtnShadow;
  bool shadowVisible_ = false;
  int32_t shadowDepth_ = 6;
  TColor fillColor_ = clNone;
  bool arrowed_ = false;
};

}  // namespace zyk
