#include <zyk/foundation/containers/image_list_link.h>

#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

TZYKImageListLink::TZYKImageListLink(TComponent& owner, TNotifyEvent changed)
    : owner_(owner), changed_(std::move(changed)), link_(New<TZYKChangeLink>()) {
  link_->OnChange = [this](TObject* sender) { changed_(sender); };
}

TZYKImageListLink::~TZYKImageListLink() {
  link_->OnChange = nullptr;
  link_.Reset();  // the link leaves the list's
  list_ = nullptr;
}

void TZYKImageListLink::SetList(TZYKCustomImageList* value) {
  // No list before and none now: nothing to take from a list, and a control's own picture (a button's glyph) stays,
  // as the inspector sets an empty reference again.
  if (!value && !list_) return;
  if (list_) list_->UnRegisterChanges(link_.Get());
  list_ = value;
  if (list_) {
    list_->RegisterChanges(link_.Get());
    list_->FreeNotification(&owner_);
  }
  changed_(nullptr);
}

void TZYKImageListLink::SetIndex(int which, int32_t value) {
  if (value < 0) return;
  int32_t& field = which == 0 ? imageIndex_ : listIndex_;
  if (field == value) return;
  field = value;
  if (list_) changed_(nullptr);
}

bool TZYKImageListLink::Empty() const { return !list_ || !list_->IsValidItem(listIndex_, imageIndex_); }

bool TZYKImageListLink::HasControl() const { return list_ && list_->Owner() != ZYKContainer; }

void TZYKImageListLink::DefineProperties(TFiler& filer, std::string_view prefix) {
  filer.DefineProperty(
      std::string(prefix) + std::string(IDS_INTERNAL), [this](TReader& reader) { SetList(ZYKReadGlobalIdent(reader)); },
      [this](TWriter& writer) { ZYKWriteGlobalIdent(writer, list_); }, ZYKIsGlobalIdent(list_));
}

}  // namespace zyk
