// The dialogs' layouts: text form files compiled into the room as resources and read into a dialog's form, so
// that what a dialog shows is kept as a form and only what is worked out at run time stays in code.
#pragma once

#include <string_view>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// Reads the layout kept as the RCDATA resource `resource` into `form`, whose window is made already (so that
/// the client size of the layout is the one the window gets). The first call registers the room's layouts and
/// the classes they name.
void ReadDialogLayout(TForm& form, const char* resource);

/// The component of a dialog's layout with this name, as the class the layout gives it.
template <class T>
T* LayoutPart(TComponent& form, std::string_view name) {
  T* part = Cast<T>(form.FindComponent(name));
  if (!part) throw EInvalidOperation("The dialog's layout has no " + std::string(name));
  return part;
}

}  // namespace zyk
