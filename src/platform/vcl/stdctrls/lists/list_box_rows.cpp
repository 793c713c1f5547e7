// The rows of a list box as it keeps them: inserted, deleted and sorted, selected, and where they stand.
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

#include <algorithm>
#include <numeric>

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/vcl/stdctrls/lists/detail/list_rows.h>

namespace zyk {

void TCustomListBox::CheckIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(rows_.size())) throw EListError(Format(SListIndexError, {index}));
}

// A binary search, so the rows must already be in AnsiCompareText order. With a, b, B, c in the
// list, another b gets index 3, after both equal lines.
int TCustomListBox::SortedPlace(std::string_view text) const {
  // After the lines that sort equal, so that equal lines keep the order they came in.
  auto it = std::upper_bound(rows_.begin(), rows_.end(), text,
                             [](std::string_view t, const Row& r) { return AnsiCompareText(t, r.text) < 0; });
  return static_cast<int>(it - rows_.begin());
}

// A negative index asks for the sorted place, or the end of an unsorted list. Any other index is
// used as it stands, unsorted or not, and must not exceed the number of rows.
int TCustomListBox::InsertRow(int index, std::string text, TObject* object) {
  if (index < 0) index = sorted_ ? SortedPlace(text) : static_cast<int>(rows_.size());
  // The text is moved away here, so the sorted place has to be found before. A variable row starts
  // at itemHeight_ until it is measured.
  rows_.insert(rows_.begin() + index, Row{std::move(text), object, itemHeight_, false});
  cursel_ = list_rows::AfterInsert(cursel_, index);
  // Into an empty list the first line comes where the focus stands already, at 0.
  if (rows_.size() > 1) {
    caret_ = list_rows::AfterInsert(caret_, index);
    anchor_ = list_rows::AfterInsert(anchor_, index);
  }
  // The line is readable before it is measured.
  MeasureRow(index);
  RowsChanged(index);
  return index;
}

// Adds the whole batch and sorts once, instead of searching a place for each line.
void TCustomListBox::AppendRows(const TStrings& strings) {
  const int count = strings.Count();
  if (count == 0) return;
  const size_t first = rows_.size();
  for (int i = 0; i < count; ++i) rows_.push_back(Row{strings[i], strings.Objects(i), itemHeight_, false});
  if (sorted_) SortRows();
  // Without a window the new rows stay at itemHeight_. After a sort they may stand anywhere, so
  // all rows are measured; otherwise those from first on are enough.
  if (Variable() && HandleAllocated())
    for (size_t i = 0; i < rows_.size(); ++i)
      if (i >= first || sorted_) MeasureRow(static_cast<int>(i));
  RowsChanged(sorted_ ? 0 : static_cast<int>(first));
}

void TCustomListBox::SortRows() {
  // A stable sort, the selection and focus following their lines.
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return AnsiCompareText(rows_[static_cast<size_t>(a)].text, rows_[static_cast<size_t>(b)].text) < 0;
  });
  std::deque<Row> sorted;
  // order gives the old index for each new place, and place is its inverse. For the texts c, a, b,
  // order is 1, 2, 0 and place is 2, 0, 1, so a selection on c moves from 0 to 2.
  std::vector<int> place(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) {
    place[static_cast<size_t>(order[i])] = static_cast<int>(i);
    // Rows may be moved out now because the sort, which compares their texts, has finished.
    sorted.push_back(std::move(rows_[static_cast<size_t>(order[i])]));
  }
  rows_ = std::move(sorted);
  auto follow = [&](int& index) {
    // The range check leaves a cursel_ of -1 as it is, and the focus at 0 when there are no rows.
    if (index >= 0 && index < static_cast<int>(place.size())) index = place[static_cast<size_t>(index)];
  };
  follow(cursel_);
  follow(caret_);
  follow(anchor_);
  Invalidate();
}

void TCustomListBox::DeleteRow(int index) {
  rows_.erase(rows_.begin() + index);
  const int count = static_cast<int>(rows_.size());
  if (cursel_ == index) {
    cursel_ = -1;
  } else if (cursel_ > index) {
    --cursel_;
  }
  caret_ = list_rows::AfterDelete(caret_, index, count);
  anchor_ = list_rows::AfterDelete(anchor_, index, count);
  // Keeps the same line at the top when one above it goes: top_ 10 becomes 9. If the top line
  // itself is removed, the next one takes its place.
  if (top_ > index) --top_;
  RowsChanged(index);
}

void TCustomListBox::ResetRows() {
  rows_.clear();
  cursel_ = -1;
  // Focus and anchor rest at 0 although there is no row, which is where InsertRow expects them for
  // the first line.
  caret_ = anchor_ = top_ = 0;
  RowsChanged();
}

// Selection.

bool TCustomListBox::IsSelected(int index) const {
  // With MultiSelect the index must be valid, as it is not checked; otherwise it is merely
  // compared.
  return multiSelect_ ? rows_[static_cast<size_t>(index)].selected : index == cursel_;
}

