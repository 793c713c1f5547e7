#include <zyk/foundation/base/change_object.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

void TZYKObject::Describe(ClassBuilder<TZYKObject>&) {}
void TZYKCustomComponent::Describe(ClassBuilder<TZYKCustomComponent>&) {}
void TZYKComponent::Anchor() {}

void TZYKComponent::Describe(ClassBuilder<TZYKComponent>&) {}

void TZYKObject::Change() {
  if (!updating_ && OnChange) OnChange(this);
}

void TZYKObject::GetChange(TObject*) { Change(); }

void TZYKObject::Endupdate(bool doChange) {
  updating_ = false;
  if (doChange) Change();
}

void TZYKCustomComponent::Change() {
  if (!updating_ && OnChange) OnChange(this);
}

void TZYKCustomComponent::GetChange(TObject*) { Change(); }

void TZYKCustomComponent::Endupdate(bool doChange) {
  updating_ = false;
  if (doChange) Change();
}

}  // namespace zyk
