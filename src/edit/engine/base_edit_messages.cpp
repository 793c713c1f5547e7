// How the edit engine answers window and edit messages (in its own 1-based units), its built-in context menu, and
// search and replace with their questions to the user.
#include <zyk/edit/engine/base_edit.h>

#include <cstring>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

// Messages answered in this switch do not reach the bases unless a case passes them on itself.
// Most cases call methods that can run event handlers, so wherever work follows such a call, a
// weak guard first checks that the control still exists.
void TZYKBaseEdit::Dispatch(TMessage& message) {
  // While the window goes, after the engine's own parts are gone, only the bases answer.
  if (!Alive()) {
    Inherited::Dispatch(message);
    return;
  }
  switch (message.Msg) {
    case win::WM_SETTEXT: {
      Weak<TZYKBaseEdit> self(this);
      // The default handler takes in the new window text first; SetNewText and the change notice
      // follow, each only if the control survived the step before.
      DefaultHandler(message);
      if (self) SetNewText();
      if (self) Change(this);
      return;
    }
    case win::WM_GETTEXT:
    case win::WM_QUIT:
    case win::WM_MOUSEACTIVATE:
      DefaultHandler(message);
      return;
    case win::WM_CLEAR:
      ClearSelection();
      return;
    case win::WM_COPY:
      CopyToClipboard();
      return;
    case win::WM_CUT:
      CutToClipboard();
      return;
    case win::WM_PASTE:
      PasteFromClipboard();
      return;
    case win::WM_ERASEBKGND:
      // A nonzero result tells Windows that the background is done. Painting fills it by itself,
      // and an erase before that would flicker.
      message.Result = 1;
      return;
    case win::WM_SETFOCUS:
      FocusGained(message);
      return;
    case win::WM_KILLFOCUS:
      FocusLost(message);
      return;
    case win::WM_CHAR: {
      // OnKeyPress may change the character or cancel it (#0).
      auto c = static_cast<char32_t>(message.WParam);
      Weak<TZYKBaseEdit> self(this);
      KeyPress(c);
      if (self && c != 0) CharTyped(c);
      return;
    }
    default:
      // True means that the message is finished. Several pointer handlers pass the message to the
      // base themselves, so going on to the line below would deliver it twice.
      if (PointerMessage(message) || EditMessage(message)) return;
      Inherited::Dispatch(message);
  }
}

bool TZYKBaseEdit::PointerMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_RBUTTONUP:
      // A menu assigned to the control takes precedence and is left to the base; the built-in one
      // appears only when there is none.
      if (PopupMenu())
        Inherited::Dispatch(message);
      else
        ContextMenu(message);
      return true;
    case win::WM_LBUTTONDOWN:
      LeftButtonDown(message);
      return true;
    case win::WM_LBUTTONUP:
      LeftButtonUp(message);
      return true;
    case win::WM_LBUTTONDBLCLK: {
      Weak<TZYKBaseEdit> self(this);
      Inherited::Dispatch(message);
      // True even though the control is gone: on false, Dispatch would go on to call EditMessage
      // on a freed object.
      if (!self) return true;
      {
        // The inner scope ends the batch before the redraw below.
        UpdateBatch batch(*this);
        SelectCurrentWord();
      }
      if (self) DrawText(cursorPos_);
      return true;
    }
    case win::WM_MOUSEMOVE:
      MouseMoved(message);
      return true;
    default:
      return false;
  }
}

bool TZYKBaseEdit::EditMessage(TMessage& message) { return SelectionMessage(message) || StateMessage(message); }

