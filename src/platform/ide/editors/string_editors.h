// The host's editors of strings, of objects held by a property, and of references to other components.
#pragma once

#include <zyk/platform/ide/property_editor.h>

namespace zyk {

/// A string typed in as it stands.
class TStringProperty : public TPropertyEditor {
  ZYK_CLASS(TStringProperty, TPropertyEditor)

 public:
  TPropertyAttributes GetAttributes() override;
  int GetEditLimit() override { return 0; }
  std::string GetValue() override;
  void SetValue(const std::string& value) override;
};

/// A component's name: like any string, but for one component at a time.
class TComponentNameProperty : public TStringProperty {
  ZYK_CLASS(TComponentNameProperty, TStringProperty)

 public:
  TPropertyAttributes GetAttributes() override;
  int GetEditLimit() override { return 63; }
};

/// An object that a property holds: shown as its type's name in parentheses, edited through its own published
/// properties. Also serves a string property whose editor shows a dialog, and a property whose object is nil
/// (which then has no sub-properties).
class TClassProperty : public TPropertyEditor {
  ZYK_CLASS(TClassProperty, TPropertyEditor)

 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  /// An editor for each published property common to the objects held, with those objects as its components.
  void GetProperties(TGetPropEditProc add) override;
};

/// A reference to another component of the form: its name, or empty for none.
class TComponentProperty : public TPropertyEditor {
  ZYK_CLASS(TComponentProperty, TPropertyEditor)

 public:
  TPropertyAttributes GetAttributes() override;
  int GetEditLimit() override { return 127; }
  std::string GetValue() override;
  /// The names of the designer's components of the property's class, sorted.
  void GetValues(TGetStrProc add) override;
  /// A name of the form's components, or empty for none; raises EPropertyError for any other.
  void SetValue(const std::string& value) override;
};

}  // namespace zyk
