/*
 * Works out where the rows of a list lie, which row to scroll to and which row a point or key
 * means. Everything comes from the Layout and numbers passed in, and nothing is kept between
 * calls. Three arrangements are told apart throughout: several columns, one column of equal rows,
 * and one column of rows with their own heights. RowsPerColumn and PageRows supply the page sizes
 * that the scrolling functions build on, while ItemRect and ItemAtPos translate between index and
 * position in opposite directions.
 */
#include <zyk/platform/vcl/stdctrls/lists/detail/list_rows.h>

#include <algorithm>

#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>

namespace zyk::list_rows {

namespace {

/// A row's height; a row outside the list has the fixed one.
int HeightOf(const Layout& layout, int index) {
  // ItemRect can arrive here with -1, for index 0 of an empty list, so heightOf is asked only
  // about rows that exist.
  return index >= 0 && index < layout.count ? layout.heightOf(index) : layout.fixedHeight;
}

// Only whole columns count, but never fewer than one: 200 pixels with columns of 60 show 3. The
// column width is a divisor and must not be zero.
int ShownColumns(const Layout& layout) { return std::max(1, layout.clientWidth / layout.columnWidth); }

/// The first row from which the rows down to `index` fill the window, looking no higher than `floor`.
int TopFillingDownTo(const Layout& layout, int index, int floor, int height) {
  // The row at index counts even if it is higher than the window. With rows of 20, a height of 50
  // and index 4, the sum goes 20, 40, and 60 would be too much, so the result is 3.
  int top = index, y = index < layout.count ? layout.heightOf(index) : 0;
  while (top > floor && y + layout.heightOf(top - 1) <= height) y += layout.heightOf(--top);
  return top;
}

}  // namespace

int ColumnWidth(int width, int columns) {
  if (columns <= 0) return 0;
  // This is the width less 2, divided by the columns and rounded up: 100 over 3 columns gives 33,
  // 102 gives 34.
  return std::max(1, static_cast<int>((int64_t{width} + columns - 3) / columns));  // no wrap for many columns
}

int IntegralHeight(int height, int frame, int rowHeight) {
  const int row = std::max(1, rowHeight);
  const int rows = std::max(1, (height - frame) / row);
  // Cuts the height to whole rows plus the frame: 105 with a frame of 4 and rows of 16 holds 6
  // rows and becomes 100. A height too small for one row stays as it is, through the min.
  return std::min(height, frame + rows * row);
}

int RowsPerColumn(const Layout& layout) { return std::max(1, layout.clientHeight / std::max(1, layout.fixedHeight)); }

int PageRows(const Layout& layout, int top) {
  if (layout.columns > 0) return RowsPerColumn(layout) * ShownColumns(layout);
  if (!layout.Variable()) return std::max(1, layout.clientHeight / std::max(1, layout.fixedHeight));
  // Counts the rows that fit completely from top downwards, so the page size depends on top. A
  // first row higher than the window still makes a page of 1.
  int rows = 0, y = 0;
  for (int i = top; i < layout.count; ++i) {
    y += layout.heightOf(i);
    if (y > layout.clientHeight) break;
    ++rows;
  }
  return std::max(1, rows);
}

int LastTop(const Layout& layout) {
  const int count = layout.count;
  if (count == 0) return 0;
  if (layout.columns > 0) {
    const int perColumn = RowsPerColumn(layout);
    const int columns = (count + perColumn - 1) / perColumn;
    // The result is a multiple of perColumn, so a column starts at the left edge. For 23 rows, 5
    // to a column and 3 columns shown, there are 5 columns and the last top is 10.
    return std::max(0, columns - ShownColumns(layout)) * perColumn;
  }
  if (!layout.Variable()) return std::max(0, count - PageRows(layout, 0));
  // The search starts at count, one past the end, with no height used yet. If the last row alone
  // is higher than the window it returns count, which the min turns into the last row.
  return std::min(TopFillingDownTo(layout, count, 0, layout.clientHeight), count - 1);
}

std::optional<int> TopToShow(const Layout& layout, int index) {
  // No value means that the top can stay, or that there is no such row.
  if (index < 0 || index >= layout.count) return std::nullopt;
  const int top = layout.top;
  if (index < top) return index;
  if (layout.columns > 0) {
    const int page = PageRows(layout, top), perColumn = RowsPerColumn(layout);
    // Goes to the start of the index's column, then back so that this column is the last one
    // shown. With 5 rows to a column, a page of 15 and top 0, index 17 gives 17 - 2 - 10 = 5.
    if (index >= top + page) return index - index % perColumn - (page - perColumn);
    return std::nullopt;
  }
  if (!layout.Variable()) {
    const int page = PageRows(layout, top);
    if (index >= top + page) return index - page + 1;
    return std::nullopt;
  }
  // With the present top as floor the answer equals top when the row already fits, and then
  // nothing scrolls.
  const int fill = TopFillingDownTo(layout, index, top, layout.clientHeight);
  if (fill > top) return fill;
  return std::nullopt;
}

TRect ItemRect(const Layout& layout, int index) {
  const int count = layout.count, top = layout.top;
  // An index equal to count is allowed and gives the place just after the last row.
  if (index < 0 || index > count) return {};
  if (layout.columns > 0) {
    const int perColumn = RowsPerColumn(layout), height = layout.fixedHeight, width = layout.columnWidth;
    const int offset = index - top;
    // Rounds down for rows before top too, where plain division would round towards zero. With 5
    // rows to a column, offset -1 gives column -1 and row 4, the bottom of the column to the left.
    const int column = offset >= 0 ? offset / perColumn : -((-offset + perColumn - 1) / perColumn);
    const int row = offset - column * perColumn;
    return Rect(column * width, row * height, column * width + width, row * height + height);
  }
  const int width = layout.clientWidth;
  if (!layout.Variable()) {
    const int height = layout.fixedHeight;
    return Rect(0, (index - top) * height, width, (index - top + 1) * height);
  }
  int y = 0;
  // At most one of these loops runs; rows above top end up with a negative y.
  for (int i = top; i < index; ++i) y += HeightOf(layout, i);
  for (int i = index; i < top; ++i) y -= HeightOf(layout, i);
  // Below the last line a row of the last line's height.
  return Rect(0, y, width, y + HeightOf(layout, index < count ? index : index - 1));
}

int ItemAtPos(const Layout& layout, TPoint pos, bool existing) {
  if (pos.X < 0 || pos.Y < 0 || pos.X >= layout.clientWidth || pos.Y >= layout.clientHeight) return -1;
  const int count = layout.count;
  const int rowHeight = std::max(1, layout.fixedHeight);
  int index;
  if (layout.columns > 0) {
    index = layout.top + pos.X / layout.columnWidth * RowsPerColumn(layout) + pos.Y / rowHeight;
    // The strip below the last whole row of a column belongs to no row. Without this line a point
    // there would be taken for the top of the next column.
    if (pos.Y / rowHeight >= RowsPerColumn(layout)) index = count;
  } else if (!layout.Variable()) {
    index = layout.top + pos.Y / rowHeight;
  } else {
    index = layout.top;
    for (int y = 0; index < count; ++index) {
      y += layout.heightOf(index);
      if (pos.Y < y) break;
    }
  }
  if (index < count) return index;
  return existing ? -1 : count;
}

int RowAtPoint(const Layout& layout, TPoint pos) {
  if (layout.count == 0) return -1;
  // A point outside the window is drawn to its nearest edge, and one below the last row gives the
  // last row.
  pos.X = std::clamp(pos.X, 0, layout.clientWidth - 1);
  pos.Y = std::clamp(pos.Y, 0, layout.clientHeight - 1);
  return std::clamp(ItemAtPos(layout, pos, false), 0, layout.count - 1);
}

std::optional<int> KeyTarget(uint16_t key, int from, int count, int page, int across) {
  switch (key) {
    case win::VK_UP:
      // Targets are not limited to the list: up from row 0 gives -1, so the caller must bound
      // them. No value means that the key does not move.
      return from - 1;
    case win::VK_DOWN:
      return from + 1;
    case win::VK_LEFT:
      if (across == 0) return std::nullopt;
      return from - across;
    case win::VK_RIGHT:
      if (across == 0) return std::nullopt;
      return from + across;
    case win::VK_PRIOR:
      return from - page;
    case win::VK_NEXT:
      return from + page;
    case win::VK_HOME:
      return 0;
    case win::VK_END:
      return count - 1;
    default:
      return std::nullopt;
  }
}

int FindFrom(int count, int start, const std::function<bool(int index)>& matches) {
  for (int k = 0; k < count; ++k) {
    // The search begins with start itself and wraps round once: 5 rows from 3 are tried as 3, 4,
    // 0, 1, 2.
    const int i = (start + k) % count;
    if (matches(i)) return i;
  }
  return -1;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && AnsiCompareText(text.substr(0, prefix.size()), prefix) == 0;
}

// A row inserted at the index itself pushes it down: index 2 becomes 3 for at 2, and stays 2 for
// at 3.
int AfterInsert(int index, int at) { return index >= at ? index + 1 : index; }

int AfterDelete(int index, int at, int count) {
  // When the row at the index itself goes, the index stays and names the row that followed. The
  // clamp brings it back to the last row, or to 0 in an empty list.
  if (index > at) --index;
  return std::clamp(index, 0, std::max(0, count - 1));
}

}  // namespace zyk::list_rows
