/*
 * Maps a window system scroll code to the position it asks for, or to nothing for other codes.
 */
#include <zyk/platform/vcl/stdctrls/detail/scroll_codes.h>

#include <zyk/platform/user/constants.h>

namespace zyk::scrolling {

// The result is not held to a range: a line up of 5 from 3 gives -2.
std::optional<int> ScrolledPosition(int pos, int code, int line, int page, int thumb, int end) {
  switch (code) {
    case win::SB_LINEUP:
      return pos - line;
    case win::SB_LINEDOWN:
      return pos + line;
    case win::SB_PAGEUP:
      return pos - page;
    case win::SB_PAGEDOWN:
      return pos + page;
    case win::SB_THUMBTRACK:
    case win::SB_THUMBPOSITION:
      return thumb;
    case win::SB_TOP:
      return 0;
    case win::SB_BOTTOM:
      return end;
    default:
      return std::nullopt;
  }
}

}  // namespace zyk::scrolling
