/*
 * Gives each field kind its conversions between the stored value and text, numbers, Booleans and
 * date-times. Create fixes the data type, and for some kinds the width, before the data set binds
 * the field. Getters look at the kind of value actually stored, which may differ from the field's
 * own type; setters check or parse first and then hand a value to SetValue, so refused input
 * leaves the record untouched. For integers, floats, Booleans and date-times, blank text clears
 * the field to null. GetText separates the formatted display from the plain text used in editing.
 */
#include <zyk/platform/db/fields/field_kinds.h>

#include <cmath>
#include <limits>

#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

namespace {

// Tested before rounding, so that lround cannot leave the 32-bit range. The limits apply to the
// unrounded value: 2147483647.4 is refused although it would round to a valid integer. NaN and
// infinities fail as well.
bool FitsInt32(double value) {
  return std::isfinite(value) && value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

// Strings.

ZYK_CLASS_DEFINITION(TStringField)
void TStringField::Describe(ClassBuilder<TStringField>&) {}

void TStringField::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDataType(ftString);
}

// Parses the text at each call; blanks around the number are dropped, so " 42 " reads as 42.
int32_t TStringField::AsInteger() const {
  int32_t value = 0;
  const std::string text = Trim(AsString());
  if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
  return value;
}

double TStringField::AsFloat() const {
  double value = 0;
  const std::string text = Trim(AsString());
  if (!TryStrToFloat(text, value)) throw EConvertError("'" + text + "' is not a valid floating point value");
  return value;
}

// Judges by the first letter, in either case: "yes" and "True" are true, "no" and "false" are
// false. Digits count only as the whole text, so "1" is true but "10" raises. Blank or null reads
// as false.
bool TStringField::AsBoolean() const {
  const std::string text = Trim(AsString());
  if (text.empty()) return false;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes of UTF-8 text can have where char is signed.
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (first == 'T' || first == 'Y' || text == "1") return true;
  if (first == 'F' || first == 'N' || text == "0") return false;
  throw EConvertError("'" + text + "' is not a valid boolean value");
}

// Writes one letter, which AsBoolean reads back, instead of the "True" and "False" of the base.
void TStringField::SetAsBoolean(bool value) { SetAsString(value ? "T" : "F"); }

TDateTime TStringField::AsDateTime() const {
  TDateTime value = 0;
  const std::string text = Trim(AsString());
  // Blank text counts as no date and reads as 0 without being parsed.
  if (text.empty()) return 0;
  if (!TryStrToDateTime(text, value)) throw EConvertError("'" + text + "' is not a valid date and time");
  return value;
}

// Integers.

ZYK_CLASS_DEFINITION(TIntegerField)
void TIntegerField::Describe(ClassBuilder<TIntegerField>& c) {
  c.Property("DisplayFormat", &TIntegerField::DisplayFormat, &TIntegerField::SetDisplayFormat);
}

void TIntegerField::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDataType(ftInteger);
  SetDisplayWidth(11);
}

int32_t TIntegerField::AsInteger() const {
  const TFieldValue& v = Value();
  switch (v.kind) {
    case TValueKind::Null:
      return 0;
    case TValueKind::Integer:
      // Stored integers have 64 bits. A value such as 3000000000 raises here, where a bare cast
      // would turn it into another number.
      if (v.integer < std::numeric_limits<int32_t>::min() || v.integer > std::numeric_limits<int32_t>::max())
        ConversionError("a 32-bit integer");
      return static_cast<int32_t>(v.integer);
    case TValueKind::Float:
      if (!FitsInt32(v.number)) ConversionError("a 32-bit integer");
      // lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
      return static_cast<int32_t>(std::lround(v.number));
    default:
      ConversionError("an integer");
  }
}

void TIntegerField::SetAsInteger(int32_t value) { SetValue(TFieldValue::Integer(value)); }

// Has no 32-bit limit, so a stored 3000000000 that AsInteger refuses can still be read here.
double TIntegerField::AsFloat() const {
  const TFieldValue& v = Value();
  return v.kind == TValueKind::Float ? v.number : static_cast<double>(v.integer);
}

// Rounds instead of refusing a fraction: 2.5 is stored as the integer 3.
void TIntegerField::SetAsFloat(double value) {
  if (!FitsInt32(value)) throw EConvertError("'" + FloatToStr(value) + "' is not a valid integer value");
  SetAsInteger(static_cast<int32_t>(std::lround(value)));
}

// Goes through AsInteger, so a stored float 2.5 shows as "3" and a value outside 32 bits raises.
std::string TIntegerField::AsString() const { return IsNull() ? std::string() : std::to_string(AsInteger()); }

