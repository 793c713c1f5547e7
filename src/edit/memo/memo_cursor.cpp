// The memo's cursor among its rows: the row and column that hold it, the view following it, the caret's place,
// the position under a mouse point, and the keys that move by rows.
#include <zyk/edit/memo/custom_memo.h>

#include <algorithm>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/edit/engine/detail/edit_modes.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>

namespace zyk {

namespace {

constexpr uint16_t kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23,
                   kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;

}  // namespace

// Maps a text position to a 0-based index into the table of drawn rows. The result is at most
// kMaxRowStarts - 2, so callers may also read entry r + 1, which marks the end of the row.
int32_t TZYKCustomMemo::getRow(int32_t pos) const {
  const int32_t last = std::min(rowStartCount_ + 1, kMaxRowStarts - 2);
  int32_t i = 0;
  for (; i < last; ++i)
    if (rowStarts_[i] <= pos && pos < rowStarts_[i + 1]) break;
  i = std::max(0, std::min(i, last));
  const int32_t len = GetLength();
  // After a closing line break the cursor stands on an empty row that holds no character, so the
  // search cannot tell it from the row before; the index is moved on by one.
  if (CursorPos() == len + 1 && len > 0 && Chars().back() == edit::kLF) ++i;
  return std::min(i, kMaxRowStarts - 2);
}

// Columns are 1-based: with the cursor at 12 in a row that starts at 10, the column is 3.
int32_t TZYKCustomMemo::GetColumn() const { return CursorPos() - rowStarts_[getRow(CursorPos())] + 1; }

int32_t TZYKCustomMemo::GetColumns() const {
  const int32_t r = getRow(CursorPos());
  return rowStarts_[r + 1] - rowStarts_[r];
}

int32_t TZYKCustomMemo::RowLengthAt(int32_t r) const { return RowStart(r + 1) - RowStart(r); }

void TZYKCustomMemo::EnsureCursorVisible() {
  if (!margin_) return;
  int32_t row = 0;
  const int32_t pos = std::max(1, CursorPos());
  // The cursor lies above the drawn rows: the row holding it becomes the top row. topChar_ and the
  // top row number are set together before drawing, because the row table is filled from topChar_.
  if (pos < rowStarts_[0]) {
    topChar_ = RowOfPosition(pos, row);
    SetRows(kTopRow, row);
    DrawText(-1);
    if (topChar_ > pos) ScrollRowsUp(1);
  } else if (rowStartCount_ > 0 && RowStart(rowStartCount_ - 1) <= pos &&
             !(RowStart(rowStartCount_ - 1) > GetLength() + 1)) {
    // Also the first position of the row below the drawn ones is out of sight: typing at the end of the last
    // shown row brings its new row into view.
    topChar_ = RowOfPosition(pos, row);
    SetRows(kTopRow, row);
    DrawText(-1);
    SetCaret();
  }
}

// Following the cursor scrolls and draws, so the memo is tested for being alive before the
// inherited handler runs on it.
void TZYKCustomMemo::CursorPosChanged() {
  Weak<TZYKCustomMemo> self(this);
  EnsureCursorVisible();
  if (self) Inherited::CursorPosChanged();
}

void TZYKCustomMemo::SetCaret() {
  if (!margin_ || !Alive() || textRect_.Right == 0 || !Focused()) return;
  Caret().Enable();
  const int32_t pos = CursorPos();
  const int32_t r = getRow(pos);
  const int32_t start = RowStart(r);
  const int32_t end = std::max(start, RowStart(r + 1));
  // The current row is updated only while the cursor is among the drawn rows; outside them r is no
  // true row index. Adding the 1-based topRow_ to the 0-based r gives the number within the whole
  // text.
  if (rowStarts_[0] <= pos && pos < RowStart(rowStartCount_ - 1)) SetRows(kCurrentRow, r + topRow_);
  const int32_t x0 = RowLeft(WidthsOf(start, end));
  auto caretX = [&] { return x0 + WidthsOf(start, std::max(start, pos)) - horzOffset_; };
  int32_t x = caretX();
  // Only unwrapped, left-justified text scrolls sideways. With a text rectangle from 4 to 104 and
  // the offset at 50, a caret at 110 raises the offset by 110 - 104 + 4 = 10 and lands at 100; a
  // caret at -6 lowers it by 6 + 4 = 10 and lands at 4.
  if (alignment_ == taLeftJustify && !wordWrap_) {
    int32_t offset = horzOffset_;
    if (x > textRect_.Right - 2)
      offset += x - textRect_.Right + textRect_.Left;
    else if (x < textRect_.Left && offset != 0)
      offset = std::max(0, offset - (std::abs(x) + textRect_.Left));
    if (offset != horzOffset_) {
      // While scrollTracking_ is set the offset is left alone and the caret is hidden, so the view
      // does not jump back to the cursor.
      if (scrollTracking_) {
        Caret().Disable();
        return;
      }
      SetRows(kHorzOffset, offset);
      DrawText(-1);
    }
  }
  if (scrollTracking_) Caret().Enable();
  // Measured again, since horzOffset_ may have changed above.
  x = caretX();
  const int32_t y = textRect_.Top + Inherited::RowHeight("Q") * r;
  win::SetCaretPos(x, y);
}

// Gives a 1-based row, clamped so that both row - 1 and row are valid table indexes. With the top
// at 2 and rows 16 high, y = 40 gives 38 / 16 + 1 = 3.
int32_t TZYKCustomMemo::RowAt(int32_t y) {
  const int32_t q = std::max(1, Inherited::RowHeight("Q"));
  return std::clamp((y - textRect_.Top) / q + 1, 1, kMaxRowStarts - 1);
}

int32_t TZYKCustomMemo::CalcMousePos(uint32_t p) {
  // Both halves are read as signed 16-bit values, because a mouse dragged out of the window
  // reports negative coordinates.
  const int32_t x = static_cast<int16_t>(p & 0xFFFF);
  const int32_t y = static_cast<int16_t>(p >> 16);
  const int32_t len = GetLength();
  Weak<TZYKCustomMemo> self(this);
  if (textRect_.Top < y && y < textRect_.Bottom - 3) {
    const int32_t row = RowAt(y);
    const int32_t start = rowStarts_[row - 1];
    // Positions are 1-based, so a start of 0 marks a table entry without a row; a click there goes
    // to the end of the text.
    if (start == 0) return len + 1;
    const int32_t end = std::max(start, rowStarts_[row] - 1);  // the row without its last character
    const int32_t x0 = RowLeft(WidthsOf(start, end));
    // Passes each character whose right edge lies left of the point. With x0 at 4, characters 8
    // wide and x at 22, the edges 12 and 20 are passed and 28 is not, so the result is start + 2.
    // Stopping at end keeps a click far to the right on this row.
    int32_t i = 0;
    const int32_t count = end - start;
    while (i < count && x0 + WidthsOf(start, start + i + 1) < x + horzOffset_) ++i;
    const int32_t result = std::min(start + i, len + 1);
    if (result == RowStart(rowStartCount_ - 1) && result < len) ScrollRowsDown(1);
    return result;
  }
  if (y >= textRect_.Bottom - 3) {
    // Taken before scrolling, which changes the row table.
    const int32_t result = std::min(RowStart(rowStartCount_ - 1) + 1, len + 1);
    ScrollRowsDown(1);
    if (self) SetCaret();
    return result;
  }
  ScrollRowsUp(1);
  if (self) SetCaret();
  return rowStarts_[0];
}

// The keys.

win::LRESULT TZYKCustomMemo::GetDialogCode() {
  // With DLGC_WANTTAB a dialog sends Tab to the memo; without it Tab moves the focus.
  const win::LRESULT code = Inherited::GetDialogCode();
  return wantTabs_ ? code | win::DLGC_WANTTAB : code & ~static_cast<win::LRESULT>(win::DLGC_WANTTAB);
}

void TZYKCustomMemo::KeyUpDown(bool up) {
  int32_t r = getRow(CursorPos());
  int32_t col = CursorPos() - RowStart(r);
  if (up) {
    if (r == 0) {
      ScrollRowsUp(1);
      SetCaret();
      // Scrolling shifted the table, so the cursor's row is looked up again; still 0 means there
      // is no row above.
      r = getRow(CursorPos());
    }
    if (r == 0) return;
    const int32_t length = RowLengthAt(r - 1);
    // The last two positions of a row are taken to be its CR LF: a row of length 7 has 5
    // characters, so column 6 becomes 5, just before the break.
    if (col != 0 && col > length - 2) col = length - 2;
    SetCursorPos(RowStart(r - 1) + std::max(0, col));
    return;
  }
  if (CursorPos() >= GetLength()) return;
  // The row below must be in the table before its start and length are read, so the view scrolls
  // first when the cursor is near the last entry.
  if (r + 1 >= rowStartCount_ - 1) {
    ScrollRowsDown(1);
    SetCaret();
    r = getRow(CursorPos());
  }
  const int32_t target = RowStart(r + 1);
  const int32_t length = RowLengthAt(r + 1);
  if (length - 2 < col) col = RowStart(r + 2) == 0 ? 0 : length - 2;
  if (col >= 0) SetCursorPos(target + col);
  if (CursorPos() > GetLength()) SetCursorPos(GetLength());
}

void TZYKCustomMemo::KeyPage(bool up) {
  // The row index is noted before scrolling and used on the new table, so the cursor keeps its
  // height on the screen while the text moves under it.
  const int32_t r = getRow(CursorPos());
  int32_t col = CursorPos() - RowStart(r);
  if (up) {
    ScrollRowsUp(rowStartCount_ - 2);
    const int32_t length = RowLengthAt(r);
    if (length < col) col = length - 1;
    SetCursorPos(RowStart(r) + std::max(0, col));
    return;
  }
  ScrollRowsDown(rowStartCount_ - 2);
  const int32_t k = std::max(1, std::min(r + 1, rowStartCount_));
  const int32_t start = RowStart(k - 1);
  const int32_t length = RowStart(k) - start;
  if (length < col) col = length - 1;
  SetCursorPos(GetLength() > start ? start + std::max(0, col) : GetLength());
}

void TZYKCustomMemo::KeyEnter() {
  // The break goes in at the cursor, or over the selection.
  const int32_t fit = std::clamp(RowsThatFit(), 0, kMaxRowStarts - 1);
  // The cursor is two positions before the first row that no longer fits, so the view starts one
  // row later to make room for the new one.
  if (rowStarts_[fit] == CursorPos() + 2) topChar_ = std::max(1, rowStarts_[1]);
  SetSelText("\r\n");
  SetCaret();
}

void TZYKCustomMemo::GetCommandKey(uint16_t& key, TShiftState shift) {
  if (!margin_ || !Enabled()) {
    Inherited::GetCommandKey(key, shift);
    return;
  }
  Weak<TZYKCustomMemo> self(this);
  EnsureCursorVisible();
  if (!self) return;
  SetCaret();
  // Up, Down and the page keys draw again only when the selection length differs from this one.
  const int32_t noted = SelLength();
  auto redraw = [&] {
    if (self && SelLength() != noted) DrawText(CursorPos());
  };
  switch (key) {
    case kVkUp:
      if (getRow(CursorPos()) == 0 && topChar_ == 1) return;
      KeyUpDown(true);
      redraw();
      break;
    case kVkDown:
      KeyUpDown(false);
      redraw();
      break;
    case kVkPrior:
      KeyPage(true);
      redraw();
      break;
    case kVkNext:
      KeyPage(false);
      redraw();
      break;
    case kVkLeft:
      // Left at the first shown position brings in the row above; the cursor itself is not moved
      // here. Right and Back likewise prepare the view before the inherited handler.
      if (CursorPos() == rowStarts_[0] && CursorPos() > 1) ScrollRowsUp(1);
      break;
    case kVkRight:
      if (CursorPos() + 2 >= RowStart(rowStartCount_ - 1) && CursorPos() < GetLength()) {
        ScrollRowsDown(1);
        if (self) SetCaret();
      }
      break;
    case kVkBack:
      if (SelLength() > 0) {
        // A selection that begins above the view is scrolled to by moving the cursor to its start;
        // the noted length is then set again.
        if (SelStart() < rowStarts_[0]) SetCursorPos(SelStart());
        if (self) SetSelLength(noted);
      } else {
        if (CursorPos() == rowStarts_[0] && CursorPos() > 1) ScrollRowsUp(1);
      }
      break;
    case kVkEnd:
      if (edit::CtrlHeld()) {
        SetCursorPos(GetLength());
        if (self) ScrollRowsUp(RowsThatFit());
        if (self) SetCursorPos(CursorPos() + 1);
      }
      break;
    case kVkReturn:
      KeyEnter();
      break;
    case kVkTab:
      if (wantTabs_) SetSelText("\t");
      break;
    default:
      break;
  }
  if (self) Inherited::GetCommandKey(key, shift);
}

}  // namespace zyk
