// What the mouse, the keys, type-ahead and the scroll bars do to a list box.
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

#include <algorithm>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/vcl/stdctrls/detail/scroll_codes.h>
#include <zyk/platform/vcl/stdctrls/lists/detail/list_rows.h>

namespace zyk {

namespace {

/// Keys typed closer together than this search on with what was typed before.
constexpr win::DWORD kTypeAheadPause = 1000;

}  // namespace

// Picks the pressed row, then applies one of five selection rules: single, simple multiple, Shift,
// Ctrl or plain. No LBN_SELCHANGE goes out here; ButtonUp sends it once the press ends.
void TCustomListBox::ButtonDown(TMessage& message, bool doubleClick) {
  if (CanFocus() && !Focused()) {
    // Taking the focus runs handlers that may free the control, so the weak reference is checked
    // before another member is touched.
    Weak<TCustomListBox> self(this);
    SetFocus();
    if (!self) return;
  }
  const TPoint pos{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  // A press that hits no row falls back to the clamped row. An index still below 0 ends the press
  // before tracking_ is set, so ButtonUp then stays silent.
  const int index = ItemAtPos(pos, true) >= 0 ? ItemAtPos(pos, true) : RowAtPoint(pos);
  if (index < 0) return;
  const TShiftState shift = KeysToShiftState(message.WParam) + KeyboardShiftState();
  tracking_ = true;
  trackToggle_ = false;
  if (!multiSelect_) {
    SetCurSel(index);
  } else if (!extendedSelect_) {
    SelectRange(index, index, !rows_[static_cast<size_t>(index)].selected);
    anchor_ = index;
    SetCaret(index);
    trackToggle_ = true;
  } else if (shift.Contains(ssShift)) {
    // Shift leaves anchor_ where it was, so the range can turn about it: with the anchor at 3,
    // Shift-clicking 7 selects 3 to 7, and then 1 selects 1 to 3. Ctrl held as well keeps the rows
    // selected before.
    if (!shift.Contains(ssCtrl)) SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(anchor_, index, true);
    SetCaret(index);
  } else if (shift.Contains(ssCtrl)) {
    SelectRange(index, index, !rows_[static_cast<size_t>(index)].selected);
    anchor_ = index;
    SetCaret(index);
  } else if (!doubleClick || !rows_[static_cast<size_t>(index)].selected) {
    // The second press of a double click on a selected row does not get here, so a selection of
    // several rows outlives it.
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(index, index, true);
    anchor_ = index;
    SetCaret(index);
  }
}

void TCustomListBox::TrackTo(TPoint pos) {
  if (!tracking_ || trackToggle_ || rows_.empty()) return;
  const TRect client = ClientRect();
  // Dragging past an edge scrolls a line at a time.
  if (pos.Y < client.Top && columns_ == 0) SetTopIndex(top_ - 1);
  if (pos.Y >= client.Bottom && columns_ == 0) SetTopIndex(top_ + 1);
  // Looked up after the scrolling above, so the row is the one now under the pointer.
  const int index = RowAtPoint(pos);
  if (!multiSelect_) {
    SetCurSel(index);
  } else if (index != caret_) {
    // The range is rebuilt from the anchor at each new row, so dragging back shrinks it: anchor 2,
    // out to 6 and back to 4 leaves 2 to 4.
    SelectRange(0, static_cast<int>(rows_.size()) - 1, false);
    SelectRange(anchor_, index, true);
    SetCaret(index);
  }
}

// Sends one notification per press, however many rows the drag crossed. tracking_ is cleared
// first, so a handler finds the press already over.
void TCustomListBox::ButtonUp() {
  if (!tracking_) return;
  tracking_ = false;
  if (!rows_.empty()) Notify(win::LBN_SELCHANGE);
}

void TCustomListBox::KeyNavigate(uint16_t key, TShiftState shift) {
  const int count = static_cast<int>(rows_.size());
  if (count == 0) return;
  if (key == win::VK_SPACE) {
    if (multiSelect_) SpaceOnCaret(shift);
    return;
  }
  const int from = multiSelect_ || cursel_ < 0 ? caret_ : cursel_;
  // A page in a single column keeps one row of the old view: with 10 whole rows it moves 9. The
  // minimum of 1 keeps the key working when hardly a row fits.
  const int page = std::max(1, PageRows(top_) - (columns_ > 0 ? 0 : 1));
  const int across = columns_ > 0 ? RowsPerColumn() : 0;
  std::optional<int> to = list_rows::KeyTarget(key, from, count, page, across);
  if (!to) return;
  // Without a selection the first key selects the focused line.
  if (!multiSelect_ && cursel_ < 0 &&
      (key == win::VK_UP || key == win::VK_DOWN || key == win::VK_LEFT || key == win::VK_RIGHT))
    to = from;
  MoveCaretByUser(*to, shift);
}

// Relies on KeyNavigate having ruled out an empty list, as caret_ is used as an index unchecked.
void TCustomListBox::SpaceOnCaret(TShiftState shift) {
  if (!extendedSelect_ || shift.Contains(ssCtrl)) {
    SelectRange(caret_, caret_, !rows_[static_cast<size_t>(caret_)].selected);
    anchor_ = caret_;
    Notify(win::LBN_SELCHANGE);
  } else {
    MoveCaretByUser(caret_, shift);
  }
}

void TCustomListBox::TypeAhead(char32_t key) {
  if (rows_.empty() || key < 0x20) return;
  const auto now = static_cast<win::DWORD>(win::GetMessageTime());
  // The unsigned difference stays right when the message clock wraps round: from 0xFFFFFF00 to
  // 0x100 is 512 ms, so the text goes on.
  if (now - typedAt_ > kTypeAheadPause) typed_.clear();
  typedAt_ = now;
  const size_t before = typed_.size();
  AppendUtf8(typed_, key);

  // A first letter looks from the line after the current one; more letters refine the current match.
  const int count = static_cast<int>(rows_.size());
  const int current = multiSelect_ || cursel_ < 0 ? caret_ : cursel_;
  const int start = before == 0 ? current + 1 : current;
  const int found = list_rows::FindFrom(count, start, [&](int i) {
    return list_rows::StartsWithIgnoringCase(rows_[static_cast<size_t>(i)].text, typed_);
  });
  if (found >= 0) MoveCaretByUser(found, {});
}

void TCustomListBox::Scroll(bool vertical, int code) {
  const int unit = vertical ? 1 : RowsPerColumn();
  const int page = vertical ? std::max(1, PageRows(top_) - 1) : PageRows(top_);
  int trackPos = 0;
  if (code == win::SB_THUMBTRACK || code == win::SB_THUMBPOSITION) {
    // The full position: sixteen bits of WParam do not reach far into a long list.
    win::SCROLLINFO info;
    info.fMask = win::SIF_TRACKPOS;
    win::GetScrollInfo(Handle(), vertical ? win::SB_VERT : win::SB_HORZ, &info);
    trackPos = info.nTrackPos;
  }
  if (const std::optional<int> top =
          scrolling::ScrolledPosition(top_, code, unit, page, trackPos * unit, static_cast<int>(rows_.size())))
    SetTopIndex(*top);
}

}  // namespace zyk
