/*
 * Carries out the change protocol for both roots: GetChange and Endupdate both end in Change, the
 * one place that fires OnChange.
 */
#include <zyk/foundation/base/change_object.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

template <class Root>
void TZYKChanging<Root>::Change() {
  if (!updating_ && OnChange) OnChange(this);
}

template <class Root>
void TZYKChanging<Root>::GetChange(TObject*) {
  Change();
}

template <class Root>
void TZYKChanging<Root>::Endupdate(bool doChange) {
  // Cleared before Change is called, which would otherwise stay silent.
  updating_ = false;
  if (doChange) Change();
}

// These match the extern template declarations in the header; a further root needs both.
template class TZYKChanging<TPersistent>;
template class TZYKChanging<TComponent>;

void TZYKObject::Anchor() {}
ZYK_CLASS_DEFINITION(TZYKObject)
void TZYKObject::Describe(ClassBuilder<TZYKObject>&) {}
void TZYKCustomComponent::Anchor() {}
ZYK_CLASS_DEFINITION(TZYKCustomComponent)
void TZYKCustomComponent::Describe(ClassBuilder<TZYKCustomComponent>&) {}
void TZYKComponent::Anchor() {}
ZYK_CLASS_DEFINITION(TZYKComponent)
void TZYKComponent::Describe(ClassBuilder<TZYKComponent>&) {}

}  // namespace zyk