bool TZYKBaseEdit::SelectionMessage(TMessage& message) {
  const win::WPARAM w = message.WParam;
  const win::LPARAM l = message.LParam;
  switch (message.Msg) {
    case win::EM_GETSEL:
      // The second value is a length, not the end position that a standard edit control gives.
      // With "bc" selected in "abcd" the answer is 2 and 2. The pointers receive full 32-bit
      // values, while the packed result keeps only the low 16 bits of each.
      if (w) *reinterpret_cast<int32_t*>(w) = selStart_;
      if (l) *reinterpret_cast<int32_t*>(l) = selLength_;
      message.Result = win::MAKELONG(static_cast<uint16_t>(selStart_), static_cast<uint16_t>(selLength_));
      return true;
    case win::EM_SETSEL: {
      Weak<TZYKBaseEdit> self(this);
      // As in EM_GETSEL, the second parameter is a length. The start is set first, and its
      // handlers may free the control.
      SetSelStart(static_cast<int32_t>(w));
      if (self) SetSelLength(static_cast<int32_t>(l));
      return true;
    }
    case win::EM_GETRECT:
      if (l) *reinterpret_cast<TRect*>(l) = textRect_;
      return true;
    case win::EM_GETLINECOUNT:
      // The engine reports a single line whatever breaks the text holds, in keeping with
      // GetLineFromPoint, which gives 0 for every point.
      message.Result = 1;
      return true;
    case win::EM_LINELENGTH:
      message.Result = GetLength();
      return true;
    case win::EM_GETLINE: {
      if (!l) return true;
      // The buffer's first word holds its size in bytes; whole characters only, no terminating zero.
      auto* buffer = reinterpret_cast<char*>(l);
      uint16_t room = 0;
      // The size has to be read before the copy below, which writes over the same bytes.
      std::memcpy(&room, buffer, sizeof room);
      std::string out;
      for (char32_t c : Chars()) {
        // Encoding one character at a time keeps a multi-byte character from being cut. With room
        // for 4 bytes and the text "abc€", the first three take 3 bytes, the euro sign would make
        // it 6, and the result is 3.
        const std::string one = edit::EncodeText(std::u32string_view(&c, 1));
        if (out.size() + one.size() > room) break;
        out += one;
      }
      std::copy(out.begin(), out.end(), buffer);
      message.Result = static_cast<win::LRESULT>(out.size());
      return true;
    }
    case win::EM_POSFROMCHAR:
      if (w) {
        // The x position is the drawn width of the first l characters, moved by the left edge of
        // the text and the horizontal scroll. A prefix 40 wide with a left edge of 3 and an offset
        // of 10 gives 33. A count beyond the text is cut to its length.
        const std::string prefix = Copy(1, static_cast<int32_t>(std::min<win::LPARAM>(l, GetLength())));
        *reinterpret_cast<TPoint*>(w) = {
            RowWidth(edit::ShownText(edit::DecodeText(prefix))) + textRect_.Left - horzOffset_, 0};
      }
      return true;
    case win::EM_CHARFROMPOS:
      message.Result = win::MAKELONG(static_cast<uint16_t>(GetCharFromPoint(win::LOWORD(l))),
                                     static_cast<uint16_t>(GetLineFromPoint(win::HIWORD(l))));
      return true;
    default:
      return false;
  }
}

