// Region objects: the shape of a non-rectangular window, the region built for it, handed to the window, and the
// border painted along the outline.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/regions/region_frames.h>
#include <zyk/foundation/regions/region_mask.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_ENUM(TZYKRegionShape, rsRect, rsRoundRect, rsBitmap, rsElliptic, rsStar, rsRoundShield, rsSharpShield, rsDiamond,
         rsOctagon, rsComb, rsHalfRound, rsUserRegion)

/// The border's style and colours.
class TZYKRegionBorder : public TZYKObject {
  ZYK_CLASS(TZYKRegionBorder, TZYKObject)

 public:
  void Create() override;
  void Assign(TPersistent* source) override;

  TZYKRegionBorderStyle Style() const { return style_; }
  void SetBorderStyle(TZYKRegionBorderStyle value);
  /// 0 LightColor, 1 ShadowColor, 2 SingleColor.
  TColor GetColor(int index) const { return colors_[index]; }
  void SetColor(int index, TColor value);
  TColor LightColor() const { return colors_[0]; }
  TColor ShadowColor() const { return colors_[1]; }
  TColor SingleColor() const { return colors_[2]; }

 private:
  TZYKRegionBorderStyle style_ = rbSingle;
  TColor colors_[3] = {clBtnHighlight, clBtnShadow, clBlack};
};

/// A window's shape. The region moves through three states: none, built and owned by this object, and handed to
/// a window, which then owns it (WindowOwnsRegion) and deletes it itself.
class TZYKRegion : public TZYKObject {
  ZYK_CLASS(TZYKRegion, TZYKObject)

 public:
  void Create() override;
  void Assign(TPersistent* source) override;

  TZYKRegionShape Shape() const { return shape_; }
  void SetRegionShape(TZYKRegionShape value);
  TZYKRegionBorder& Border() const { return *border_; }
  void SetBorder(TZYKRegionBorder* value) { border_->Assign(value); }
  TZYKRegionMask& Mask() const { return *mask_; }
  void SetMask(TZYKRegionMask* value) { mask_->Assign(value); }
  /// 0 RoundX, 1 RoundY: the corner ellipse of rsRoundRect. A change is told only for that shape.
  int32_t GetInteger(int index) const { return round_[index]; }
  void SetInteger(int index, int32_t value);
  int32_t RoundX() const { return round_[0]; }
  int32_t RoundY() const { return round_[1]; }

  win::HRGN RegionHandle() const { return region_; }
  bool WindowOwnsRegion() const { return windowOwns_; }
  /// Set by an owner that hands RegionHandle to a window itself.
  void SetWindowOwnsRegion(bool value) { windowOwns_ = value; }
  /// The control whose window the region is for; set by the owner, never owned.
  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* value) { control_ = value; }

  /// Builds RegionHandle for `r` by Shape (the stored shapes ignore `r`); nothing while the control is going.
  void CreateRegion(const TRect& r);
  /// Builds RegionHandle as the plain rectangle, whatever Shape is.
  void CreateSpecialRectRgn(const TRect& r);
  /// Hands RegionHandle to the control's window, when that exists, and the window owns it from then on.
  void SetRegion();
  /// Takes the region off the window and forgets it, deleting it only when still owned here.
  void FreeRegion();
  /// Paints the border along the outline of `r` with a clear brush and a pen 2 wide.
  void PaintRegionShape(TCanvas& canvas, const TRect& r);
  /// Keeps the region's data as the user region (the caller keeps `region`).
  void SetUserRgn(win::HRGN region);
  /// The polygon of the points (alternate fill) as the user region.
  void SetUserPolygonRgn(std::span<const TPoint> points);

 protected:
  void Destroy() override;

 private:
  /// Steps that building a region begins with: false while the control is being destroyed; else the old region
  /// goes (deleted when still ours).
  bool DropRegion();

  TZYKRegionShape shape_ = rsRoundRect;
  Owned<TZYKRegionBorder> border_;
  Owned<TZYKRegionMask> mask_;
  int32_t round_[2] = {20, 20};
  win::HRGN region_ = 0;
  TWinControl* control_ = nullptr;
  std::unique_ptr<uint8_t[]> userData_;
  uint32_t userSize_ = 0;
  bool windowOwns_ = false;
};

/// A region that also publishes its border.
class TZYKBorderRegion : public TZYKRegion {
  ZYK_CLASS(TZYKBorderRegion, TZYKRegion)
  void Anchor() override;
};

}  // namespace zyk
