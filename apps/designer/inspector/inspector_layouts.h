// The layouts of the inspector's windows, kept as text form files in the library's resources.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/component.h>

namespace zyk {

class TForm;

/// Reads the layout `resource` into the window; its components are the window's.
void ReadInspectorLayout(TForm& window, const char* resource);

/// The window's component of that name and class; raises EInvalidOperation when the layout has none.
template <class T>
T* InspectorLayoutPart(TComponent& window, std::string_view name) {
  T* part = Cast<T>(window.FindComponent(name));
  if (!part) throw EInvalidOperation("The window's layout has no " + std::string(name));
  return part;
}

}  // namespace zyk
