/*
 * Show turns client rectangles into offsets within the top-level window, keeps them and inverts
 * those pixels; Hide inverts the same rectangles again, which restores the picture, and then
 * forgets them.
 */
#include <zyk/extended/splitters/inverse_tracker.h>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

void TZYKInverseTracker::Show(TWinControl& control, const std::vector<TRect>& bands) {
  Hide();
  if (!control.HandleAllocated()) return;
  const win::HWND top = win::GetAncestor(control.Handle(), win::GA_ROOT);
  win::RECT frame{};
  if (!top || !win::GetWindowRect(top, &frame)) return;
  window_ = top;
  for (const TRect& band : bands) {
    if (band.Right <= band.Left || band.Bottom <= band.Top) continue;
    const TPoint topLeft = control.ClientToScreen({band.Left, band.Top});
    const TPoint bottomRight = control.ClientToScreen({band.Right, band.Bottom});
    // The device context used for drawing starts at the window's outer corner, so a band at screen
    // x 130 in a window at 100 is kept as 30.
    bands_.push_back(
        Rect(topLeft.X - frame.Left, topLeft.Y - frame.Top, bottomRight.X - frame.Left, bottomRight.Y - frame.Top));
  }
  Invert();
}

void TZYKInverseTracker::Hide() {
  if (bands_.empty()) return;
  // Has to come before the clear, since Invert reads bands_.
  Invert();
  bands_.clear();
}

void TZYKInverseTracker::Invert() const {
  // The whole window's picture, not clipped by its child windows: the bands run across the panes.
  const user::TakenDC dc =
      user::TakenDC::Adopt(window_, win::GetDCEx(window_, 0, win::DCX_WINDOW | win::DCX_PARENTCLIP));
  if (!dc.Get()) return;
  for (const TRect& band : bands_) win::PatBlt(dc, band.Left, band.Top, band.Width(), band.Height(), win::DSTINVERT);
}

}  // namespace zyk
