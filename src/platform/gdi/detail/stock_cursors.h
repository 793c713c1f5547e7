// The stock cursors as text pictures: '#' black, '.' white, ' ' transparent, 'x' inverts the screen.
#pragma once

#include <cstdint>

namespace zyk::gdi::detail {

struct CursorPicture {
  uintptr_t id;
  int hotX, hotY;
  const char* const* rows;
  int height;
};

/// Null for an id without a picture of its own.
const CursorPicture* StockCursor(uintptr_t id);

}  // namespace zyk::gdi::detail
