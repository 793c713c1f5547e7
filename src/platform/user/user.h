// The window layer: windows, messages, painting, input, the non-client area,
// menus, the clipboard, the common controls' window classes, and the Display interface underneath.
#pragma once

#include <zyk/platform/user/clipboard.h>
#include <zyk/platform/user/common_controls.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/dialog_items.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/user/input.h>
#include <zyk/platform/user/menus.h>
#include <zyk/platform/user/messages.h>
#include <zyk/platform/user/nonclient.h>
#include <zyk/platform/user/painting.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/user/windows.h>
