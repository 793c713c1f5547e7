// Where the rows of a list box stand, and where the keys and the scroll bar move it: plain functions of the sizes
// a list is laid out by, so that the box itself keeps only its messages and painting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <zyk/platform/rtl/geometry.h>

namespace zyk::list_rows {

/// The tallest row the window system's list box takes; it refuses a taller one, and holds a measured one to it.
constexpr int kMaxItemHeight = 255;

/// The sizes a list's rows are laid out by. The client area starts at 0, 0.
struct Layout {
  int count = 0;  ///< lines in the list
  int top = 0;    ///< the first line shown
  int clientWidth = 0;
  int clientHeight = 0;
  int fixedHeight = 1;  ///< every row's height, unless `heightOf` gives them one by one
  int columns = 0;      ///< 0 for one column of rows that scrolls up and down
  int columnWidth = 0;  ///< with columns
  /// The heights of variable owner-drawn rows; empty for rows of one height.
  std::function<int(int index)> heightOf;

  bool Variable() const { return static_cast<bool>(heightOf); }
};

/// The width of each of `columns` columns across a control `width` wide; 0 without columns.
int ColumnWidth(int width, int columns);
/// The height a list with whole rows only takes of `height`: at least one row, never taller than asked.
int IntegralHeight(int height, int frame, int rowHeight);

int RowsPerColumn(const Layout& layout);
/// How many whole rows fit from `top` on (at least one); with columns, the rows of all columns that show.
int PageRows(const Layout& layout, int top);
/// The highest top from which the last rows still fill the window.
int LastTop(const Layout& layout);
/// The top that brings `index` into view, or nothing when it shows already.
std::optional<int> TopToShow(const Layout& layout, int index);

/// The line's rectangle in client coordinates; for `count`, the one below the last line.
TRect ItemRect(const Layout& layout, int index);
/// The line at a client point; -1 outside. Below the last line: -1 when `existing`, else `count`.
int ItemAtPos(const Layout& layout, TPoint pos, bool existing);
/// The line under a point during a press: the point held to the client area, the line to the list; -1 when empty.
int RowAtPoint(const Layout& layout, TPoint pos);

/// What a navigation key does to the focused line `from`: the line it goes to, or nothing for a key that does
/// not move it. `page` is the step of Page Up and Page Down, `across` that of Left and Right (0: they do nothing).
std::optional<int> KeyTarget(uint16_t key, int from, int count, int page, int across);

/// The first of `count` lines, from `start` on and round again, that `matches`; -1 for none.
int FindFrom(int count, int start, const std::function<bool(int index)>& matches);

/// Whether a line starts with what was typed or asked for, ignoring case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

/// Where a line index stands after a line is inserted at `at` (indices at or after it move down).
int AfterInsert(int index, int at);
/// Where a focus or anchor index stands after the line `at` is deleted: it follows its line and stays in the list.
int AfterDelete(int index, int at, int count);

}  // namespace zyk::list_rows
