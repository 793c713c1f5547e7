/*
 * Picks a display from the environment, either at once through Open or later through the factory
 * that UseDefaultDisplay registers with the window layer.
 */
#include <zyk/platform/desktop/open.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zyk/platform/display/headless/headless_display.h>
#include <zyk/platform/display/x11/x11_display.h>

namespace zyk::desktop {

namespace {
// Carries the fallback choice to OpenForLayer, which takes no arguments; the last
// UseDefaultDisplay before the opening decides.
bool g_fallback = false;
std::unique_ptr<user::Display> OpenForLayer() { return Open(g_fallback); }
}  // namespace

std::unique_ptr<user::Display> Open(bool headlessFallback) {
  const char* choice = std::getenv("ZYK_DISPLAY");
  if (choice && std::strcmp(choice, "headless") == 0) return std::make_unique<display::HeadlessDisplay>();
  std::string why;
  if (auto x11 = display::X11Display::Connect(why)) return x11;
  if (headlessFallback) return std::make_unique<display::HeadlessDisplay>();
  std::fprintf(stderr, "zyk: no display: %s (set DISPLAY, or ZYK_DISPLAY=headless to run without one)\n", why.c_str());
  std::exit(1);
}

void UseDefaultDisplay(bool headlessFallback) {
  g_fallback = headlessFallback;
  user::SetDisplayFactory(&OpenForLayer);
}

}  // namespace zyk::desktop