bool TZYKBaseEdit::StateMessage(TMessage& message) {
  const win::WPARAM w = message.WParam;
  const win::LPARAM l = message.LParam;
  switch (message.Msg) {
    case win::EM_GETMODIFY:
      message.Result = modified_ ? 1 : 0;
      return true;
    case win::EM_SETMODIFY:
      // Only the low byte counts as the flag, so a value of 0x100 reads as false.
      modified_ = (w & 0xFF) != 0;
      return true;
    case win::EM_REPLACESEL: {
      Weak<TZYKBaseEdit> self(this);
      // A null pointer stands for the empty string and so deletes the selection.
      SetSelText(l ? reinterpret_cast<const char*>(l) : "");
      // A zero wParam asks for a replacement that cannot be undone, so the stored undo goes once
      // the text has been changed.
      if (self && w == 0) ClearUndo();
      return true;
    }
    case win::EM_LIMITTEXT:
      SetMaxLength(static_cast<int32_t>(w));
      return true;
    case win::EM_CANUNDO:
      message.Result = canUndo_ ? 1 : 0;
      return true;
    case win::EM_UNDO:
      Undo();
      // The result tells whether another undo is possible after this one, not whether this one did
      // anything.
      message.Result = canUndo_ ? 1 : 0;
      return true;
    case win::EM_EMPTYUNDOBUFFER:
      // The next replacement stores an undo text and makes undo possible again.
      ClearUndo();
      canUndo_ = false;
      return true;
    case win::EM_SETREADONLY:
      SetBoolean(kReadOnly, (w & 0xFF) != 0);
      message.Result = 1;
      return true;
    case win::EM_GETLIMITTEXT:
      message.Result = maxLength_;
      return true;
    // These messages are answered with 0 and go no further, so a caller that sends them gets a
    // defined result and the bases do not act on them.
    case win::EM_SETRECT:
    case win::EM_SETRECTNP:
    case win::EM_SCROLL:
    case win::EM_LINESCROLL:
    case win::EM_SCROLLCARET:
    case win::EM_SETHANDLE:
    case win::EM_FMTLINES:
    case win::EM_SETTABSTOPS:
    case win::EM_SETPASSWORDCHAR:
    case win::EM_SETWORDBREAKPROC:
    case win::EM_SETMARGINS:
    case win::EM_LINEINDEX:
    case win::EM_GETHANDLE:
    case win::EM_GETTHUMB:
    case win::EM_LINEFROMCHAR:
    case win::EM_GETFIRSTVISIBLELINE:
    case win::EM_GETWORDBREAKPROC:
    case win::EM_GETPASSWORDCHAR:
    case win::EM_GETMARGINS:
      message.Result = 0;
      return true;
    default:
      return false;
  }
}

// The bare x works as a packed point whose y is 0.
int32_t TZYKBaseEdit::GetCharFromPoint(uint16_t x) { return CalcMousePos(x); }
int32_t TZYKBaseEdit::GetLineFromPoint(uint16_t) { return 0; }

// The built-in context menu.

void TZYKBaseEdit::ContextMenu(TMessage& message) {
  Weak<TZYKBaseEdit> self(this);
  // The control owns the menu, so freeing the control while the menu is open frees the menu too.
  // The weak reference then keeps the Free at the end from running a second time.
  Weak<TPopupMenu> menu(New<TPopupMenu>(this));
  const bool selected = selLength_ > 0;
  const bool pasteable = win::IsClipboardFormatAvailable(win::CF_TEXT) != 0;
  auto add = [&](const std::string& caption, bool enabled, MenuCommand command) {
    auto* item = New<TMenuItem>(menu.Get());
    item->SetCaption(TCaption(caption));
    item->SetEnabled(enabled);
    // The command travels in the tag, and ContextCommand casts it back, so one handler serves all
    // the items.
    item->SetTag(static_cast<intptr_t>(command));
    item->OnClick = TNotifyEvent::Bind(this, &TZYKBaseEdit::ContextCommand);
    menu->Items()->Add(item);
  };
  auto line = [&] {
    auto* item = New<TMenuItem>(menu.Get());
    item->SetCaption(TCaption("-"));
    menu->Items()->Add(item);
  };
  add(LoadResString(IDS_UNDO), modified_, MenuCommand::Undo);
  line();
  add(LoadResString(IDS_CUT), selected && !readOnly_ && CanCopy(), MenuCommand::Cut);
  add(LoadResString(IDS_COPY), selected && CanCopy(), MenuCommand::Copy);
  add(LoadResString(IDS_INSERT), pasteable && !readOnly_, MenuCommand::Paste);
  add(LoadResString(IDS_DELETE), selected, MenuCommand::Delete);
  line();
  add(LoadResString(IDS_SELECTALL), !text_.empty(), MenuCommand::SelectAll);
  // The message holds client coordinates, while the popup needs screen ones. The GET_X and GET_Y
  // macros keep the sign, which matters for a button released left of or above the control.
  const TPoint at = ClientToScreen({win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)});
  menu->Popup(at.X, at.Y);
  // Pending messages run while the menu and its items still exist, so that a choice delivered as a
  // posted command reaches ContextCommand before the items are freed.
  if (self) Application->ProcessMessages();
  if (menu) menu->Free();
}

