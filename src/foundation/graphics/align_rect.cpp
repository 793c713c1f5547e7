/*
 * Computes the aligned position in 64-bit arithmetic, so extreme coordinates do not overflow in
 * the differences.
 */
#include <zyk/foundation/graphics/align_rect.h>

namespace zyk {

void ZYKAlignRect(TZYKAlignment alignment, const TRect& inner, const TRect& outer, TRect& result) {
  const int64_t wi = int64_t{inner.Right} - inner.Left, hi = int64_t{inner.Bottom} - inner.Top;
  const int64_t wo = int64_t{outer.Right} - outer.Left, ho = int64_t{outer.Bottom} - outer.Top;
  // Alignment 5 gives row 1 and column 2: centred vertically, flush right.
  const int row = alignment / 3, column = alignment % 3;
  const int64_t dy = row == 0 ? 0 : row == 1 ? (ho - hi) / 2 : ho - hi;
  const int64_t dx = column == 0 ? 0 : column == 1 ? (wo - wi) / 2 : wo - wi;
  const int64_t left = outer.Left + dx, top = outer.Top + dy;
  result = Rect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + wi), static_cast<int>(top + hi));
}

}  // namespace zyk
