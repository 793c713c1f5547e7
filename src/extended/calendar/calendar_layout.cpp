#include <zyk/extended/calendar/calendar_layout.h>

#include <algorithm>
#include <vector>

namespace zyk {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kFixedWeeks = 6;

int DayNameLines(TZYKDayCaptions captions) {
  switch (captions) {
    case dpFirst:
    case dpSecond:
      return 1;
    case dpBoth:
      return 2;
    default:
      return 0;
  }
}

/// The characters of a text, each a view of its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t at = 0; at < text.size();) {
    size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    out.push_back(text.substr(at, next - at));
    at = next;
  }
  return out;
}

}  // namespace

TZYKCalendarLayout ZYKCalendarGrid(int lead, int daysInMonth, bool fixedDimens, TZYKDayDirections direction,
                                   TZYKDayCaptions captions, const TRect& area, int penWidth) {
  TZYKCalendarLayout layout;
  layout.penWidth = penWidth;
  layout.direction = direction;
  layout.daysInMonth = daysInMonth;
  layout.firstDay = 1 - lead;
  layout.captionsBefore = captions == dpFirst || captions == dpBoth ? 1 : 0;
  const int weeks = fixedDimens ? kFixedWeeks : (daysInMonth + lead - 1) / kDaysPerWeek + 1;
  const int lines = weeks + DayNameLines(captions);
  layout.colCount = direction == ddLeftRight ? kDaysPerWeek : lines;
  layout.rowCount = direction == ddLeftRight ? lines : kDaysPerWeek;
  // A calendar too small for its grid gets cells of no size.
  const int width = std::max(0, area.Right - area.Left), height = std::max(0, area.Bottom - area.Top);
  layout.cellWidth = width / layout.colCount;
  layout.cellHeight = height / layout.rowCount;
  layout.gridLeft = (width - layout.cellWidth * layout.colCount) / 2 + area.Left;
  layout.gridTop = (height - layout.cellHeight * layout.rowCount) / 2 + area.Top;
  return layout;
}

TRect ZYKCalendarCellRect(const TZYKCalendarLayout& layout, int col, int row) {
  const int half = layout.penWidth / 2, odd = layout.penWidth % 2;
  return {layout.gridLeft + col * layout.cellWidth + half + odd, layout.gridTop + row * layout.cellHeight + half + odd,
          layout.gridLeft + (col + 1) * layout.cellWidth - half, layout.gridTop + (row + 1) * layout.cellHeight - half};
}

TPoint ZYKCalendarDayCell(const TZYKCalendarLayout& layout, int day) {
  const int position = day - layout.firstDay;
  const int inWeek = position % kDaysPerWeek, week = layout.captionsBefore + position / kDaysPerWeek;
  return layout.direction == ddLeftRight ? TPoint{inWeek, week} : TPoint{week, inWeek};
}

int ZYKCalendarDayAt(const TZYKCalendarLayout& layout, int x, int y, int& col, int& row) {
  if (layout.cellWidth == 0 || layout.cellHeight == 0 || x <= 0 || y <= 0) return 0;
  // A point above the grid is in the header, however close to the grid; left of it the first column reaches a
  // little further (the division truncates toward zero).
  if (y < layout.gridTop) return 0;
  const int c = (x - layout.gridLeft) / layout.cellWidth, r = (y - layout.gridTop) / layout.cellHeight;
  col = c + 1;
  row = r;
  int day = 0;
  if (layout.direction == ddLeftRight) {
    if (c >= 0 && c < kDaysPerWeek) day = layout.firstDay + (r - layout.captionsBefore) * kDaysPerWeek + c;
  } else if (r >= 0 && r < kDaysPerWeek) {
    day = layout.firstDay + (c - layout.captionsBefore) * kDaysPerWeek + r;
  }
  return day >= 1 && day <= layout.daysInMonth ? day : 0;
}

std::string ZYKApplyCellMask(std::string_view text, std::string_view mask) {
  const std::vector<std::string_view> chars = Characters(mask.empty() ? std::string_view("d") : mask);
  const auto at = [&chars](size_t i) { return i < chars.size() ? chars[i] : std::string_view(); };
  // The first "d" not directly after a "/"; the last character when there is none, or one past the end when the
  // mask ends in "/d".
  size_t p = 0;
  while (at(p) != "d" && p + 1 < chars.size()) {
    ++p;
    if (at(p - 1) == "/" && at(p) == "d") ++p;
  }
  std::string out;
  for (size_t i = 0; i < p && i < chars.size(); ++i) out += chars[i];
  out += text;
  for (size_t i = p + 1; i < chars.size(); ++i) out += chars[i];
  return out;
}

}  // namespace zyk
