// The shape buttons: graphic buttons whose face is a shape of the shape engine, with its shadow, bevel and brush,
// in a shadow or a 3D look, filled with per-state colours or with a shape fill fed from an image list. Clicks and
// the mouse-over look answer only over the shape itself.
#pragma once

#include <cstdint>

#include <zyk/controls/buttons/graphic_button.h>
#include <zyk/foundation/containers/base_container.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/foundation/shapes/shape_objects.h>
#include <zyk/platform/gdi/guards.h>

namespace zyk {

ZYK_ENUM(TZYKShapeButtonMode, sbmShapeFast, sbmShapeFill)
ZYK_ENUM(TZYKShapeButtonStyle, sbsShadow, sbs3D)

/// The face colours of a shape button by state.
class TZYKShapeButtonColor : public TZYKObject {
  ZYK_CLASS(TZYKShapeButtonColor, TZYKObject)

 public:
  static constexpr int kDisabled = 0, kDown = 1, kMouseOver = 2, kOptionSet = 3, kUp = 4;

  void Assign(TPersistent* source) override;
  /// 0 Disabled, 1 Down, 2 MouseOver, 3 OptionSet, 4 Up.
  TColor GetColor(int index) const { return colors_[index]; }
  void SetColor(int index, TColor value);
  TColor Disabled() const { return colors_[kDisabled]; }
  TColor Down() const { return colors_[kDown]; }
  TColor MouseOver() const { return colors_[kMouseOver]; }
  TColor OptionSet() const { return colors_[kOptionSet]; }
  TColor Up() const { return colors_[kUp]; }

 private:
  TColor colors_[5] = {clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace};
};

class TZYKCustomShapeButton : public TZYKBaseGraphicButton {
  ZYK_CLASS(TZYKCustomShapeButton, TZYKBaseGraphicButton)

 public:
  void Create(TComponent* owner) override;
  void Loaded() override;
  void DefineProperties(TFiler& filer) override;

  TZYKShape& Shape() const { return *shape_; }
  void SetShape(TZYKShape* value) { shape_->Assign(value); }
  TZYKShapeButtonStyle Style() const { return style_; }
  void SetShapeStyle(TZYKShapeButtonStyle value);
  TZYKShapeButtonMode Mode() const { return mode_; }
  void SetMode(TZYKShapeButtonMode value);
  TZYKShapeButtonColor& Colors() const { return *colors_; }
  void SetColors(TZYKShapeButtonColor* value) { colors_->Assign(value); }
  TZYKShapeFill& ShapeFill() const { return *shapeFill_; }
  void SetShapeFill(TZYKShapeFill* value) { shapeFill_->Assign(value); }
  /// The list whose item feeds ShapeFill's list bitmap.
  TZYKCustomImageList* ShapeFillImageList() const { return faceList_; }
  void SetBtnFaceImageList(TZYKCustomImageList* value);
  /// 0 ShapeFillImageIndex, 1 ShapeFillListIndex; negative values are ignored.
  int32_t GetBtnFaceIndex(int index) const { return faceIndex_[index]; }
  void SetBtnFaceIndex(int index, int32_t value);
  /// No face list, or its item is not valid.
  bool IMLFaceEmpty() const;
  /// The face's fill palette.
  win::HPALETTE GetPalette() override { return shapeFill_->GetPalette(); }
  /// The prepared face of the fill mode, client-sized.
  TBitmap& FacePicture() const { return *face_; }
  const TZYKPointList& Outline() const { return *outline_; }
  /// How often the hit region has been built: once per change of the outline, never per mouse move.
  int HitRegionBuilds() const { return hitBuilds_; }

  /// Rebuilds the face picture, the outline and the hit region, then repaints.
  void GetChange(TObject* sender) override;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Paint() override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  bool ShapeButtonColorChange() override { return colors_->Up() != colors_->MouseOver(); }
  /// Whether the point lies on the shape as drawn in the up state.
  bool VerifyTransparency(int x, int y) override;

 private:
  bool HasControl() const { return faceList_ && faceList_->Owner() != ZYKContainer; }
  bool Pressed3() const;
  bool PressedState() const;
  void GetIMLFaceChange(TObject* sender);
  void BuildHitRegion();
  TColor StateColor() const;
  void PaintFast(TZYKSimpleBevel& bevel, TZYKShadow* shadow, const TRect& text);
  void PaintFill(TZYKSimpleBevel& bevel, TZYKShadow* shadow, const TRect& text);
  /// The background of `canvas` behind the button from the parent's back bitmap; false when none serves.
  bool BackBehind(TCanvas& canvas);

  Owned<TZYKShape> shape_;
  Owned<TZYKShapeButtonColor> colors_;
  Owned<TZYKShapeFill> shapeFill_;
  Owned<TBitmap> face_;
  Owned<TZYKChangeLink> faceLink_;
  Owned<TZYKPointList> outline_;
  gdi::OwnedObject hitRegion_;
  TZYKCustomImageList* faceList_ = nullptr;
  int32_t faceIndex_[2] = {0, 0};
  int hitBuilds_ = 0;
  TZYKShapeButtonStyle style_ = sbsShadow;
  TZYKShapeButtonMode mode_ = sbmShapeFast;
};

class TZYKShapeButton : public TZYKCustomShapeButton {
  ZYK_CLASS(TZYKShapeButton, TZYKCustomShapeButton)
  void Anchor() override;
};

class TZYKShapeLabelButton : public TZYKCustomShapeButton {
  ZYK_CLASS(TZYKShapeLabelButton, TZYKCustomShapeButton)

 public:
  void Create(TComponent* owner) override;
};

class TZYK3DShapeButton : public TZYKCustomShapeButton {
  ZYK_CLASS(TZYK3DShapeButton, TZYKCustomShapeButton)

 public:
  void Create(TComponent* owner) override;
};

class TZYK3DShapeLabelButton : public TZYKCustomShapeButton {
  ZYK_CLASS(TZYK3DShapeLabelButton, TZYKCustomShapeButton)

 public:
  void Create(TComponent* owner) override;
};

}  // namespace zyk
