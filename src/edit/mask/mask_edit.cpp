// The mask edit's properties, its check after each change, its typed values and its form-file block.
#include <zyk/edit/mask/mask_edit.h>

#include <algorithm>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomMaskEdit)
void TZYKCustomMaskEdit::Describe(ClassBuilder<TZYKCustomMaskEdit>& c) {
  using M = TZYKCustomMaskEdit;
  c.Property("Mask", &M::Mask, &M::SetMask);
  c.Property("MaskType", &M::MaskType, &M::SetMaskType).Default(meMask);
  c.Property("NumberBase", &M::NumberBase, &M::SetNumberBase).Default(10);
  c.Property("BlankChar", &M::BlankChar, &M::SetBlankChar).Default(U'_');
  c.Property("OnUserRule", &M::OnUserRule);
}

void TZYKCustomMaskEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  maskType_ = meMask;
  numberBase_ = 10;
  blankChar_ = U'_';
}

void TZYKCustomMaskEdit::Loaded() {
  Inherited::Loaded();
  if (maskType_ != meFloat || Chars().empty()) return;
  long double value = 0;
  if (TryStrToFloat(Text(), value)) return;
  // A value written where another decimal separator was in use: the first character that is no digit becomes
  // this system's separator.
  std::u32string chars = Chars();
  // With "." as the separator, "3,14" has its first non-digit at index 1 and becomes "3.14". The
  // last character is not examined, so "3," stays as it is.
  for (size_t i = 0; i + 1 < chars.size(); ++i)
    if (!ZYKIsBaseDigit(chars[i], numberBase_)) {
      chars[i] = static_cast<unsigned char>(DecimalSeparator);
      PutChars(std::move(chars));
      TZYKCustomEdit::ChangedText(1);  // the shown text follows; the check has nothing to say here
      return;
    }
}

// The previous text is saved before the base class changes it, except while ChangedText is putting
// it back: Chars() then holds the rejected text, which must not replace restore_.
void TZYKCustomMaskEdit::SetText(const TCaption& value) {
  // The text to come back to when the new one fails its check.
  if (!restoring_) restore_ = Chars();
  Inherited::SetText(value);
}

void TZYKCustomMaskEdit::SetMask(const std::string& value) {
  if (value == mask_) return;
  mask_ = value;
  // Parsed for every mask type, so that a later switch to meMask finds the positions ready. It has
  // to come before SetText, since Template and the check in ChangedText both read positions_.
  positions_ = ZYKParseMask(edit::DecodeText(mask_));
  // A form file holds the text that goes with its mask.
  if (maskType_ == meMask && !ComponentState().Contains(csLoading)) SetText(edit::EncodeText(Template()));
}

void TZYKCustomMaskEdit::SetMaskType(TZYKMaskType value) {
  if (value == maskType_) return;
  // Set before the text, because ChangedText checks the new text by the new type.
  maskType_ = value;
  // A form file holds the text that goes with its type; it may be read before the type.
  if (ComponentState().Contains(csLoading)) return;
  TDateTime parsed = 0;
  switch (value) {
    case meInteger:
    case meWord:
    case meFloat:
      SetText("0");
      return;
    case meCurrency:
      // The amount has to carry CurrencyString from the start: AcceptsCurrency and Refuses turn
      // digits away while it is missing.
      SetText("0" + CurrencyString);
      return;
    case meDate:
      if (Chars().empty() || !TryStrToDate(Text(), parsed)) SetText(DateToStr(Date()));
      return;
    case meTime:
      if (Chars().empty() || !TryStrToTime(Text(), parsed)) SetText(TimeToStr(Time()));
      return;
    case meMask:
      SetText(edit::EncodeText(Template()));
      return;
  }
}

void TZYKCustomMaskEdit::SetNumberBase(int32_t value) {
  value = std::clamp(value, 2, 36);
  if (value == numberBase_) return;
  numberBase_ = value;
}

