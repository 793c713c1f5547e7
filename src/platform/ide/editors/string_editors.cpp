/*
 * Edits strings, the objects that properties hold and references to other components. Strings pass
 * straight through. A held object shows its type name and opens into rows made from its own
 * properties, with the held objects taking the place of the selected ones. References are turned
 * from component to name and back by the designer, so without one they can be shown or cleared but
 * not set to a name.
 */
#include <zyk/platform/ide/editors/string_editors.h>

#include <algorithm>
#include <vector>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TStringProperty)
void TStringProperty::Describe(ClassBuilder<TStringProperty>&) {}

TPropertyAttributes TStringProperty::GetAttributes() { return TypedValue({paMultiSelect, paRevertable}); }
std::string TStringProperty::GetValue() { return GetStrValue(); }
void TStringProperty::SetValue(const std::string& value) { SetStrValue(value); }

ZYK_CLASS_DEFINITION(TComponentNameProperty)
void TComponentNameProperty::Describe(ClassBuilder<TComponentNameProperty>&) {}

// Drops the base's paMultiSelect, so that one name isn't offered to several components at once.
TPropertyAttributes TComponentNameProperty::GetAttributes() { return {}; }

ZYK_CLASS_DEFINITION(TClassProperty)
void TClassProperty::Describe(ClassBuilder<TClassProperty>&) {}

TPropertyAttributes TClassProperty::GetAttributes() { return {paMultiSelect, paSubProperties, paReadOnly}; }

std::string TClassProperty::GetValue() { return "(" + GetPropType()->name + ")"; }

void TClassProperty::GetProperties(TGetPropEditProc add) {
  // A property of another kind, such as a string with a dialog editor, holds no object to open.
  if (GetPropType()->kind != TypeKind::Class) return;
  Owned<TComponentList> held(New<TComponentList>());
  for (int i = 0; i < PropCount(); ++i) {
    auto* object = GetObjectValueAt(i);
    // One missing object ends the whole expansion, because the rows must apply to all selected
    // objects. The class test also makes the cast below valid.
    if (!object || !object->InheritsFrom(TPersistent::StaticClass())) return;  // nil: nothing to show beneath
    held->Add(static_cast<TPersistent*>(object));
  }
  // A sub-object that is a component of the form is reached by its own row, not beneath this one.
  if (auto* component = Cast<TComponent>(held->Items(0)); component && !component->Name().empty()) return;
  // Passes the held objects on, so the rows read and write them and not the objects that own this
  // property.
  GetComponentProperties(*held, Designer(), add);
}

ZYK_CLASS_DEFINITION(TComponentProperty)
void TComponentProperty::Describe(ClassBuilder<TComponentProperty>&) {}

TPropertyAttributes TComponentProperty::GetAttributes() {
  return TypedValue({paMultiSelect, paValueList, paSortList, paRevertable});
}

std::string TComponentProperty::GetValue() {
  auto* component = Cast<TComponent>(GetObjectValue());
  if (!component) return {};
  // The designer's form of the name comes first, because SetValue looks names up through the
  // designer too.
  return Designer() ? Designer()->GetComponentName(component) : component->Name();
}

void TComponentProperty::GetValues(TGetStrProc add) {
  if (!Designer()) return;
  std::vector<std::string> names;
  // The designer reports names in creation order, so they are collected and sorted here before
  // being offered.
  Designer()->GetComponentNames(GetPropType()->classType, [&](const std::string& name) { names.push_back(name); });
  std::ranges::sort(names, [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  for (const std::string& name : names) add(name);
}

void TComponentProperty::SetValue(const std::string& value) {
  const std::string name = Trim(value);
  TComponent* component = nullptr;
  if (!name.empty()) {
    component = Designer() ? Designer()->GetComponent(name) : nullptr;
    // A component of the right name but the wrong class is refused with the same error as an
    // unknown name; otherwise the property could be given an object that isn't of its type.
    if (!component || !component->InheritsFrom(GetPropType()->classType))
      throw EPropertyError("Invalid property value: no " + std::string(GetPropType()->classType->Name()) +
                           " is named " + name);
  }
  // An empty name arrives here as nullptr and clears the reference.
  SetObjectValue(component);
}

}  // namespace zyk
