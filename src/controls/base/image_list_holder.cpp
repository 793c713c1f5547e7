/*
 * Links a component root to an image list: the link is made after the root's own Create, takes
 * part in form-file properties and removal notices after the root, and reports list changes
 * through the virtual GetIMLChange.
 */
#include <zyk/controls/base/image_list_holder.h>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

template <class Root>
void TZYKImageListHolder<Root>::Create(TComponent* owner) {
  Root::Create(owner);
  images_ = MakeBox<TZYKImageListLink>(*this, [this](TObject* sender) { GetIMLChange(sender); });
}

template <class Root>
void TZYKImageListHolder<Root>::Destroy() {
  images_.Reset();
  Root::Destroy();
}

template <class Root>
void TZYKImageListHolder<Root>::DefineProperties(TFiler& filer) {
  Root::DefineProperties(filer);
  images_->DefineProperties(filer);
}

template <class Root>
void TZYKImageListHolder<Root>::Notification(TComponent* component, TOperation operation) {
  Root::Notification(component, operation);
  // images_ is empty before Create has made it and after Destroy; a notice arriving then goes to
  // the root alone.
  if (images_) images_->Notification(component, operation);
}

template class TZYKImageListHolder<TGraphicControl>;
template class TZYKImageListHolder<TCustomControl>;
template class TZYKImageListHolder<TZYKComponent>;
template class TZYKImageListHolder<TButton>;

}  // namespace zyk
