// The stock cursors as text pictures: '#' black, '.' white, ' ' transparent, 'x' inverts the screen.
#pragma once

#include <cstdint>

namespace zyk::gdi::detail {

// The windows layer's cursor numbers.
constexpr uintptr_t kCursorArrow = 32512, kCursorIBeam = 32513, kCursorWait = 32514, kCursorCross = 32515,
                    kCursorUpArrow = 32516, kCursorSize = 32640, kCursorIcon = 32641, kCursorSizeNWSE = 32642,
                    kCursorSizeNESW = 32643, kCursorSizeWE = 32644, kCursorSizeNS = 32645, kCursorSizeAll = 32646,
                    kCursorNo = 32648, kCursorHand = 32649, kCursorAppStarting = 32650, kCursorHelp = 32651;

struct CursorPicture {
  uintptr_t id;
  int hotX, hotY;
  const char* const* rows;
  int height;
};

/// Null for an id without a picture of its own.
const CursorPicture* StockCursor(uintptr_t id);

}  // namespace zyk::gdi::detail
