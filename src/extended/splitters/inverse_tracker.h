// The tracker of a drag: bands inverted in the picture of the control's top-level window, over its child windows
// too, and shown at once. Inverting the same bands again takes them away, so the tracker remembers what it drew
// and takes away exactly that, whatever has changed in the control meanwhile.
#pragma once

#include <vector>

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TWinControl;

class TZYKInverseTracker {
 public:
  /// Inverts `bands` (client coordinates of `control`); a tracker already shown is taken away first.
  void Show(TWinControl& control, const std::vector<TRect>& bands);
  /// Takes the bands shown away again; nothing when none are shown.
  void Hide();
  bool Shown() const { return !bands_.empty(); }

 private:
  void Invert() const;

  win::HWND window_ = 0;
  /// In the top-level window's coordinates, frame included.
  std::vector<TRect> bands_;
};

}  // namespace zyk
