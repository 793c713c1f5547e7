// Where a month calendar puts its cells: the grid of day-name lines and week lines for a month, the rectangle
// inside the grid lines of each cell, the day under a point, and the cell text mask. Plain functions of values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

/// Where the line of day names stands: before the days (above or left), after them, nowhere, on both sides.
ZYK_ENUM(TZYKDayCaptions, dpFirst, dpSecond, dpNone, dpBoth)
/// ddLeftRight: each week is a row; ddTopBottom: each week is a column.
ZYK_ENUM(TZYKDayDirections, ddLeftRight, ddTopBottom)

/// The grid of one month as the last paint laid it out; all 0 before the first paint.
struct TZYKCalendarLayout {
  int penWidth = 0;  ///< the grid lines' width; 0 without grid
  int cellWidth = 0, cellHeight = 0;
  int colCount = 0, rowCount = 0;  ///< day-name lines included
  int gridLeft = 0, gridTop = 0;   ///< client coordinates of the grid's corner
  int firstDay = 0;                ///< the day number of the first day cell: 1 or less
  int captionsBefore = 0;          ///< 1 when a line of day names stands before the days
  int daysInMonth = 0;
  TZYKDayDirections direction = ddLeftRight;
};

/// The month's grid in `area`: `lead` empty cells before day 1 (0 to 6).
TZYKCalendarLayout ZYKCalendarGrid(int lead, int daysInMonth, bool fixedDimens, TZYKDayDirections direction,
                                   TZYKDayCaptions captions, const TRect& area, int penWidth);
/// The cell's rectangle, inside the grid lines.
TRect ZYKCalendarCellRect(const TZYKCalendarLayout& layout, int col, int row);
/// The cell where day `day` stands.
TPoint ZYKCalendarDayCell(const TZYKCalendarLayout& layout, int day);
/// The day under the client point, 0 for none (a day-name cell, an empty cell, outside the grid, or above it).
/// `col` takes the cell's column plus 1 and `row` its row, also when no day is there; unchanged when the grid has
/// no cells or the point lies at or left of, or at or above, the client origin.
int ZYKCalendarDayAt(const TZYKCalendarLayout& layout, int x, int y, int& col, int& row);
/// The text of a cell: the first "d" of the mask that does not directly follow a "/" becomes `text`; an empty
/// mask is "d". The "/" stays; a mask without such a "d" has its last character replaced (or, ending in "/d",
/// gets the text appended).
std::string ZYKApplyCellMask(std::string_view text, std::string_view mask);

}  // namespace zyk
