// Placing one rectangle inside another by a nine-way alignment.
#pragma once

#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/rtl/geometry.h>

namespace zyk {

/// A rectangle of `inner`'s size placed in `outer`: the row and column of the alignment choose top, centre or
/// bottom and left, centre or right. An inner rectangle larger than the outer one overhangs (negative offsets).
void ZYKAlignRect(TZYKAlignment alignment, const TRect& inner, const TRect& outer, TRect& result);

}  // namespace zyk
