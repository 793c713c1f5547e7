/*
 * Decides whether a component may sit on its owner and words the error for when it may not. The
 * check only returns a result; raising the exception is left to the caller.
 */
#include <zyk/foundation/base/one_instance.h>

#include <zyk/foundation/base/strings.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {
std::string OneInstMessage(const std::string& className, uint8_t kind) {
  if (kind == 1) return className + ":\r" + "Already one " + className + " control in this project!";
  return className + ":\r" + LoadResString(IDS_INVALIDOWNER);
}
}  // namespace

ZYKEOneInstError::ZYKEOneInstError(const std::string& className, uint8_t kind)
    : Exception(OneInstMessage(className, kind)) {}

bool ZYKCheckForSameClass(TComponent* owner, const ClassInfo* cls, bool allowDataModule) {
  // A missing owner counts as a broken rule.
  if (!owner) return true;
  const bool acceptable =
      owner->InheritsFrom(TForm::StaticClass()) || (allowDataModule && owner->InheritsFrom(TDataModule::StaticClass()));
  if (!acceptable) return true;
  if (!cls) return false;
  int count = 0;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    // The component being checked is already in the list, so one match is allowed and the second
    // breaks the rule.
    if (owner->Components(i)->InheritsFrom(cls) && ++count > 1) return true;
  }
  return false;
}

}  // namespace zyk
