// The host's editors of ordinal and floating-point properties.
#pragma once

#include <zyk/platform/ide/property_editor.h>

namespace zyk {

/// The base of the ordinal editors: all selected objects agree when their ordinal values do.
class TOrdinalProperty : public TPropertyEditor {
  ZYK_CLASS(TOrdinalProperty, TPropertyEditor)

 public:
  bool AllEqual() override;
  int GetEditLimit() override { return 63; }
};

/// A whole number within its type's range; decimal, or hexadecimal after "$".
class TIntegerProperty : public TOrdinalProperty {
  ZYK_CLASS(TIntegerProperty, TOrdinalProperty)

 public:
  std::string GetValue() override;
  /// Raises EPropertyError for text that is no number or a number outside the type's range.
  void SetValue(const std::string& value) override;
};

/// One character: shown as itself when printable, else as "#" and its code; both are taken back.
class TCharProperty : public TOrdinalProperty {
  ZYK_CLASS(TCharProperty, TOrdinalProperty)

 public:
  std::string GetValue() override;
  void SetValue(const std::string& value) override;
};

/// A value of an enumeration, chosen from its names.
class TEnumProperty : public TOrdinalProperty {
  ZYK_CLASS(TEnumProperty, TOrdinalProperty)

 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(TGetStrProc add) override;
  /// A value name (without case) or a value's number; raises EPropertyError otherwise.
  void SetValue(const std::string& value) override;
};

/// "False" or "True".
class TBoolProperty : public TEnumProperty {
  ZYK_CLASS(TBoolProperty, TEnumProperty)

 public:
  std::string GetValue() override;
  void GetValues(TGetStrProc add) override;
  void SetValue(const std::string& value) override;
};

/// A floating-point number, shown with the digits its type keeps.
class TFloatProperty : public TPropertyEditor {
  ZYK_CLASS(TFloatProperty, TPropertyEditor)

 public:
  bool AllEqual() override;
  std::string GetValue() override;
  /// Raises EPropertyError for text that is no number.
  void SetValue(const std::string& value) override;
};

}  // namespace zyk
