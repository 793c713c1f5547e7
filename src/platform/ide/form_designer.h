// The form designer as the design-time editors reach it.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/vcl/controls/designer_hook.h>

namespace zyk {

class ClassInfo;
class TComponentList;
class TCustomForm;
class TPersistent;

/// What the host's designer of one form offers the property editors, component editors and design windows. The
/// designer application implements it; a form being designed answers it from `Designer()`.
class TFormDesigner : public IDesignerHook {
 public:
  /// The form being designed.
  virtual TCustomForm* Form() = 0;
  /// Selects this one object (a component, a collection, a collection item, or the form).
  virtual void SelectComponent(TPersistent* instance) = 0;
  /// Makes the list the selection. The list stays the caller's: the designer copies what it holds.
  virtual void SetSelections(const TComponentList& list) = 0;
  /// Fills `list` with the selection.
  virtual void GetSelections(TComponentList& list) = 0;
  /// The names of the form's components of class `cls` or a descendant, in creation order.
  virtual void GetComponentNames(const ClassInfo* cls, FunctionRef<void(const std::string&)> add) = 0;
  /// The form's component of that name (case-insensitive; the form's own name gives the form); nullptr if none.
  virtual TComponent* GetComponent(std::string_view name) = 0;
  /// The component's name as the designer shows it; empty for nullptr.
  virtual std::string GetComponentName(TComponent* component) = 0;
};

}  // namespace zyk
