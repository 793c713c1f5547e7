// The desktop's tray icon and global hot key.
#pragma once

#include <zyk/forms/hotkeys/global_hot_key.h>
#include <zyk/forms/tray/tray_icon.h>
