// The messages an edit answers in its default handler: keys, characters, text, the clipboard and the EM_ messages.
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/messages/clipboard.h>

namespace zyk {

// The edit's own shortcuts reach the clipboard and undo cases through Perform, as messages from
// other code do, so the read-only and password checks here cover both. Messages outside the edit's
// set go on to the inherited handler.
void TCustomEdit::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case win::WM_KEYDOWN:
      HandleKey(static_cast<uint16_t>(message.WParam), KeyboardShiftState());
      return;
    case win::WM_CHAR:
      HandleChar(static_cast<char32_t>(message.WParam));
      return;
    case win::WM_SETTEXT:
      message.Result = 1;
      TextSet(reinterpret_cast<const char*>(message.LParam));
      return;
    case win::WM_GETTEXT:
      // A size of 0 must be refused here, because CopyTextTo subtracts 1 from it for the
      // terminating zero.
      if (auto* buffer = reinterpret_cast<char*>(message.LParam); buffer && message.WParam != 0)
        message.Result = static_cast<win::LRESULT>(CopyTextTo(buffer, static_cast<size_t>(message.WParam)));
      return;
    case win::WM_GETTEXTLENGTH:
      // Counts bytes, as WM_GETTEXT does, so a buffer one byte larger than this holds the whole
      // text.
      message.Result = static_cast<win::LRESULT>(text_.Text().size());
      return;
    case win::WM_COPY:
      if (!Password() && SelLength() > 0) user::SetClipboardText(SelText());
      return;
    case win::WM_CUT:
      if (Password()) return;  // a password never leaves the edit
      // A read-only edit still copies on a cut; only the removal is withheld.
      if (SelLength() > 0) user::SetClipboardText(SelText());
      if (!ReadOnly()) ReplaceSelectionWith({}, false, false);
      return;
    case win::WM_PASTE: {
      if (ReadOnly()) return;
      std::string text = user::ClipboardText();
      // A single-line edit takes just the first line: "ab\r\ncd" pastes "ab". Without a break the
      // search gives npos and the minimum keeps the full size.
      if (!MultiLine()) text.resize(std::min(text.size(), text.find_first_of("\r\n")));
      InsertText(text, false);
      return;
    }
    case win::WM_CLEAR:
      if (!ReadOnly()) ReplaceSelectionWith({}, false, false);
      return;
    case win::WM_UNDO:
    case win::EM_UNDO:
      // The result tells the sender whether a step was undone; a read-only edit refuses even when
      // one is stored.
      message.Result = undo_.can && !ReadOnly();
      if (message.Result) DoUndo();
      return;
    default:
      // Every message in this range ends here, even one that none of the groups answers.
      if (message.Msg >= win::EM_GETSEL && message.Msg <= win::EM_CHARFROMPOS) {
        HandleEditMessage(message);
        return;
      }
      Inherited::DefaultHandler(message);
  }
}

// Case is applied before the comparison, so setting "abc" on an upper-case edit that holds "ABC"
// changes nothing and keeps the selection, undo step and modified flag. A null value counts as
// empty text.
void TCustomEdit::TextSet(const char* value) {
  const std::string text = ApplyCase(value ? value : "");
  if (text == text_.Text()) return;
  text_.SetText(text);
  undo_ = {};
  modified_ = false;
  // The old offsets and scroll position may lie beyond the new text, so they are reset before the
  // layout is made again.
  anchor_ = caret_ = 0;
  topRow_ = 0;
  scrollX_ = 0;
  RelayoutAll();
  UpdateScrollBars();
  UpdateCaret();
  Invalidate();
  // Comes last so that whoever hears of the change finds the text, caret and layout already
  // settled.
  TextChanged();
}

