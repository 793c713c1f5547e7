// Searches folders, and their subfolders, for files that fit name masks and attribute, size, date and content
// filters, and hands one result line for each hit to OnFound, to a list box and to a list of its own. The search
// runs on the main thread: directly in Grep, or served from a worker that does nothing but wait for it, so that
// Grep returns at once. Messages are served as each folder is entered, so a search can be cancelled, and the
// component freed, from a handler.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/forms/dates/date_time.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/thread.h>

namespace zyk {

class TZYKListBox;
class TZYKSearchThread;
namespace file_search {
struct SearchRun;
}

ZYK_ENUM(TZYKFileGrepAttribute, fmReadOnly, fmArchive, fmAnyfile, fmSystem, fmHidden)
using TZYKFileGrepAttributes = Set<TZYKFileGrepAttribute>;
ZYK_ENUM(TZYKReturnValue, rvDir, rvFilename, rvAttr, rvSize, rvCreateDate, rvLastAccessDate, rvLastModifiedDate)
using TZYKReturnValues = Set<TZYKReturnValue>;
ZYK_ENUM(TZYKLookFor, lfCreateAfter, lfCreateBefore, lfAccessedAfter, lfAccessedBefore, lfModifiedAfter,
         lfModifiedBefore)
using TZYKLookFors = Set<TZYKLookFor>;

using TZYKFoundEvent = Event<void(TObject* sender, const std::string& found)>;
using TZYKFileChangeEvent = Event<void(TObject* sender, const std::string& name)>;

class TZYKFileGrep : public TZYKCustomComponent {
  ZYK_CLASS(TZYKFileGrep, TZYKCustomComponent)

 public:
  void Create(TComponent* owner) override;
  /// Starts a search with the properties; ignored while a threaded search of this component is under way. With
  /// ThreadedSearch it returns at once and the search runs when the main loop serves it.
  void Grep();
  /// The search itself. `dirs` and `masks` are lists separated by ';'; an empty piece of a folder list that
  /// names a folder is skipped, and an empty or blank folder is '/'. Which dates apply comes from LookForDates.
  /// `maxSize` 0 sets no upper limit. `attr` holds the fa* bits of the entries listed.
  void GrepFiles(const std::string& dirs, const std::string& masks, bool recurse, int32_t minSize, int32_t maxSize,
                 TDateTime createdAfter, TDateTime createdBefore, TDateTime accessedAfter, TDateTime accessedBefore,
                 TDateTime modifiedAfter, TDateTime modifiedBefore, int attr, const std::string& content);
  /// Stops the search under way at its next check, which then ends with OnCancel.
  void Cancel();
  /// True while a search of this component runs or waits to be served.
  bool Searching() const;
  /// The result lines of the current or last search.
  TStringList& Results() const { return *results_; }

  /// The date of index 0 (CreatedAfter) to 5 (ModifiedBefore) when its flag is in LookForDates, else 0.
  TDateTime LookForDate(int index) const;
  /// The attribute mask that the listing gets: faAnyFile under fmAnyfile, else the bits of the other elements.
  int ListingAttributes() const;

  const std::string& FileMasks() const { return fileMasks_; }
  void SetFileMasks(const std::string& value) { fileMasks_ = value; }
  const std::string& Dirs() const { return dirs_; }
  void SetDirs(const std::string& value) { dirs_ = value; }
  const std::string& Content() const { return content_; }
  void SetContent(const std::string& value) { content_ = value; }
  TZYKFileGrepAttributes Attributes() const { return attributes_; }
  void SetAttributes(TZYKFileGrepAttributes value) { attributes_ = value; }
  int32_t MinSize() const { return minSize_; }
  void SetMinSize(int32_t value) { minSize_ = value; }
  int32_t MaxSize() const { return maxSize_; }
  void SetMaxSize(int32_t value) { maxSize_ = value; }
  TZYKDateTime* CreatedAfter() const { return dates_[0].Get(); }
  TZYKDateTime* CreatedBefore() const { return dates_[1].Get(); }
  TZYKDateTime* AccessedAfter() const { return dates_[2].Get(); }
  TZYKDateTime* AccessedBefore() const { return dates_[3].Get(); }
  TZYKDateTime* ModifiedAfter() const { return dates_[4].Get(); }
  TZYKDateTime* ModifiedBefore() const { return dates_[5].Get(); }
  /// Copies `value` into the date of index 0 (CreatedAfter) to 5 (ModifiedBefore).
  void SetDateTime(int index, TZYKDateTime* value);
  void SetCreatedAfter(TZYKDateTime* value) { SetDateTime(0, value); }
  void SetCreatedBefore(TZYKDateTime* value) { SetDateTime(1, value); }
  void SetAccessedAfter(TZYKDateTime* value) { SetDateTime(2, value); }
  void SetAccessedBefore(TZYKDateTime* value) { SetDateTime(3, value); }
  void SetModifiedAfter(TZYKDateTime* value) { SetDateTime(4, value); }
  void SetModifiedBefore(TZYKDateTime* value) { SetDateTime(5, value); }
  bool ThreadedSearch() const { return threadedSearch_; }
  void SetThreadedSearch(bool value) { threadedSearch_ = value; }
  TThreadPriority ThreadPriority() const { return threadPriority_; }
  void SetThreadPriority(TThreadPriority value);
  bool RecurseSubDirs() const { return recurseSubDirs_; }
  void SetRecurseSubDirs(bool value) { recurseSubDirs_ = value; }
  TZYKListBox* OutStringList() const { return outStringList_; }
  void SetOutStringList(TZYKListBox* value);
  TZYKReturnValues ReturnValues() const { return returnValues_; }
  void SetReturnValues(TZYKReturnValues value) { returnValues_ = value; }
  char32_t ReturnDelimiter() const { return returnDelimiter_; }
  void SetReturnDelimiter(char32_t value) { returnDelimiter_ = value; }
  TZYKLookFors LookForDates() const { return lookForDates_; }
  void SetLookForDates(TZYKLookFors value) { lookForDates_ = value; }

  TNotifyEvent OnFinished;
  TNotifyEvent OnCancel;
  TZYKFoundEvent OnFound;
  TZYKFileChangeEvent OnDirChange;
  TZYKFileChangeEvent OnFileChange;

 protected:
  /// Cancels; a search under way, or one still waiting to be served, ends without touching the component.
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TZYKSearchThread;
  friend struct file_search::SearchRun;
  /// The worker's call, on the main thread.
  void RunServedSearch();
  bool SearchStopped() const;
  void EndListBatch();

  std::string fileMasks_;
  std::string dirs_;
  std::string content_;
  int32_t minSize_ = 0;
  int32_t maxSize_ = 0;
  TZYKFileGrepAttributes attributes_{fmAnyfile};
  Owned<TZYKDateTime> dates_[6];
  TZYKListBox* outStringList_ = nullptr;
  TZYKListBox* batched_ = nullptr;  ///< the list box whose items are held in one update
  Owned<TStringList> results_;
  bool cancelled_ = false;
  bool recurseSubDirs_ = true;
  bool threadedSearch_ = true;
  TThreadPriority threadPriority_ = tpNormal;
  TZYKReturnValues returnValues_{rvDir, rvFilename};
  TZYKLookFors lookForDates_;
  char32_t returnDelimiter_ = U';';
  TZYKSearchThread* thread_ = nullptr;
  file_search::SearchRun* run_ = nullptr;  ///< the innermost search under way
};

}  // namespace zyk
