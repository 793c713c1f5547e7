/*
 * Holds the text, caret, selection and one undo step of an edit control and draws it row by row.
 * Edits meet in ReplaceRange, which changes the text model, hands the splice to ModelChanged for
 * the layout and repaints what moved; its callers then send the change notifications. Offsets
 * count characters of the whole text, while rows hold byte positions within the shown form of a
 * line. The ES_ bits live in style_, which has to agree with the window's own style once a handle
 * exists. Rows are read after EnsureLayout, because edits mark them out of date. Notifications can
 * run code that destroys the control, so a weak reference is tested before going on.
 */
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

#include <zyk/platform/vcl/stdctrls/edits/detail/edit_layout.h>
#include <zyk/platform/vcl/stdctrls/notifications.h>

#include <algorithm>
#include <climits>

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

constexpr int kCaretWidth = edit_layout::kCaretWidth;
constexpr int kWheelRows = 3;
// Both bits together form the mask, so that changing from one case to the other clears the old bit
// in the same step.
constexpr win::DWORD kCaseBits = win::ES_UPPERCASE | win::ES_LOWERCASE;

}  // namespace

ZYK_CLASS_DEFINITION(TCustomEdit)
void TCustomEdit::Describe(ClassBuilder<TCustomEdit>& c) {
  c.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
  c.Property("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
  c.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle);
  c.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
  c.Property("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection).Default(true);
  c.Property("ImeMode", &TCustomEdit::ImeMode, &TCustomEdit::SetImeMode).Default(imDontCare);
  c.Property("ImeName", &TCustomEdit::ImeName, &TCustomEdit::SetImeName);
  c.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
  c.Property("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar).Default(char32_t{0});
  c.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
  c.Property("Text", &TCustomEdit::Text, &TCustomEdit::SetText);
  c.Property("OnChange", &TCustomEdit::OnChange);
  // Create turns TabStop on, so the default declared here has to stay equal to that value.
  c.Redeclare("TabStop").Default(true);
}

void TEdit::Anchor() {}

ZYK_CLASS_DEFINITION(TEdit)
void TEdit::Describe(ClassBuilder<TEdit>& c) {
  // Names only: the accessors and defaults come from what the ancestors registered.
  c.Publish({"Align",      "AutoSelect",     "AutoSize",     "BorderStyle", "CharCase",    "Color",     "Enabled",
             "Font",       "HideSelection",  "Hint",         "ImeMode",     "ImeName",     "MaxLength", "ParentColor",
             "ParentFont", "ParentShowHint", "PasswordChar", "ReadOnly",    "ShowHint",    "TabOrder",  "TabStop",
             "Text",       "Visible",        "OnChange",     "OnClick",     "OnDblClick",  "OnEnter",   "OnExit",
             "OnKeyDown",  "OnKeyPress",     "OnKeyUp",      "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

void TCustomEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The control paints its whole client area itself, hence csOpaque, and the captured mouse lets a
  // selection be dragged beyond its edges. Without csSetCaption a new name does not become the
  // text.
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption, csClickEvents} +
                  TControlStyle{csOpaque, csDoubleClicks, csCaptureMouse});
  // With ES_AUTOHSCROLL set, WrapsLines answers false; lines wrap once a multi-line edit has the
  // bit cleared.
  style_ = win::ES_AUTOHSCROLL | win::ES_AUTOVSCROLL;
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
  Canvas().SetFont(&Font());
  SetBounds(0, 0, 121, 25);
  // Replaces the provisional height of 25 by the line height plus border while autoSize_ is on.
  AdjustHeight();
}

void TCustomEdit::Destroy() { Inherited::Destroy(); }

// Properties.

TEditCharCase TCustomEdit::CharCase() const {
  if (style_ & win::ES_UPPERCASE) return ecUpperCase;
  if (style_ & win::ES_LOWERCASE) return ecLowerCase;
  return ecNormal;
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (value == CharCase()) return;
  // The style goes first, because ApplyCase below reads the case from style_. Going back to
  // ecNormal leaves the text as it stands: the earlier case is not kept anywhere.
  SetEditStyle(kCaseBits, value == ecUpperCase ? win::ES_UPPERCASE : value == ecLowerCase ? win::ES_LOWERCASE : 0);
  // The text already there takes the case as well.
  const std::string cased = ApplyCase(text_.Text());
  if (cased != text_.Text()) {
    // The offsets stay good for the new text, since ApplyCase turns each character into exactly
    // one, even where its byte length differs.
    const int caret = caret_, anchor = anchor_;
    text_.SetText(cased);
    RelayoutAll();
    Select(anchor, caret);
    TextChanged();
  }
}

void TCustomEdit::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  AdjustHeight();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  // The edge is an extended style that CreateParams gives at creation, so the window is made anew.
  RecreateWnd();
  AdjustHeight();
}

void TCustomEdit::SetHideSelection(bool value) {
  if (value == HideSelection()) return;
  SetEditStyle(win::ES_NOHIDESEL, value ? 0 : win::ES_NOHIDESEL);
}

// Text already longer than the new limit is not cut; the limit is looked at when more is inserted
// through ReplaceSelectionWith.
void TCustomEdit::SetMaxLength(int value) { maxLength_ = std::max(0, value); }

int TCustomEdit::Limit() const { return maxLength_ > 0 ? maxLength_ : INT_MAX - 1; }

void TCustomEdit::SetPasswordChar(char32_t value) {
  if (value == passwordChar_) return;
  passwordChar_ = value;
  SetEditStyle(win::ES_PASSWORD, value ? win::ES_PASSWORD : 0);
}

void TCustomEdit::SetReadOnly(bool value) {
  if (value == ReadOnly()) return;
  SetEditStyle(win::ES_READONLY, value ? win::ES_READONLY : 0);
}

// Replaces the bits under `mask` and leaves the rest, in style_ and in the window alike. style_
// changes first: SetWindowLongPtr sends WM_STYLECHANGED while it runs, and StyleChanged then finds
// no difference and does not lay out a second time. For the same reason the multi-line switch of
// the text model is decided here, from `old`.
void TCustomEdit::SetEditStyle(win::DWORD mask, win::DWORD bits) {
  const win::DWORD old = style_;
  style_ = (style_ & ~mask) | (bits & mask);
  if (HandleAllocated()) {
    const auto windowStyle = static_cast<win::DWORD>(win::GetWindowLongPtr(Handle(), win::GWL_STYLE));
    win::SetWindowLongPtr(Handle(), win::GWL_STYLE, static_cast<win::LONG_PTR>((windowStyle & ~mask) | (bits & mask)));
  }
  if ((old ^ style_) & win::ES_MULTILINE) text_.SetMultiLine(MultiLine());
  RelayoutAll();
  Select(anchor_, caret_);
  Invalidate();
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= style_;
  if (borderStyle_ == bsSingle) params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
  Inherited::CreateWnd();
  // What CreateParams of a descendant added counts from now on.
  const auto windowStyle = static_cast<win::DWORD>(win::GetWindowLongPtr(Handle(), win::GWL_STYLE));
  const win::DWORD old = style_;
  // The low word of a window style belongs to the window class, here the ES_ bits; the WS_ bits
  // above it stay out of style_.
  style_ = windowStyle & 0xFFFF;
  if ((old ^ style_) & win::ES_MULTILINE) text_.SetMultiLine(MultiLine());
  // Laid out again even with equal style bits, since WrapsLines can now see whether the window has
  // a horizontal scroll bar.
  RelayoutAll();
  ScrollCaret();
  UpdateScrollBars();
}

void TCustomEdit::SetBounds(int left, int top, int width, int height) {
  Inherited::SetBounds(left, top, width, height);
  if (!HandleAllocated()) return;
  ScrollTo(topRow_, scrollX_);
  UpdateScrollBars();
}

win::LRESULT TCustomEdit::GetDialogCode() {
  win::LRESULT code = win::DLGC_WANTCHARS | win::DLGC_HASSETSEL | win::DLGC_WANTARROWS;
  // Enter and the other keys a dialog would take for itself reach a multi-line edit; in a
  // single-line one they stay with the dialog.
  if (MultiLine()) code |= win::DLGC_WANTALLKEYS;
  return code;
}

// Text and selection.

TCaption TCustomEdit::GetText() const { return TCaption(text_.Text()); }

void TCustomEdit::SetText(const TCaption& value) {
  // Setting the text it already has sends no message, so the selection and the undo step stay as
  // they are.
  if (GetText() == value) return;
  Perform(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(value.c_str()));
  Perform(CM_TEXTCHANGED);
}

// Works on whole code points, not bytes, so letters beyond ASCII change as well. The count of
// characters stays the same, which SetCharCase relies on.
std::string TCustomEdit::ApplyCase(std::string_view text) const {
  if (!(style_ & kCaseBits)) return std::string(text);
  const bool upper = (style_ & win::ES_UPPERCASE) != 0;
  std::u32string chars = Utf8ToUtf32(text);
  for (char32_t& c : chars) c = upper ? CharUpper(c) : CharLower(c);
  return Utf32ToUtf8(chars);
}

void TCustomEdit::SetSelStart(int value) { Select(value, value); }

void TCustomEdit::SetSelLength(int value) { Select(SelStart(), SelStart() + std::max(0, value)); }

// For code rather than the user: neither ReadOnly nor the limit holds it back, but the case is
// applied and the change can be undone.
void TCustomEdit::SetSelText(const std::string& value) { ReplaceSelectionWith(value, false, false); }

void TCustomEdit::SelectAll() { Select(0, text_.Length()); }

void TCustomEdit::ClearSelection() { Perform(win::WM_CLEAR); }
void TCustomEdit::CopyToClipboard() { Perform(win::WM_COPY); }
void TCustomEdit::CutToClipboard() { Perform(win::WM_CUT); }
void TCustomEdit::PasteFromClipboard() { Perform(win::WM_PASTE); }
void TCustomEdit::Undo() { Perform(win::WM_UNDO); }

// From the start of a line this goes to the end of the line before, over the whole break however
// long it is. With lines "ab" and "cd", the start of "cd" steps to 0 + 2 = 2, just after the "b".
int TCustomEdit::StepLeft(int offset) const {
  if (offset <= 0) return 0;
  const EditText::Pos p = text_.PosOf(offset);
  if (p.byte == 0 && p.line > 0) return text_.LineStart(p.line - 1) + text_.LineLength(p.line - 1);
  return offset - 1;
}

int TCustomEdit::StepRight(int offset) const {
  const EditText::Pos p = text_.PosOf(offset);
  // At the end of a line the break is crossed in one step; at the end of the last line the offset
  // stays at the text's length.
  if (p.byte >= text_.Line(p.line).size())
    return p.line + 1 < text_.LineCount() ? text_.LineStart(p.line + 1) : text_.Length();
  return offset + 1;
}

// `anchor` is the end that stays put while a selection is extended, `caret` the end that moves, so
// `anchor` may be the greater. Equal values mean no selection. Without a window the offsets are
// just stored.
void TCustomEdit::Select(int anchor, int caret) {
  // Nothing stops inside a line break.
  const auto normal = [&](int offset) { return text_.OffsetOf(text_.PosOf(offset)); };
  anchor = normal(anchor);
  caret = normal(caret);
  const bool changed = anchor != anchor_ || caret != caret_;
  anchor_ = anchor;
  caret_ = caret;
  if (!HandleAllocated()) return;
  ScrollCaret();
  UpdateCaret();
  if (changed) Invalidate();
}

void TCustomEdit::MoveCaret(int offset, bool extend) { Select(extend ? anchor_ : offset, offset); }

// Replaces [start, end), given in either order, and leaves the caret after the new text with
// nothing selected. With recordUndo false undo_ is left untouched, and its offsets may no longer
// fit the text, so the caller has to set it anew, as DoUndo and ReplaceText do. Notifying is left
// to the caller too.
void TCustomEdit::ReplaceRange(int start, int end, std::string_view text, bool recordUndo, bool typing) {
  if (start > end) std::swap(start, end);
  // Without a window nothing is shown: the layout waits until it is asked for.
  const bool shown = HandleAllocated() && updating_ == 0;
  // Must come before the text changes: rowsBefore needs a true count to compare with, and
  // ModelChanged can update line by line only a layout that is valid.
  if (shown) EnsureLayout();
  const size_t rowsBefore = rows_.size();
  const int before = text_.Length();
  std::string removed = recordUndo ? text_.Range(start, end) : std::string();
  const EditText::Splice splice = text_.Replace(start, end, text);
  // Taken from the lengths, so it counts characters as the model stored them. If 3 of 10
  // characters are replaced and the length becomes 12, 12 - (10 - 3) = 5 were inserted.
  const int inserted = text_.Length() - (before - (end - start));
  if (recordUndo) {
    // Typing joins the last step while it goes on right where that step ended. After one character
    // typed at 4, the step has start 4 and length 1, so the next one at 5 joins and the length
    // becomes 2. Text removed by the first character stays in the step, so one undo brings it
    // back.
    const bool continues =
        typing && undo_.can && undo_.typing && removed.empty() && start == undo_.start + undo_.insertedLength;
    if (continues) {
      undo_.insertedLength += inserted;
    } else {
      undo_ = UndoStep{true, start, inserted, std::move(removed), typing};
    }
  }
  ModelChanged(splice);
  // Set after ModelChanged, which only holds the old offsets within the new length.
  anchor_ = caret_ = start + inserted;
  caretX_ = -1;
  if (!shown) return;
  // Only the rows of the changed lines are painted again, or all below them when the count of rows changed.
  EnsureLayout();
  const int firstRow = firstRowOfLine_[static_cast<size_t>(splice.first)];
  const int next = splice.first + splice.inserted;
  const int endRow =
      rows_.size() == rowsBefore && next < text_.LineCount() ? firstRowOfLine_[static_cast<size_t>(next)] : INT_MAX;
  InvalidateRows(firstRow, endRow);
  ScrollCaret();
  UpdateScrollBars();
  UpdateCaret();
}

void TCustomEdit::InvalidateRows(int first, int end) {
  if (!HandleAllocated()) return;
  const TRect client = ClientRect();
  const TRect format = FormatRect();
  const int lineHeight = LineHeight();
  // Computed in 64 bits so that a far row cannot overflow, then held to the client area. With the
  // format top at 2, a line height of 16 and topRow_ 10, row 12 starts at 2 + 2 * 16 = 34. Rows
  // wholly below the view get equal edges, and nothing is invalidated.
  const auto yOf = [&](int row) {
    return static_cast<int>(
        std::clamp<int64_t>(format.Top + int64_t{row - topRow_} * lineHeight, client.Top, client.Bottom));
  };
  // Rows above the view count from its top; the last changed row reaches the bottom when all below moved.
  const win::RECT r = Rect(client.Left, first <= topRow_ ? client.Top : yOf(first), client.Right,
                           end == INT_MAX ? client.Bottom : yOf(end));
  if (r.Top < r.Bottom) win::InvalidateRect(Handle(), &r, win::FALSE);
}

// Puts `text` in place of the selection, records it for undo and notifies. Only `limit` makes
// MaxLength count; text that is too long is cut to the room left, after EN_MAXTEXT.
void TCustomEdit::ReplaceSelectionWith(std::string text, bool limit, bool typing) {
  text = ApplyCase(text);
  if (limit) {
    // The selection makes room, as it will be replaced: with a limit of 10, 8 characters and 3 of
    // them selected, 10 - (8 - 3) = 5 fit. The room is negative when the text is already over the
    // limit.
    const int room = Limit() - (text_.Length() - SelLength());
    if (static_cast<int>(CharCount(text)) > room) {
      size_t cut = CharIndexToByte(text, static_cast<size_t>(std::max(0, room)));
      if (cut > 0 && text[cut - 1] == '\r' && cut < text.size() && text[cut] == '\n') --cut;  // no half break
      text.resize(cut);
      Weak<TCustomEdit> self(this);
      Notify(win::EN_MAXTEXT);
      if (!self) return;
      // When nothing fits, the selection is kept rather than deleted.
      if (text.empty()) return;
    }
  }
  if (text.empty() && SelLength() == 0) return;
  ReplaceRange(SelStart(), SelStart() + SelLength(), text, true, typing);
  // Set before the notifications, so that their handlers already see it.
  modified_ = true;
  TextChanged();
}

// Calls nest: each true needs its false, and the work is done when the count falls to 0. Until
// then ReplaceRange changes the text without painting or scrolling. A false too many is taken back
// to 0.
void TCustomEdit::SetUpdating(bool value) {
  updating_ += value ? 1 : -1;
  if (updating_ > 0) return;
  updating_ = 0;
  // What changed meanwhile is shown at once.
  RelayoutAll();
  if (!HandleAllocated()) return;
  ScrollCaret();
  UpdateScrollBars();
  UpdateCaret();
  Invalidate();
}

// Passes by ReadOnly and the limit and leaves modified_ alone. The undo step is dropped, since its
// offsets belong to the text as it was before.
void TCustomEdit::ReplaceText(int start, int end, std::string_view text) {
  ReplaceRange(start, end, ApplyCase(text), false, false);
  undo_ = {};
  TextChanged();
}

// A horizontal scroll bar rules out wrapping just as ES_AUTOHSCROLL does, but its bit is kept in
// the window's style alone, so it counts only once the window exists.
bool TCustomEdit::WrapsLines() const {
  if (!MultiLine() || (style_ & win::ES_AUTOHSCROLL)) return false;
  const win::HWND hwnd = HandleAllocated() ? const_cast<TCustomEdit*>(this)->Handle() : 0;
  return !(hwnd && (win::GetWindowLongPtr(hwnd, win::GWL_STYLE) & win::WS_HSCROLL));
}

// Keeps to ReadOnly and to the limit, unlike SetSelText.
void TCustomEdit::InsertText(std::string_view text, bool typing) {
  if (ReadOnly()) return;
  ReplaceSelectionWith(std::string(text), true, typing);
}

void TCustomEdit::DoUndo() {
  const int start = undo_.start;
  const int end = start + undo_.insertedLength;
  // Both texts are taken out before ReplaceRange runs. If "abc" at 4 was replaced by "x", the step
  // is start 4, length 1, removed "abc"; "x" is saved and "abc" put back. The caret then stands at
  // 7, so the new step gets length 7 - 4 = 3 and removed "x".
  std::string current = text_.Range(start, end);
  std::string restore = std::move(undo_.removed);
  ReplaceRange(start, end, restore, false, false);
  // Undoing again takes the undo back.
  undo_ = UndoStep{true, start, caret_ - start, std::move(current), false};
  Select(start, caret_);
  modified_ = true;
  TextChanged();
}

// wraps_ and lineWidths_ hold one entry for each line. The entries of the removed lines make way
// for empty ones, and LayoutLines fills just those, so the other lines need no measuring. An
// invalid layout is left for EnsureLayout.
void TCustomEdit::ModelChanged(EditText::Splice splice) {
  if (layoutValid_) {
    const auto first = static_cast<ptrdiff_t>(splice.first);
    wraps_.erase(wraps_.begin() + first, wraps_.begin() + first + splice.removed);
    wraps_.insert(wraps_.begin() + first, static_cast<size_t>(splice.inserted), {});
    lineWidths_.erase(lineWidths_.begin() + first, lineWidths_.begin() + first + splice.removed);
    lineWidths_.insert(lineWidths_.begin() + first, static_cast<size_t>(splice.inserted), 0);
    LayoutLines(splice.first, splice.inserted);
  }
  rowsValid_ = false;
  const int length = text_.Length();
  anchor_ = std::min(anchor_, length);
  caret_ = std::min(caret_, length);
}

// A change told to the parent comes back as CN_COMMAND, where Dispatch calls Change. Calling it
// here as well in that case would raise OnChange twice.
void TCustomEdit::Notify(win::WORD code) {
  if (NotifyParent(*this, code)) return;
  // Without a window the change is told at once.
  if (code == win::EN_CHANGE && !ComponentState().Contains(csLoading)) Change();
}

// EN_UPDATE goes before EN_CHANGE, as in the system's edit control; its handler may destroy this
// one.
void TCustomEdit::TextChanged() {
  Weak<TCustomEdit> self(this);
  Notify(win::EN_UPDATE);
  if (self) Notify(win::EN_CHANGE);
}

void TCustomEdit::Change() {
  Inherited::Changed();
  OnChange(this);
}

void TCustomEdit::AdjustHeight() {
  if (!autoSize_ || MultiLine()) return;
  // Room above and below the line, edge included: a line height of 16 gives 24 with the border and
  // 18 without.
  const int border = borderStyle_ == bsSingle ? 8 : 2;
  SetHeight(LineHeight() + border);
}

void TCustomEdit::DoEnter() {
  // From the keyboard, a single-line edit offers its whole text for replacing.
  if (autoSelect_ && !MultiLine() && !ControlState().Contains(csLButtonDown)) SelectAll();
  Inherited::DoEnter();
}

// Messages.

void TCustomEdit::Dispatch(TMessage& message) {
  // A case that returns has dealt with the message; one that breaks passes it on to the inherited
  // handler.
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONUP:
      MouseMessage(message);
      return;
    case win::WM_SETFOCUS:
      FocusGained(message);
      return;
    case win::WM_KILLFOCUS:
      FocusLost(message);
      return;
    case win::WM_SETCURSOR:
      // Borders and scroll bars keep their usual cursors.
      if (win::LOWORD(static_cast<uintptr_t>(message.LParam)) != win::HTCLIENT) break;
      win::SetCursor(win::LoadCursor(0, win::IDC_IBEAM));
      message.Result = 1;
      return;
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      if (message.LParam != 0) break;  // a scroll bar control's, not the window's own
      HandleScroll(message.Msg == win::WM_VSCROLL, win::LOWORD(message.WParam));
      return;
    case win::WM_MOUSEWHEEL:
      if (MultiLine()) {
        Wheeled(static_cast<int16_t>(win::HIWORD(message.WParam)));
        message.Result = 0;
        return;
      }
      break;
    case win::WM_ERASEBKGND:
      message.Result = 1;  // Paint covers the whole client area
      return;
    case win::WM_SIZE:
      Inherited::Dispatch(message);
      ScrollTo(topRow_, scrollX_);
      UpdateScrollBars();
      return;
    case win::WM_STYLECHANGED:
      // GWL_STYLE is negative, so it is widened with its sign before being compared with the
      // unsigned WParam. Changes to the extended style are passed over.
      if (message.WParam == static_cast<win::WPARAM>(static_cast<intptr_t>(win::GWL_STYLE)))
        StyleChanged(*reinterpret_cast<const win::STYLESTRUCT*>(message.LParam));
      break;
    case win::WM_CAPTURECHANGED:
    case win::WM_CANCELMODE:
      // With the mouse capture gone, the button's release may never arrive, so the drag ends here.
      selecting_ = false;
      break;
    case CN_COMMAND:
      if (NotificationCode(message) == win::EN_CHANGE) Change();
      return;
    case CM_FONTCHANGED:
    case CM_PARENTFONTCHANGED:
      Inherited::Dispatch(message);
      FontChanged();
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TCustomEdit::MouseMessage(TMessage& message) {
  // The selection follows first, so that the mouse events see it.
  Weak<TCustomEdit> self(this);
  HandleMouse(message);
  if (self) Inherited::Dispatch(message);
}

void TCustomEdit::Wheeled(int delta) {
  // Turning away from the user gives a positive delta and scrolls up: a delta of -240 is -2
  // notches and moves the view 6 rows down.
  const int notches = delta / win::WHEEL_DELTA;
  ScrollTo(topRow_ - notches * kWheelRows, scrollX_);
}

void TCustomEdit::FocusGained(TMessage& message) {
  Weak<TCustomEdit> self(this);
  Inherited::Dispatch(message);
  // The inherited handling may run event code that frees the control or its window.
  if (!self || !HandleAllocated()) return;
  // The system has one caret for each message queue, so it is made on gaining the focus and
  // destroyed on losing it.
  win::CreateCaret(Handle(), 0, kCaretWidth, LineHeight());
  caretMade_ = true;
  UpdateCaret();
  win::ShowCaret(Handle());
  // With HideSelection on, the selection appears and vanishes with the focus, so both focus
  // handlers repaint.
  Invalidate();
  Notify(win::EN_SETFOCUS);
}

void TCustomEdit::FocusLost(TMessage& message) {
  if (caretMade_) {
    win::DestroyCaret();
    caretMade_ = false;
  }
  selecting_ = false;
  Invalidate();
  Weak<TCustomEdit> self(this);
  Inherited::Dispatch(message);
  if (self) Notify(win::EN_KILLFOCUS);
}

// Takes in style changes made on the window directly. After SetEditStyle the bits already agree
// and nothing is done.
void TCustomEdit::StyleChanged(const win::STYLESTRUCT& change) {
  const win::DWORD old = style_;
  style_ = change.styleNew & 0xFFFF;
  if ((old ^ style_) & win::ES_MULTILINE) text_.SetMultiLine(MultiLine());
  if (old != style_) RelayoutAll();
}

void TCustomEdit::FontChanged() {
  Canvas().SetFont(&Font());
  RelayoutAll();
  AdjustHeight();
  if (caretMade_ && Focused()) {
    // The height of a caret is fixed when it is made, so a new font needs a new one. CreateCaret
    // replaces the old caret and leaves the new one hidden until ShowCaret.
    win::CreateCaret(Handle(), 0, kCaretWidth, LineHeight());
    UpdateCaret();
    win::ShowCaret(Handle());
  }
}

bool TCustomEdit::ShowsSelection() const { return !HideSelection() || Focused(); }

// Painting.

void TCustomEdit::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(client);
  EnsureLayout();
  const TRect format = FormatRect();
  const win::HDC dc = canvas.Handle();
  const gdi::SavedDC state(dc);
  // Keeps rows cut off at the bottom, and text scrolled sideways, out of the margins; SavedDC
  // takes the clipping back at the end.
  win::IntersectClipRect(dc, format.Left, format.Top, format.Right, format.Bottom);
  win::SetBkMode(dc, win::TRANSPARENT);
  const int lineHeight = LineHeight();
  // Only the rows in view are drawn.
  const int last = std::min(static_cast<int>(rows_.size()), topRow_ + format.Height() / lineHeight + 1);
  for (int row = topRow_; row < last; ++row) PaintRow(canvas, row, format.Top + (row - topRow_) * lineHeight);
}

// Draws up to three pieces: before, inside and after the selection, each starting where the last
// one ended.
void TCustomEdit::PaintRow(TCanvas& canvas, int row, int y) {
  const win::HDC dc = canvas.Handle();
  const Row& r = rows_[static_cast<size_t>(row)];
  const std::string shown = ShownText(r.line);
  const std::string_view part = std::string_view(shown).substr(r.begin, r.end - r.begin);
  const int left = RowLeft(row);
  const win::COLORREF textColor = ColorToRGB(Enabled() ? Font().Color() : clGrayText);
  // The selection's part of the row, in its shown bytes.
  size_t selFrom = part.size(), selTo = part.size();
  if (SelLength() > 0 && ShowsSelection()) {
    const int rowStart = text_.OffsetOf({r.line, 0});
    const int lineChars = text_.LineLength(r.line);
    // Both ends become characters counted from the line's start and are held to the line. For a
    // line of 10 characters at offset 20, a selection from 25 to 40 gives 5 and 10.
    const int a = std::clamp(SelStart() - rowStart, 0, lineChars);
    const int b = std::clamp(SelStart() + SelLength() - rowStart, 0, lineChars);
    const auto shownByte = [&](int chars) {
      // Character counts become bytes of the shown text, then are held to this row. A selection in
      // another row of the same wrapped line thus comes out empty here.
      return std::clamp(CharIndexToByte(shown, static_cast<size_t>(chars)), r.begin, r.end) - r.begin;
    };
    if (a < b) {
      selFrom = shownByte(a);
      selTo = shownByte(b);
    }
  }
  // Tabs are measured from the start of the row; each run between them is drawn at its own place.
  const bool tabs = part.find('\t') != std::string_view::npos;
  const auto xOf = [&](size_t byte) { return left + TextWidth(part.substr(0, byte)); };
  const auto draw = [&](size_t from, size_t to, int x, bool selected) {
    if (from >= to) return x;
    // The width of a tab depends on where it starts, so with tabs each edge is measured from the
    // row's start, not from the piece's.
    const int right = tabs ? xOf(to) : x + TextWidth(part.substr(from, to - from));
    if (selected) {
      const TRect box = Rect(x, y, right, y + LineHeight());
      canvas.Brush().SetColor(clHighlight);
      canvas.FillRect(box);
      win::SetTextColor(dc, ColorToRGB(clHighlightText));
    } else {
      win::SetTextColor(dc, textColor);
    }
    win::SetBkMode(dc, win::TRANSPARENT);  // the canvas's brush may have asked for an opaque one
    // Tabs are skipped, not drawn; the highlight box has already filled their width. In "a\tb" the
    // "a" is drawn, run goes to 2 and "b" is drawn at xOf(2). Without tabs there is a single run.
    for (size_t run = from; run < to;) {
      const size_t tab = std::min(part.find('\t', run), to);
      if (tab > run) win::TextOut(dc, tabs ? xOf(run) : x, y, part.data() + run, static_cast<int>(tab - run));
      run = tab + 1;
    }
    return right;
  };
  int x = draw(0, selFrom, left, false);
  x = draw(selFrom, selTo, x, true);
  draw(selTo, part.size(), x, false);
}

}  // namespace zyk
