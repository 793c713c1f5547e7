// Inside the window layer: which messages are the pointer's and which the keyboard's, for the nested loops that
// keep them from the windows below.
#pragma once

#include <zyk/platform/user/constants.h>

namespace zyk::user {

/// A mouse message of the client area or of the frame.
inline bool IsMouse(win::UINT msg) {
  return (msg >= win::WM_MOUSEMOVE && msg <= win::WM_MOUSELAST) ||
         (msg >= win::WM_NCMOUSEMOVE && msg <= win::WM_NCMBUTTONDBLCLK);
}
inline bool IsKey(win::UINT msg) { return msg >= win::WM_KEYDOWN && msg <= win::WM_SYSDEADCHAR; }

}  // namespace zyk::user
