// The shape controls: windowless controls that draw one shape of the shape engine, optionally with a serrated
// ("teeth") edge, a shadow, a simple bevel and a caption, filled with a brush or with a shape fill (bitmap,
// image-list item, gradient, pattern). The outline is computed once per change and the fill picture is kept
// between paints. The repeated shape draws its shape as a grid of tiles.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/foundation/graphics/shadow.h>
#include <zyk/foundation/shapes/shape_objects.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/brush.h>

namespace zyk {

/// Fast: the shape straight onto the control with Brush; Fill: with ShapeFill through an off-screen picture;
/// Teeth: with the serrated edge of Teeth.
ZYK_ENUM(TZYKShapeControlMode, scmShapeFast, scmShapeFill, scmTeethFast, scmTeethFill)

/// The placing flag of the bitmap painter for a tile mode: tmNone 0, tmCenter centre, tmStretch stretch, tmTile
/// tile; any other value 0.
uint16_t ZYKTileMode2DSF(TZYKTileMode mode);

class TZYKBaseShape : public TZYKBaseGraphicControl {
  ZYK_CLASS(TZYKBaseShape, TZYKBaseGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TZYKSimpleBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKSimpleBevel* value) { bevel_->Assign(value); }
  TBrush& Brush() const { return *brush_; }
  void SetBrush(TBrush* value) { brush_->Assign(value); }
  /// The background behind a hatched brush.
  TColor BrushBackColor() const { return brushBackColor_; }
  void SetBrushBackColor(TColor value);
  TZYKCaption& Caption() const { return *caption_; }
  void SetCaption(TZYKCaption* value) { caption_->Assign(value); }
  /// Fill modes: the caption is painted into the fill picture, so that it shows only inside the shape.
  bool CaptionClip() const { return captionClip_; }
  void SetCaptionClip(bool value);
  TZYKPercent RoundPercent() const { return roundPercent_; }
  void SetRoundPercent(TZYKPercent value);
  TZYKShadow& Shadow() const { return *shadow_; }
  void SetShadow(TZYKShadow* value) { shadow_->Assign(value); }
  TZYKShapeType Shape() const { return shape_; }
  void SetShape(TZYKShapeType value);
  bool Square() const { return square_; }
  void SetSquare(bool value);
  TZYKShapeFill& ShapeFill() const { return *shapeFill_; }
  void SetShapeFill(TZYKShapeFill* value) { shapeFill_->Assign(value); }
  TZYKTeeth& Teeth() const { return *teeth_; }
  void SetTeeth(TZYKTeeth* value) { teeth_->Assign(value); }
  TZYKShapeControlMode Mode() const { return mode_; }
  void SetMode(TZYKShapeControlMode value);

  /// The Teeth object in the Teeth modes, nullptr otherwise.
  TZYKTeeth* ActiveTeeth() const { return activeTeeth_; }
  /// The computed outline that every paint shares.
  const TZYKPointList& Outline() const { return *outline_; }
  /// The kept fill picture; nullptr outside the Fill modes.
  TBitmap* FillBitmap() const { return fillBitmap_.Get(); }
  bool FillMode() const { return mode_ == scmShapeFill || mode_ == scmTeethFill; }
  /// In the Fill modes the fill's palette, otherwise 0.
  virtual win::HPALETTE GetPalette();

  /// The change handler of the owned objects: recomputes the outline (not for a caption change), drops the fill
  /// picture and repaints.
  void GetChange(TObject* sender) override;
  /// The text drawn: the caption's; a data-aware shape gives its field's text.
  virtual std::string GetLabelText();

 protected:
  void Destroy() override;
  void Paint() override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  void GetIMLChange(TObject* sender) override;

  /// Draws the caption into `r`, inset by the bevel and clear of the shadow strip.
  virtual void DrawCaption(TCanvas& canvas, const TRect& r);
  /// The rectangle the fill picture covers.
  virtual TRect GetGradientRect();

