/*
 * Paints the property rows in two columns and lays one set of controls, an edit, a combo box and
 * an ellipsis button, over the value of the current row. PlaceEditor decides which of them show
 * and must run again whenever the current row, the scroll position, the splitter or the rows
 * change. New values go through Commit and SetRowValue to the row's property editor. Calls that
 * may raise, rebuild the rows or free the grid run inside Guarded, which reports refusals and
 * holds a requested refill back until the outermost call has ended.
 */
#include "inspector_grid.h"

#include <algorithm>
#include <vector>

#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/menus/menu_item.h>
#include <zyk/platform/vcl/menus/menus.h>

#include "inherited_values.h"

namespace zyk {

namespace {

constexpr int kIndent = 12;       // per level of sub-properties
constexpr int kExpanderSize = 9;  // the "+" and "-" box
constexpr int kMinColumn = 24;    // neither column gets narrower by the splitter
constexpr int kSplitterGrip = 3;  // pixels either side of the line that take the splitter
constexpr int kWheelRows = 3;

// Right and bottom edges are outside, so a point on the border of two adjoining rectangles belongs
// to one of them only.
bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

TColor ValueColor(const InspectorRow& row) { return row.ReadOnly() ? clGrayText : clNavy; }

}  // namespace

ZYK_CLASS_DEFINITION(TInspectorGrid)
void TInspectorGrid::Describe(ClassBuilder<TInspectorGrid>& c) {}

void TInspectorGrid::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetTabStop(true);
  SetColor(clBtnFace);
  edit_ = New<TInspectorEdit>(this);
  edit_->SetHost(this);
  edit_->SetBorderStyle(bsNone);
  edit_->SetVisible(false);
  edit_->SetParent(this);
  edit_->OnChange = [this](TObject*) { AutoUpdate(); };
  list_ = New<TInspectorList>(this);
  list_->SetHost(this);
  list_->SetVisible(false);
  list_->SetParent(this);
  // Closing the list sets the value at once, but only when the text differs from the row's, so
  // looking through the list changes nothing.
  list_->OnCloseUp = [this](TObject*) {
    if (EditorChanged()) Commit();
  };
  ellipsis_ = New<TButton>(this);
  ellipsis_->SetCaption("...");
  ellipsis_->SetTabStop(false);
  ellipsis_->SetVisible(false);
  ellipsis_->SetParent(this);
  ellipsis_->OnClick = [this](TObject*) { EditCurrent(); };
  rowMenu_ = New<TPopupMenu>(this);
  revertItem_ = New<TMenuItem>(rowMenu_);
  revertItem_->SetCaption("Revert to inherited");
  revertItem_->OnClick = [this](TObject*) { RevertToInherited(); };
  rowMenu_->Items()->Add(revertItem_);
  // Whether there is anything to revert is worked out as the menu opens, as it depends on the
  // current row and its value at that moment.
  rowMenu_->OnPopup = [this](TObject*) { revertItem_->SetEnabled(CanRevertToInherited()); };
  SetPopupMenu(rowMenu_);
  // A text height of 13 gives rows of 18 pixels, one of 10 the minimum of 16. It is set before the
  // bounds because a resize counts visible rows by dividing by it.
  rowHeight_ = std::max(Canvas().TextHeight("Ag") + 5, 16);
  SetBounds(0, 0, 200, 300);
}

void TInspectorGrid::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= win::WS_VSCROLL;
}

