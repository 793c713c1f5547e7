// The memo's text as paragraphs: the Lines view, the paragraph operations (each one edit through the replacement
// path), loading and saving the text's bytes, and the answers to the edit messages about lines.
#include <zyk/edit/memo/custom_memo.h>

#include <algorithm>
#include <cstring>

#include <zyk/controls/base/control_messages.h>
#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>

namespace zyk {

using edit::kCR;
using edit::kLF;

namespace {

// The break that inserted paragraphs bring with them. MoveLine instead carries along the break it
// finds, so a lone LF stays a lone LF.
constexpr const char* kBreak = "\r\n";

}  // namespace

// Paragraphs.

int32_t TZYKCustomMemo::ParagraphCount() const {
  return 1 + static_cast<int32_t>(std::count(Chars().begin(), Chars().end(), kLF));
}

// Gives the 1-based start of a paragraph and its length without the break. In "ab", CR LF, "cd"
// the LF is at 4, so index 1 gives start 5 and length 2. A negative or too large index gives the
// place after the text and length 0. The text is searched from its beginning on each call.
void TZYKCustomMemo::GetLineParas(int32_t index, int32_t& start, int32_t& len) const {
  const std::u32string& t = Chars();
  const int32_t n = GetLength();
  start = n + 1;
  len = 0;
  if (index < 0) return;
  int32_t p = 1;
  for (int32_t i = 0; i < index; ++i) {
    while (p <= n && t[static_cast<size_t>(p - 1)] != kLF) ++p;
    if (p > n) return;  // no such paragraph
    ++p;
  }
  start = p;
  len = ParagraphEndOf(p) - p;
}

std::string TZYKCustomMemo::GetLine(int32_t index) const {
  int32_t start = 0, len = 0;
  GetLineParas(index, start, len);
  return Copy(start, len);
}

// The common path of the paragraph operations: it selects the range, inserts over it and puts the
// user's selection back. The weak reference is tested after each step that may run handlers, as
// these could destroy the memo.
void TZYKCustomMemo::ReplaceRange(int32_t start, int32_t len, std::string_view s) {
  Weak<TZYKCustomMemo> self(this);
  // One drawing for the whole operation, at its end.
  BeginUpdate();
  ++deferredDrawing_;
  // Runs on every way out, the early returns included. The counter goes down before DrawText,
  // since drawing is held back while it is above zero; the view and the caret follow because they
  // need the new row table.
  ScopeExit draw([&] {
    if (!self) return;
    --deferredDrawing_;
    EndUpdate();
    DrawText(-1);
    if (self) EnsureCursorVisible();
    if (self) SetCaret();
  });
  const int32_t savedStart = SelStart(), savedLength = SelLength();
  // The old selection is dropped before the start moves, so its length is never applied to the new
  // start.
  SetSelLength(0);
  if (!self) return;
  SetSelStart(start);
  SetSelLength(len);
  if (!self) return;
  // A plain insertion: the paragraph operations give the same result in overwrite mode.
  InsertPlain(std::string(s));
  if (!self) return;
  // The selection returns to its old numbers and is not shifted: one that began at 10 begins at 10
  // again, even if text was inserted before it.
  SetSelStart(savedStart);
  SetSelLength(savedLength);
}

// The length leaves out the break, so the paragraph stays apart from the next one; breaks inside s
// make further paragraphs.
void TZYKCustomMemo::SetLine(int32_t index, std::string_view s) {
  int32_t start = 0, len = 0;
  GetLineParas(index, start, len);
  ReplaceRange(start, len, s);
}

// Index 0 or less puts s and a break in front of the text. Other places go after paragraph index -
// 1, with the break first: index 1 between "a" and "b" inserts CR LF "x" at position 2, right
// behind "a". An index at or past the count goes to the end.
void TZYKCustomMemo::InsertAtLine(int32_t index, std::string_view s) {
  int32_t start = 0, len = 0;
  if (index <= 0) {
    ReplaceRange(1, 0, std::string(s) + kBreak);
    return;
  }
  if (index != kAfterLast && index < ParagraphCount())
    GetLineParas(index - 1, start, len);
  else
    start = GetLength() + 1, len = 0;
  ReplaceRange(start + len, 0, kBreak + std::string(s));
}

void TZYKCustomMemo::DeleteLine(int32_t index) {
  int32_t start = 0, len = 0;
  if (index < 0 || index >= ParagraphCount()) return;  // no such paragraph: nothing changes
  GetLineParas(index, start, len);
  const std::u32string& t = Chars();
  auto at = [&t](int32_t p) { return t[static_cast<size_t>(p - 1)]; };
  // Taking the break in front also works for the last paragraph, which has none behind it. With
  // "a", "b", "c" separated by CR LF, "b" starts at 4, so from goes to 3 and then to 2, and three
  // characters are removed.
  if (index >= 1) {
    // The break before it goes with it.
    int32_t from = start - 1;
    if (from > 1 && at(from - 1) == kCR) --from;
    ReplaceRange(from, start + len - from, "");
    return;
  }
  // The first paragraph has no break in front, so the one behind it goes, be it CR LF or a lone
  // LF. The length tests cover a text of one paragraph, where nothing follows.
  int32_t end = start + len;
  if (end <= GetLength() && at(end) == kCR) ++end;
  if (end <= GetLength() && at(end) == kLF) ++end;
  ReplaceRange(start, end - start, "");
}

// Takes the paragraph out and inserts it again, so newIndex counts in the text without it. Moving
// 0 to 1 in "a", "b", "c" leaves "b", "c" and inserts before "c", which gives "b", "a", "c".
void TZYKCustomMemo::MoveLine(int32_t curIndex, int32_t newIndex) {
  const int32_t count = ParagraphCount();
  if (curIndex < 0 || curIndex >= count || newIndex < 0 || curIndex == newIndex || count < 2) return;
  int32_t start = 0, len = 0;
  GetLineParas(curIndex, start, len);
  const std::u32string& t = Chars();
  const int32_t n = GetLength();
  // The paragraph leaves with a break: its own, or for the last one the break before it.
  int32_t from = start, to = start + len;
  // A position after the paragraph that is still inside the text holds its break: an optional CR,
  // then the LF.
  if (to <= n) {
    if (t[static_cast<size_t>(to - 1)] == kCR) ++to;
    ++to;
  } else {
    --from;
    if (from > 1 && t[static_cast<size_t>(from - 2)] == kCR) --from;
  }
  // The paragraph and its break are copied before the removal. From there on t and n no longer
  // describe the text, so the code below asks for the characters and the length again.
  const std::string text = Copy(start, len);
  const std::string brk = to > start + len ? Copy(start + len, to - start - len) : Copy(from, start - from);
  // An unchanged length means that nothing was removed; inserting then would leave the paragraph
  // in the text twice.
  const int32_t lengthBefore = GetLength();
  ReplaceRange(from, to - from, "");
  if (GetLength() == lengthBefore) return;  // refused
  if (newIndex < ParagraphCount()) {
    int32_t at = 0, atLen = 0;
    GetLineParas(newIndex, at, atLen);
    ReplaceRange(at, 0, text + brk);
    return;
  }
  // Past the last paragraph the break goes in front of the moved text. If the remaining text
  // already ends in a break, the paragraph follows that one and its own break closes the text
  // again.
  const bool endsWithBreak = GetLength() > 0 && Chars().back() == kLF;
  ReplaceRange(GetLength() + 1, 0, endsWithBreak ? text + brk : brk + text);
}

void TZYKCustomMemo::ExchangeLines(int32_t index1, int32_t index2) {
  const int32_t count = ParagraphCount();
  if (index1 < 0 || index2 < 0 || index1 >= count || index2 >= count || index1 == index2) return;
  // Both texts are read before either is written. They contain no line break, so the first SetLine
  // leaves the number of paragraphs, and with it index1, valid.
  const std::string first = GetLine(index1), second = GetLine(index2);
  SetLine(index2, first);
  SetLine(index1, second);
}

void TZYKCustomMemo::AddLine(std::string_view s) { Add(kBreak + std::string(s)); }

void TZYKCustomMemo::LoadFromFile(const std::string& fileName) {
  // The view, the selection and the cursor go back to the start before the text is replaced, so
  // none of them points past the end of a shorter one.
  topChar_ = 1;
  SetSelLength(0);
  currentRow_ = 1;
  SetRows(kTopRow, 1);
  SetCursorPos(1);
  lines_->LoadFromFile(fileName);
}

void TZYKCustomMemo::SaveToFile(const std::string& fileName) const { lines_->SaveToFile(fileName); }

// The edit messages about lines.

int32_t TZYKCustomMemo::RowsBefore(int32_t n) {
  if (n > GetLength()) return 0;
  int32_t rows = 0, p = 1;
  while (p <= n) {
    const int32_t next = NextRowStart(p, n);
    ++rows;
    // A step that does not advance would loop for ever.
    if (next <= p) break;
    p = next;
  }
  return rows;
}

// Returns true when the message is fully answered; Dispatch then does not hand it to the base
// class.
bool TZYKCustomMemo::LineMessage(TMessage& message) {
  const win::WPARAM w = message.WParam;
  const win::LPARAM l = message.LParam;
  switch (message.Msg) {
    case win::EM_FMTLINES:
      fmtLines_ = w != 0;
      return true;
    case win::EM_GETFIRSTVISIBLELINE:
      message.Result = topRow_;
      return true;
    case win::EM_GETLINE: {
      if (!l) return true;
      auto* buffer = reinterpret_cast<char*>(l);
      uint16_t room = 0;
      // The first two bytes of the caller's buffer hold its size, so they are read before the text
      // overwrites them.
      std::memcpy(&room, buffer, sizeof room);
      const int32_t r = getRow(CursorPos());
      const int32_t start = RowStart(r);
      const int32_t end = std::min(RowStart(r + 1), GetLength() + 1);
      std::string out;
      // Copies whole characters only, since one may take several bytes: with room for 5 bytes and
      // characters of 2, two are copied and the result is 4. No terminating zero is written. A
      // start of 0, an entry without a row, gives an empty result.
      for (int32_t p = start; p < end && p >= 1; ++p) {
        const std::string one = Copy(p, 1);
        if (out.size() + one.size() > room) break;
        out += one;
      }
      std::copy(out.begin(), out.end(), buffer);
      message.Result = static_cast<win::LRESULT>(out.size());
      return true;
    }
    case win::EM_GETLINECOUNT:
      message.Result = rowCount_;
      return true;
    case win::EM_LINEFROMCHAR: {
      // The value -1 asks about the start of the selection.
      const auto n = static_cast<int32_t>(static_cast<win::LPARAM>(w) == -1 ? SelStart() : static_cast<int32_t>(w));
      message.Result = RowsBefore(n);
      return true;
    }
    case win::EM_LINEINDEX:
      message.Result = static_cast<win::LPARAM>(w) == -1 ? currentRow_ : 0;
      return true;
    case win::EM_LINELENGTH:
      message.Result = static_cast<win::LPARAM>(w) == -1 ? 0 : GetColumns();
      return true;
    case win::EM_LINESCROLL: {
      // Scrolling and moving the cursor may run handlers, so the loop below tests before each step
      // that the memo still exists.
      Weak<TZYKCustomMemo> self(this);
      const auto rows = static_cast<int32_t>(l);
      if (rows > 0)
        ScrollRowsDown(rows);
      else if (rows < 0)
        ScrollRowsUp(-rows);
      else
        DrawText(-1);
      const auto cols = static_cast<int32_t>(static_cast<win::LPARAM>(w));
      for (int32_t i = 0; self && i < std::abs(cols) - 1; ++i) {
        if (cols > 0 && GetColumn() < horzRange_)
          SetCursorPos(CursorPos() + 1);
        else if (cols <= 0 && GetColumn() > 1)
          SetCursorPos(CursorPos() - 1);
        else
          break;
      }
      message.Result = 1;
      return true;
    }
    case win::EM_POSFROMCHAR:
      if (w) {
        int32_t row = 0;
        const auto pos = static_cast<int32_t>(l);
        // The row number is taken relative to topRow_, so a position out of view still gets a
        // place: with topRow_ at 5, a position in row 3 lies two row heights above the text
        // rectangle.
        const int32_t s = RowOfPosition(pos, row);
        *reinterpret_cast<TPoint*>(w) = {textRect_.Left + WidthsOf(s, pos + 1) - horzOffset_,
                                         textRect_.Top + (row - topRow_) * RowHeight("Pq")};
      }
      return true;
    case win::EM_CHARFROMPOS: {
      // The drawn row under the point and the position on it, as a click there would find them, without
      // scrolling.
      const int32_t x = static_cast<int16_t>(win::LOWORD(l)), y = static_cast<int16_t>(win::HIWORD(l));
      // A point above the text counts as being on the first drawn row.
      const int32_t row = RowAt(std::max(y, textRect_.Top + 1));
      int32_t pos = GetLength() + 1;
      if (const int32_t start = rowStarts_[row - 1]; start != 0) {
        const int32_t end = std::max(start, rowStarts_[row] - 1);
        const int32_t x0 = RowLeft(WidthsOf(start, end));
        int32_t i = 0;
        while (i < end - start && x0 + WidthsOf(start, start + i + 1) < x + horzOffset_) ++i;
        pos = std::min(start + i, GetLength() + 1);
      }
      // The low word is the position, the high word the 0-based index among the drawn rows, not
      // among all rows of the text.
      message.Result = win::MAKELONG(static_cast<uint16_t>(pos), static_cast<uint16_t>(row - 1));
      return true;
    }
    case win::EM_SCROLL:
      if (w == win::SB_LINEUP)
        ScrollRowsUp(1);
      else if (w == win::SB_LINEDOWN)
        ScrollRowsDown(1);
      else if (w == win::SB_PAGEUP)
        ScrollRowsUp(5);
      else if (w == win::SB_PAGEDOWN)
        ScrollRowsDown(5);
      return true;
    case win::EM_SCROLLCARET:
      EnsureCursorVisible();
      return true;
    // Answered with 0 and without effect, which also keeps them from the base class.
    case win::EM_GETHANDLE:
    case win::EM_GETMARGINS:
    case win::EM_GETTHUMB:
    case win::EM_SETMARGINS:
    case win::EM_SETTABSTOPS:
      message.Result = 0;
      return true;
    default:
      return false;
  }
}

void TZYKCustomMemo::Dispatch(TMessage& message) {
  if (!margin_) {  // being destroyed
    Inherited::Dispatch(message);
    return;
  }
  if (message.Msg == CM_FONTCHANGED) {
    // The table is built again from the new font; the handler of the base is not asked.
    FillWidths();
    Invalidate();
    return;
  }
  // The line messages are tried first, so the memo's answers take precedence over those of the
  // base class.
  if (LineMessage(message)) return;
  Inherited::Dispatch(message);
}

// The line view.

ZYK_CLASS_DEFINITION(TZYKMemoStrings)
void TZYKMemoStrings::Describe(ClassBuilder<TZYKMemoStrings>&) {}

// Without a memo the text reads as empty and setting it does nothing. The paragraph methods below
// go straight through memo_ and need it to be set.
std::string TZYKMemoStrings::GetText() const { return memo_ ? std::string(memo_->Text()) : std::string(); }
void TZYKMemoStrings::SetText(const std::string& s) {
  if (memo_) memo_->SetText(TCaption(s));
}
std::string TZYKMemoStrings::GetLine(int32_t index) const { return memo_->GetLine(index); }
void TZYKMemoStrings::SetLine(int32_t index, std::string_view s) { memo_->SetLine(index, s); }
int32_t TZYKMemoStrings::GetRows() const { return memo_->RowCount(); }
void TZYKMemoStrings::Insert(int32_t index, std::string_view s) { memo_->InsertAtLine(index, s); }
int32_t TZYKMemoStrings::Add(std::string_view s) {
  memo_->InsertAtLine(TZYKCustomMemo::kAfterLast, s);
  return memo_->RowCount();
}
void TZYKMemoStrings::AddStrings(TStrings* strings) {
  if (!strings) return;
  std::string text = strings->Text();
  // The whole list goes in as one insertion, so the memo is edited and drawn once, not once for
  // each string.
  Add(edit::ToInsideBreaks(text));
}
void TZYKMemoStrings::Delete(int32_t index) { memo_->DeleteLine(index); }
void TZYKMemoStrings::Move(int32_t curIndex, int32_t newIndex) { memo_->MoveLine(curIndex, newIndex); }
void TZYKMemoStrings::Exchange(int32_t index1, int32_t index2) { memo_->ExchangeLines(index1, index2); }
void TZYKMemoStrings::Clear() { memo_->Clear(); }

void TZYKMemoStrings::SaveToStream(TStream& stream) const {
  const std::string text = GetText();
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}

void TZYKMemoStrings::LoadFromStream(TStream& stream) {
  // Reads from the stream's present position to its end; a negative remainder counts as empty. The
  // memo is changed only after the read, so a read that throws leaves the old text in place.
  std::string text(static_cast<size_t>(std::max<int64_t>(0, stream.Remaining())), '\0');
  stream.ReadBuffer(text.data(), static_cast<int64_t>(text.size()));
  SetText(text);
}

void TZYKMemoStrings::SaveToFile(const std::string& fileName) const {
  // The stream belongs to this scope and is released at its end, also when writing throws.
  Owned<TFileStream> file(New<TFileStream>(fileName, fmCreate));
  SaveToStream(*file);
}

void TZYKMemoStrings::LoadFromFile(const std::string& fileName) {
  Owned<TFileStream> file(New<TFileStream>(fileName, fmOpenRead));
  LoadFromStream(*file);
}

}  // namespace zyk