void TZYKBaseEdit::ContextCommand(TObject* sender) {
  auto* item = Cast<TMenuItem>(sender);
  if (!item) return;
  switch (static_cast<MenuCommand>(item->Tag())) {
    case MenuCommand::Undo:
      Undo();
      break;
    case MenuCommand::Cut:
      CutToClipboard();
      break;
    case MenuCommand::Copy:
      CopyToClipboard();
      break;
    case MenuCommand::Paste:
      PasteFromClipboard();
      break;
    case MenuCommand::Delete:
      ClearSelection();
      break;
    case MenuCommand::SelectAll:
      SelectAll();
      break;
  }
}

// Search and replace.

namespace {

// Only the ASCII letters are folded, exactly as MatchAt folds the text, so "é" and "É" stay
// different even when case is ignored.
std::u32string UpperChars(std::u32string s) {
  for (char32_t& c : s) c = edit::AsciiUpper(c);
  return s;
}

/// Yes or No to the question whether to go on from the other end.
bool AskRestart(TZYKSearchDirection direction) {
  const std::string text = LoadResString(direction == sdUp ? IDS_SEARCHMSG1 : IDS_SEARCHMSG2);
  const std::string caption = LoadResString(IDS_SEARCH);
  // The box runs its own message loop, in which the control may be freed or its text changed;
  // callers have to check their weak guard afterwards.
  return win::MessageBox(0, text.c_str(), caption.c_str(), win::MB_YESNO) == win::IDYES;
}

}  // namespace

// When matchCase is false, s must already be in upper case, because only the text side is folded
// here. An empty s matches nowhere, and a range that leaves the text is refused before any
// character is read.
bool TZYKBaseEdit::MatchAt(const std::u32string& s, int32_t start, bool matchCase, bool wholeWord) const {
  const auto n = static_cast<int32_t>(s.size());
  if (n == 0 || start < 1 || start + n - 1 > GetLength()) return false;
  for (int32_t i = 0; i < n; ++i) {
    const char32_t c = text_[static_cast<size_t>(start - 1 + i)];
    if ((matchCase ? c : edit::AsciiUpper(c)) != s[static_cast<size_t>(i)]) return false;
  }
  if (!wholeWord) return true;
  // DelimiterAt is false outside the text, so both ends of the text need their own tests. "cat" at
  // 3 in "a cat" passes: a space stands at 2, and the match ends at the last character.
  return (start == 1 || DelimiterAt(start - 1)) && (start + n - 1 == GetLength() || DelimiterAt(start + n));
}

bool TZYKBaseEdit::SearchStep(const std::u32string& s, int32_t& p, bool matchCase, bool wholeWord,
                              TZYKSearchDirection direction) {
  // p is the next position to take in; a scan that stands past its end asks whether to go on from the other end.
  Weak<TZYKBaseEdit> self(this);
  const auto n = static_cast<int32_t>(s.size());
  int32_t taken = 0;
  for (;;) {
    // Read anew in each round, since the text may have changed while the question was open.
    const int32_t len = GetLength();
    // In an empty text every position is past the end, and the loop would go on asking.
    if (len == 0) return false;
    const bool past = direction == sdDown ? p > len : p < 1;
    if (past) {
      if (!AskRestart(direction) || !self) return false;
      p = direction == sdDown ? 1 : GetLength();
      // Starting the count again keeps characters taken before the jump from counting towards a
      // match after it.
      taken = 0;
      continue;
    }
    ++taken;
    if (direction == sdDown) {
      ++p;
      // On success p stands just past the match, or just before it when going up. Looking down for
      // "bc" in "abcd" from 1, p reaches 4 before the test at 4 - 2 = 2 succeeds. The count
      // refuses a match that begins before the starting point.
      if (taken >= n && MatchAt(s, p - n, matchCase, wholeWord)) return true;
    } else {
      --p;
      if (taken >= n && MatchAt(s, p + 1, matchCase, wholeWord)) return true;
    }
  }
}