// Rebuilds the rows for a selection while keeping the user's place. The current row is remembered
// by its path, since its index may mean another property afterwards; when the path is gone the
// first row becomes current, and with no rows the index is -1.
void TInspectorGrid::Fill(const TComponentList& selection, TFormDesigner* designer, InspectorPage page) {
  const std::string currentPath = current_ >= 0 && current_ < RowCount() ? rows_[current_].path : std::string();
  const int oldTop = top_;
  designer_ = designer;
  // Keeps focus and text changes in the controls from setting old text on rows that are being
  // replaced.
  placing_ = true;
  ScopeExit done([this] { placing_ = false; });
  std::string failure;
  try {
    rows_.Fill(selection, designer, page);
  } catch (const std::exception& error) {
    // An editor that cannot be made for this selection: no rows rather than half of them.
    rows_.Clear();
    failure = error.what();
  }
  current_ = RowCount() == 0 ? -1 : std::max(0, rows_.Find(currentPath));
  top_ = 0;
  SetTopRow(oldTop);
  // SetTopRow returns early when the position does not change, so the bar, the controls and the
  // painting are renewed here in any case.
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
  // Shown last, when rows, current row and controls agree again, because the handler or the dialog
  // may run other code of the grid.
  if (!failure.empty()) ShowRefusal(failure);
}

void TInspectorGrid::ShowRefusal(const std::string& message) {
  if (OnRefused)
    OnRefused(message);
  else
    MessageDlg(message, mtError, TMsgDlgButtons{mbOK});
}

void TInspectorGrid::Clear() {
  placing_ = true;
  ScopeExit done([this] { placing_ = false; });
  rows_.Clear();
  current_ = -1;
  top_ = 0;
  PlaceEditor();
  UpdateScrollBar();
  Invalidate();
}

void TInspectorGrid::RefreshValues() {
  rows_.RefreshValues();
  // While an in-place control has the focus it is left alone, or text being typed would be
  // overwritten.
  if (!edit_->Focused() && !list_->Focused()) PlaceEditor();
  Invalidate();
}

// Shows new values now but only marks the rebuild as due. The request may come from inside a
// property editor's own call, and replacing the rows there would take that editor away while it
// runs; Guarded does it afterwards.
void TInspectorGrid::RequestRefill() {
  refillDue_ = true;
  RefreshValues();
}

// Runs a call into a property editor and returns true only if it raised nothing and the grid still
// exists. EAbort counts as a refusal without a message; other exceptions have theirs shown. A
// caller that goes on using the grid afterwards needs its own weak reference, since false can mean
// either a refusal or a freed grid.
template <class F>
bool TInspectorGrid::Guarded(F&& call) {
  bool refused = false;
  std::string message;
  // The call may free the window, and this grid with it.
  Weak<TInspectorGrid> self(this);
  {
    ++busy_;
    // The counter is a member, so it may be touched only while the grid is alive.
    ScopeExit leave([this, &self] {
      if (self) --busy_;
    });
    try {
      call();
    } catch (const EAbort&) {
      refused = true;
    } catch (const std::exception& error) {
      refused = true;
      message = error.what();
    }
  }
  if (!self) return false;
  if (!message.empty()) ShowRefusal(message);
  // Checked again, since the refusal's handler or dialog can also end with the grid gone.
  if (!self) return false;
  // Nested calls leave the refill to the outermost one. The flag is cleared before OnRefill, so
  // guarded calls made during the refill do not start another, and refills_ lets callers see that
  // the rows were renewed.
  if (busy_ == 0 && refillDue_) {
    refillDue_ = false;
    ++refills_;
    if (OnRefill)
      OnRefill(this);
    else
      RefreshValues();
  }
  return !refused;
}

// Painting ------------------------------------------------------------------------------------------------------

TRect TInspectorGrid::RowRect(int index) const {
  // With top_ 3 and rows of 18 pixels, row 5 spans 36 to 54. Rows scrolled off the top get
  // negative positions.
  const int y = (index - top_) * rowHeight_;
  return TRect{0, y, ClientRect().Right, y + rowHeight_};
}

TRect TInspectorGrid::ExpanderRect(int index) const {
  const TRect row = RowRect(index);
  // At depth 2 the box starts at 2 + 2 * 12 = 26 and ends at 35.
  const int x = 2 + rows_[index].depth * kIndent;
  const int y = row.Top + (rowHeight_ - kExpanderSize) / 2;
  return TRect{x, y, x + kExpanderSize, y + kExpanderSize};
}

