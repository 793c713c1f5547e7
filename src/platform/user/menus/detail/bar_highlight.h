// Inside the window layer: how the loop that tracks menus shows on a window's menu bar, for the bar's drawing.
#pragma once

#include <zyk/platform/user/types.h>

namespace zyk::user {

struct BarHighlight {
  int selected = -1;       ///< the item that shows selected or hot; -1 for none
  bool open = false;       ///< its menu is open: the item shows sunken
  bool keyboard = false;   ///< the loop was entered by key: the prefixes show
  bool hot = false;        ///< no loop runs: the item under the pointer shows raised
  int pressedButton = -1;  ///< a maximised MDI child's button held down: 0 Minimize, 1 Restore, 2 Close
};

BarHighlight BarHighlightOf(win::HWND hwnd);

}  // namespace zyk::user
