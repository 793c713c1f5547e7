// The link of a control or component to an image list, shared by every class that carries one: the list, the
// item chosen by ListIndex and ImageIndex, a change link registered with the list, and the "Internal" form-file
// block under which a link to one of the global container's lists is stored by name.
#pragma once

#include <string_view>

#include <zyk/foundation/containers/base_container.h>
#include <zyk/foundation/containers/custom_image_list.h>

namespace zyk {

class TZYKImageListLink {
 public:
  /// `changed` hears of the list's changes (with the list as sender) and of a new list or index (nullptr).
  TZYKImageListLink(TComponent& owner, TNotifyEvent changed);
  ~TZYKImageListLink();
  TZYKImageListLink(const TZYKImageListLink&) = delete;
  TZYKImageListLink& operator=(const TZYKImageListLink&) = delete;

  TZYKCustomImageList* List() const { return list_; }
  /// The same list may be set again: it is unregistered and registered anew.
  void SetList(TZYKCustomImageList* value);
  /// 0 ImageIndex, 1 ListIndex.
  int32_t Index(int which) const { return which == 0 ? imageIndex_ : listIndex_; }
  /// A negative or unchanged value is ignored; a change is told when a list is linked.
  void SetIndex(int which, int32_t value);
  /// Stores ImageIndex (0) or ListIndex (1) without a check or a notice.
  void SetIndexSilently(int which, int32_t value) { (which == 0 ? imageIndex_ : listIndex_) = value; }
  /// No list linked, or the list has no such item.
  bool Empty() const;
  /// Whether the form file stores the list as a reference: a list that is not one of the global container's.
  bool HasControl() const;
  /// Defines the "Internal" block of a link to a global list; `prefix` goes before the name, for an owner with
  /// more than one link.
  void DefineProperties(TFiler& filer, std::string_view prefix = {});
  /// To be called from the owner's Notification: a freed list is let go.
  void Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == list_) SetList(nullptr);  // inline: most news are of others
  }

 private:
  TComponent& owner_;
  TNotifyEvent changed_;
  Owned<TZYKChangeLink> link_;
  TZYKCustomImageList* list_ = nullptr;
  int32_t imageIndex_ = 0;
  int32_t listIndex_ = 0;
};

}  // namespace zyk
