// Pens: how lines and the outlines of shapes are drawn.
#pragma once

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/graphics_object.h>

namespace zyk {

ZYK_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
/// The mix modes, in the order of the R2_ codes 1 to 16 they map to.
ZYK_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
         pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)

/// The R2_ code of a mix mode.
int PenModeToRop2(TPenMode mode);

class TPen : public TGraphicsObject {
  ZYK_CLASS(TPen, TGraphicsObject)

 public:
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  /// 0 and 1 both draw one pixel wide.
  int Width() const { return width_; }
  void SetWidth(int value);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode value);
  /// Made on first use and whenever the pen changed; the pen keeps it.
  win::HPEN Handle();

  void Assign(TPersistent* source) override;

 protected:
  void Destroy() override;
  void Changed() override;

 private:
  void DropHandle();
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
  gdi::OwnedObject handle_;
};

}  // namespace zyk
