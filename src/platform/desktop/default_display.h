// The display a program runs on: X11 when a server is reachable, headless on request.
#pragma once

namespace zyk::desktop {

/// Makes the window layer open its display on first need: the headless one with ZYK_DISPLAY=headless, else X11
/// through DISPLAY. Without any, the program prints one line saying so and ends with exit status 1, unless
/// `headlessFallback` lets it run headless.
void UseDefaultDisplay(bool headlessFallback = false);

}  // namespace zyk::desktop
