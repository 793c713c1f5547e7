// Building regions from spans, and their complexity.
#pragma once

#include <vector>

#include <zyk/platform/gdi/detail/outline.h>

namespace zyk::gdi::detail {

/// Shapes given to the region calls are computed only within these rows.
constexpr RowRange kRegionRows{-(1 << 18), 1 << 18};

Region RegionFromSpans(const std::vector<Span>& spans);
int Complexity(const Region& r);

}  // namespace zyk::gdi::detail
