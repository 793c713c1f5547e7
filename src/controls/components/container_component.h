// The base of non-visual components that show an item of an image list, such as dialogs built in code.
#pragma once

#include <memory>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/containers/image_list_link.h>

namespace zyk {

class TZYKContainerComponent : public TZYKComponent {
  ZYK_CLASS(TZYKContainerComponent, TZYKComponent)

 public:
  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  TZYKCustomImageList* ImageList() const { return images_->List(); }
  void SetImageList(TZYKCustomImageList* value) { images_->SetList(value); }
  /// 0 ImageIndex, 1 ListIndex; negative values are ignored.
  int32_t GetIndex(int index) const { return images_->Index(index); }
  void SetIndex(int index, int32_t value) { images_->SetIndex(index, value); }
  int32_t ImageIndex() const { return images_->Index(0); }
  int32_t ListIndex() const { return images_->Index(1); }
  /// Whether the form file stores ImageList: a list that is not one of the global container's.
  bool HasControl() const { return images_->HasControl(); }

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  /// Told of the list's changes, a new list or index, and the list's removal; empty here.
  virtual void GetIMLChange(TObject* sender) {}

 private:
  std::unique_ptr<TZYKImageListLink> images_;
};

}  // namespace zyk
