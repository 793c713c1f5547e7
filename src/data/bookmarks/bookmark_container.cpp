#include <zyk/data/bookmarks/bookmark_container.h>

#include <algorithm>

#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

TBookmark TZYKBookmarkList::GetBookmark(int index) const {
  return index >= 0 && index < Count() ? items_[index] : TBookmark{};
}

void TZYKBookmarkList::PutBookmark(int index, const TBookmark& bookmark) {
  if (index >= 0 && index < Count()) items_[index] = bookmark;
}

void TZYKBookmarkList::AddBookmark(const TBookmark& bookmark) {
  items_.emplace_back();
  PutBookmark(Count() - 1, bookmark);
  if (Application) win::PostMessage(Application->Handle(), CM_DEACTIVATE, 0, 0);
}

void TZYKBookmarkList::Delete(int index) {
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

ZYK_CLASS_DEFINITION(TZYKBookmarkCont)
void TZYKBookmarkCont::Describe(ClassBuilder<TZYKBookmarkCont>& c) {
  using T = TZYKBookmarkCont;
  c.Property("About", &T::about_);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
  c.Published("Count", &T::Count, nullptr).NotStored();
  c.Published("Bookmark", &T::Bookmark, &T::SetGotoBook).Default(-1);
  c.Published("UniqueBookmarks", &T::UniqueBookmarks, &T::SetUniqueBookmarks).Default(true);
  c.Published("OnAfterAdd", &T::OnAfterAdd);
  c.Published("OnAfterGoto", &T::OnAfterGoto);
  c.Published("OnAfterDelete", &T::OnAfterDelete);
}

void TZYKBookmarkCont::Create(TComponent* owner) {
  Inherited::Create(owner);
  link_ = MakeOwned<TFieldDataLink>();
}

void TZYKBookmarkCont::Destroy() {
  if (link_) {
    bookmark_ = 0;
    while (Count() > 0) DeleteBookmark();
    link_.Reset();
  }
  Inherited::Destroy();
}

void TZYKBookmarkCont::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && link_ && component == link_->DataSource()) link_->SetDataSource(nullptr);
}

void TZYKBookmarkCont::SetDataSource(TDataSource* value) {
  if (value != link_->DataSource()) link_->SetDataSource(value);
  if (value) value->FreeNotification(this);
}

int TZYKBookmarkCont::Count() const { return link_ && link_->DataSource() ? list_.Count() : 0; }

void TZYKBookmarkCont::SetGotoBook(int value) {
  value = std::min(value, Count() - 1);
  bookmark_ = std::max(value, 0);
}

TDataSet* TZYKBookmarkCont::OpenDataSet() const {
  TDataSet* data = link_ ? link_->DataSet() : nullptr;
  return data && data->Active() ? data : nullptr;
}

void TZYKBookmarkCont::SetUniqueBookmarks(bool value) {
  if (value == uniqueBookmarks_) return;
  uniqueBookmarks_ = value;
  TDataSet* data = OpenDataSet();
  if (!value || !data || Count() == 0) return;
  for (int i = 0; i < list_.Count() - 1; ++i) {
    const TBookmark held = list_.GetBookmark(i);
    for (int j = i + 1; j < list_.Count();) {
      if (data->CompareBookmarks(held, list_.GetBookmark(j)) == 0)
        list_.Delete(j);  // the next one moves into its place
      else
        ++j;
    }
  }
}

void TZYKBookmarkCont::AddBookmark() {
  TDataSet* data = OpenDataSet();
  if (!data) return;
  TBookmark taken = data->GetBookmark();
  if (uniqueBookmarks_) {
    for (int i = 0; i < list_.Count(); ++i) {
      if (data->CompareBookmarks(list_.GetBookmark(i), taken) == 0) {
        data->FreeBookmark(taken);
        return;
      }
    }
  }
  list_.AddBookmark(taken);
  if (OnAfterAdd) OnAfterAdd(this);
}

void TZYKBookmarkCont::RemoveCurrent() {
  list_.Delete(bookmark_);  // a bookmark is a value: dropping it releases it
  if (bookmark_ >= Count()) bookmark_ = Count() - 1;
}

void TZYKBookmarkCont::DeleteBookmark() {
  if (bookmark_ == -1 || Count() == 0) return;
  RemoveCurrent();
  if (OnAfterDelete) OnAfterDelete(this);
}

void TZYKBookmarkCont::GotoBookmark() {
  if (bookmark_ == -1 || Count() == 0) return;
  TDataSet* data = OpenDataSet();
  if (!data) return;
  const TBookmark target = list_.GetBookmark(bookmark_);
  if (data->BookmarkValid(target))
    data->GotoBookmark(target);
  else
    DeleteBookmark();
  if (OnAfterGoto) OnAfterGoto(this);
}

bool TZYKBookmarkCont::IsBookmarked() const {
  TDataSet* data = OpenDataSet();
  if (!data || Count() == 0) return false;
  TBookmark current = data->GetBookmark();
  bool found = false;
  for (int i = 0; i < list_.Count() && !found; ++i) found = data->CompareBookmarks(list_.GetBookmark(i), current) == 0;
  data->FreeBookmark(current);
  return found;
}

}  // namespace zyk
