// Pens: colour, width, style and the mix mode.
#pragma once

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/graphics_object.h>

namespace zyk {

ZYK_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
ZYK_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
         pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)

/// The system's mix mode (R2_) of a pen mode.
int PenModeToRop2(TPenMode mode);

class TPen : public TGraphicsObject {
  ZYK_CLASS(TPen, TGraphicsObject)

 public:
  void Assign(TPersistent* source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  /// Pixels; 0 draws as 1.
  int Width() const { return width_; }
  void SetWidth(int value);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value);
  /// Also governs how shapes fill their inside.
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode value);

  win::HPEN Handle();

 protected:
  void Destroy() override;

 private:
  void Changed() override;

  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
  win::HPEN handle_ = 0;
};

}  // namespace zyk
