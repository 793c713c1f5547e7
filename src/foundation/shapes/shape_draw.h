// Painting a shape or a teeth edge from its outline: the drop shadow, the fill (by brush, or a picture laid in
// through a mask) and the simple bevel's two-tone edges.
#pragma once

#include <zyk/foundation/shapes/shape_calc.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

/// Paints into `rect` (its top-left corner is normally (0, 0)). `list` is the outline that ZYKShapeCalc made for
/// the same settings, or null to have one computed; a given list is moved during the call and moved back. The
/// shape proper covers (0, 0, W - depth, H - depth), its shadow shows `depth` pixels to the right and below.
/// `brush` fills unless `fillBitmap` is given; `color` is the colour round the shape in the picture's mask;
/// `backColor` the background of a hatched brush. The canvas's pen and brush are left as the last pass set them.
void ZYKShapeDraw(const TRect& rect, TCanvas& canvas, TZYKShapeType shape, TZYKTeeth* teeth, TZYKPointList* list,
                  bool square, TBrush* brush, TZYKPercent roundPercent, TZYKSimpleBevel& bevel, TZYKShadow* shadow,
                  TBitmap* fillBitmap, TColor color, TColor backColor);

}  // namespace zyk
