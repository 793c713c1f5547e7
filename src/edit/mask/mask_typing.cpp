// What the mask edit lets in: the typed characters of each mask type, the inserted strings, and the keys that
// would shift the positions of a mask or eat a currency sign.
#include <algorithm>
#include <cstdint>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/edit/mask/mask_edit.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

namespace {

constexpr uint16_t kVkBack = 0x08, kVkDelete = 0x2E;

// The detour over unsigned char keeps a separator above 127 from being sign-extended into a huge
// code where char is signed.
char32_t Sign(char c) { return static_cast<unsigned char>(c); }

/// The 1-based place of the first `c` in `chars`, 0 when there is none.
int32_t PlaceOf(const std::u32string& chars, char32_t c) {
  const size_t at = chars.find(c);
  return at == std::u32string::npos ? 0 : static_cast<int32_t>(at + 1);
}

bool IsDecimalDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

int32_t TZYKCustomMaskEdit::CurrencyAt() const {
  // Decoded first, so that the place counts characters and not bytes: "€" is three bytes of UTF-8
  // but one character, and in "12€" it is at place 3.
  const std::u32string currency = edit::DecodeText(CurrencyString);
  if (currency.empty()) return 0;
  const size_t at = Chars().find(currency);
  return at == std::u32string::npos ? 0 : static_cast<int32_t>(at + 1);
}

void TZYKCustomMaskEdit::Dispatch(TMessage& message) {
  if (message.Msg == win::WM_CHAR) {
    CharTypedInMask(message);
    return;
  }
  Inherited::Dispatch(message);
}

void TZYKCustomMaskEdit::CharTypedInMask(TMessage& message) {
  const auto c = static_cast<char32_t>(message.WParam);
  Weak<TZYKCustomMaskEdit> self(this);
  if (SelLength() > 1) SetSelLength(1);
  if (!self) return;
  bool accepted = false;
  switch (maskType_) {
    case meDate:
    case meTime: {
      const char separator = maskType_ == meDate ? DateSeparator : TimeSeparator;
      // The separator brings two zeros with it, so that the next part of the date or time has
      // digits: ":" inserts ":00". accepted stays false, or the typed character would be inserted
      // a second time.
      if (c == Sign(separator))
        SetSelText(std::string(1, separator) + "00");
      else
        accepted = IsDecimalDigit(c);
      break;
    }
    case meMask:
      // From the first keystroke on, a mask is overwritten: for every edit of the application.
      if (ZYKApplication) {
        TZYKEditModes modes = ZYKApplication->EditMode();
        modes.Exclude(emInsert);
        ZYKApplication->SetEditMode(modes);
      }
      // SelStart serves as the 1-based mask position; one past the end of the mask is refused by
      // CharFitsMask. The user rule it may call can run code that destroys the edit, so self is
      // tested again below.
      accepted = self && CharFitsMask(SelStart(), c);
      break;
    default:
      accepted = Accepts(c);
      break;
  }
  if (accepted && self) Inherited::Dispatch(message);
  if (!self || maskType_ != meDate) return;
  const std::u32string& chars = Chars();
  // Steps over a date separator that the cursor has come to, so that the next digit goes behind
  // it: in "01.02.2024" a cursor at place 3 moves on to 4.
  const int32_t p = CursorPos();
  if (!chars.empty() && p >= 1 && p <= GetLength() && chars[static_cast<size_t>(p - 1)] == Sign(DateSeparator))
    SetCursorPos(p + 1);
}

bool TZYKCustomMaskEdit::Accepts(char32_t c) {
  const std::u32string& t = Chars();
  const int32_t p = CursorPos(), s = SelStart();
  // The cursor stands before character p, so this is true when a digit would land in front of the
  // sign, as at p = 1 in "-5".
  const bool minusAtCursor = p >= 1 && p <= GetLength() && t[static_cast<size_t>(p - 1)] == U'-';
  const int32_t minus = PlaceOf(t, U'-');
  const bool digit = ZYKIsBaseDigit(c, numberBase_);
  switch (maskType_) {
    case meInteger:
      if (digit) return t.empty() || !minusAtCursor;
      return c == U'-' && ((p == 1 && minus == 0) || (s == 1 && SelLength() > 0));
    case meWord:
      return digit;
    case meFloat:
      if (digit) return t.empty() || !minusAtCursor;
      if (c == U'-') return p == 1 && minus == 0;
      // Takes a first separator only, and only behind the sign: in "-5", where minus is 1, p = 1
      // is refused and p = 2 passes.
      return c == Sign(DecimalSeparator) && PlaceOf(t, c) == 0 && minus < p;
    case meCurrency:
      return AcceptsCurrency(c);
    default:
      return false;
  }
}

bool TZYKCustomMaskEdit::AcceptsCurrency(char32_t c) {
  const std::u32string& t = Chars();
  const int32_t p = CursorPos(), s = SelStart(), len = GetLength();
  const int32_t currencyAt = CurrencyAt();
  const auto currencyLength = static_cast<int32_t>(edit::DecodeText(CurrencyString).size());
  const char32_t separator = Sign(DecimalSeparator);
  const int32_t separatorAt = PlaceOf(t, separator);
  bool qualifies = false;
  // Digits belong in front of the currency string: in "12€", where it is found at place 3, a start
  // of 3 passes and 4 does not.
  if (IsDecimalDigit(c))
    qualifies = currencyAt != 0 && currencyAt >= s &&
                (t.empty() || !(p >= 1 && p <= len && t[static_cast<size_t>(p - 1)] == U'-'));
  else if (c == U'-')
    qualifies = p == 1 && PlaceOf(t, U'-') == 0;
  else if (c == separator)
    qualifies = separatorAt == 0;
  if (!qualifies) return false;
  // The decimals: no more behind the separator than the currency has.
  if (separatorAt != 0) {
    // The decimals run from the separator to the currency string, or to the end of the text
    // without one. With two decimals allowed and the cursor behind the separator, "1.5€" has 4 - 2
    // - 1 = 1 and takes another, while "1.50€" has 2 and does not.
    const int32_t end = currencyAt != 0 ? currencyAt : len + 1;
    return p <= separatorAt || end - separatorAt - 1 < CurrencyDecimals;
  }
  const int64_t amount = static_cast<int64_t>(len) - currencyLength;
  return amount - s <= 1 || amount < CurrencyDecimals;
}

void TZYKCustomMaskEdit::HandleInsertText(int32_t pos, std::string& s) {
  Inherited::HandleInsertText(pos, s);
  // A refused insertion brings back the text of just before, the characters it would have replaced included; a
  // removal has nothing to refuse and keeps what it removed.
  restore_ = s.empty() ? Chars() : before_;
  if (s.empty()) return;
  if (Refuses(pos, s)) s.clear();
}

bool TZYKCustomMaskEdit::Refuses(int32_t pos, const std::string& s) const {
  std::u32string w = edit::DecodeText(s);
  const std::u32string& t = Chars();
  const char32_t separator = Sign(DecimalSeparator);
  // Captures w by reference, so after meInteger drops the leading "-" only the rest is tested; a
  // second "-" then fails as no digit.
  auto anyOther = [&](auto allowed) {
    return std::any_of(w.begin(), w.end(), [&](char32_t c) { return !allowed(c); });
  };
  auto baseDigit = [this](char32_t c) { return ZYKIsBaseDigit(c, numberBase_); };
  switch (maskType_) {
    case meInteger:
      if (!w.empty() && w.front() == U'-') {
        w.erase(0, 1);
        if (!t.empty() && t.front() == U'-') return true;
      }
      // BreaksNumber gets s with its sign: "-5" inserted at place 3 of "12" would give "12-5" and
      // is refused.
      return anyOther(baseDigit) || BreaksNumber(pos, s);
    case meWord:
      return anyOther(baseDigit);
    case meFloat: {
      if (anyOther([&](char32_t c) { return c == U'-' || c == separator || baseDigit(c); })) return true;
      const int32_t minus = PlaceOf(w, U'-');
      if (minus != 0 && (minus != 1 || pos > 1)) return true;
      if (PlaceOf(w, separator) != 0 && PlaceOf(t, separator) != 0 && PlaceOf(t, separator) != pos) return true;
      if (minus != 0 && PlaceOf(t, U'-') != 0 && PlaceOf(t, U'-') != pos) return true;
      return BreaksNumber(pos, s);
    }
    case meCurrency: {
      const int32_t currencyAt = CurrencyAt();
      if (currencyAt == 0 || currencyAt < pos) return true;
      return anyOther([&](char32_t c) { return c == separator || IsDecimalDigit(c); }) || BreaksNumber(pos, s);
    }
    default:
      // Dates, times and masks are judged as a whole afterwards, in ChangedText.
      return false;
  }
}

bool TZYKCustomMaskEdit::BreaksNumber(int32_t pos, const std::string& s) const {
  const std::u32string w = edit::DecodeText(s);
  const char32_t separator = Sign(DecimalSeparator);
  std::u32string result = Chars();
  result.insert(static_cast<size_t>(std::clamp(pos - 1, 0, static_cast<int32_t>(result.size()))), w);
  // Only what the string brings in is judged: a text set whole before keeps taking digits.
  if (w.find(separator) != std::u32string::npos && std::count(result.begin(), result.end(), separator) > 1) return true;
  // The search starts at index 1, so one sign at the front passes: "-" put before "5" is accepted,
  // put before "-5" it gives "--5" and is refused.
  if (w.find(U'-') != std::u32string::npos && result.find(U'-', 1) != std::u32string::npos) return true;
  return false;
}

// Keys.

void TZYKCustomMaskEdit::GetCommandKey(uint16_t& key, TShiftState shift) {
  if (key == kVkDelete && maskType_ == meMask) {
    DeleteInMask();
    return;
  }
  if (key == kVkBack) {
    switch (maskType_) {
      case meCurrency:
        // In "12€" the sign is at place 3: with the caret there, 3 < 3 is false and the key goes
        // on to the base class; behind the sign, 3 < 4 drops it.
        if (CurrencyAt() < static_cast<int64_t>(SelStart()) + SelLength()) return;
        break;
      // Swallowed, because removing a character would shift those behind it to other positions.
      case meDate:
      case meTime:
      case meMask:
        return;
      default:
        break;
    }
  }
  Inherited::GetCommandKey(key, shift);
}

void TZYKCustomMaskEdit::DeleteInMask() {
  if (ReadOnly() || !Enabled()) return;
  const auto positions = static_cast<int32_t>(positions_.size());
  const int32_t s = SelStart();
  if (s < 1 || s > positions) return;
  Weak<TZYKCustomMaskEdit> self(this);
  if (SelLength() == 0) SetSelLength(1);
  if (!self) return;
  // Each removed position is emptied in place, so that the positions after it stay where they are.
  const auto end = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(s) + std::max(SelLength(), 0), static_cast<int64_t>(positions) + 1));
  // As many characters go in as come out, and literals are written again: with the mask 00\/00 and
  // the text "12/34", s = 2 and a length of 3 give end = 5 and leave "1 / 4".
  std::u32string blanks;
  for (int32_t i = s; i < end; ++i) {
    const TZYKMaskPosition& p = positions_[static_cast<size_t>(i - 1)];
    blanks += p.cls == TZYKMaskClass::Literal ? p.literal : U' ';
  }
  SetSelText(edit::EncodeText(blanks));
}

}  // namespace zyk