TRect TInspectorGrid::ValueRect(int index) const {
  const TRect row = RowRect(index);
  // Leaves out the splitter's line and the line under the row, so that a control placed here does
  // not cover them.
  return TRect{splitter_ + 2, row.Top, row.Right, row.Bottom - 1};
}

void TInspectorGrid::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  // One row more than fits whole, to cover the part of a row at the bottom: 100 pixels at 18 a row
  // hold five rows, and the sixth is painted from 90 on.
  const int last = std::min(RowCount(), top_ + VisibleRows() + 1);
  for (int i = top_; i < last; ++i) PaintRow(i, RowRect(i));
  const int below = (last - top_) * rowHeight_;
  if (below < client.Bottom) {
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(TRect{0, below, client.Right, client.Bottom});
  }
}

void TInspectorGrid::PaintExpander(const TRect& box, bool expanded) {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(clWindow);
  canvas.Pen().SetColor(clBtnShadow);
  canvas.Rectangle(box);
  canvas.Pen().SetColor(clWindowText);
  const int midY = (box.Top + box.Bottom) / 2;
  const int midX = (box.Left + box.Right) / 2;
  canvas.MoveTo(box.Left + 2, midY);
  canvas.LineTo(box.Right - 2, midY);
  // The horizontal stroke alone makes the minus; a collapsed row gets the vertical one too, which
  // makes the plus.
  if (!expanded) {
    canvas.MoveTo(midX, box.Top + 2);
    canvas.LineTo(midX, box.Bottom - 2);
  }
}

void TInspectorGrid::PaintRow(int index, const TRect& rect) {
  TCanvas& canvas = Canvas();
  const InspectorRow& row = rows_[index];
  const bool current = index == current_;
  const int textY = rect.Top + (rowHeight_ - canvas.TextHeight("Ag")) / 2;

  TRect name{rect.Left, rect.Top, splitter_, rect.Bottom - 1};
  canvas.Brush().SetColor(current ? clHighlight : clBtnFace);
  canvas.FillRect(name);
  canvas.Font().SetColor(current ? clHighlightText : clWindowText);
  // Room for the expander is kept on rows without one, so names of the same depth line up: at
  // depth 1 the name starts at 2 + 12 + 9 + 4 = 27.
  const int nameX = 2 + row.depth * kIndent + kExpanderSize + 4;
  canvas.TextRect(TRect{nameX, name.Top, name.Right - 1, name.Bottom}, nameX, textY, row.name);
  if (row.Expandable()) PaintExpander(ExpanderRect(index), row.expanded);

  TRect value{splitter_ + 1, rect.Top, rect.Right, rect.Bottom - 1};
  canvas.Brush().SetColor(clWindow);
  canvas.FillRect(value);
  canvas.Font().SetColor(ValueColor(row));
  canvas.TextRect(TRect{value.Left + 1, value.Top, value.Right, value.Bottom}, value.Left + 2, textY, row.value);

  // The grid: a line under the row and the splitter's line.
  canvas.Pen().SetColor(clBtnShadow);
  canvas.MoveTo(rect.Left, rect.Bottom - 1);
  canvas.LineTo(rect.Right, rect.Bottom - 1);
  canvas.MoveTo(splitter_, rect.Top);
  canvas.LineTo(splitter_, rect.Bottom);
}

void TInspectorGrid::InvalidateRow(int index) {
  // An index of -1 is accepted, so callers can pass current_ without checking that there is a
  // current row.
  if (!HandleAllocated() || index < 0 || index >= RowCount()) return;
  const TRect r = RowRect(index);
  win::RECT area{r.Left, r.Top, r.Right, r.Bottom};
  win::InvalidateRect(Handle(), &area, win::FALSE);
}

// Rows and scrolling --------------------------------------------------------------------------------------------

int TInspectorGrid::VisibleRows() const { return std::max(1, ClientRect().Height() / rowHeight_); }

