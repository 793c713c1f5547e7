// The one-instance rule of the once-per-form components.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/rtl/objects/component.h>

namespace zyk {

/// Raised by a once-per-form component placed twice, or on an owner that is no form.
class ZYKEOneInstError : public Exception {
 public:
  /// Kind 0: the class name, ":", a carriage return and IDS_INVALIDOWNER; kind 1: "... Already one <class>
  /// control in this project!".
  ZYKEOneInstError(const std::string& className, uint8_t kind);
  const char* ClassName() const override { return "ZYKEOneInstError"; }
};

/// True when the rule is broken: the owner is no form (nor, when allowed, data module), or it holds
/// more than one instance of `cls` or its descendants, the new one counted.
bool ZYKCheckForSameClass(TComponent* owner, const ClassInfo* cls, bool allowDataModule);

}  // namespace zyk
