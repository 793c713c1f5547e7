// What a scroll bar's code (SB_LINEUP ... SB_BOTTOM) asks of the position of a scrolled view.
#pragma once

#include <optional>

namespace zyk::scrolling {

/// Where a scroll-bar code moves a view from `pos`: `line` a step, `page` a page, to `thumb` while the thumb is
/// tracked and where it is let go, to 0 or `end` for the ends; nothing for a code that moves nothing. The
/// caller holds the result to its range.
std::optional<int> ScrolledPosition(int pos, int code, int line, int page, int thumb, int end);

}  // namespace zyk::scrolling
