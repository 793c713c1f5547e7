// The keyboard side of the edit engine: the edit-mode set, the key map, typed characters, and the word and
// paragraph moves.
#include <zyk/edit/engine/base_edit.h>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/edit/engine/detail/edit_modes.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

using edit::kCR;
using edit::kLF;

namespace {

constexpr uint16_t kVkBack = 0x08, kVkEscape = 0x1B, kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25, kVkRight = 0x27,
                   kVkInsert = 0x2D, kVkDelete = 0x2E, kVkA = 0x41, kVkC = 0x43, kVkV = 0x56, kVkX = 0x58;

}  // namespace

// Event handlers run by the base may change the key, which is passed by reference, or free the
// control, hence the weak guard. TakeModifiers has to run before GetCommandKey, which ignores its
// shift argument and asks the edit:: helpers which modifiers are held.
void TZYKBaseEdit::KeyDown(uint16_t& key, TShiftState shift) {
  Weak<TZYKBaseEdit> self(this);
  Inherited::KeyDown(key, shift);
  if (!self) return;
  edit::TakeModifiers(shift);
  GetCommandKey(key, shift);
}

void TZYKBaseEdit::KeyUp(uint16_t& key, TShiftState shift) {
  Weak<TZYKBaseEdit> self(this);
  Inherited::KeyUp(key, shift);
  if (self) edit::TakeModifiers(shift);
}

// Without these flags a dialog would use the arrow keys to move the focus between its controls.
win::LRESULT TZYKBaseEdit::GetDialogCode() {
  return Inherited::GetDialogCode() | win::DLGC_WANTARROWS | win::DLGC_WANTCHARS;
}

void TZYKBaseEdit::GetCommandKey(uint16_t& key, TShiftState) {
  if (!Enabled()) return;
  Weak<TZYKBaseEdit> self(this);
  // Compared again at the end, so the redraw there happens only if the key changed the length of
  // the selection.
  const int32_t noted = selLength_;
  const bool ctrl = edit::CtrlHeld(), shift = edit::ShiftHeld(), alt = edit::AltHeld();
  switch (key) {
    case kVkInsert:
      if (shift)
        PasteFromClipboard();
      else if (ctrl)
        CopyToClipboard();
      else if (!alt)
        edit::ToggleInsert();
      break;
    case kVkHome:
    case kVkEnd:
    case kVkLeft:
    case kVkRight:
      CursorKey(key, ctrl);
      break;
    case kVkBack:
      Backspace();
      break;
    case kVkDelete:
      if (shift)
        CutToClipboard();
      else
        DeleteKey();
      break;
    case kVkEscape:
      // The selection goes, and the next edit acts at the caret, wherever the selection began.
      SetSelLength(0);
      if (self) SetSelStart(cursorPos_);
      break;
    case kVkA:
    case kVkC:
    case kVkV:
    case kVkX:
      if (!ctrl) break;
      if (key == kVkA)
        SelectAll();
      else if (key == kVkC)
        CopyToClipboard();
      else if (key == kVkV)
        PasteFromClipboard();
      else
        CutToClipboard();
      // The zero goes back through the reference and tells the caller that the Ctrl letter has
      // been used. Without Ctrl the letter passes on unchanged.
      key = 0;
      break;
    default:
      break;
  }
  if (self && selLength_ != noted) DrawText(cursorPos_);
}

void TZYKBaseEdit::CursorKey(uint16_t key, bool ctrl) {
  Weak<TZYKBaseEdit> self(this);
  auto ch = [this](int32_t pos) { return text_[static_cast<size_t>(pos - 1)]; };
  if (key == kVkHome) {
    if (ctrl)
      SetCursorPos(1);
    else
      GotoParaStart();
  } else if (key == kVkEnd) {
    GotoParaEnd();
  } else if (key == kVkLeft) {
    if (cursorPos_ <= 1) return;
    // Caret position n stands before character n. With the caret at 5 in "ab\r\nc", p is 4, an LF
    // with a CR before it, so the caret lands on 3.
    const int32_t p = cursorPos_ - 1;
    // A CR LF pair is stepped over whole; a lone LF is a character of its own.
    SetCursorPos(ch(p) == kLF && p > 1 && ch(p - 1) == kCR ? p - 1 : p);
    if (self && ctrl) GotoPrevWord();
  } else if (key == kVkRight) {
    if (cursorPos_ > GetLength()) return;
    // The length test must precede the look at the next character, or a CR at the very end would
    // read past the text.
    const bool pair = ch(cursorPos_) == kCR && cursorPos_ < GetLength() && ch(cursorPos_ + 1) == kLF;
    SetCursorPos(cursorPos_ + (pair ? 2 : 1));
    if (self && ctrl) GotoNextWord();
  }
}