void TZYKCustomMaskEdit::SetBlankChar(char32_t value) {
  if (value == blankChar_) return;
  blankChar_ = value;
  // The stored text holds spaces, not blanks; what depends on the blank is the shown text that
  // CreateSpecialText builds.
  ChangedText(1);
}

// The mask.

std::u32string TZYKCustomMaskEdit::Template() const {
  // The mask 00\/00 gives two spaces, "/" and two spaces. Without the backslash the "/" takes the
  // class of the "0" before it and becomes a space too.
  std::u32string t;
  t.reserve(positions_.size());
  for (const TZYKMaskPosition& p : positions_) t += p.cls == TZYKMaskClass::Literal ? p.literal : U' ';
  return t;
}

bool TZYKCustomMaskEdit::CharFitsMask(int32_t at, char32_t c) {
  // A place outside the mask fits nothing, which also keeps typing from going past the last
  // position.
  if (at < 1 || at > static_cast<int32_t>(positions_.size())) return false;
  const TZYKMaskPosition& p = positions_[static_cast<size_t>(at - 1)];
  if (p.cls != TZYKMaskClass::UserRule) return ZYKCharFitsClass(p.cls, p.literal, c);
  bool ok = false;
  OnUserRule(this, ok, c, at);
  return ok;
}

bool TZYKCustomMaskEdit::TextFitsMask() {
  const std::u32string chars = Chars();  // a user rule may change the text under the walk
  // A shorter text can still fit, since the walk covers only the characters present; a longer one
  // has characters without a position.
  if (chars.size() > positions_.size()) return false;
  for (size_t i = 0; i < chars.size(); ++i) {
    // With the mask 00, "5 " passes: the digit by its class, the space here, although
    // ZYKCharFitsClass would refuse it.
    if (chars[i] == U' ' && positions_[i].cls != TZYKMaskClass::Literal) continue;
    if (!CharFitsMask(static_cast<int32_t>(i + 1), chars[i])) return false;
  }
  return true;
}

// The check after a change.

void TZYKCustomMaskEdit::BeforeChangeText() {
  Inherited::BeforeChangeText();
  before_ = Chars();
}

// Runs after the text has changed and puts restore_ back when a date, time or mask text fails its
// check. The number types are not checked here; Accepts and Refuses filter them on the way in.
// While loading nothing is checked, because the text may arrive before its type or mask.
void TZYKCustomMaskEdit::ChangedText(int32_t at) {
  if (!restoring_ && !ComponentState().Contains(csLoading)) {
    TDateTime parsed = 0;
    switch (maskType_) {
      case meDate:
        if (!TryStrToDate(Text(), parsed)) PutChars(restore_);
        break;
      case meTime:
        if (!TryStrToTime(Text(), parsed)) PutChars(restore_);
        break;
      case meMask:
        if (!TextFitsMask()) {
          // The edit may be gone after SetText, hence the weak reference and the return that
          // leaves restoring_ untouched. The flag keeps SetText from saving the rejected text and
          // skips the check on the way back, so a restore_ that does not fit either cannot start
          // another round.
          Weak<TZYKCustomMaskEdit> self(this);
          restoring_ = true;
          SetText(edit::EncodeText(restore_));
          if (!self) return;
          restoring_ = false;
        }
        break;
      default:
        break;
    }
  }
  Inherited::ChangedText(at);
}

void TZYKCustomMaskEdit::CreateSpecialText(std::string& s) {
  if (maskType_ != meMask) {
    Inherited::CreateSpecialText(s);
    return;
  }
  const std::u32string& chars = Chars();
  // Filled with blanks up to the mask's length, so positions past the end of the text show as
  // blanks, literals included: for 00\/00, "12/  " is shown as "12/__" and "1" as "1____".
  std::u32string shown(std::max(positions_.size(), chars.size()), blankChar_);
  for (size_t i = 0; i < chars.size(); ++i) {
    const bool open = i >= positions_.size() || positions_[i].cls != TZYKMaskClass::Literal;
    shown[i] = chars[i] == U' ' && open ? blankChar_ : chars[i];
  }
  s = edit::EncodeText(shown);
}

// Typed values.

