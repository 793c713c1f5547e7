#include <zyk/controls/components/container_component.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKContainerComponent)
void TZYKContainerComponent::Describe(ClassBuilder<TZYKContainerComponent>& c) {
  c.Property("About", &TZYKContainerComponent::about_);
  DescribeImageList(c, false);
}

void TZYKContainerComponent::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
}

}  // namespace zyk
