// The lines of a list box as a string list: each change goes straight to the box.
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

#include <algorithm>

#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TListBoxStrings)
void TListBoxStrings::Describe(ClassBuilder<TListBoxStrings>&) {}

void TListBoxStrings::Create(TCustomListBox* listBox) {
  Inherited::Create();
  listBox_ = listBox;
}

int TListBoxStrings::Count() const { return static_cast<int>(listBox_->rows_.size()); }

int TListBoxStrings::Add(const std::string& text) { return AddObject(text, nullptr); }

int TListBoxStrings::AddObject(const std::string& text, TObject* object) {
  // The -1 asks for no particular place. InsertRow returns the index the row got, and that number
  // is passed on to the caller.
  return listBox_->InsertRow(-1, text, object);
}

void TListBoxStrings::AddStrings(const TStrings& strings) { listBox_->AppendRows(strings); }

void TListBoxStrings::Insert(int index, const std::string& text) {
  // An index equal to Count() passes and puts the text after the last line: with 3 lines, 0 to 3
  // are accepted, while -1 and 4 go to Error.
  if (index < 0 || index > Count()) Error(SListIndexError, index);
  listBox_->InsertRow(index, text, nullptr);
}

void TListBoxStrings::Delete(int index) {
  // An index outside the list is ignored here, where Insert, Get and Put report it.
  if (index >= 0 && index < Count()) listBox_->DeleteRow(index);
}

void TListBoxStrings::Clear() { listBox_->ResetRows(); }

void TListBoxStrings::Exchange(int a, int b) {
  listBox_->CheckIndex(a);
  listBox_->CheckIndex(b);
  if (a == b) return;
  auto& rows = listBox_->rows_;
  // Whole rows trade places, objects and selected flags included; the second swap hands the flags
  // back. If only row a was selected, only row a is selected afterwards.
  std::swap(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
  // The selection stays with the places, as the lines trade them.
  std::swap(rows[static_cast<size_t>(a)].selected, rows[static_cast<size_t>(b)].selected);
  listBox_->InvalidateRow(a);
  listBox_->InvalidateRow(b);
}

int TListBoxStrings::IndexOf(std::string_view text) const {
  const auto& rows = listBox_->rows_;
  // The lowest matching index wins when several lines are equal, and case makes no difference.
  for (size_t i = 0; i < rows.size(); ++i)
    if (AnsiCompareText(rows[i].text, text) == 0) return static_cast<int>(i);
  return -1;
}

std::string TListBoxStrings::Get(int index) const {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  return listBox_->rows_[static_cast<size_t>(index)].text;
}

TObject* TListBoxStrings::GetObject(int index) const {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  return listBox_->rows_[static_cast<size_t>(index)].object;
}

void TListBoxStrings::Put(int index, const std::string& text) {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  TCustomListBox& box = *listBox_;
  if (!box.sorted_) {
    box.rows_[static_cast<size_t>(index)].text = text;
    // The new text may need another height, so the row is measured before RowsChanged is told of
    // it.
    box.MeasureRow(index);
    box.RowsChanged(index);
    return;
  }
  // The line leaves its place and sorts in again, taking its object, selection and focus along.
  const TCustomListBox::Row row = box.rows_[static_cast<size_t>(index)];
  // Both flags and the row's copy are taken before DeleteRow, because afterwards index names
  // another row or none.
  const bool wasCurrent = box.cursel_ == index, wasCaret = box.caret_ == index;
  box.DeleteRow(index);
  const int now = box.InsertRow(-1, text, row.object);
  // From here on only now is valid for this line, since its new text can sort to another index.
  box.rows_[static_cast<size_t>(now)].selected = row.selected;
  if (wasCurrent) box.cursel_ = now;
  if (wasCaret) box.caret_ = now;
  box.RowsChanged();
}

void TListBoxStrings::PutObject(int index, TObject* object) {
  if (index < 0 || index >= Count()) Error(SListIndexError, index);
  listBox_->rows_[static_cast<size_t>(index)].object = object;
}

void TListBoxStrings::SetUpdateState(bool updating) {
  // The flag changes first, so RowsChanged already finds the update ended.
  listBox_->updating_ = updating;
  if (!updating) listBox_->RowsChanged();
}

}  // namespace zyk
