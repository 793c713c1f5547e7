// What "Revert to inherited" puts back into a row of the object inspector. A designed form has no ancestor form,
// so what a component inherits is what its class gives a newly made one.
#pragma once

#include <string>

#include "property_rows.h"

namespace zyk {

class TFormDesigner;

/// The value of row `index` on a newly made object of the class of each selected object, as the row's editor
/// shows it, into `value`. False when there is none to go back to: the editor is not revertable, the property has
/// no setter, the class cannot be made, or the selected objects' classes give different values.
bool InheritedValue(const InspectorRows& rows, int index, TFormDesigner* designer, std::string& value);

}  // namespace zyk
