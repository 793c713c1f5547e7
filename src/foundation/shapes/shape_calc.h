// The outline of a shape or a teeth edge, computed into a point list for drawing and hit tests.
#pragma once

#include <zyk/foundation/shapes/shape_objects.h>
#include <zyk/platform/vcl/graphics/brush.h>

namespace zyk {

class TZYKShadow;

/// Fills `list` (cleared first) with the outline of `shape` in a rectangle of `rect`'s size, points relative to its
/// top-left corner: the outer outline (for the shadow and the edges), then the inner one (for the fill). With
/// `teeth` it holds the teeth outline alone, and with teeth's SetPerCount the spacing is written back into the
/// teeth without a change notification. `bevel` and `shadow` may be null (pen width 1, no shadow); `brush` is
/// not read.
void ZYKShapeCalc(const TRect& rect, TZYKShapeType shape, TZYKTeeth* teeth, bool square, TBrush* brush,
                  TZYKPercent roundPercent, const TZYKSimpleBevel* bevel, const TZYKShadow* shadow,
                  TZYKPointList& list);

/// The shadow depth that the engine works with: 0 without a shadow or with hssNone.
int32_t ZYKShapeShadowDepth(const TZYKShadow* shadow);

}  // namespace zyk