// `size` must be at least 1. The cut falls between characters: "aé" takes 3 bytes in UTF-8, so a
// buffer of 3 leaves room for 2 and receives only "a". The result leaves out the terminating zero.
size_t TCustomEdit::CopyTextTo(char* buffer, size_t size) const {
  const std::string text = text_.Text();
  const size_t n = CharBoundary(text, std::min(text.size(), size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return n;
}

// Each group returns true once it has taken the message, which stops the chain. No message appears
// in two groups, so their order does not affect the outcome.
void TCustomEdit::HandleEditMessage(TMessage& message) {
  if (TextEditMessage(message) || StateEditMessage(message) || LineEditMessage(message) || FormatEditMessage(message))
    return;
  ViewEditMessage(message);
}

bool TCustomEdit::TextEditMessage(TMessage& message) {
  const auto wParam = message.WParam;
  const auto lParam = message.LParam;
  auto& result = message.Result;
  switch (message.Msg) {
    // Either pointer may be null. The pointers receive full 32-bit offsets, while each half of the
    // packed result stops at 65535: a start of 70000 is reported there as 65535.
    case win::EM_GETSEL: {
      if (auto* start = reinterpret_cast<win::DWORD*>(wParam)) *start = static_cast<win::DWORD>(SelStart());
      if (auto* end = reinterpret_cast<win::DWORD*>(lParam)) *end = static_cast<win::DWORD>(SelStart() + SelLength());
      result = win::MAKELONG(static_cast<win::WORD>(std::min(SelStart(), 0xFFFF)),
                             static_cast<win::WORD>(std::min(SelStart() + SelLength(), 0xFFFF)));
      return true;
    }
    case win::EM_SETSEL: {
      // Going through intptr_t keeps a -1 passed in the unsigned wParam negative.
      const auto start = static_cast<int>(static_cast<intptr_t>(wParam));
      const auto end = static_cast<int>(lParam);
      if (start < 0) {
        Select(caret_, caret_);  // -1 takes the selection away
      } else {
        // The start becomes the anchor and the end the caret; a negative end means the end of the
        // text, so 0 and -1 select everything.
        Select(start, end < 0 ? text_.Length() : end);
      }
      return true;
    }
    case win::EM_REPLACESEL: {
      const char* text = reinterpret_cast<const char*>(lParam);
      const std::string value = ApplyCase(text ? text : "");
      // Replacing nothing with nothing is no change: the modified flag stays as it was and no
      // notification goes out.
      if (value.empty() && SelLength() == 0) return true;
      // wParam says whether the replacement can be undone; if not, no older step fits the text any more.
      ReplaceRange(SelStart(), SelStart() + SelLength(), value, wParam != 0, false);
      if (!wParam) undo_ = {};
      modified_ = true;
      TextChanged();
      return true;
    }
    default:
      return false;
  }
}

bool TCustomEdit::StateEditMessage(TMessage& message) {
  const auto wParam = message.WParam;
  auto& result = message.Result;
  switch (message.Msg) {
    case win::EM_LIMITTEXT:
      // The clamp keeps a huge wParam from turning negative in the int; 0 passes unchanged and
      // still means no limit. Text already present is not cut.
      maxLength_ = static_cast<int>(std::min<win::WPARAM>(wParam, INT_MAX - 1));
      return true;
    case win::EM_GETLIMITTEXT:
      result = Limit();
      return true;
    case win::EM_SETREADONLY:
      SetReadOnly(wParam != 0);
      result = 1;
      return true;
    case win::EM_GETMODIFY:
      result = modified_;
      return true;
    case win::EM_SETMODIFY:
      modified_ = wParam != 0;
      return true;
    case win::EM_CANUNDO:
      result = undo_.can;
      return true;
    case win::EM_EMPTYUNDOBUFFER:
      undo_ = {};
      return true;
    case win::EM_SETPASSWORDCHAR:
      SetPasswordChar(static_cast<char32_t>(wParam));
      return true;
    case win::EM_GETPASSWORDCHAR:
      result = static_cast<win::LRESULT>(passwordChar_);
      return true;
    default:
      return false;
  }
}

// A line in these messages is a row of the layout, so one long wrapped line counts as several. The
// layout must be current before rows_ is indexed.
bool TCustomEdit::LineEditMessage(TMessage& message) {
  const auto wParam = message.WParam;
  const auto lParam = message.LParam;
  auto& result = message.Result;
  switch (message.Msg) {
    case win::EM_LINEFROMCHAR: {
      const int offset = static_cast<int>(static_cast<intptr_t>(wParam));
      result = RowOf(offset < 0 ? SelStart() : offset);
      return true;
    }
    case win::EM_LINEINDEX: {
      const int row = static_cast<int>(static_cast<intptr_t>(wParam));
      EnsureLayout();
      // An index past the last row gives -1, while a negative index asks for the row that holds
      // the caret.
      if (row >= static_cast<int>(rows_.size())) {
        result = -1;
        return true;
      }
      const Row& r = rows_[static_cast<size_t>(row < 0 ? RowOf(caret_) : row)];
      result = text_.OffsetOf({r.line, r.begin});
      return true;
    }
    case win::EM_LINELENGTH: {
      // wParam is a character offset inside the wanted row, not a row index; a negative one stands
      // for the caret. The length is in characters, although the row's bounds are bytes.
      const int offset = static_cast<int>(static_cast<intptr_t>(wParam));
      EnsureLayout();
      const Row& r = rows_[static_cast<size_t>(RowOf(offset < 0 ? caret_ : offset))];
      result =
          static_cast<win::LRESULT>(CharCount(std::string_view(text_.Line(r.line)).substr(r.begin, r.end - r.begin)));
      return true;
    }
    case win::EM_GETLINECOUNT:
      result = RowCount();
      return true;
    case win::EM_GETLINE: {
      EnsureLayout();
      const auto row = static_cast<size_t>(wParam);
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || row >= rows_.size()) return true;
      win::WORD size;
      // The caller puts the buffer's size in its first two bytes, so it must be read before the
      // text overwrites them. memcpy avoids assuming that the buffer is aligned for a WORD.
      std::memcpy(&size, buffer, sizeof size);
      const Row& r = rows_[row];
      const std::string_view line = std::string_view(text_.Line(r.line)).substr(r.begin, r.end - r.begin);
      const size_t n = CharBoundary(line, std::min<size_t>(line.size(), size));
      std::memcpy(buffer, line.data(), n);  // no terminating 0, as the message has it
      // Bytes copied, whereas EM_LINELENGTH counts characters; the two differ for text beyond
      // ASCII.
      result = static_cast<win::LRESULT>(n);
      return true;
    }
    default:
      return false;
  }
}

bool TCustomEdit::FormatEditMessage(TMessage& message) {
  const auto wParam = message.WParam;
  const auto lParam = message.LParam;
  auto& result = message.Result;
  switch (message.Msg) {
    // Both messages store the rectangle and lay the text out again; EM_SETRECTNP only leaves out
    // the repaint. A null pointer drops the stored rectangle.
    case win::EM_SETRECT:
    case win::EM_SETRECTNP:
      if (const auto* r = reinterpret_cast<const win::RECT*>(lParam)) {
        formatRect_ = *r;
      } else {
        formatRect_.reset();
      }
      RelayoutAll();
      if (message.Msg == win::EM_SETRECT) Invalidate();
      return true;
    case win::EM_GETRECT:
      if (auto* r = reinterpret_cast<win::RECT*>(lParam)) *r = FormatRect();
      return true;
    case win::EM_SETMARGINS: {
      const int font = TextWidth("x") / 2;
      // Only the margins whose bit is set change: with EC_LEFTMARGIN alone and lParam packing 4
      // and 6, the left becomes 4 and the 6 is ignored. EC_USEFONTINFO makes both half the width
      // of an "x".
      if (wParam & win::EC_LEFTMARGIN)
        leftMargin_ = wParam == win::EC_USEFONTINFO ? font : win::LOWORD(static_cast<uintptr_t>(lParam));
      if (wParam & win::EC_RIGHTMARGIN)
        rightMargin_ = wParam == win::EC_USEFONTINFO ? font : win::HIWORD(static_cast<uintptr_t>(lParam));
      RelayoutAll();
      Invalidate();
      return true;
    }
    case win::EM_GETMARGINS:
      result = win::MAKELONG(static_cast<win::WORD>(leftMargin_), static_cast<win::WORD>(rightMargin_));
      return true;
    default:
      return false;
  }
}

bool TCustomEdit::ViewEditMessage(TMessage& message) {
  const auto wParam = message.WParam;
  const auto lParam = message.LParam;
  auto& result = message.Result;
  switch (message.Msg) {
    case win::EM_SCROLLCARET:
      ScrollCaret();
      UpdateCaret();
      result = 1;
      return true;
    case win::EM_POSFROMCHAR: {
      const int offset = static_cast<int>(static_cast<intptr_t>(wParam));
      // An offset equal to the length is valid: it is the place after the last character.
      if (offset < 0 || offset > text_.Length()) {
        result = -1;
        return true;
      }
      const TPoint p = PointOf(offset);
      // A character scrolled out of view can have negative coordinates, so the halves must be read
      // as signed words: -5 is packed as 0xFFFB.
      result = win::MAKELONG(static_cast<win::WORD>(p.X), static_cast<win::WORD>(p.Y));
      return true;
    }
    case win::EM_CHARFROMPOS: {
      const TPoint p{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
      const int offset = OffsetAt(p);
      // The low half is the character offset and the high half its row, each stopping at 65535.
      result = win::MAKELONG(static_cast<win::WORD>(std::min(offset, 0xFFFF)),
                             static_cast<win::WORD>(std::min(RowOf(offset), 0xFFFF)));
      return true;
    }
    case win::EM_GETFIRSTVISIBLELINE:
      // A single-line edit reports its first visible character instead of a row, found by a hit
      // test at the left edge of the format rectangle.
      result = MultiLine() ? topRow_ : OffsetAt({FormatRect().Left, FormatRect().Top});
      return true;
    case win::EM_LINESCROLL:
      if (MultiLine()) {
        const int columns = static_cast<int>(static_cast<intptr_t>(wParam));
        // Both amounts are relative and may be negative: lParam counts rows and wParam columns of
        // one "x" each. A single-line edit does not scroll and leaves the result as it was.
        ScrollTo(topRow_ + static_cast<int>(lParam), scrollX_ + columns * TextWidth("x"));
        result = 1;
      }
      return true;
    default:
      return false;
  }
}

}  // namespace zyk
