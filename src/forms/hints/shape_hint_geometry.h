// Where a balloon hint lies and how large it is: plain functions of the text's rectangle, the shape and the
// anchor it points at.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

ZYK_ENUM(TZYKHintStyle, hsRect, hsRoundRect, hsEllipse, hsNoseRect, hsNoseRoundRect, hsNoseEllipse)
/// The side of the anchor the balloon lies on; the nose sits at the opposite corner (hpAboveRight: bottom left).
ZYK_ENUM(TZYKHintPosition, hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight)

/// The window's rectangle for a text rectangle at (0, 0): grown on the right and bottom for the shape, its nose
/// and a shadow `depth` pixels deep.
TRect ZYKShapeHintBounds(TRect text, TZYKHintStyle style, int32_t depth);

/// The balloon of `size` placed by the anchor on `screen`: from `position` on through the four sides in turn until
/// one lies whole on the screen (at most four tries; the last one tried when none does). `position` becomes the
/// side used.
TRect ZYKPlaceShapeHint(TPoint anchor, TZYKHintPosition& position, TSize size, const TRect& screen);

}  // namespace zyk
