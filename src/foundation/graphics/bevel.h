// The frame around a control: two 3D rings with a solid band between, a standard frame, a system edge or the
// window's own border, each followed by an inner band. Owners read its room, paint it and learn from it when
// their window must be made anew.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TCanvas;

class TZYKBevel : public TZYKObject {
  ZYK_CLASS(TZYKBevel, TZYKObject)

 public:
  /// Indices of SetColor.
  static constexpr int kBorderColor = 0, kLightColor = 1, kShadowColor = 2;
  /// What a new bevel paints with.
  static constexpr TColor kDefaultBorderColor = clBtnFace, kDefaultLightColor = clBtnHighlight,
                          kDefaultShadowColor = clBtnShadow;

  /// The inner ring; bvShadow (for both rings together) makes the shadow form.
  TZYKBevelStyle StyleInner() const { return styleInner_; }
  void SetBevelStyleInner(TZYKBevelStyle value);
  TZYKBevelStyle StyleOuter() const { return styleOuter_; }
  void SetBevelStyleOuter(TZYKBevelStyle value);
  /// Ring widths 0..50; in the shadow form the frame line and the shadow depth.
  TZYKBevelWidth WidthInner() const { return widthInner_; }
  void SetBevelWidthInner(TZYKBevelWidth value);
  TZYKBevelWidth WidthOuter() const { return widthOuter_; }
  void SetBevelWidthOuter(TZYKBevelWidth value);
  TColor Color(int index) const;
  void SetColor(int index, TColor value);
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value) { SetColor(kBorderColor, value); }
  TColor LightColor() const { return lightColor_; }
  void SetLightColor(TColor value) { SetColor(kLightColor, value); }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor value) { SetColor(kShadowColor, value); }
  /// The band inside everything else.
  TZYKBorderWidth BorderInnerWidth() const { return borderInnerWidth_; }
  void SetBorderSpace(TZYKBorderWidth value);
  /// The band between the rings (bmCustom).
  TZYKBorderWidth BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(TZYKBorderWidth value);
  TZYKFrameSides BorderSides() const { return borderSides_; }
  void SetBorderSides(TZYKFrameSides value);
  TZYKEdgeStyle EdgeStyle() const { return edgeStyle_; }
  void SetEdgeStyle(TZYKEdgeStyle value);
  TZYKBevelMode Mode() const { return mode_; }
  void SetMode(TZYKBevelMode value);
  TZYKBorderStyle StandardStyle() const { return standardStyle_; }
  /// Notifies only in bmStandard.
  void SetStyle(TZYKBorderStyle value);

  /// Room taken at the left and top (every side outside the shadow form), and at the right and bottom.
  int32_t BevelExtent() const { return bevelExtent_; }
  int32_t BevelExtentRightBottom() const { return bevelExtentRightBottom_; }
  /// Set by an owner that is a windowed control.
  bool WindowedOwner = false;

  /// Recomputes the extents, then notifies.
  void Change() override;
  /// From another bevel: the published settings and WindowedOwner, one change; no window request.
  void Assign(TPersistent* source) override;

  /// What lies inside the bevel.
  TRect ClientRect(const TRect& r) const;
  /// Paints into `r` and returns what lies inside; with `transparent` the bands are left unpainted.
  TRect PaintBevel(TCanvas& canvas, const TRect& r, bool transparent);
  /// Whether the owner's window must be made anew; answers a pending request once.
  bool GetRecreateWnd();

 private:
  bool ShadowForm() const { return mode_ == bmCustom && styleOuter_ == TZYKBevelStyle::bvShadow; }
  int32_t ComputeExtent() const;
  void PaintBand(TCanvas& canvas, TRect& r, int width, bool transparent) const;

  TZYKBevelStyle styleInner_ = TZYKBevelStyle::bvNone;
  TZYKBevelStyle styleOuter_ = TZYKBevelStyle::bvNone;
  TZYKBevelWidth widthInner_ = 1;
  TZYKBevelWidth widthOuter_ = 1;
  TColor borderColor_ = kDefaultBorderColor;
  TZYKBorderWidth borderInnerWidth_ = 0;
  TZYKBorderWidth borderWidth_ = 0;
  TZYKFrameSides borderSides_ = kZYKAllFrameSides;
  TZYKEdgeStyle edgeStyle_ = etEtched;
  int32_t bevelExtent_ = 0;
  int32_t bevelExtentRightBottom_ = 0;
  TColor lightColor_ = kDefaultLightColor;
  TZYKBevelMode mode_ = bmCustom;
  TColor shadowColor_ = kDefaultShadowColor;
  TZYKBorderStyle standardStyle_ = lsSingleLowered;
  bool recreateRequest_ = false;
};

}  // namespace zyk