int TInspectorGrid::RowAt(int y) const {
  // Needed before the division, which rounds toward zero: -5 / 18 is 0 and would name the top row.
  if (y < 0) return -1;
  const int index = top_ + y / rowHeight_;
  return index < RowCount() ? index : -1;
}

void TInspectorGrid::SetTopRow(int value) {
  // With 30 rows and 10 visible the top row is at most 20; when all rows fit it is 0. Callers may
  // therefore pass values out of range, as the scroll commands do.
  value = std::clamp(value, 0, std::max(0, RowCount() - VisibleRows()));
  if (value == top_) return;
  top_ = value;
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
}

void TInspectorGrid::SetCurrent(int index) {
  if (RowCount() == 0) return;
  index = std::clamp(index, 0, RowCount() - 1);
  if (index == current_) return;
  // Leaving a row sets what was typed into it; a refusal keeps the row.
  if (EditorChanged() && !Commit()) return;
  // Commit may have refilled the grid with fewer rows. With none left the index becomes -1, which
  // the steps below allow for.
  if (index >= RowCount()) index = RowCount() - 1;
  InvalidateRow(current_);
  current_ = index;
  InvalidateRow(current_);
  // Scrolls only as far as needed: with 10 rows visible from 0, going to row 14 makes 5 the top
  // row and puts 14 at the bottom.
  if (current_ < top_)
    SetTopRow(current_);
  else if (current_ >= top_ + VisibleRows())
    SetTopRow(current_ - VisibleRows() + 1);
  PlaceEditor();
  if (current_ >= 0) Guarded([this] { rows_[current_].editor->Activate(); });
}

// Returns true only if the row really became current; a refused value in the old row keeps that
// one and gives false.
bool TInspectorGrid::SelectPath(std::string_view path) {
  const int index = rows_.Find(path);
  if (index < 0) return false;
  SetCurrent(index);
  return current_ == index;
}

void TInspectorGrid::SetSplitter(int value) {
  // At a width of 200 the splitter stays within 24 to 176. The inner max keeps the upper limit
  // from falling below the lower one in a narrow grid, which std::clamp does not permit.
  value = std::clamp(value, kMinColumn, std::max(kMinColumn, ClientRect().Width() - kMinColumn));
  if (value == splitter_) return;
  splitter_ = value;
  PlaceEditor();
  Invalidate();
}

void TInspectorGrid::MoveBy(int rows) {
  // Without a current row the move counts from row 0; SetCurrent limits the result to the existing
  // rows.
  if (RowCount() > 0) SetCurrent(std::max(0, current_) + rows);
}

void TInspectorGrid::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  win::SCROLLINFO info;
  info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS;
  info.nMin = 0;
  // The range names the last row, not the count. Windows lets the thumb go to nMax - nPage + 1, so
  // 30 rows with 10 visible give 29 - 10 + 1 = 20, the same limit as in SetTopRow.
  info.nMax = std::max(0, RowCount() - 1);
  info.nPage = static_cast<win::UINT>(VisibleRows());
  info.nPos = top_;
  win::SetScrollInfo(Handle(), win::SB_VERT, &info, win::TRUE);
}

void TInspectorGrid::ScrollTo(int code) {
  switch (code) {
    case win::SB_LINEUP:
      SetTopRow(top_ - 1);
      break;
    case win::SB_LINEDOWN:
      SetTopRow(top_ + 1);
      break;
    case win::SB_PAGEUP:
      SetTopRow(top_ - VisibleRows());
      break;
    case win::SB_PAGEDOWN:
      SetTopRow(top_ + VisibleRows());
      break;
    case win::SB_TOP:
      SetTopRow(0);
      break;
    case win::SB_BOTTOM:
      SetTopRow(RowCount());
      break;
    case win::SB_THUMBTRACK:
    case win::SB_THUMBPOSITION: {
      win::SCROLLINFO info;
      info.fMask = win::SIF_TRACKPOS;
      // The position is asked for here because the scroll message itself carries only 16 bits of
      // it.
      win::GetScrollInfo(Handle(), win::SB_VERT, &info);
      SetTopRow(info.nTrackPos);
      break;
    }
    default:
      break;
  }
}

