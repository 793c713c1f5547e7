// A field: one column of a data set, read and written in the data set's current record.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/db/fields/field_value.h>
#include <zyk/platform/rtl/objects/component.h>

namespace zyk {

class TDataSet;
class TField;

ZYK_ENUM(TFieldType, ftUnknown, ftString, ftInteger, ftBoolean, ftFloat, ftDateTime, ftBlob)

using TFieldNotifyEvent = Event<void(TField* sender)>;

/// The base of the field kinds. A field belongs to its data set; the data set makes the fields when it opens and
/// frees them when it closes. Writing needs the data set in edit or insert state.
class TField : public TComponent {
  ZYK_CLASS(TField, TComponent)

 public:
  TDataSet* DataSet() const { return dataSet_; }
  const std::string& FieldName() const { return fieldName_; }
  /// Renaming a field of an open data set tells the data set's links that its layout changed.
  void SetFieldName(const std::string& value);
  TFieldType DataType() const { return dataType_; }
  /// Characters of a string field; 0 for the others.
  int Size() const { return size_; }
  /// The field's place among the data set's fields; setting it moves the field and shifts those between.
  int Index() const;
  void SetIndex(int value);
  /// Characters that a grid gives the field.
  int DisplayWidth() const { return displayWidth_; }
  void SetDisplayWidth(int value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  /// Post refuses a record whose required field is null.
  bool Required() const { return required_; }
  void SetRequired(bool value) { required_ = value; }
  /// Whether the field may be written: neither it nor its data set is read-only.
  bool CanModify() const;

  bool IsNull() const { return Value().IsNull(); }
  void Clear() { SetValue(TFieldValue{}); }
  /// The raw value of the current record.
  const TFieldValue& Value() const;
  /// Writes the value into the record being edited: raises EDatabaseError outside edit or insert state and for a
  /// read-only field; OnValidate may refuse it by raising, and the record keeps its old value.
  void SetValue(const TFieldValue& value);

  /// The value in the form that editing uses; setting it parses the text and raises EConvertError for one that
  /// does not fit.
  std::string Text() const { return GetText(false); }
  void SetText(const std::string& value) { SetAsText(value); }
  /// The value as it is shown (the display format applies).
  std::string DisplayText() const { return GetText(true); }

  virtual std::string AsString() const;
  virtual void SetAsString(const std::string& value);
  /// Raises EConvertError for a value that is no whole number.
  virtual int32_t AsInteger() const;
  virtual void SetAsInteger(int32_t value);
  virtual double AsFloat() const;
  virtual void SetAsFloat(double value);
  virtual bool AsBoolean() const;
  virtual void SetAsBoolean(bool value);
  /// 0 for a null field.
  virtual TDateTime AsDateTime() const;
  virtual void SetAsDateTime(TDateTime value);

  /// Whether typing the character may lead to a valid value.
  virtual bool IsValidChar(char32_t ch) const { return true; }
  /// Whether the field holds bytes (a blob).
  virtual bool IsBlob() const { return false; }
  /// Moves the focus to the control bound to the field, if any.
  void FocusControl();

  /// After a new value is in the record.
  TFieldNotifyEvent OnChange;
  /// Before a new value is taken; raising refuses it.
  TFieldNotifyEvent OnValidate;

 protected:
  friend class TDataSet;
  /// Called by the data set that makes the field.
  void Bind(TDataSet* dataSet, int fieldNo, const std::string& name, int size);
  void SetDataType(TFieldType type) { dataType_ = type; }
  virtual std::string GetText(bool display) const;
  virtual void SetAsText(const std::string& value) { SetAsString(value); }
  /// Raises EConvertError naming the field and the wanted kind.
  [[noreturn]] void ConversionError(const std::string& kind) const;

 private:
  TDataSet* dataSet_ = nullptr;
  int fieldNo_ = 0;  ///< the column in the record, which moving the field does not change
  std::string fieldName_;
  TFieldType dataType_ = ftUnknown;
  int size_ = 0;
  int displayWidth_ = 10;
  bool visible_ = true;
  bool readOnly_ = false;
  bool required_ = false;
};

}  // namespace zyk