// Notifies nobody, so it serves both code and user input; MoveCaretByUser and ButtonUp tell the
// parent themselves. An index outside the list means no selection.
void TCustomListBox::SetCurSel(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) index = -1;
  if (index == cursel_) {
    if (index >= 0) EnsureVisible(index);
    return;
  }
  InvalidateRow(cursel_);
  // The focus can stand on another row than the selection, after LB_SETCARETINDEX for one, so both
  // old rows are repainted.
  InvalidateRow(caret_);
  cursel_ = index;
  if (index >= 0) {
    // Clearing the selection skips this, so the keyboard carries on from the old focus.
    caret_ = anchor_ = index;
    InvalidateRow(index);
    EnsureVisible(index);
  }
}

// Both ends are included, may come in either order and are clamped: -2 to 50 in a list of 10
// covers 0 to 9. Rows already in the wanted state are not repainted.
void TCustomListBox::SelectRange(int from, int to, bool value) {
  if (rows_.empty()) return;
  const int count = static_cast<int>(rows_.size());
  from = std::clamp(from, 0, count - 1);
  to = std::clamp(to, 0, count - 1);
  if (from > to) std::swap(from, to);
  for (int i = from; i <= to; ++i)
    if (rows_[static_cast<size_t>(i)].selected != value) {
      rows_[static_cast<size_t>(i)].selected = value;
      InvalidateRow(i);
    }
}

void TCustomListBox::SetCaret(int index) {
  if (rows_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
  if (index != caret_) {
    InvalidateRow(caret_);
    caret_ = index;
    InvalidateRow(caret_);
  }
  // Runs even when the focus did not move, so a focused row scrolled out of view comes back.
  EnsureVisible(index);
}

void TCustomListBox::MoveCaretByUser(int index, TShiftState shift) {
  if (rows_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
  if (!multiSelect_) {
    SetCurSel(index);
  } else if (!extendedSelect_ || shift.Contains(ssCtrl)) {
    // Just the focus moves here; SpaceOnCaret then toggles the row. Ctrl is tested before Shift,
    // so Ctrl+Shift with a key does not extend the range, unlike in ButtonDown.
    SetCaret(index);
  } else if (shift.Contains(ssShift)) {
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(anchor_, index, true);
    SetCaret(index);
  } else {
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(index, index, true);
    anchor_ = index;
    SetCaret(index);
  }
  // Sent even when the line was current already; an empty list has returned above without it.
  Notify(win::LBN_SELCHANGE);
}

// Geometry.

int TCustomListBox::FontHeight() const {
  // 0 stands for not yet measured, so fontHeight_ has to go back to 0 when the font changes.
  if (fontHeight_ > 0) return fontHeight_;
  // Asks for no window of the control, so the height can be had before one exists. Declared before
  // the font guard, it outlives that guard.
  const user::TakenDC dc(0);
  const gdi::SelectedObject font(dc, Font().Handle());
  win::TEXTMETRIC tm;
  win::GetTextMetrics(dc, &tm);
  fontHeight_ = tm.tmHeight;
  return fontHeight_;
}

int TCustomListBox::FixedHeight() const { return style_ == lbStandard ? FontHeight() : itemHeight_; }

int TCustomListBox::ColumnWidth() const { return list_rows::ColumnWidth(Width(), columns_); }

list_rows::Layout TCustomListBox::Geometry() const {
  const TRect client = ClientRect();
  list_rows::Layout layout;
  layout.count = static_cast<int>(rows_.size());
  layout.top = top_;
  layout.clientWidth = client.Width();
  layout.clientHeight = client.Height();
  layout.fixedHeight = FixedHeight();
  layout.columns = columns_;
  layout.columnWidth = ColumnWidth();
  // Reads the rows through this rather than copying heights, so a layout is good just while the
  // rows stay unchanged. Each caller here builds a fresh one.
  if (Variable()) layout.heightOf = [this](int index) { return rows_[static_cast<size_t>(index)].height; };
  return layout;
}

int TCustomListBox::RowsPerColumn() const { return list_rows::RowsPerColumn(Geometry()); }

int TCustomListBox::PageRows(int top) const { return list_rows::PageRows(Geometry(), top); }

int TCustomListBox::LastTop() const { return list_rows::LastTop(Geometry()); }

void TCustomListBox::EnsureVisible(int index) {
  if (const std::optional<int> top = list_rows::TopToShow(Geometry(), index)) SetTopIndex(*top);
}

TRect TCustomListBox::ItemRect(int index) const { return list_rows::ItemRect(Geometry(), index); }

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
  return list_rows::ItemAtPos(Geometry(), pos, existing);
}

// Differs from ItemAtPos in clamping to a row instead of reporting a miss, which lets a drag
// outside the rows go on selecting.
int TCustomListBox::RowAtPoint(TPoint pos) const { return list_rows::RowAtPoint(Geometry(), pos); }

}  // namespace zyk
