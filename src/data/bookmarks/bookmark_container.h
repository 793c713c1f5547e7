// A non-visual list of bookmarks of the data set behind a data source, with a current index, for the bookmark
// actions of the navigator and the navigator speed button.
#pragma once

#include <vector>

#include <zyk/data/navigation/nav_actions.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/db/datasets/bookmark.h>

namespace zyk {

/// The bookmarks in the order they were added.
class TZYKBookmarkList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  /// A null bookmark past the last entry.
  TBookmark GetBookmark(int index) const;
  /// Past the last entry nothing happens.
  void PutBookmark(int index, const TBookmark& bookmark);
  /// Appends the bookmark, then posts CM_DEACTIVATE to the application's window.
  void AddBookmark(const TBookmark& bookmark);
  void Delete(int index);

 private:
  std::vector<TBookmark> items_;
};

class TZYKBookmarkCont : public TZYKComponent, public TZYKNavBookmarks {
  ZYK_CLASS(TZYKBookmarkCont, TZYKComponent)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return link_->DataSource(); }
  /// The bookmarks taken so far stay.
  void SetDataSource(TDataSource* value);
  /// 0 while no data source is set, whatever the list holds.
  int Count() const;
  /// The current index, which go-to and delete use; -1 for none.
  int Bookmark() const { return bookmark_; }
  /// Clamped to the list, so that -1 (and an empty list) stores 0; the data set does not move.
  void SetGotoBook(int value);
  bool UniqueBookmarks() const { return uniqueBookmarks_; }
  /// Turning it on drops every later copy of a bookmark (only with an open data set to compare them).
  void SetUniqueBookmarks(bool value);
  const TZYKBookmarkList& List() const { return list_; }

  /// Takes a bookmark of the current record; a copy of a held one is refused when UniqueBookmarks is on. Does
  /// nothing without an open data set.
  void AddBookmark() override;
  /// Moves the data set to the current bookmark, or drops it when its record is gone. Does nothing without an
  /// open data set.
  void GotoBookmark() override;
  /// Releases the current bookmark, also without an open data set.
  void DeleteBookmark() override;
  /// Whether the current record is held; False without an open data set.
  bool IsBookmarked() const;

  TNotifyEvent OnAfterAdd;
  TNotifyEvent OnAfterGoto;
  TNotifyEvent OnAfterDelete;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  /// The data set, when a data source is set and its data set is open.
  TDataSet* OpenDataSet() const;
  void RemoveCurrent();

  TZYKBookmarkList list_;
  Owned<TFieldDataLink> link_;
  int bookmark_ = -1;
  bool uniqueBookmarks_ = true;
};

}  // namespace zyk
