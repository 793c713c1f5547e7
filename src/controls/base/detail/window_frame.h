// The border a windowed control of the library draws over its window's frame, outside a paint message.
#pragma once

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/user/painting/window_dc_guard.h>

namespace zyk::detail {

/// Frames `r` with a brush of the system colour `sysColor`.
void FrameInSysColor(win::HDC dc, const win::RECT& r, int sysColor);
/// The window's whole area, frame included, with its top-left corner at 0, 0.
win::RECT WholeWindowRect(win::HWND hwnd);
/// The sunken border of the three-dimensional look: a dark line inside a face-coloured one, under a sunken edge.
void PaintSunkenFrame(win::HDC dc, win::RECT r);

/// Draws on the window's whole area, frame included, and lets go of the context however drawing ends.
template <class F>
void OnWholeWindow(win::HWND hwnd, F&& draw) {
  const user::TakenDC dc(hwnd, true);
  if (dc) draw(dc.Get());
}

}  // namespace zyk::detail
