// The base of non-visual components that show an item of an image list, such as dialogs built in code.
#pragma once

#include <zyk/controls/base/image_list_holder.h>
#include <zyk/foundation/base/change_object.h>

namespace zyk {

extern template class TZYKImageListHolder<TZYKComponent>;

class TZYKContainerComponent : public TZYKImageListHolder<TZYKComponent> {
  ZYK_CLASS(TZYKContainerComponent, TZYKImageListHolder<TZYKComponent>)

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  /// Empty here.
  void GetIMLChange(TObject* sender) override {}
};

}  // namespace zyk