void TInspectorGrid::Resize() {
  Inherited::Resize();
  // A taller grid shows more rows, so the old top row may now lie past the limit and has to be
  // clamped again.
  SetTopRow(top_);
  UpdateScrollBar();
  PlaceEditor();
}

void TInspectorGrid::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_VSCROLL:
      ScrollTo(win::LOWORD(message.WParam));
      return;
    case win::WM_MOUSEWHEEL:
      // The cast keeps the sign of the wheel movement: 120 goes three rows up, -120 three rows
      // down.
      SetTopRow(top_ - static_cast<int16_t>(win::HIWORD(message.WParam)) / 120 * kWheelRows);
      message.Result = 0;
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

// Sub-properties ------------------------------------------------------------------------------------------------

void TInspectorGrid::Expand(int index) {
  if (index < 0 || index >= RowCount() || rows_[index].expanded) return;
  Guarded([&] { rows_.Expand(index); });
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
}

void TInspectorGrid::Collapse(int index) {
  if (index < 0 || index >= RowCount() || !rows_[index].expanded) return;
  // If the current row is below the one being closed, that row becomes current. The walk up stops
  // at the first row no deeper than `index`; when this is another row, the current one belongs to
  // a later branch and stays.
  if (current_ > index && rows_[current_].depth > rows_[index].depth) {
    int parent = current_;
    while (parent > index && rows_[parent].depth > rows_[index].depth) --parent;
    if (parent == index) current_ = index;
  }
  const int removedFrom = index + 1;
  const int before = RowCount();
  rows_.Collapse(index);
  // Rows behind the removed ones move up: with depths 0, 1, 1, 0, 1 and row 4 current, collapsing
  // row 0 removes two rows and makes the index 2.
  if (current_ >= removedFrom) current_ -= before - RowCount();
  SetTopRow(top_);
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
}

// The value in place --------------------------------------------------------------------------------------------

void TInspectorGrid::PlaceEditor() {
  if (!edit_ || !list_ || !ellipsis_) return;  // still being made
  // AutoUpdate and InplaceExit do nothing while this is set, so filling, moving or hiding a
  // control is not mistaken for input.
  placing_ = true;
  ScopeExit done([this] { placing_ = false; });
  const bool shown = current_ >= 0 && current_ < RowCount() && current_ >= top_ && current_ < top_ + VisibleRows();
  const InspectorRow* row = shown ? &rows_[current_] : nullptr;
  // The button can stand beside either control, while list and edit exclude each other. A
  // read-only row with a dialog gets the button alone.
  const bool dialog = row && row->attributes.Contains(paDialog);
  const bool listed = row && !row->ReadOnly() && row->attributes.Contains(paValueList);
  const bool typed = row && !row->ReadOnly() && !listed;
  TRect value = shown ? ValueRect(current_) : TRect{};
  const int button = dialog ? rowHeight_ : 0;

  ellipsis_->SetVisible(false);
  if (dialog) {
    ellipsis_->SetBounds(value.Right - button, value.Top, button, value.Height());
    ellipsis_->SetVisible(true);
  }
  if (listed) {
    list_->SetBounds(value.Left - 1, value.Top - 1, value.Width() - button + 1, value.Height() + 2);
    list_->Items().Clear();
    list_->SetSorted(row->attributes.Contains(paSortList));
    // Collected apart from the combo box, so an editor that raises halfway leaves no partial list
    // behind.
    std::vector<std::string> values;
    try {
      row->editor->GetValues([&](const std::string& v) { values.push_back(v); });
    } catch (const std::exception&) {
      values.clear();  // a list that cannot be read is a list with nothing in it
    }
    for (const std::string& v : values) list_->Items().Add(v);
    list_->SetMaxLength(row->editor->GetEditLimit());
    list_->SetTextProperty(row->value);
    list_->SetVisible(true);
  } else {
    // The focus goes to the grid before the control is hidden, so keys keep reaching the rows.
    if (list_->Focused()) SetFocus();
    list_->SetVisible(false);
  }
  if (typed) {
    edit_->SetBounds(value.Left, value.Top + 1, value.Width() - button, value.Height() - 1);
    edit_->SetMaxLength(row->editor->GetEditLimit());
    edit_->SetText(row->value);
    edit_->SetVisible(true);
  } else {
    if (edit_->Focused()) SetFocus();
    edit_->SetVisible(false);
  }
}

