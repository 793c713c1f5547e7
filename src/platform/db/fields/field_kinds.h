// The kinds of fields: string, integer, float, Boolean, date-time and blob.
#pragma once

#include <string>

#include <zyk/platform/db/fields/field.h>

namespace zyk {

class TStringField : public TField {
  ZYK_CLASS(TStringField, TField)

 public:
  void Create(TComponent* owner) override;
  int32_t AsInteger() const override;
  double AsFloat() const override;
  bool AsBoolean() const override;
  void SetAsBoolean(bool value) override;
  TDateTime AsDateTime() const override;
};

class TIntegerField : public TField {
  ZYK_CLASS(TIntegerField, TField)

 public:
  void Create(TComponent* owner) override;
  /// A format of FormatFloat for DisplayText; empty shows the plain number.
  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const std::string& value) { displayFormat_ = value; }
  int32_t AsInteger() const override;
  void SetAsInteger(int32_t value) override;
  double AsFloat() const override;
  void SetAsFloat(double value) override;
  bool AsBoolean() const override { return AsInteger() != 0; }
  void SetAsBoolean(bool value) override { SetAsInteger(value ? 1 : 0); }
  std::string AsString() const override;
  /// Raises EConvertError for a text that is no whole number; an empty text clears the field.
  void SetAsString(const std::string& value) override;
  bool IsValidChar(char32_t ch) const override;

 protected:
  std::string GetText(bool display) const override;

 private:
  std::string displayFormat_;
};

class TFloatField : public TField {
  ZYK_CLASS(TFloatField, TField)

 public:
  void Create(TComponent* owner) override;
  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const std::string& value) { displayFormat_ = value; }
  double AsFloat() const override;
  void SetAsFloat(double value) override;
  int32_t AsInteger() const override;
  void SetAsInteger(int32_t value) override { SetAsFloat(value); }
  std::string AsString() const override;
  /// Raises EConvertError for a text that is no number; an empty text clears the field.
  void SetAsString(const std::string& value) override;
  bool IsValidChar(char32_t ch) const override;

 protected:
  std::string GetText(bool display) const override;

 private:
  std::string displayFormat_;
};

class TBooleanField : public TField {
  ZYK_CLASS(TBooleanField, TField)

 public:
  void Create(TComponent* owner) override;
  /// The true and the false text, separated by ";".
  const std::string& DisplayValues() const { return displayValues_; }
  void SetDisplayValues(const std::string& value) { displayValues_ = value; }
  bool AsBoolean() const override;
  void SetAsBoolean(bool value) override;
  int32_t AsInteger() const override { return AsBoolean() ? 1 : 0; }
  void SetAsInteger(int32_t value) override { SetAsBoolean(value != 0); }
  std::string AsString() const override;
  /// Takes the true or the false text, without regard to case (or their first letters); an empty text clears
  /// the field; anything else raises EConvertError.
  void SetAsString(const std::string& value) override;

 private:
  std::string TrueText() const;
  std::string FalseText() const;
  std::string displayValues_;
};

class TDateTimeField : public TField {
  ZYK_CLASS(TDateTimeField, TField)

 public:
  void Create(TComponent* owner) override;
  /// A format of FormatDateTime for DisplayText; empty shows the short date (and the time when there is one).
  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const std::string& value) { displayFormat_ = value; }
  TDateTime AsDateTime() const override;
  void SetAsDateTime(TDateTime value) override;
  double AsFloat() const override { return AsDateTime(); }
  void SetAsFloat(double value) override { SetAsDateTime(value); }
  std::string AsString() const override;
  /// Raises EConvertError for a text that is no date; an empty text clears the field.
  void SetAsString(const std::string& value) override;

 protected:
  std::string GetText(bool display) const override;

 private:
  std::string displayFormat_;
};

/// A field of bytes; a bitmap is assigned from it (`bitmap->Assign(field)`), an empty one giving an empty bitmap.
class TBlobField : public TField {
  ZYK_CLASS(TBlobField, TField)

 public:
  void Create(TComponent* owner) override;
  bool IsBlob() const override { return true; }
  std::string AsString() const override;
  void SetAsString(const std::string& value) override;
  void AssignTo(TPersistent* dest) override;

 protected:
  std::string GetText(bool display) const override;
};

}  // namespace zyk
