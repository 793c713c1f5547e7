// How an edit lays out its lines: where a long line breaks into rows, which character a point falls on, where a
// row starts under its alignment, and how far the view scrolls to keep the caret in sight. Plain functions of
// the measured advances, so that the edit keeps only its messages and painting.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace zyk::edit_layout {

/// The caret is one pixel wide; a row keeps room for it after its last character.
constexpr int kCaretWidth = 1;

/// The characters at which a line of `advances` (the advance after each character, from the line's start)
/// breaks into rows `width` wide: after the last blank that fits, blanks hanging past the edge; a word longer
/// than a row breaks where it must, one character a row at least.
std::vector<size_t> WrapPoints(std::span<const int> advances, int width, const std::function<bool(size_t)>& blank);

/// The character a point `x` pixels into a row falls before: the nearer edge of the character under it. A row
/// that wraps on ends before its last character, the blank that carries on to the next row.
size_t CharAt(std::span<const int> advances, int x, bool lastRow);

/// The next tab stop after `x`, stops standing every `stop` pixels from 0.
int NextTabStop(int x, int stop);

/// How far right of the format rectangle's left edge a row `rowWidth` wide starts in it: centred or
/// right-aligned rows keep room for the caret after them.
int AlignedOffset(int formatWidth, int rowWidth, int caretWidth, bool center, bool right);

/// The first row shown once the caret's row shows among `visible` rows.
int TopRowShowing(int top, int caretRow, int visible);
/// The sideways scroll once the caret (at `caretX` in the text) shows in a view `viewWidth` wide: it jumps a
/// quarter of the view at a time, so that typing on does not scroll at every character.
int ScrollXShowing(int scrollX, int caretX, int viewWidth, int caretWidth);

}  // namespace zyk::edit_layout