std::string TInspectorGrid::EditorText() const {
  if (list_->Visible()) return list_->Text();
  if (edit_->Visible()) return edit_->Text();
  return current_ >= 0 && current_ < RowCount() ? rows_[current_].value : std::string();
}

bool TInspectorGrid::EditorChanged() const {
  if (current_ < 0 || current_ >= RowCount()) return false;
  // The edit goes by its modified flag, so retyping the same text still counts as a change; the
  // list goes by comparing texts.
  if (edit_->Visible()) return edit_->Modified();
  if (list_->Visible()) return list_->Text() != rows_[current_].value;
  return false;
}

// True means that nothing keeps the user on this row, which includes having no row or a read-only
// one.
bool TInspectorGrid::Commit() {
  if (current_ < 0 || current_ >= RowCount() || rows_[current_].ReadOnly()) return true;
  const std::string text = EditorText();
  // Cleared before the value is set: a refusal's message can take the focus from the edit, and
  // InplaceExit would otherwise commit the same text again.
  edit_->SetModified(false);
  return SetRowValue(current_, text);
}

bool TInspectorGrid::SetRowValue(int row, const std::string& text) {
  // If the count differs afterwards, the rows were already rebuilt during the call and need no
  // refresh here.
  const int refills = refills_;
  Weak<TInspectorGrid> self(this);
  const bool taken = Guarded([&] { rows_[row].editor->SetValue(text); });
  if (!self) return taken;
  if (refills_ == refills) {
    // The designer did not tell of a change (a refusal, or a designer that did not hear of it): show what the
    // properties hold now.
    rows_.RefreshValues();
    Invalidate();
  }
  // Shows what the property now holds, whether the editor took the text, changed its form or
  // refused it.
  Revert();
  return taken;
}

bool TInspectorGrid::CanRevertToInherited() {
  if (current_ < 0 || current_ >= RowCount()) return false;
  std::string inherited;
  if (!InheritedValue(rows_, current_, designer_, inherited)) return false;
  // Only a row that holds something else has anything to go back to.
  TPropertyEditor& editor = *rows_[current_].editor;
  try {
    // With several objects selected, differing values also count as something to revert, even if
    // the value shown equals the inherited one.
    return editor.GetValue() != inherited || (editor.PropCount() > 1 && !editor.AllEqual());
  } catch (const std::exception&) {
    return true;
  }
}

void TInspectorGrid::RevertToInherited() {
  std::string inherited;
  if (current_ < 0 || current_ >= RowCount() || !InheritedValue(rows_, current_, designer_, inherited)) return;
  // Set as if typed: what was typed and not yet set goes.
  edit_->SetModified(false);
  SetRowValue(current_, inherited);
}

void TInspectorGrid::AutoUpdate() {
  // paAutoUpdate: each change of the text is set at once, the caret staying where it is.
  if (placing_ || current_ < 0 || current_ >= RowCount() || !edit_->Modified()) return;
  if (!rows_[current_].attributes.Contains(paAutoUpdate)) return;
  const std::string text = edit_->Text();
  const int row = current_;
  Weak<TInspectorGrid> self(this);
  // Only a refusal touches the edit. After a success its text is not written again, as that would
  // disturb the typing.
  if (!Guarded([&] { rows_[row].editor->SetValue(text); }) && self) {
    edit_->SetModified(false);
    Revert();
  }
}