void TZYKBaseEdit::Backspace() {
  if (readOnly_ || selStart_ < 1) return;
  if (cursorPos_ == 1 && selStart_ == 1 && selLength_ == 0) return;
  Weak<TZYKBaseEdit> self(this);
  UpdateBatch batch(*this);
  // With nothing selected, the character before the caret is selected first, so that both cases
  // end in the same SetSelText call.
  if (selLength_ == 0) {
    SetSelStart(cursorPos_ - 1);
    SetSelLength(1);
  }
  if (self) SetSelText("");
}

void TZYKBaseEdit::DeleteKey() {
  if (readOnly_ || text_.empty()) return;
  if (selLength_ == 0) {
    selLength_ = 1;
    // A lone LF stands alone; the LF of a pair goes with its CR (the replacement path widens over it).
  }
  SetSelText("");
}

void TZYKBaseEdit::CharTyped(char32_t c) {
  // Backspace also arrives as character 8 after its key-down. GetCommandKey has dealt with it by
  // then, so it must not be inserted as text here.
  if (c < 32) return;
  if (charCase_ == ecUpperCase)
    c = edit::AsciiUpper(c);
  else if (charCase_ == ecLowerCase)
    c = edit::AsciiLower(c);
  Weak<TZYKBaseEdit> self(this);
  typing_ = true;
  ScopeExit clear([&] {
    if (self) typing_ = false;
  });
  SetSelText(Utf8Of(c));
}

// Words and paragraphs.

bool TZYKBaseEdit::DelimiterAt(int32_t pos) const {
  return pos >= 1 && pos <= GetLength() && Delimiters.Contains(text_[static_cast<size_t>(pos - 1)]);
}

// A caret right behind a word still belongs to that word. In "ab cd", with the space among
// Delimiters, caret 3 stands before the space; the scan starts at 2, WordStart gives 1 and WordEnd
// gives 3, which selects "ab".
int32_t TZYKBaseEdit::ScanStart() const { return DelimiterAt(cursorPos_) ? cursorPos_ - 1 : cursorPos_; }

int32_t TZYKBaseEdit::WordStart() const {
  int32_t i = std::min(ScanStart(), GetLength());
  while (i >= 1 && !DelimiterAt(i)) --i;
  return i + 1;
}

int32_t TZYKBaseEdit::WordEnd() const {
  int32_t e = std::max(cursorPos_, 1);
  while (e <= GetLength() && !DelimiterAt(e)) ++e;
  return e;
}

void TZYKBaseEdit::SelectCurrentWord() {
  if (text_.empty()) return;
  const int32_t start = WordStart();
  selStart_ = start;
  SetSelLength(std::max(0, WordEnd() - start));
}

std::string TZYKBaseEdit::GetCurrentWord() const {
  if (text_.empty()) return {};
  const int32_t start = WordStart();
  return Copy(start, WordEnd() - start);
}

void TZYKBaseEdit::SelectLeftWord() {
  const int32_t start = WordStart();
  SetSelStart(start);
  SetSelLength(cursorPos_ - start);
}

void TZYKBaseEdit::SelectRightWord() {
  int32_t i = cursorPos_;
  while (i < GetLength() && !DelimiterAt(i)) ++i;
  // The scan may stop on a delimiter, which is not part of the word. A caret that already stands
  // before one gives a length of 0.
  if (DelimiterAt(i)) --i;
  SetSelStart(cursorPos_);
  SetSelLength(i - cursorPos_ + 1);
}

int32_t TZYKBaseEdit::CountWords() const {
  int32_t n = 0;
  for (char32_t c : text_) n += Delimiters.Contains(c) ? 1 : 0;
  return n;
}

void TZYKBaseEdit::GotoNextWord() {
  Weak<TZYKBaseEdit> self(this);
  // Stepping off a delimiter first keeps a caret at the end of a word from staying there. From 3
  // in "ab cd" it goes to 4 and then on to 6, behind the last character.
  if (DelimiterAt(cursorPos_) && cursorPos_ < GetLength()) SetCursorPos(cursorPos_ + 1);
  while (self && cursorPos_ <= GetLength() && !DelimiterAt(cursorPos_)) SetCursorPos(cursorPos_ + 1);
}

void TZYKBaseEdit::GotoPrevWord() {
  int32_t i = cursorPos_;
  // The scan stops in front of the delimiter, not behind it: from 5 in "ab cd" the caret lands on
  // 3.
  if (DelimiterAt(i) && i > 1) --i;
  while (i > 1 && !DelimiterAt(i)) --i;
  SetCursorPos(i);
}

void TZYKBaseEdit::GotoParaStart() {
  // Index i - 2 is the character just before caret position i, so the caret stops right behind an
  // LF or at 1.
  int32_t i = cursorPos_;
  while (i > 1 && text_[static_cast<size_t>(i - 2)] != kLF) --i;
  SetCursorPos(i);
}

void TZYKBaseEdit::GotoParaEnd() {
  // A paragraph ends before its CR LF, or before a lone LF.
  int32_t i = cursorPos_;
  while (i < GetLength() + 1 && text_[static_cast<size_t>(i - 1)] != kCR && text_[static_cast<size_t>(i - 1)] != kLF)
    ++i;
  SetCursorPos(i);
}

}  // namespace zyk
