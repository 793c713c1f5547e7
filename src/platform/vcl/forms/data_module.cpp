/*
 * Builds a data module from the layout registered for its class and raises OnCreate when
 * construction is complete and OnDestroy before the inherited teardown.
 */
#include <zyk/platform/vcl/forms/data_module.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/detail/form_layouts.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDataModule)
void TDataModule::Describe(ClassBuilder<TDataModule>& c) {
  c.Published("OnCreate", &TDataModule::OnCreate);
  c.Published("OnDestroy", &TDataModule::OnDestroy);
}

void TDataModule::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Passing this class as the base limits the search to layouts registered for classes derived
  // from it.
  detail::ReadRegisteredLayout(*this, TDataModule::StaticClass());
}

void TDataModule::AfterConstruction() {
  Inherited::AfterConstruction();
  OnCreate(this);
}

void TDataModule::Destroy() {
  Destroying();
  OnDestroy(this);
  Inherited::Destroy();
}

void TDataModule::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

}  // namespace zyk
