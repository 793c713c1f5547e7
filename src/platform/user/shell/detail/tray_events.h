// Inside the window layer: the mouse on a tray icon, handed to the window that owns the icon.
#pragma once

#include <zyk/platform/user/display.h>

namespace zyk::user {

/// Posts the icon's callback message to its window.
void TrayMouseArrived(const DisplayEvent& e);
/// Moves the icons between the desktop's status notifier host and the system tray when a host came or went.
void PlaceTrayIcons();
/// The display went away with every icon it showed.
void ForgetTrayIcons();

}  // namespace zyk::user
