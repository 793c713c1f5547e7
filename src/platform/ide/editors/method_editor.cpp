/*
 * Shows, lists and assigns the handlers of an event. A handler is either a compiled method of the
 * root or a mere name kept in the root's DesignHandlers, and reading tries the compiled one first.
 * Writing therefore keeps at most one of the two per event. Edit builds a default name, makes it
 * unique among handlers of other parameters and goes through SetValue, so typed and generated
 * names take the same path.
 */
#include <zyk/platform/ide/editors/method_editor.h>

#include <algorithm>
#include <string>
#include <vector>

#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/design_handlers.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TMethodProperty)
void TMethodProperty::Describe(ClassBuilder<TMethodProperty>&) {}

TComponent* TMethodProperty::Root() const {
  if (Designer())
    if (TComponent* root = Designer()->GetRoot()) return root;
  // Without a designer: the top owner of the first object, when that is a component.
  auto* component = Cast<TComponent>(GetComponent(0));
  while (component && component->Owner()) component = component->Owner();
  return component;
}

TPropertyAttributes TMethodProperty::GetAttributes() {
  return TypedValue({paMultiSelect, paValueList, paSortList, paRevertable});
}

// A bound compiled method wins over a design-time name. With neither, or when the root has no
// DesignHandlers, the result is empty, which Edit takes to mean that the event is free.
std::string TMethodProperty::HandlerNameAt(int index) const {
  const PropInfo& p = PropAt(index);
  const MethodRef ref = p.getMethod(GetComponent(index));
  if (ref.method) return ref.method->name;
  const DesignHandlers* names = DesignHandlers::Of(Root());
  return names ? names->Name(GetComponent(index), p) : std::string();
}

// Compares names without case, so a compiled handler and a design-time one of the same name count
// as equal.
bool TMethodProperty::AllEqual() {
  for (int i = 1; i < PropCount(); ++i)
    if (!SameText(HandlerNameAt(i), HandlerNameAt(0))) return false;
  return true;
}

std::string TMethodProperty::GetValue() { return HandlerNameAt(0); }

void TMethodProperty::GetValues(TGetStrProc add) {
  TComponent* root = Root();
  // Without a root there is nowhere to look for handlers, so the list stays empty; SetValue raises
  // an error in the same situation.
  if (!root) return;
  // The root's compiled methods and its design-time handlers, both of the event's parameters; a name is offered
  // once, sorted without case.
  const void* signature = GetPropType()->signature;
  std::vector<std::string> names;
  for (const MethodInfo* method : root->ClassType()->Properties().Methods())
    if (method->signature == signature) names.push_back(method->name);
  if (const DesignHandlers* handlers = DesignHandlers::Of(root)) {
    handlers->ForEach([&](const std::string& name, const void* parameters) {
      if (parameters == signature) names.push_back(name);
    });
  }
  // The stable sort keeps compiled names ahead of design-time ones that differ only in case, so
  // the erase below keeps the compiled spelling. Sorting must come first, because std::unique
  // drops only neighbours.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  names.erase(std::unique(names.begin(), names.end(),
                          [](const std::string& a, const std::string& b) { return SameText(a, b); }),
              names.end());
  for (const std::string& name : names) add(name);
}

void TMethodProperty::SetValue(const std::string& value) {
  const std::string name = Trim(value);
  if (!name.empty() && !IsValidIdent(name)) throw EPropertyError("'" + name + "' is not a valid method name");
  TComponent* root = Root();
  if (!root) throw EPropertyError("The event " + GetName() + " belongs to no form");
  const MethodInfo* compiled = name.empty() ? nullptr : root->ClassType()->Properties().FindMethod(name);
  // For gives a reference to write through, while the reading methods use Of and must allow for
  // null.
  DesignHandlers& names = DesignHandlers::For(root);
  // Checked before anything changes, so that a handler of other parameters leaves every event as it was.
  if (!compiled && !name.empty()) names.Declare(name, GetPropType()->signature);
  for (int i = 0; i < PropCount(); ++i) {
    const PropInfo& p = WritablePropAt(i);
    // Each branch clears the other form of handler. A leftover method would hide the new
    // design-time name in HandlerNameAt. An empty value takes the second branch and so clears
    // both.
    if (compiled) {
      p.setMethod(GetComponent(i), root, compiled);
      names.SetName(GetComponent(i), p, {});
    } else {
      p.setMethod(GetComponent(i), nullptr, nullptr);
      names.SetName(GetComponent(i), p, name);
    }
  }
  Modified();
}

std::string TMethodProperty::NewHandlerName() const {
  TPersistent* object = GetComponent(0);
  std::string base;
  if (auto* component = Cast<TComponent>(object)) {
    base = Designer() ? Designer()->GetComponentName(component) : component->Name();
    // An unnamed component falls back on its class name without the first letter: TButton and
    // OnClick give "ButtonClick".
    if (base.empty()) base = component->ClassName().substr(1);
  } else {
    base = object->ClassName().substr(1);
  }
  std::string event = GetName();
  // The length test leaves an event called just "On" whole, so the event part is not emptied.
  if (event.size() > 2 && SameText(event.substr(0, 2), "On")) event = event.substr(2);
  // Qualified names of sub-components ("Form1.Button1") make no identifier.
  std::string name;
  // Dropping the dots turns "Form1.Button1" and "Click" into "Form1Button1Click", which passes the
  // identifier check in SetValue.
  for (char c : base + event)
    if (c != '.') name += c;
  return name;
}

void TMethodProperty::Edit() {
  if (!GetValue().empty()) return;
  std::string name = NewHandlerName();
  // A name that a handler of other parameters took, compiled or designed, gets a number.
  if (TComponent* root = Root()) {
    const DesignHandlers* names = DesignHandlers::Of(root);
    // Gives the parameters of the handler that holds the name, compiled ones first; the loop below
    // reads null as a free name.
    auto takenBy = [&](const std::string& candidate) -> const void* {
      if (const MethodInfo* compiled = root->ClassType()->Properties().FindMethod(candidate))
        return compiled->signature;
      return names ? names->SignatureOf(candidate) : nullptr;
    };
    const std::string base = name;
    // If "Button1Click" has other parameters, "Button1Click1" is tried next, then "Button1Click2".
    // The number is added to the base, not to the last attempt. A handler with the same parameters
    // ends the loop too, so the event shares it.
    for (int n = 1; takenBy(name) && takenBy(name) != GetPropType()->signature; ++n) name = base + std::to_string(n);
  }
  SetValue(name);
}

}  // namespace zyk
