// The host's editor of events: the name of the handler an event calls.
#pragma once

#include <zyk/platform/ide/property_editor.h>

namespace zyk {

/// An event: the handler's name, or empty for none. A designed form has no compiled handlers, so a name that is no
/// published method of the form is kept as the form's design-time handler name, which its form file stores.
class TComponent;

class TMethodProperty : public TPropertyEditor {
  ZYK_CLASS(TMethodProperty, TPropertyEditor)

 public:
  bool AllEqual() override;
  /// Gives the event a handler when it has none (the component's name and the event's without "On":
  /// "Button1Click"), as a double click does.
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
  int GetEditLimit() override { return 63; }
  std::string GetValue() override;
  /// The names of the handlers that fit the event's parameters: the root's published methods and the handlers its
  /// events name at design time, sorted without case, each once.
  void GetValues(TGetStrProc add) override;
  /// An identifier makes the handler of that name exist, and every selected event call it; empty clears them.
  /// Raises EPropertyError for no identifier or for a handler of other parameters.
  void SetValue(const std::string& value) override;

  /// The handler name of the event of selected object `index`.
  std::string HandlerNameAt(int index) const;
  /// The name a new handler of this event gets: "Button1Click", "Form1Create".
  std::string NewHandlerName() const;

 private:
  TComponent* Root() const;
};

}  // namespace zyk