void TIntegerField::SetAsString(const std::string& value) {
  const std::string text = Trim(value);
  if (text.empty()) {
    Clear();
    return;
  }
  int32_t number = 0;
  if (!TryStrToInt(text, number)) throw EConvertError("'" + text + "' is not a valid integer value");
  SetAsInteger(number);
}

// Looks at one character without its place, so "1-2" can be typed; SetAsString refuses it when the
// text is parsed.
bool TIntegerField::IsValidChar(char32_t ch) const { return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-'; }

std::string TIntegerField::GetText(bool display) const {
  if (IsNull()) return {};
  // The format applies to display only. Editing gets plain digits, which SetAsString can parse
  // again.
  if (display && !displayFormat_.empty()) return FormatFloat(displayFormat_, AsInteger());
  return AsString();
}

// Floats.

ZYK_CLASS_DEFINITION(TFloatField)
void TFloatField::Describe(ClassBuilder<TFloatField>& c) {
  c.Property("DisplayFormat", &TFloatField::DisplayFormat, &TFloatField::SetDisplayFormat);
}

void TFloatField::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDataType(ftFloat);
}

double TFloatField::AsFloat() const {
  const TFieldValue& v = Value();
  // A whole number in an SQLite column can arrive as an integer even in a float field, so both
  // kinds are read.
  return v.kind == TValueKind::Float ? v.number : static_cast<double>(v.integer);
}

void TFloatField::SetAsFloat(double value) {
  // NaN and infinities are stopped before they reach the record; SQLite, for one, would store a
  // bound NaN as NULL.
  if (!std::isfinite(value)) throw EConvertError("'" + FloatToStr(value) + "' is not a valid floating point value");
  SetValue(TFieldValue::Float(value));
}

int32_t TFloatField::AsInteger() const {
  const double value = AsFloat();
  if (!FitsInt32(value)) ConversionError("a 32-bit integer");
  return static_cast<int32_t>(std::lround(value));
}

std::string TFloatField::AsString() const { return IsNull() ? std::string() : FloatToStr(AsFloat()); }

void TFloatField::SetAsString(const std::string& value) {
  const std::string text = Trim(value);
  if (text.empty()) {
    Clear();
    return;
  }
  double number = 0;
  if (!TryStrToFloat(text, number)) throw EConvertError("'" + text + "' is not a valid floating point value");
  // Goes through SetAsFloat, so a parsed number passes the same finite test as one set directly.
  SetAsFloat(number);
}

bool TFloatField::IsValidChar(char32_t ch) const {
  // The decimal separator comes from the format settings, so the accepted character follows them;
  // "e" and "E" allow an exponent such as 1e5.
  return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == 'e' || ch == 'E' ||
         ch == static_cast<unsigned char>(DecimalSeparator);
}

std::string TFloatField::GetText(bool display) const {
  if (IsNull()) return {};
  if (display && !displayFormat_.empty()) return FormatFloat(displayFormat_, AsFloat());
  return AsString();
}

// Booleans.

ZYK_CLASS_DEFINITION(TBooleanField)
void TBooleanField::Describe(ClassBuilder<TBooleanField>& c) {
  c.Property("DisplayValues", &TBooleanField::DisplayValues, &TBooleanField::SetDisplayValues);
}

void TBooleanField::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDataType(ftBoolean);
  SetDisplayWidth(5);
}

// DisplayValues holds the two texts as "Yes;No", the true one first; when it is empty, the shared
// "True" and "False" serve.
std::string TBooleanField::TrueText() const {
  std::size_t pos = 0;
  std::string text = displayValues_.empty() ? std::string(STextTrue) : ExtractFieldName(displayValues_, pos);
  return text;
}

std::string TBooleanField::FalseText() const {
  if (displayValues_.empty()) return STextFalse;
  std::size_t pos = 0;
  // The first call only moves pos past the true text. For "Yes;No" pos becomes 4 and the second
  // call answers "No"; for "Yes" alone nothing is left and the false text is empty.
  ExtractFieldName(displayValues_, pos);
  return ExtractFieldName(displayValues_, pos);
}

// Any stored number other than 0 is true, while SetAsBoolean writes just 1 or 0. Null reads as
// false, so use IsNull to tell the two apart.
bool TBooleanField::AsBoolean() const {
  const TFieldValue& v = Value();
  switch (v.kind) {
    case TValueKind::Integer:
      return v.integer != 0;
    case TValueKind::Float:
      return v.number != 0;
    case TValueKind::Null:
      return false;
    default:
      ConversionError("a Boolean");
  }
}

void TBooleanField::SetAsBoolean(bool value) { SetValue(TFieldValue::Integer(value ? 1 : 0)); }

std::string TBooleanField::AsString() const {
  if (IsNull()) return {};
  return AsBoolean() ? TrueText() : FalseText();
}

