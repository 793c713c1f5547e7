// One run of a file search: its settings, taken apart once, and the walk through the folders. Every call that may
// run code of the application (an event, serving messages) is followed by a look at `destroyed`: once the
// component is freed the walk ends without touching it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/forms/search/file_grep.h>
#include <zyk/platform/system/system_types.h>

#include "folder_listing.h"

namespace zyk::file_search {

struct SearchRun {
  explicit SearchRun(TZYKFileGrep& grep) : grep(grep) {}

  void SetMasks(const std::string& list);
  /// The six dates in the order of LookForDate; those whose flag is not in `flags` do not filter.
  void SetDates(const TDateTime (&dates)[6], TZYKLookFors flags);
  /// Searches each folder of the list; false once the search is stopped or the component is gone.
  bool SearchList(const std::string& dirs);

  TZYKFileGrep& grep;
  SearchRun* outer = nullptr;
  bool destroyed = false;
  bool recurse = true;
  int64_t minSize = 0;
  int64_t maxSize = 0;
  int attr = 0;
  std::string content;

 private:
  bool SearchDirectory(const std::string& dir);
  /// False when the search is to end.
  bool Report(const FolderListing& listing, const FolderEntry& entry, const std::string& folder);
  bool Passes(const EntryStatus& status) const;
  std::string ResultLine(const std::string& folder, const std::string& name, const EntryStatus& status) const;
  bool Stopped() const { return destroyed || grep.SearchStopped(); }

  std::vector<NameMask> masks_;
  struct DateFilter {
    int which = 0;      ///< 0 created, 1 accessed, 2 written
    bool after = true;  ///< drops what is earlier; else what is later
    win::FILETIME limit;
  };
  std::vector<DateFilter> dateFilters_;
  bool needStatus_ = false;
};

}  // namespace zyk::file_search
