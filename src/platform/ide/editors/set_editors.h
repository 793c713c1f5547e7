// The host's editors of sets: the set as "[a,b]", and one Boolean row for each element beneath it.
#pragma once

#include <zyk/platform/ide/editors/ordinal_editors.h>

namespace zyk {

/// A set: its value is "[a,b]", its sub-properties one TSetElementProperty for each element of its type.
class TSetProperty : public TOrdinalProperty {
  ZYK_CLASS(TSetProperty, TOrdinalProperty)

 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetProperties(TGetPropEditProc add) override;
  /// Takes "[a,b]" (element names without case, or numbers); raises EPropertyError for an unknown element.
  void SetValue(const std::string& value) override;

  /// The names of the elements of `setType` in order: the enumeration's names or the numbers of its range.
  static std::vector<std::string> ElementNames(const TypeInfo* setType);
};

/// One element of a set: "True" when each selected object's set holds it. Setting it changes that element alone
/// in every object's set.
class TSetElementProperty : public TPropertyEditor {
  ZYK_CLASS(TSetElementProperty, TPropertyEditor)

 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override;
  std::string GetName() const override { return name_; }
  std::string GetValue() override;
  void GetValues(TGetStrProc add) override;
  void SetValue(const std::string& value) override;

  /// Which element: its bit in the set and the name it shows.
  void SetElement(int bit, std::string name);
  int Element() const { return bit_; }

 private:
  bool Holds(int index) const;
  int bit_ = 0;
  std::string name_;
};

}  // namespace zyk