  bool Loading() const { return ComponentState().Contains(csLoading); }
  void CalcOutline(const TRect& r);
  /// Frees the fill picture and, in the Fill modes, makes a new empty one.
  void ResetFillBitmap();
  /// Paints the fill picture (and with CaptionClip the caption into it).
  void BuildFillBitmap();
  /// `r` less the teeth strip, when there are teeth.
  TRect LessTeeth(TRect r) const;

  Owned<TBitmap> fillBitmap_;
  bool recalc_ = true;

 private:
  void PaintFast();
  void PaintFill();

  Owned<TZYKSimpleBevel> bevel_;
  Owned<TBrush> brush_;
  Owned<TZYKCaption> caption_;
  Owned<TZYKShadow> shadow_;
  Owned<TZYKShapeFill> shapeFill_;
  Owned<TZYKTeeth> teeth_;
  Owned<TZYKPointList> outline_;
  TZYKTeeth* activeTeeth_ = nullptr;
  TColor brushBackColor_ = clBtnFace;
  TZYKPercent roundPercent_ = 33;
  TZYKShapeType shape_ = stRectangle;
  TZYKShapeControlMode mode_ = scmShapeFast;
  bool captionClip_ = false;
  bool square_ = false;
};

/// The palette's shape: publishes Mode, Teeth and the image-list link of the fill.
class TZYKShapeControl : public TZYKBaseShape {
  ZYK_CLASS(TZYKShapeControl, TZYKBaseShape)
  void Anchor() override;
};

class TZYKShapeLabel : public TZYKShapeControl {
  ZYK_CLASS(TZYKShapeLabel, TZYKShapeControl)

 public:
  void Create(TComponent* owner) override;
};

class TZYKTeethShape : public TZYKShapeControl {
  ZYK_CLASS(TZYKTeethShape, TZYKShapeControl)

 public:
  void Create(TComponent* owner) override;
};

class TZYKTeethShapeLabel : public TZYKShapeControl {
  ZYK_CLASS(TZYKTeethShapeLabel, TZYKShapeControl)

 public:
  void Create(TComponent* owner) override;
};

/// The shape repeated as a grid of tiles; always filled, never toothed.
class TZYKRepeatedShape : public TZYKBaseShape {
  ZYK_CLASS(TZYKRepeatedShape, TZYKBaseShape)

 public:
  static constexpr int kShapeWidth = 0, kShapeHeight = 1, kHorOffset = 2, kVerOffset = 3, kHorCount = 4, kVerCount = 5;

  void Create(TComponent* owner) override;

  /// 0 ShapeWidth, 1 ShapeHeight, 2 HorOffset, 3 VerOffset, 4 HorCount, 5 VerCount.
  int32_t GetInteger(int index) const { return values_[index]; }
  void SetInteger(int index, int32_t value);
  int32_t ShapeWidth() const { return values_[kShapeWidth]; }
  int32_t ShapeHeight() const { return values_[kShapeHeight]; }
  int32_t HorOffset() const { return values_[kHorOffset]; }
  int32_t VerOffset() const { return values_[kVerOffset]; }
  int32_t HorCount() const { return values_[kHorCount]; }
  int32_t VerCount() const { return values_[kVerCount]; }
  /// The tile size follows from the counts (ShapeWidth and ShapeHeight are then overwritten).
  bool SetPerCount() const { return setPerCount_; }
  void SetSetPerCount(bool value);
  win::HPALETTE GetPalette() override;

 protected:
  void Paint() override;
  TRect GetGradientRect() override;

 private:
  /// The tile size from the counts: rounded (the fill picture) or truncated (the paint).
  void TileSize(bool rounded);
  void DrawTile(TBitmap& tile, int width, int height);

  int32_t values_[6] = {0, 0, 0, 0, 5, 5};
  bool setPerCount_ = true;
};

}  // namespace zyk
