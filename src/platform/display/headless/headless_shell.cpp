// What the headless display offers of a desktop shell: hot keys that the tests press as if another program had
// the focus, and a notification area that records what is shown in it and is clicked by the tests.
#include <zyk/platform/display/headless/headless_display.h>

#include <zyk/platform/user/constants.h>

namespace zyk::display {

using namespace zyk::user;

// A combination belongs to at most one id, and an id to one combination. With id 1 holding
// modifiers 2 and key 65, id 2 asking for the same pair is refused, and so is id 1 asking for
// another until it is unregistered. PressHotKey can therefore stop at its first match.
bool HeadlessDisplay::RegisterHotKey(uint32_t id, unsigned modifiers, int vk) {
  const std::pair<unsigned, int> key{modifiers, vk};
  if (hotKeys_.count(id) || foreignHotKeys_.count(key)) return false;
  for (const auto& [other, taken] : hotKeys_)
    if (taken == key) return false;
  hotKeys_[id] = key;
  return true;
}

bool HeadlessDisplay::UnregisterHotKey(uint32_t id) { return hotKeys_.erase(id) > 0; }

bool HeadlessDisplay::PressHotKey(unsigned modifiers, int vk) {
  for (const auto& [id, key] : hotKeys_) {
    // The modifiers must match exactly: a key registered with modifiers 2 stays silent when
    // pressed with 3.
    if (key != std::pair<unsigned, int>{modifiers, vk}) continue;
    DisplayEvent e;
    e.kind = DisplayEvent::HotKeyPressed;
    e.hotKey = id;
    e.vk = vk;
    e.modifiers = static_cast<uint8_t>(modifiers);
    Inject(e);
    return true;
  }
  return false;
}

bool HeadlessDisplay::SetTrayIcon(uint32_t id, PixelView icon, const std::string& tip) {
  if (!trayAvailable_) return false;
  // An unknown id gets a new entry and a known one is overwritten, so the same call adds an icon
  // and updates it.
  TrayIcon& shown = trayIcons_[id];
  shown.width = icon.width;
  shown.height = icon.height;
  shown.pixels.clear();
  // The stride counts pixels and may exceed the width, so rows are copied one by one and end up
  // packed. With width 16 and stride 20, row 2 starts at 40 in the source and at 32 in the copy.
  for (int y = 0; y < icon.height; ++y)
    shown.pixels.insert(shown.pixels.end(), icon.pixels + static_cast<ptrdiff_t>(y) * icon.stride,
                        icon.pixels + static_cast<ptrdiff_t>(y) * icon.stride + icon.width);
  shown.tip = tip;
  return true;
}

bool HeadlessDisplay::RemoveTrayIcon(uint32_t id) { return trayIcons_.erase(id) > 0; }

bool HeadlessDisplay::TrayMouse(uint32_t id, DisplayEvent::Kind kind, int button, bool doubleClick) {
  if (!trayIcons_.count(id)) return false;
  static constexpr win::UINT kDown[] = {win::WM_LBUTTONDOWN, win::WM_RBUTTONDOWN, win::WM_MBUTTONDOWN};
  static constexpr win::UINT kUp[] = {win::WM_LBUTTONUP, win::WM_RBUTTONUP, win::WM_MBUTTONUP};
  static constexpr win::UINT kDouble[] = {win::WM_LBUTTONDBLCLK, win::WM_RBUTTONDBLCLK, win::WM_MBUTTONDBLCLK};
  DisplayEvent e;
  e.kind = DisplayEvent::TrayMouse;
  e.trayIcon = id;
  e.point = cursorPos_;
  // Button 3 gives index 2, the middle button; a number outside 1 to 3 counts as the left.
  const int index = button >= 1 && button <= 3 ? button - 1 : 0;
  if (kind == DisplayEvent::ButtonDown)
    e.trayMessage = doubleClick ? kDouble[index] : kDown[index];
  else if (kind == DisplayEvent::ButtonUp)
    e.trayMessage = kUp[index];
  else
    e.trayMessage = win::WM_MOUSEMOVE;
  Inject(e);
  return true;
}

}  // namespace zyk::display
