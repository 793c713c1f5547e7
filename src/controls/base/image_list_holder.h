// The image-list link of the library's controls and components, windowed and windowless alike: the list, the item
// chosen by ImageIndex and ListIndex, the form-file block of a link to a global list, and a freed list let go.
#pragma once

#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/platform/rtl/box.h>

namespace zyk {

/// Gives a component root (a windowless or windowed control, a component) one link to an image list.
template <class Root>
class TZYKImageListHolder : public Root {
 public:
  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  TZYKCustomImageList* ImageList() const { return images_->List(); }
  void SetImageList(TZYKCustomImageList* value) { images_->SetList(value); }
  /// 0 ImageIndex (the item), 1 ListIndex (the list within the image list); negative values are ignored.
  int32_t GetIndex(int index) const { return images_->Index(index); }
  void SetIndex(int index, int32_t value) { images_->SetIndex(index, value); }
  int32_t ImageIndex() const { return images_->Index(0); }
  int32_t ListIndex() const { return images_->Index(1); }
  /// No list linked, or the list has no such item.
  bool IMLEmpty() const { return images_->Empty(); }
  /// Stored test of ImageList: a list that is not one of the global container's.
  bool HasControl() const { return images_->HasControl(); }

  /// The rows of ImageList, ImageIndex and ListIndex in class T's Describe table (whose source includes the
  /// property-table machinery that the rows need).
  template <class T>
  static void DescribeImageList(ClassBuilder<T>& c, bool published) {
    if (published)
      c.Published("ImageList", &T::ImageList, &T::SetImageList).StoredIf(&TZYKImageListHolder::HasControl);
    else
      c.Property("ImageList", &T::ImageList, &T::SetImageList).StoredIf(&TZYKImageListHolder::HasControl);
    c.Indexed("ImageIndex", 0, &T::GetIndex, &T::SetIndex, published).Default(0);
    c.Indexed("ListIndex", 1, &T::GetIndex, &T::SetIndex, published).Default(0);
  }

 protected:
  TZYKImageListHolder() = default;
  ~TZYKImageListHolder() override = default;
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  /// Told of the list's changes (the list as sender), a new list or index (nullptr), and the list's removal.
  virtual void GetIMLChange(TObject* sender) = 0;
  /// Stores ImageIndex with no check and no notice (frame animations step with it).
  void SetImageIndexSilently(int32_t value) { images_->SetIndexSilently(0, value); }

 private:
  Box<TZYKImageListLink> images_;
};
// Made once, in image_list_holder.cpp, for each root its users name (their headers say extern template).

}  // namespace zyk
