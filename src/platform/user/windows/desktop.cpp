// The desktop's shared state and the display in use: installed, or opened on first need by the program's factory.
#include <memory>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/shell/detail/tray_events.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

namespace {
std::unique_ptr<Display> g_display;
std::unique_ptr<Display> (*g_factory)() = nullptr;
}  // namespace

Desktop& TheDesktop() {
  // Lives until exit: queues of other threads may still reach it.
  static Desktop* desktop = [] {
    InstallScreenDCs();
    return new Desktop;
  }();
  return *desktop;
}

// MessageBeep (the system layer's) rings the display in use.
void RingDisplay(unsigned) {
  TheDesktop().beeps++;
  if (HasDisplay()) TheDisplay().Beep();
}

Display* CurrentDisplay() { return g_display.get(); }
bool HasDisplay() { return g_display != nullptr; }

Display& TheDisplay() {
  if (!g_display) {
    if (!g_factory) throw EInvalidOperation("no display: the program was started without a window server");
    g_display = g_factory();
    TheDesktop().displayLost = false;
    SetBeepListener(&RingDisplay);
  }
  return *g_display;
}

Display* AvailableDisplay() {
  if (!g_display && !g_factory) return nullptr;
  return &TheDisplay();
}

void InstallDisplay(std::unique_ptr<Display> display) {
  g_display = std::move(display);
  TheDesktop().displayLost = false;
  ResetPresentThrottle();
  SetBeepListener(&RingDisplay);
}
std::unique_ptr<Display> UninstallDisplay() {
  // What the display held for the program goes with it.
  ForgetTrayIcons();
  TheDesktop().hotKeys.clear();
  return std::move(g_display);
}
void SetDisplayFactory(std::unique_ptr<Display> (*factory)()) { g_factory = factory; }

}  // namespace zyk::user
