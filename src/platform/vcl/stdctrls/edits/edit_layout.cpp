/*
 * Works out where an edit's rows break, which character lies at a position, and how far to align
 * or scroll, from measurements the caller passes in. The functions keep no state, so the caller
 * stores what they return. In `advances` each entry is the running right edge of a character, not
 * its own width.
 */
#include <zyk/platform/vcl/stdctrls/edits/detail/edit_layout.h>

#include <algorithm>

namespace zyk::edit_layout {

// Returns the first character of each row after the first. With 10-pixel characters, "ab cd ef" at
// width 40 breaks at 3 and 6.
std::vector<size_t> WrapPoints(std::span<const int> advances, int width, const std::function<bool(size_t)>& blank) {
  std::vector<size_t> points;
  const size_t chars = advances.size();
  size_t rowStart = 0;
  int base = 0;
  while (rowStart < chars) {
    size_t fit = rowStart;
    while (fit < chars && advances[fit] - base <= width) ++fit;
    if (fit >= chars) break;
    size_t cut = fit;
    if (blank(fit)) {
      while (cut < chars && blank(cut)) ++cut;  // blanks hang past the edge
    } else {
      while (cut > rowStart && !blank(cut - 1)) --cut;
      // A word wider than the row is split where it stops fitting; taking at least one character
      // keeps the loop moving at any width.
      if (cut == rowStart) cut = std::max(fit, rowStart + 1);
    }
    if (cut >= chars) break;
    points.push_back(cut);
    base = advances[cut - 1];
    rowStart = cut;
  }
  return points;
}

size_t CharAt(std::span<const int> advances, int x, bool lastRow) {
  const size_t chars = advances.size();
  if (x <= 0 || chars == 0) return 0;
  size_t hit = 0;
  while (hit < chars) {
    const int left = hit ? advances[hit - 1] : 0;
    if (x < (left + advances[hit] + 1) / 2) break;
    ++hit;
  }
  // The position after a wrapped row's last character belongs to the next row, so a hit there
  // stays before that character.
  if (!lastRow && hit == chars) hit = chars - 1;
  return hit;
}

int NextTabStop(int x, int stop) { return (x / stop + 1) * stop; }

int AlignedOffset(int formatWidth, int rowWidth, int caretWidth, bool center, bool right) {
  if (!center && !right) return 0;
  const int room = std::max(0, formatWidth - rowWidth - caretWidth);
  return right ? room : room / 2;
}

int TopRowShowing(int top, int caretRow, int visible) {
  if (caretRow < top) top = caretRow;
  if (caretRow >= top + visible) top = caretRow - visible + 1;
  return top;
}

// Jumps a quarter view further than needed: view 100, caret width 1 and caretX 130 give a scroll
// of 56.
int ScrollXShowing(int scrollX, int caretX, int viewWidth, int caretWidth) {
  const int width = std::max(1, viewWidth - caretWidth);
  const int jump = std::max(1, viewWidth / 4);
  if (caretX < scrollX) scrollX = std::max(0, caretX - jump);
  if (caretX > scrollX + width) scrollX = caretX - width + jump;
  return scrollX;
}

}  // namespace zyk::edit_layout