bool TZYKBaseEdit::Search(std::string_view s, TZYKSearchStart start, bool matchCase, bool wholeWord,
                          TZYKSearchDirection direction) {
  if (text_.empty()) return false;
  std::u32string wanted = edit::DecodeText(s);
  if (!matchCase) wanted = UpperChars(std::move(wanted));
  const int32_t len = GetLength();
  int32_t p = start == stTop ? 1 : start == stBottom ? len : cursorPos_;
  // From the end of the text an upward search starts at the last character; a downward one asks at once.
  if (direction == sdUp) p = std::min(p, len);
  Weak<TZYKBaseEdit> self(this);
  if (!SearchStep(wanted, p, matchCase, wholeWord, direction) || !self) return false;
  const auto n = static_cast<int32_t>(wanted.size());
  // This undoes the step of the scan: a downward search that ends with p = 4 for two characters
  // gives 2, and an upward one that ends with p = 1 gives 2 as well.
  const int32_t m = direction == sdUp ? p + 1 : p - n;
  SetCursorPos(m);
  if (self) SetCursorPos(p);
  if (self) SetSelStart(m);
  if (self) SetSelLength(n);
  return true;
}

bool TZYKBaseEdit::ReplaceMatch(std::string_view r) {
  Weak<TZYKBaseEdit> self(this);
  const std::u32string before = text_;
  const bool modifiedBefore = modified_;
  // Cleared for the call, so that the flag afterwards speaks for this replacement alone; an
  // earlier edit would otherwise count as success. The older state is merged back in below.
  modified_ = false;
  SetSelText(r);
  if (!self) return false;
  const bool made = modified_ || text_ != before;
  modified_ = modified_ || modifiedBefore;
  return made;
}

bool TZYKBaseEdit::ContinueAfterMatch(TZYKSearchDirection direction, int32_t matchStart) {
  Weak<TZYKBaseEdit> self(this);
  SetSelLength(0);
  if (!self) return false;
  // A downward run goes on after the inserted text (where the cursor stands), an upward one before the replaced
  // occurrence.
  if (direction == sdDown) return true;
  // An upward match at 5 continues from 4. At 1 nothing is left above it, so the user is asked,
  // and the caret goes behind the last character, from where Search steps back onto it.
  if (matchStart > 1) {
    SetCursorPos(matchStart - 1);
    return static_cast<bool>(self);
  }
  if (!AskRestart(direction) || !self) return false;
  SetCursorPos(GetLength() + 1);
  return static_cast<bool>(self);
}

bool TZYKBaseEdit::SearchAndReplace(std::string_view s, std::string_view r, TZYKSearchStart start, bool matchCase,
                                    bool wholeWord, TZYKSearchDirection direction, bool prompt, bool replaceAll) {
  Weak<TZYKBaseEdit> self(this);
  bool result = false;
  const std::string question = LoadResString(IDS_REPLACE) + "?";
  // Only the first round uses the caller's start. With stTop in every round the search would begin
  // at the top again and never get past a match that was left unreplaced.
  for (TZYKSearchStart from = start;; from = stCursor) {
    if (!Search(s, from, matchCase, wholeWord, direction) || !self) return result;
    // Noted before the replacement and the collapse of the selection can move it; an upward run
    // continues from here.
    const int32_t matchStart = selStart_;
    bool replace = !prompt, goOn = replaceAll;
    if (prompt) {
      const TMsgDlgButtons buttons = replaceAll ? mbYesNoCancel : TMsgDlgButtons{mbYes, mbNo, mbCancel, mbAll};
      const TModalResult answer = MessageDlg(question, mtConfirmation, buttons);
      // Cancel gives false even if earlier rounds replaced something, while a box closed without
      // an answer gives the result so far.
      if (!self || answer == mrCancel) return false;
      if (answer != mrYes && answer != mrNo && answer != mrAll) return result;  // closed without an answer
      // All replaces this match too, as Yes does, and asks for each further one.
      if (answer == mrAll) replaceAll = goOn = true;
      replace = answer != mrNo;
    }
    if (replace && ReplaceMatch(r)) result = true;
    // After No the run still goes on to the next match if all were asked for.
    if (!self || !goOn || !ContinueAfterMatch(direction, matchStart)) return result;
  }
}

}  // namespace zyk
