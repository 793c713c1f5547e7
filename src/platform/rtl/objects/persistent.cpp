#include <zyk/platform/rtl/objects/persistent.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TPersistent)
void TPersistent::Describe(ClassBuilder<TPersistent>&) {}

void TPersistent::Assign(TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  const std::string from = source ? source->ClassName() : std::string("nil");
  throw EConvertError(Format(SAssignError, {from, ClassName()}));
}

void TPersistent::DefineProperties(TFiler&) {}

std::string TPersistent::GetNamePath() const {
  // Named by the owner's path, as the object inspector shows a nested object.
  return ClassName();
}

}  // namespace zyk
