// The shape engine's vocabulary and value objects: shape types, simple bevels, teeth and the point list that holds a
// computed outline.
#pragma once

#include <cstdint>
#include <span>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/shadow.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/lists/list.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

/// Teeth along one side: 0..50.
using TZYKTeethCount = uint8_t;
ZYK_ENUM(TZYKLightColor, lcNone, lcBlue, lcRed, lcGreen, lcYellow, lcMarine, lcPurple)
/// sbNormal: a one-colour outline; sbInset: a sunken two-tone edge; sbOffset: a raised one.
ZYK_ENUM(TZYKSimpleBevelStyle, sbNormal, sbInset, sbOffset)
ZYK_ENUM(TZYKShapeType, stEllipse, stRectangle, stRoundRect, stDirectUp, stDirectRight, stDirectDown, stDirectLeft,
         stDiamond, stComb, stOctagon, stStar)

/// Points packed into one slot each: X in the upper 16 bits, Y in the lower, both signed 16-bit, so every point
/// whose coordinates fit 16 bits reads back exactly.
class TZYKPointList : public TList {
  ZYK_CLASS(TZYKPointList, TList)
  void Anchor() override;

 public:
  /// The point at `index`; past the end `point` is left as it is. A negative index raises EListError.
  void GetPoint(int index, TPoint& point) const;
  TPoint GetPoint(int index) const {
    TPoint p{0, 0};
    GetPoint(index, p);
    return p;
  }
  /// Replaces the point at `index`; past the end nothing happens.
  void PutPoint(int index, TPoint point);
  void AddPoint(TPoint point);
};

/// The outline and two-tone edge of a shape.
class TZYKSimpleBevel : public TZYKObject {
  ZYK_CLASS(TZYKSimpleBevel, TZYKObject)

 public:
  void Create() override;
  void Assign(TPersistent* source) override;

  /// Pen width of the outline and edges; 0 draws none.
  TZYKBevelWidth Width() const { return width_; }
  void SetWidth(TZYKBevelWidth value);
  TZYKSimpleBevelStyle Style() const { return style_; }
  void SetStyle(TZYKSimpleBevelStyle value);
  /// 0 LightColor, 1 ShadowColor, 2 Color.
  TColor GetColor(int index) const { return colors_[index]; }
  void SetColor(int index, TColor value);
  TColor LightColor() const { return colors_[0]; }
  TColor ShadowColor() const { return colors_[1]; }
  TColor Color() const { return colors_[2]; }

 private:
  TZYKBevelWidth width_ = 2;
  TZYKSimpleBevelStyle style_ = sbNormal;
  TColor colors_[3] = {clBtnHighlight, clBtnShadow, clBlack};
};

/// A serrated edge that replaces a shape's outline on one side.
class TZYKTeeth : public TZYKObject {
  ZYK_CLASS(TZYKTeeth, TZYKObject)

 public:
  void Create() override;
  void Assign(TPersistent* source) override;

  /// Number of teeth when SetPerCount is on.
  TZYKTeethCount Count() const { return count_; }
  void SetCount(TZYKTeethCount value);
  /// The side that carries the teeth.
  TZYKDirection Direction() const { return direction_; }
  void SetDirection(TZYKDirection value);
  /// 0 Offset (teeth cut into the body), 1 SetPerCount (spacing follows from Count and is written back).
  bool GetBoolean(int index) const { return flags_[index]; }
  void SetBoolean(int index, bool value);
  bool Offset() const { return flags_[0]; }
  bool SetPerCount() const { return flags_[1]; }
  /// 0 Width, 1 Height: one is the tooth depth, the other the spacing (half a tooth), by direction.
  int32_t GetInteger(int index) const { return sizes_[index]; }
  void SetInteger(int index, int32_t value);
  int32_t Width() const { return sizes_[0]; }
  int32_t Height() const { return sizes_[1]; }

 private:
  TZYKTeethCount count_ = 10;
  TZYKDirection direction_ = tdRight;
  bool flags_[2] = {true, true};
  int32_t sizes_[2] = {10, 0};
};

/// The settings of a shape button's outline: its bevel, fill, corner rounding, shadow, kind and squareness. A
/// change of any owned part reaches OnChange.
class TZYKShape : public TZYKObject {
  ZYK_CLASS(TZYKShape, TZYKObject)

 public:
  void Create() override;
  /// From another shape: all six settings, told as one change; from itself nothing.
  void Assign(TPersistent* source) override;

  TZYKSimpleBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKSimpleBevel* value) { bevel_->Assign(value); }
  TBrush& Brush() const { return *brush_; }
  void SetBrush(TBrush* value) { brush_->Assign(value); }
  /// Corner rounding of stRoundRect, in percent of the smaller side.
  TZYKPercent RoundPercent() const { return roundPercent_; }
  void SetRoundPercent(TZYKPercent value);
  TZYKShadow& Shadow() const { return *shadow_; }
  void SetShadow(TZYKShadow* value) { shadow_->Assign(value); }
  TZYKShapeType Shape() const { return shape_; }
  void SetShape(TZYKShapeType value);
  /// The outline kept square, centred in the rectangle.
  bool Square() const { return square_; }
  void SetSquare(bool value);

 protected:
  void Destroy() override;

 private:
  Owned<TZYKSimpleBevel> bevel_;
  Owned<TBrush> brush_;
  Owned<TZYKShadow> shadow_;
  TZYKPercent roundPercent_ = 33;
  TZYKShapeType shape_ = stRectangle;
  bool square_ = false;
};

/// The light and dark tone of a colour family; a value outside the family leaves both as they are.
void ZYKGetLightColors(TZYKLightColor value, TColor& light, TColor& dark);
/// Moves the first `count` points; the caller keeps `count` within the array. 0 or less changes nothing.
void ZYKOffsetPointArray(std::span<TPoint> points, int32_t count, int32_t dx, int32_t dy);
/// Moves every point of the list; a null list is left alone.
void ZYKOffsetPointList(TZYKPointList* list, int32_t dx, int32_t dy);

}  // namespace zyk
