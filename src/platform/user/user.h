// The window layer: windows, messages, painting, input, the non-client area,
// menus, the clipboard, the common controls' window classes, and the Display interface underneath.
#pragma once

#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/common_controls.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/dropped_files.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/user/windows/windows.h>