void TInspectorGrid::Revert() {
  if (current_ < 0 || current_ >= RowCount()) return;
  rows_[current_].value = [&] {
    try {
      return rows_[current_].editor->GetValue();
    } catch (const std::exception&) {
      // A value that cannot be read leaves the row showing its last known text.
      return rows_[current_].value;
    }
  }();
  // Asked before PlaceEditor, which may hide the focused control and move the focus to the grid.
  const bool editing = edit_->Focused() || list_->Focused();
  PlaceEditor();
  InvalidateRow(current_);
  if (editing) FocusEditor(true);
}

void TInspectorGrid::EditCurrent() {
  if (current_ < 0 || current_ >= RowCount() || !rows_[current_].attributes.Contains(paDialog)) return;
  const int row = current_;
  const int refills = refills_;
  Weak<TInspectorGrid> self(this);
  Guarded([&] { rows_[row].editor->Edit(); });
  if (!self) return;
  // Without a refill the dialog's changes have not reached the rows yet, so they are read again
  // here.
  if (refills_ == refills) {
    rows_.RefreshValues();
    PlaceEditor();
    Invalidate();
  }
}

void TInspectorGrid::StepValue() {
  if (current_ < 0 || current_ >= RowCount()) return;
  const InspectorRow& row = rows_[current_];
  if (row.ReadOnly()) return;
  if (!row.attributes.Contains(paValueList)) {
    if (row.attributes.Contains(paDialog)) EditCurrent();
    return;
  }
  const int count = list_->Items().Count();
  if (count == 0) return;
  const int at = list_->Items().IndexOf(list_->Text());
  // Wraps from the last value to the first: with two values, index 1 goes to 2 % 2 = 0. Text not
  // in the list gives -1 and so steps to the first value.
  list_->SetItemIndex((at + 1) % count);
  Commit();
}

void TInspectorGrid::FocusEditor(bool selectAll) {
  if (list_->Visible() && list_->CanFocus()) {
    list_->SetFocus();
    if (selectAll) list_->SelectAll();
  } else if (edit_->Visible() && edit_->CanFocus()) {
    edit_->SetFocus();
    if (selectAll) edit_->SelectAll();
  }
}

// Keys and the mouse --------------------------------------------------------------------------------------------

win::LRESULT TInspectorGrid::GetDialogCode() {
  // Without these codes a dialog would use arrows, Tab and Enter itself, and KeyDown would not see
  // them.
  return win::DLGC_WANTARROWS | win::DLGC_WANTCHARS | win::DLGC_WANTTAB | win::DLGC_WANTALLKEYS;
}

// Returns true even when the value was refused, so the control does not act on the key as well.
bool TInspectorGrid::InplaceKey(uint16_t key, TShiftState shift) {
  switch (key) {
    case win::VK_RETURN:
      Commit();
      return true;
    case win::VK_ESCAPE:
      edit_->SetModified(false);
      Revert();
      return true;
    case win::VK_TAB:
      // A refused value keeps the focus in the control instead of returning it to the grid.
      if (EditorChanged() && !Commit()) return true;
      SetFocus();
      return true;
    case win::VK_UP:
    case win::VK_DOWN:
    case win::VK_PRIOR:
    case win::VK_NEXT: {
      const int page = VisibleRows();
      MoveBy(key == win::VK_UP ? -1 : key == win::VK_DOWN ? 1 : key == win::VK_PRIOR ? -page : page);
      // The new row may use the other control or none, so the focus is placed afresh after the
      // move.
      FocusEditor(true);
      return true;
    }
    default:
      return false;
  }
}

void TInspectorGrid::InplaceDoubleClick() { StepValue(); }

