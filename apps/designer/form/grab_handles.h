// The small squares around the selected controls: black on one selected control, grey corners on several. Each
// is a child window of the control's parent, above its siblings; dragging one of a single selection sizes it.
#pragma once

#include <cstddef>
#include <vector>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk {
class TPersistent;
}

namespace zyk::designer {

class FormDesigner;

/// Pixels of a handle's side.
constexpr int kGrabHandleSize = 6;

class GrabHandles {
 public:
  explicit GrabHandles(FormDesigner& designer) : designer_(designer) {}
  ~GrabHandles() { Clear(); }
  GrabHandles(const GrabHandles&) = delete;
  GrabHandles& operator=(const GrabHandles&) = delete;

  /// Puts handles around each selected control, where they are now.
  void Update(const std::vector<TPersistent*>& selection);
  void Clear();
  /// The handle windows shown, in order (for one control: top left, then clockwise).
  const std::vector<win::HWND>& Windows() const { return windows_; }

 private:
  static win::LRESULT WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void Show(size_t index, win::HWND parent, int x, int y, bool active, int handle);

  FormDesigner& designer_;
  std::vector<win::HWND> windows_;
  size_t used_ = 0;
};

}  // namespace zyk::designer
