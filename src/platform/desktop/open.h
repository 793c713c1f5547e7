// Opening a display directly, for programs and tests that hold it themselves rather than leave it to the layer.
#pragma once

#include <memory>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/display.h>

namespace zyk::desktop {

/// ZYK_DISPLAY=headless gives the headless display; otherwise X11 through
/// DISPLAY. Without any, prints one line saying so and ends the program with
/// exit status 1, unless `headlessFallback` lets it run headless.
std::unique_ptr<user::Display> Open(bool headlessFallback = false);

}  // namespace zyk::desktop