// Accepts the display texts in any case and also an unambiguous beginning of one. With "Yes;No",
// "y" stores 1 and "n" stores 0.
void TBooleanField::SetAsString(const std::string& value) {
  const std::string text = Trim(value);
  if (text.empty()) {
    Clear();
    return;
  }
  const std::string yes = TrueText();
  const std::string no = FalseText();
  auto prefix = [&](const std::string& of) { return AnsiSameText(of.substr(0, text.size()), text); };
  // Whole matches come before prefixes, because one text may begin the other. With "On;Only", "on"
  // is true at once though it begins both, "onl" is false, and "o" fits both and raises.
  if (AnsiSameText(text, yes)) {
    SetAsBoolean(true);
  } else if (AnsiSameText(text, no)) {
    SetAsBoolean(false);
  } else if (prefix(yes) && !prefix(no)) {
    SetAsBoolean(true);
  } else if (prefix(no) && !prefix(yes)) {
    SetAsBoolean(false);
  } else {
    throw EConvertError("'" + text + "' is not a valid boolean value for field '" + FieldName() + "'");
  }
}

// Date-times.

ZYK_CLASS_DEFINITION(TDateTimeField)
void TDateTimeField::Describe(ClassBuilder<TDateTimeField>& c) {
  c.Property("DisplayFormat", &TDateTimeField::DisplayFormat, &TDateTimeField::SetDisplayFormat);
}

void TDateTimeField::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDataType(ftDateTime);
  SetDisplayWidth(18);
}

// Takes the number as it stands, from a float or an integer, with no parsing; a date stored as
// text raises.
TDateTime TDateTimeField::AsDateTime() const {
  const TFieldValue& v = Value();
  switch (v.kind) {
    case TValueKind::Float:
      return v.number;
    case TValueKind::Integer:
      return static_cast<double>(v.integer);
    case TValueKind::Null:
      return 0;
    default:
      ConversionError("a date-time");
  }
}

void TDateTimeField::SetAsDateTime(TDateTime value) {
  if (!std::isfinite(value)) throw EConvertError("Invalid date and time");
  SetValue(TFieldValue::Float(value));
}

// The base GetText calls AsString, and here AsString calls GetText. The override below breaks the
// circle; removing it would make the two call each other without end.
std::string TDateTimeField::AsString() const { return GetText(false); }

void TDateTimeField::SetAsString(const std::string& value) {
  const std::string text = Trim(value);
  if (text.empty()) {
    Clear();
    return;
  }
  TDateTime date = 0;
  if (!TryStrToDateTime(text, date)) throw EConvertError("'" + text + "' is not a valid date and time");
  SetAsDateTime(date);
}

std::string TDateTimeField::GetText(bool display) const {
  if (IsNull()) return {};
  const TDateTime value = AsDateTime();
  if (display && !displayFormat_.empty()) return FormatDateTime(displayFormat_, value);
  // The fraction carries the time of day: a whole value such as 45000.0 is shown as a date alone,
  // 45000.5 as a date and time. Midnight therefore shows no time.
  return value == std::floor(value) ? DateToStr(value) : DateTimeToStr(value);
}

// Blobs.

ZYK_CLASS_DEFINITION(TBlobField)
void TBlobField::Describe(ClassBuilder<TBlobField>&) {}

void TBlobField::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDataType(ftBlob);
}

// The bytes come back unchanged, zero bytes included. Stored numbers and null give an empty
// string.
std::string TBlobField::AsString() const {
  const TFieldValue& v = Value();
  return v.kind == TValueKind::Text || v.kind == TValueKind::Blob ? v.bytes : std::string();
}

void TBlobField::SetAsString(const std::string& value) {
  // Empty input is stored as null rather than as a blob of length zero, so IsNull is true
  // afterwards.
  SetValue(value.empty() ? TFieldValue{} : TFieldValue::Blob(value));
}

// A marker stands for the content in display and editing alike; the bytes themselves are read
// through AsString.
std::string TBlobField::GetText(bool display) const { return IsNull() ? std::string() : "(BLOB)"; }

// Lets a bitmap be assigned from the field by decoding its bytes; a target of another class is
// left to the base.
void TBlobField::AssignTo(TPersistent* dest) {
  auto* bitmap = Cast<TBitmap>(dest);
  if (!bitmap) {
    Inherited::AssignTo(dest);
    return;
  }
  const std::string bytes = AsString();
  if (bytes.empty()) {
    // Null and empty content give the bitmap nothing to decode, so it is assigned nullptr instead
    // of being loaded from an empty stream.
    bitmap->Assign(nullptr);
    return;
  }
  Owned<TMemoryStream> stream = MakeOwned<TMemoryStream>();
  stream->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Writing leaves the position at the end, so without this the bitmap would find nothing to read.
  // The stream is freed on return, after loading.
  stream->SetPosition(0);
  bitmap->LoadFromStream(*stream);
}

}  // namespace zyk
