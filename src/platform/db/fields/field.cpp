/*
 * Implements what the field kinds share. A field stores its name, width and flags but no value:
 * reads and writes go to the data set, which finds the value in its current record. The base
 * setters turn their argument into text and pass it through the virtual SetAsString to SetValue,
 * so a kind that overrides SetAsString redirects them as well. Until Bind has attached the field
 * to a data set, it reads as null and refuses writing.
 */
#include <zyk/platform/db/fields/field.h>

#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {
// Value returns a reference, so a field without a data set needs a null value that outlives the
// call.
const TFieldValue kNull{};
}

ZYK_CLASS_DEFINITION(TField)
void TField::Describe(ClassBuilder<TField>& c) {
  // The defaults given here equal the member initialisers in the header; change both together.
  c.Property("FieldName", &TField::FieldName, &TField::SetFieldName);
  c.Property("DisplayWidth", &TField::DisplayWidth, &TField::SetDisplayWidth).Default(10);
  c.Property("ReadOnly", &TField::ReadOnly, &TField::SetReadOnly).Default(false);
  c.Property("Required", &TField::Required, &TField::SetRequired).Default(false);
  c.Property("Visible", &TField::Visible, &TField::SetVisible).Default(true);
}

// Assigns the members directly rather than through the setters, so no layout event is sent while
// the fields are being made. A string field of size 30 becomes 30 characters wide; the other kinds
// keep the width they already have.
void TField::Bind(TDataSet* dataSet, int fieldNo, const std::string& name, int size) {
  dataSet_ = dataSet;
  fieldNo_ = fieldNo;
  fieldName_ = name;
  size_ = size;
  if (dataType_ == ftString && size > 0) displayWidth_ = size;
}

void TField::SetFieldName(const std::string& value) {
  // An unchanged value returns early, which spares the linked controls a needless layout change.
  if (value == fieldName_) return;
  fieldName_ = value;
  if (dataSet_ && dataSet_->Active()) dataSet_->DataEvent(deLayoutChange, nullptr);
}

// The place is searched for at each call rather than stored, so it stays right when other fields
// move. Answers -1 for a field without a data set.
int TField::Index() const {
  if (!dataSet_) return -1;
  for (int i = 0; i < dataSet_->FieldCount(); ++i)
    if (dataSet_->Fields(i) == this) return i;
  return -1;
}

void TField::SetIndex(int value) {
  if (dataSet_ && value != Index()) dataSet_->MoveField(this, value);
}

void TField::SetDisplayWidth(int value) {
  if (value == displayWidth_) return;
  displayWidth_ = value;
  if (dataSet_ && dataSet_->Active()) dataSet_->DataEvent(deLayoutChange, nullptr);
}

void TField::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  if (dataSet_ && dataSet_->Active()) dataSet_->DataEvent(deLayoutChange, nullptr);
}

bool TField::CanModify() const { return !readOnly_ && dataSet_ && dataSet_->CanModify(); }

const TFieldValue& TField::Value() const { return dataSet_ ? dataSet_->FieldValue(*this) : kNull; }

// The setters of the field kinds end here, so the data set's checks apply to them all alike.
void TField::SetValue(const TFieldValue& value) {
  if (!dataSet_) DatabaseError("Field '" + fieldName_ + "' has no dataset");
  dataSet_->SetFieldValue(*this, value);
}

void TField::FocusControl() {
  if (dataSet_) dataSet_->DataEvent(deFocusControl, this);
}

void TField::ConversionError(const std::string& kind) const {
  throw EConvertError("Field '" + fieldName_ + "' cannot be read as " + kind);
}

// The base ignores the display flag; kinds with a display format or texts of their own override
// this or AsString.
std::string TField::GetText(bool) const { return AsString(); }

std::string TField::AsString() const {
  const TFieldValue& v = Value();
  switch (v.kind) {
    case TValueKind::Integer:
      return std::to_string(v.integer);
    case TValueKind::Float:
      // std::to_string writes six decimals, so 0.5 becomes "0.500000"; a null value falls to the
      // default and gives an empty string.
      return std::to_string(v.number);
    case TValueKind::Text:
    case TValueKind::Blob:
      return v.bytes;
    default:
      return {};
  }
}

void TField::SetAsString(const std::string& value) { SetValue(TFieldValue::Text(value)); }
// The base has no numeric, Boolean or date reading, so a kind that does not override these raises.
// ConversionError never returns, hence no return statement.
int32_t TField::AsInteger() const { ConversionError("an integer"); }
void TField::SetAsInteger(int32_t value) { SetAsString(std::to_string(value)); }
double TField::AsFloat() const { ConversionError("a float"); }
void TField::SetAsFloat(double value) { SetAsString(std::to_string(value)); }
bool TField::AsBoolean() const { ConversionError("a Boolean"); }
void TField::SetAsBoolean(bool value) { SetAsString(value ? STextTrue : STextFalse); }
TDateTime TField::AsDateTime() const { ConversionError("a date-time"); }
void TField::SetAsDateTime(TDateTime) { ConversionError("a date-time"); }

}  // namespace zyk
