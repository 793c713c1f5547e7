// Drawing clipped to one rectangle of a control, in its parent's device context.
#pragma once

#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/rtl/guards.h>

namespace zyk::detail {

/// Clips `dc` to `r` moved by a packed offset (ZYKPackOffset: where the control lies in the context), runs
/// `draw`, and lifts the clip again however `draw` ends.
template <class F>
decltype(auto) ClippedTo(win::HDC dc, const TRect& r, uint32_t offset, F&& draw) {
  const gdi::OwnedObject region(win::CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
  if (offset) {
    const TPoint d = ZYKUnpackOffset(offset);
    win::OffsetRgn(region.Get(), d.X, d.Y);
  }
  win::SelectClipRgn(dc, region.Get());
  const ScopeExit unclip([&] {
    if (region) win::SelectClipRgn(dc, 0);
  });
  return draw();
}

}  // namespace zyk::detail
