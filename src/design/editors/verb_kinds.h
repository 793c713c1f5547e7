// The kinds of verbs that the component editors run, each with its rule for telling the form designer that the
// form changed. An editor's ExecuteVerb picks the case by VerbCase and runs it through one of these; whatever a
// launcher, dialog or setter raises goes on to the host, and the designer is then not told.
#pragma once

#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/function_ref.h>

namespace zyk {

/// The case of an editor's fixed sequence that the host's verb `index` names (GetVerb and ExecuteVerb map alike):
/// where the leading case applies only to some classes, verb 0 of the others is case 1.
constexpr int VerbCase(int index, bool leadingCaseApplies) { return leadingCaseApplies ? index : index + 1; }

/// A toggle: sets the Boolean to the opposite of `current` through `set`; the designer is always told.
void ToggleVerb(TFormDesigner& designer, bool current, FunctionRef<void(bool)> set);
/// A dialog on a value object of the component, edited in place by `launch`, which answers whether the user
/// confirmed; the designer is told only then. Answers what the launcher answered.
bool DialogVerb(TFormDesigner& designer, FunctionRef<bool()> launch);
/// A value dialog (`change` sets the property to what a launcher returns: the old value after a cancel) or a
/// preset (`change` sets several properties to fixed values): the designer is always told, after a cancel too.
void ChangeVerb(TFormDesigner& designer, FunctionRef<void()> change);

}  // namespace zyk
