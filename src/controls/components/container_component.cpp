#include <zyk/controls/components/container_component.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

void TZYKContainerComponent::Describe(ClassBuilder<TZYKContainerComponent>& c) {
  c.Property("About", &TZYKContainerComponent::about_);
  c.Property("ImageList", &TZYKContainerComponent::ImageList, &TZYKContainerComponent::SetImageList)
      .StoredIf(&TZYKContainerComponent::HasControl);
  c.Indexed("ImageIndex", 0, &TZYKContainerComponent::GetIndex, &TZYKContainerComponent::SetIndex, false).Default(0);
  c.Indexed("ListIndex", 1, &TZYKContainerComponent::GetIndex, &TZYKContainerComponent::SetIndex, false).Default(0);
}

void TZYKContainerComponent::Create(TComponent* owner) {
  Inherited::Create(owner);
  images_ = std::make_unique<TZYKImageListLink>(*this, [this](TObject* sender) { GetIMLChange(sender); });
}

void TZYKContainerComponent::Destroy() {
  images_.reset();
  Inherited::Destroy();
}

void TZYKContainerComponent::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  images_->DefineProperties(filer);
}

void TZYKContainerComponent::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (images_) images_->Notification(component, operation);
}

}  // namespace zyk
