// A hidden window whose messages go to a method of an object: for components that hear the window system without
// being controls (a hot key, a tray icon). The method answers every message, calling DefWindowProc for those it
// leaves alone.
#pragma once

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

/// 0 when no window can be made (no display).
win::HWND AllocateHWnd(TWndMethod method);
/// Destroys the window; the method is not called again, also when this is called from inside it.
void DeallocateHWnd(win::HWND window);

}  // namespace zyk
