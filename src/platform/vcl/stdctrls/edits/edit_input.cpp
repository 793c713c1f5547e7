// What keys, characters, the mouse and the scroll bars do to an edit.
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

#include <zyk/platform/vcl/stdctrls/detail/scroll_codes.h>
#include <zyk/platform/vcl/stdctrls/edits/detail/edit_layout.h>

#include <algorithm>
#include <climits>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>

namespace zyk {

// Left and Right without Shift or Ctrl collapse a selection to its near end instead of stepping:
// with 3 to 7 selected, Left goes to 3 and Right to 7. Ctrl moves by words from the caret even
// when something is selected.
void TCustomEdit::HandleKey(uint16_t key, TShiftState shift) {
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = shift.Contains(ssCtrl);
  const auto rowMove = [&](int rows) { MoveCaretByRows(rows, extend); };
  switch (key) {
    case win::VK_LEFT:
      if (!extend && SelLength() > 0 && !ctrl) {
        MoveCaret(SelStart(), false);
      } else {
        MoveCaret(ctrl ? text_.PreviousWord(caret_) : StepLeft(caret_), extend);
      }
      return;
    case win::VK_RIGHT:
      if (!extend && SelLength() > 0 && !ctrl) {
        MoveCaret(SelStart() + SelLength(), false);
      } else {
        MoveCaret(ctrl ? text_.NextWord(caret_) : StepRight(caret_), extend);
      }
      return;
    case win::VK_UP:
      if (MultiLine()) {
        // A single-line edit has no rows to move by, so Up and Down step one character there.
        rowMove(-1);
      } else {
        MoveCaret(StepLeft(caret_), extend);
      }
      return;
    case win::VK_DOWN:
      if (MultiLine()) {
        rowMove(1);
      } else {
        MoveCaret(StepRight(caret_), extend);
      }
      return;
    case win::VK_PRIOR:
      if (MultiLine()) rowMove(-VisibleRows());
      return;
    case win::VK_NEXT:
      if (MultiLine()) rowMove(VisibleRows());
      return;
    case win::VK_HOME:
    case win::VK_END:
      MoveCaret(EndOffset(key == win::VK_HOME, ctrl), extend);
      return;
    case win::VK_DELETE:
      // Shift+Delete needs no read-only check here, because the WM_CUT handler makes its own.
      if (extend) {
        Perform(win::WM_CUT);
      } else if (!ReadOnly()) {
        // With nothing selected, the character after the caret is selected first, so one
        // replacement path serves both cases.
        if (SelLength() == 0) Select(caret_, StepRight(caret_));
        ReplaceSelectionWith({}, false, false);
      }
      return;
    case win::VK_INSERT:
      if (ctrl) Perform(win::WM_COPY);
      if (extend) Perform(win::WM_PASTE);
      return;
    default:
      return;
  }
}

// The target row is clamped to the layout: a page up of 10 rows from row 3 asks for -7 and gets 0.
void TCustomEdit::MoveCaretByRows(int rows, bool extend) {
  EnsureLayout();
  const TPoint at = PointOf(caret_);
  // A negative caretX_ means that no column is kept yet, so the first vertical move takes the
  // caret's own. Going from x 120 through a row that ends at 40, the next long row is still
  // entered at 120.
  if (caretX_ < 0) caretX_ = at.X;
  const int row = std::clamp(RowOf(caret_) + rows, 0, RowCount() - 1);
  // y counts from the top visible row and may lie outside the view: for row 8 with topRow_ 10 and
  // 16-pixel lines it is Top - 32.
  const int y = FormatRect().Top + (row - topRow_) * LineHeight();
  const int x = caretX_;
  const int offset = OffsetAt({x, y});
  Select(extend ? anchor_ : offset, offset);
  // Written back after Select so that the kept column outlasts the selection change.
  caretX_ = x;
}

int TCustomEdit::EndOffset(bool home, bool wholeText) const {
  if (wholeText || !MultiLine()) return home ? 0 : text_.Length();
  EnsureLayout();
  // Row ends are byte positions in a line, so OffsetOf has to turn them into a text offset in
  // characters.
  const Row& r = rows_[static_cast<size_t>(RowOf(caret_))];
  return text_.OffsetOf({r.line, home ? r.begin : r.end});
}

// Ctrl+letter arrives as a control character, so the clipboard and undo keys are matched before
// the filters below drop such characters.
void TCustomEdit::HandleChar(char32_t c) {
  const TShiftState shift = KeyboardShiftState();
  switch (c) {
    case 0x03:  // Ctrl+C
      Perform(win::WM_COPY);
      return;
    case 0x16:  // Ctrl+V
      Perform(win::WM_PASTE);
      return;
    case 0x18:  // Ctrl+X
      Perform(win::WM_CUT);
      return;
    case 0x1A:  // Ctrl+Z
      Perform(win::WM_UNDO);
      return;
    case '\b':
      if (ReadOnly()) return;
      if (SelLength() == 0) Select(caret_, StepLeft(caret_));
      ReplaceSelectionWith({}, false, false);
      return;
    case '\r':
    case '\n':
      // Enter is taken only if the dialog code claims all keys; otherwise it is dropped. Either
      // character goes in as the pair, which counts 2 in offsets.
      if (MultiLine() && (GetDialogCode() & win::DLGC_WANTALLKEYS)) InsertText("\r\n", true);
      return;
    case '\t':
      if (MultiLine() && (GetDialogCode() & win::DLGC_WANTTAB)) InsertText("\t", true);
      return;
    default:
      break;
  }
  if (c < 0x20 || c == 0x7F) return;
  // Ctrl together with Alt is let through, since AltGr reports both and produces real characters
  // on many keyboards.
  if (shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) return;  // a short cut, not a character
  // Only typed characters meet this test; WM_PASTE calls InsertText without coming through here.
  if ((style_ & win::ES_NUMBER) && (c < '0' || c > '9')) {
    win::MessageBeep(0);
    return;
  }
  InsertText(Utf8Of(c), true);
}

void TCustomEdit::HandleMouse(TMessage& message) {
  const TPoint point{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: {
      // Taking the focus can run handlers that destroy this edit, so no member is touched
      // afterwards until the weak reference has been checked.
      Weak<TCustomEdit> self(this);
      if (!Focused() && CanFocus()) SetFocus();
      if (!self) return;
      const int offset = OffsetAt(point);
      if (message.Msg == win::WM_LBUTTONDBLCLK) {
        text_.WordAt(offset, wordAnchorStart_, wordAnchorEnd_);
        Select(wordAnchorStart_, wordAnchorEnd_);
        wordSelecting_ = true;
      } else {
        Select((message.WParam & win::MK_SHIFT) ? anchor_ : offset, offset);
        wordSelecting_ = false;
      }
      // A click forgets the kept column, so the next Up or Down starts from the new place.
      caretX_ = -1;
      selecting_ = true;
      // With the mouse captured, the drag goes on and its release arrives even outside the window.
      if (HandleAllocated()) win::SetCapture(Handle());
      return;
    }
    case win::WM_MOUSEMOVE: {
      if (!selecting_) return;
      const int offset = OffsetAt(point);
      if (!wordSelecting_) {
        Select(anchor_, offset);
        return;
      }
      int start, end;
      text_.WordAt(offset, start, end);
      // The word first double-clicked stays selected whichever way the drag goes. If it spans 4 to
      // 7, dragging into a word at 0 to 3 selects from 7 back to 0, and dragging into one at 8 to
      // 13 selects 4 to 13.
      if (offset < wordAnchorStart_) {
        Select(wordAnchorEnd_, start);
      } else {
        Select(wordAnchorStart_, std::max(end, wordAnchorEnd_));
      }
      return;
    }
    case win::WM_LBUTTONUP:
      if (selecting_) {
        selecting_ = false;
        // Capture is released only if this edit still holds it, so another window's capture is
        // left alone.
        if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
      }
      return;
    default:
      return;
  }
}

void TCustomEdit::HandleScroll(bool vertical, win::WORD code) {
  if (!HandleAllocated()) return;
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  win::GetScrollInfo(Handle(), vertical ? win::SB_VERT : win::SB_HORZ, &info);
  // Vertical positions count rows and horizontal ones pixels, so the line and page steps differ in
  // unit as well as in size.
  const int line = vertical ? 1 : TextWidth("x");
  const int page = vertical ? VisibleRows() : FormatRect().Width();
  // The bottom lies as far as ScrollTo takes it.
  const std::optional<int> pos =
      scrolling::ScrolledPosition(vertical ? topRow_ : scrollX_, code, line, page, info.nTrackPos, INT_MAX / 2);
  if (!pos) return;
  if (vertical) {
    ScrollTo(*pos, scrollX_);
  } else {
    ScrollTo(topRow_, *pos);
  }
}

}  // namespace zyk