void TZYKCustomMaskEdit::CheckType(TZYKMaskType wanted, const char* message) const {
  if (maskType_ != wanted) throw EZYKWrongDataType(message);
}

int32_t TZYKCustomMaskEdit::AsInteger() const {
  CheckType(meInteger, "No integer entered");
  return Chars().empty() ? 0 : StrToIntBase(numberBase_, Text());
}

uint32_t TZYKCustomMaskEdit::AsCardinal() const {
  CheckType(meWord, "No word entered");
  // Passes through a signed value without losing bits: in base 16, "FFFFFFFF" wraps to -1 and
  // casts back to 4294967295.
  return Chars().empty() ? 0 : static_cast<uint32_t>(StrToIntBase(numberBase_, Text()));
}

double TZYKCustomMaskEdit::AsFloat() const {
  CheckType(meFloat, "No float entered");
  return static_cast<double>(StrToFloatBase(numberBase_, Text()));
}

TDateTime TZYKCustomMaskEdit::AsDate() const {
  CheckType(meDate, "No date entered");
  return StrToDate(Text());
}

TDateTime TZYKCustomMaskEdit::AsTime() const {
  CheckType(meTime, "No time entered");
  return StrToTime(Text());
}

namespace {

std::string WithoutCurrency(std::string s) {
  if (const size_t at = s.find(CurrencyString); at != std::string::npos && !CurrencyString.empty())
    s.erase(at, CurrencyString.size());
  return s;
}

}  // namespace

double TZYKCustomMaskEdit::AsCurrency() const {
  CheckType(meCurrency, "No currency entered");
  return static_cast<double>(StrToFloat(WithoutCurrency(Text())));
}

// The form file: beside the text, the value as a number, read back in this system's formats.

bool TZYKCustomMaskEdit::StoredValue(long double& value) const {
  value = 0;
  TDateTime parsed = 0;
  switch (maskType_) {
    case meFloat:
      return TryStrToFloat(Text(), value);
    case meCurrency: {
      std::string amount = WithoutCurrency(Text());
      // A text with nothing left beside the currency string is stored as 0.
      return TryStrToFloat(amount.empty() ? "0" : amount, value);
    }
    case meDate:
      if (!TryStrToDate(Text(), parsed)) return false;
      value = parsed;
      return true;
    case meTime:
      if (!TryStrToTime(Text(), parsed)) return false;
      value = parsed;
      return true;
    default:
      // Whole numbers and masks report success with 0, so their block is written too; ReadValue
      // reads that number and drops it.
      return true;
  }
}

void TZYKCustomMaskEdit::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // A text that does not convert leaves the block out; the stored Text carries the value then.
  long double value = 0;
  const bool converts = StoredValue(value);
  filer.DefineProperty(
      "DateTime", [this](TReader& reader) { ReadValue(reader); },
      [value](TWriter& writer) { writer.WriteFloat(value); }, converts);
}

void TZYKCustomMaskEdit::ReadValue(TReader& reader) {
  // Read before the type is looked at, because the number has to be consumed from the stream even
  // when it is not used.
  const long double value = reader.ReadFloat();
  switch (maskType_) {
    case meFloat:
      SetText(FloatToStr(value));
      return;
    case meCurrency:
      SetText(FloatToStr(value) + CurrencyString);
      return;
    case meDate:
      SetText(DateToStr(static_cast<TDateTime>(value)));
      return;
    case meTime:
      SetText(TimeToStr(static_cast<TDateTime>(value)));
      return;
    default:
      return;
  }
}

// The palette's mask edit.

ZYK_CLASS_DEFINITION(TZYKMaskEdit)
void TZYKMaskEdit::Describe(ClassBuilder<TZYKMaskEdit>& c) {
  c.Publish({"CustomButtons", "CustomButtonWidth", "CustomButtonStyle", "Mask", "MaskType", "NumberBase", "BlankChar",
             "ReadOnly", "Text", "OnUserRule"});
}
void TZYKMaskEdit::Anchor() {}

}  // namespace zyk
