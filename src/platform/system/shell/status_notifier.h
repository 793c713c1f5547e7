// The desktop's status notifier items on the session bus: a tray icon that the desktop's own panel draws. An item
// is registered with the bus's watcher only while the watcher says that a host (a panel) shows items; otherwise
// the caller shows the icon in the system tray. GIO is loaded on first use.
#pragma once

#include <cstdint>
#include <string>

namespace zyk::sni {

/// Where the mouse messages of an item go: the window, the icon's id and the message that the window is told with.
struct Target {
  uintptr_t window = 0;
  uint32_t id = 0;
  uint32_t message = 0;
};

/// Called on the bus's own thread: the host activated the item; `mouse` is WM_LBUTTONDOWN, WM_RBUTTONUP...
using PostMouse = void (*)(const Target& target, uint32_t mouse);
/// Called on the bus's own thread when a host or the watcher came or went.
using HostChanged = void (*)();
void SetHandlers(PostMouse post, HostChanged changed);

/// Whether a watcher with a registered host is on the session bus; connects on the first call, and again when the
/// bus named by the environment is another. False without a session bus: the bus is never started for this.
bool HostPresent();

/// Shows the item with that id (0xAARRGGBB premultiplied pixels, rows of `width`) or changes the one shown; false
/// when no host takes it.
bool Show(uint32_t item, const Target& target, const uint32_t* argb, int width, int height, const std::string& tip);
/// Takes the item off the bus; false for one not shown.
bool Remove(uint32_t item);

}  // namespace zyk::sni