void TInspectorGrid::InplaceExit() {
  if (!placing_ && EditorChanged()) Commit();
}

void TInspectorGrid::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  const bool alt = shift.Contains(ssAlt);
  switch (key) {
    case win::VK_UP:
      MoveBy(-1);
      break;
    case win::VK_DOWN:
      if (alt) {
        FocusEditor(false);
        if (list_->Visible()) list_->SetDroppedDown(true);
      } else {
        MoveBy(1);
      }
      break;
    case win::VK_PRIOR:
      MoveBy(-VisibleRows());
      break;
    case win::VK_NEXT:
      MoveBy(VisibleRows());
      break;
    case win::VK_HOME:
      SetCurrent(0);
      break;
    case win::VK_END:
      SetCurrent(RowCount() - 1);
      break;
    case win::VK_RIGHT:
    case win::VK_ADD:
      Expand(current_);
      break;
    case win::VK_LEFT:
    case win::VK_SUBTRACT:
      Collapse(current_);
      break;
    case win::VK_TAB:
      FocusEditor(true);
      break;
    case win::VK_RETURN:
      if (current_ >= 0 && rows_[current_].attributes.Contains(paDialog) && !edit_->Visible() && !list_->Visible())
        EditCurrent();
      else
        FocusEditor(true);
      break;
    default:
      // Keys not used here keep their value for further handling; those used are zeroed below.
      return;
  }
  key = 0;
}

void TInspectorGrid::KeyPress(char32_t& key) {
  Inherited::KeyPress(key);
  // Plus and minus are left out because they open and close rows in KeyDown.
  if (key < U' ' || key == U'+' || key == U'-') return;
  // Typing on a row starts its value with what was typed.
  if (edit_->Visible()) {
    FocusEditor(false);
    edit_->SetText(Utf8Of(key));
    edit_->SetSelStart(1);
    // The text was set by code, so the flag is set by hand; EditorChanged would otherwise see no
    // change and the character would be lost. The list needs no flag, as its text is compared.
    edit_->SetModified(true);
    key = 0;
  } else if (list_->Visible()) {
    FocusEditor(false);
    list_->SetTextProperty(Utf8Of(key));
    list_->SetSelStart(1);
    key = 0;
  }
}

void TInspectorGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  // Kept for DblClick, which is told no position.
  lastPress_ = TPoint{x, y};
  if (button == mbRight) {
    // The row under the pointer is the one its menu works on.
    if (const int index = RowAt(y); index >= 0) SetCurrent(index);
    return;
  }
  if (button != mbLeft) return;
  // Tested before the rows, so a press near the line starts a drag and does not change the current
  // row.
  if (std::abs(x - splitter_) <= kSplitterGrip) {
    dragging_ = true;
    return;
  }
  const int index = RowAt(y);
  if (index < 0) {
    SetFocus();
    return;
  }
  if (rows_[index].Expandable() && Inside(ExpanderRect(index), TPoint{x, y})) {
    SetCurrent(index);
    rows_[index].expanded ? Collapse(index) : Expand(index);
    SetFocus();
    return;
  }
  SetCurrent(index);
  if (current_ != index) return;  // the old row refused its value
  if (x > splitter_)
    FocusEditor(false);
  else
    SetFocus();
}

void TInspectorGrid::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (dragging_) SetSplitter(x);
  SetCursor(dragging_ || std::abs(x - splitter_) <= kSplitterGrip ? crHSplit : crDefault);
}

void TInspectorGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  dragging_ = false;
}

void TInspectorGrid::DblClick() {
  Inherited::DblClick();
  const TPoint at = lastPress_;
  const int index = RowAt(at.Y);
  // The rows differ when the first click could not leave a row whose value was refused; the double
  // click then does nothing.
  if (index < 0 || index != current_) return;
  if (at.X > splitter_)
    StepValue();
  else if (rows_[index].Expandable())
    rows_[index].expanded ? Collapse(index) : Expand(index);
}

}  // namespace zyk
