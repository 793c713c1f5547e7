// Choosing the display: X11 when a server is reachable, headless on request.
#pragma once

#include <memory>

#include <zyk/platform/user/display.h>

namespace zyk::desktop {

/// ZYK_DISPLAY=headless gives the headless display; otherwise X11 through
/// DISPLAY. Without any, prints one line saying so and ends the program with
/// exit status 1, unless `headlessFallback` lets it run headless.
std::unique_ptr<user::Display> Open(bool headlessFallback = false);

/// Makes the window layer open its display this way on first need.
void UseDefaultDisplay(bool headlessFallback = false);

}  // namespace zyk::desktop
