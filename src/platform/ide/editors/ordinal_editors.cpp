/*
 * Converts ordinal and floating-point properties to text and back. Each ordinal SetValue first
 * parses its text into a 64-bit number. Integers, characters and enumerations then pass through
 * one shared range check before anything is stored, while Booleans accept only two fixed words.
 * Floats sit outside the ordinal base and have their own comparison and formatting. Text that
 * can't be read raises EPropertyError and leaves the property as it was.
 */
#include <zyk/platform/ide/editors/ordinal_editors.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TOrdinalProperty)
void TOrdinalProperty::Describe(ClassBuilder<TOrdinalProperty>&) {}

// The loop starts at the second object, so a single selected object agrees with itself.
bool TOrdinalProperty::AllEqual() {
  for (int i = 1; i < PropCount(); ++i)
    if (GetOrdValueAt(i) != GetOrdValue()) return false;
  return true;
}

namespace {

// Sets `value` after checking it against the type's range.
void SetInRange(TPropertyEditor& editor, int64_t value) {
  const TypeInfo* type = editor.GetPropType();
  // Both bounds are allowed values. The check runs on the full 64-bit number, before any narrowing
  // could wrap an oversized value into range.
  if (value < type->minValue || value > type->maxValue)
    throw EPropertyError("Value must be between " + std::to_string(type->minValue) + " and " +
                         std::to_string(type->maxValue));
  editor.SetOrdValue(value);
}

}  // namespace

ZYK_CLASS_DEFINITION(TIntegerProperty)
void TIntegerProperty::Describe(ClassBuilder<TIntegerProperty>&) {}

std::string TIntegerProperty::GetValue() { return std::to_string(GetOrdValue()); }

void TIntegerProperty::SetValue(const std::string& value) {
  int64_t number = 0;
  // Blanks around the number are ignored, but the message quotes the text as typed.
  if (!TryStrToInt64(Trim(value), number)) throw EPropertyError("'" + value + "' is not a valid integer value");
  SetInRange(*this, number);
}

ZYK_CLASS_DEFINITION(TCharProperty)
void TCharProperty::Describe(ClassBuilder<TCharProperty>&) {}

std::string TCharProperty::GetValue() {
  const int64_t code = GetOrdValue();
  // Control characters, the space, 127, surrogates and codes past the Unicode limit are shown by
  // number: a space reads "#32", while code 65 reads "A".
  if (code > 32 && code != 127 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
    return Utf8Of(static_cast<char32_t>(code));
  return "#" + std::to_string(code);
}

void TCharProperty::SetValue(const std::string& value) {
  const std::u32string chars = Utf8ToUtf32(value);
  int64_t code = 0;
  // The single character is tested first, so "#" alone means that character and "#65" means "A".
  // The text isn't trimmed, because one blank is a valid value. In the second branch the condition
  // itself has already stored the code, which is why its body is empty.
  if (chars.size() == 1) {
    code = chars[0];
  } else if (chars.size() > 1 && chars[0] == U'#' && TryStrToInt64(value.substr(1), code)) {
  } else {
    throw EPropertyError("Invalid property value: one character or #code is expected");
  }
  SetInRange(*this, code);
}

ZYK_CLASS_DEFINITION(TEnumProperty)
void TEnumProperty::Describe(ClassBuilder<TEnumProperty>&) {}

TPropertyAttributes TEnumProperty::GetAttributes() {
  return TypedValue({paMultiSelect, paValueList, paSortList, paRevertable});
}

std::string TEnumProperty::GetValue() {
  const int64_t value = GetOrdValue();
  std::string name = GetPropType()->NameOf(value);
  // A value without a name is shown as its number, which SetValue takes back.
  return name.empty() ? std::to_string(value) : name;
}

void TEnumProperty::GetValues(TGetStrProc add) {
  for (const std::string& name : GetPropType()->names) add(name);
}

void TEnumProperty::SetValue(const std::string& value) {
  const std::string text = Trim(value);
  int64_t ordinal = GetPropType()->ValueOf(text);
  // A negative ordinal means that no name matched, and only then is the text read as a number.
  // Names therefore win, and a number must still pass the range check.
  if (ordinal < 0 && !TryStrToInt64(text, ordinal)) throw EPropertyError("Invalid property value: " + value);
  SetInRange(*this, ordinal);
}

ZYK_CLASS_DEFINITION(TBoolProperty)
void TBoolProperty::Describe(ClassBuilder<TBoolProperty>&) {}

// Any nonzero ordinal reads as "True", but SetValue stores only 0 or 1.
std::string TBoolProperty::GetValue() { return GetOrdValue() ? "True" : "False"; }

void TBoolProperty::GetValues(TGetStrProc add) {
  add("False");
  add("True");
}

// Replaces the enumeration's parsing, so numbers such as "1" are refused here.
void TBoolProperty::SetValue(const std::string& value) {
  const std::string text = Trim(value);
  if (SameText(text, "False")) {
    SetOrdValue(0);
  } else if (SameText(text, "True")) {
    SetOrdValue(1);
  } else {
    throw EPropertyError("Invalid property value: " + value);
  }
}

ZYK_CLASS_DEFINITION(TFloatProperty)
void TFloatProperty::Describe(ClassBuilder<TFloatProperty>&) {}

bool TFloatProperty::AllEqual() {
  // Compares the stored numbers and not their text, so values that differ only in digits not shown
  // still count as different.
  for (int i = 1; i < PropCount(); ++i)
    if (GetPropInfo()->getFloat(GetComponent(i)) != GetFloatValue()) return false;
  return true;
}

std::string TFloatProperty::GetValue() {
  const long double value = GetFloatValue();
  // The value arrives widened to long double. A float set to 0.1 really holds about
  // 0.100000001490116, so it is narrowed back before formatting to get digits that suit its own
  // type. Nothing is lost, as the value came from that type.
  switch (GetPropType()->floatType) {
    case FloatType::Single:
      return FloatToStr(static_cast<float>(value));
    case FloatType::Double:
      return FloatToStr(static_cast<double>(value));
    default:
      return FloatToStr(value);
  }
}

void TFloatProperty::SetValue(const std::string& value) {
  long double number = 0;
  if (!TryStrToFloat(Trim(value), number)) throw EPropertyError("'" + value + "' is not a valid floating point value");
  SetFloatValue(number);
}

}  // namespace zyk
