#include "search_run.h"

#include <dirent.h>

#include <algorithm>

#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/dates/file_time_text.h>
#include <zyk/forms/files/file_times.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk::file_search {

namespace {

// Pieces of a list separated by ';', the last one included: "a;" is "a" and "".
std::vector<std::string> Pieces(const std::string& list) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = list.find(';', start);
    pieces.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

win::FILETIME Local(const win::FILETIME& universal) {
  win::FILETIME local;
  win::FileTimeToLocalFileTime(&universal, &local);
  return local;
}

bool Dots(const std::string& name) { return name == "." || name == ".."; }

}  // namespace

void SearchRun::SetMasks(const std::string& list) {
  for (auto& piece : Pieces(list)) masks_.emplace_back(std::move(piece));
}

void SearchRun::SetDates(const TDateTime (&dates)[6], TZYKLookFors flags) {
  for (int i = 0; i < 6; ++i) {
    if (!flags.Contains(static_cast<TZYKLookFor>(i))) continue;
    const bool after = i % 2 == 0;
    if (!after && !(dates[i] > 0.0)) continue;
    dateFilters_.push_back({i / 2, after, DateTimeToFileTime(dates[i])});
  }
}

bool SearchRun::SearchList(const std::string& dirs) {
  std::vector<std::string> pieces = Pieces(dirs);
  // A stray separator is no folder; only a list that names none searches the root.
  const bool namesOne = std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return !p.empty(); });
  for (const std::string& dir : pieces) {
    if (namesOne && dir.empty()) continue;
    if (!SearchDirectory(dir) || Stopped()) return false;
  }
  return true;
}

bool SearchRun::SearchDirectory(const std::string& dir) {
  // Serving messages lets the list box show what came so far.
  grep.EndListBatch();
  if (Application) Application->ProcessMessages();
  if (destroyed) return false;
  const std::string folder = Trim(dir).empty() ? std::string("/") : IncludeTrailingPathDelimiter(dir);
  if (grep.OnDirChange) grep.OnDirChange(&grep, folder);
  if (destroyed) return false;
  needStatus_ = minSize > 0 || maxSize != 0 || !dateFilters_.empty() || grep.returnValues_.Contains(rvSize) ||
                grep.returnValues_.Contains(rvAttr) || grep.returnValues_.Contains(rvCreateDate) ||
                grep.returnValues_.Contains(rvLastAccessDate) || grep.returnValues_.Contains(rvLastModifiedDate);
  const FolderListing listing(folder);
  for (const NameMask& mask : masks_) {
    for (const FolderEntry& entry : listing.Entries()) {
      if (!mask.Fits(entry.name)) continue;
      if (Stopped()) return false;
      if (!Report(listing, entry, folder)) return false;
    }
  }
  if (Stopped()) return false;
  if (!recurse) return true;
  for (const FolderEntry& entry : listing.Entries()) {
    if (Dots(entry.name)) continue;
    bool folderEntry = entry.kind == DT_DIR;
    if (entry.kind == DT_UNKNOWN) {
      EntryStatus status;
      folderEntry = listing.Status(entry, status) && (status.attr & (faDirectory | faSymLink)) == faDirectory;
    }
    if (!folderEntry) continue;
    if ((FolderListing::QuickAttributes(entry) & faHidden) && !(attr & faHidden)) continue;
    if (!SearchDirectory(folder + entry.name) || Stopped()) return false;
  }
  return true;
}

bool SearchRun::Report(const FolderListing& listing, const FolderEntry& entry, const std::string& folder) {
  const int exclude = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
  EntryStatus status;
  status.attr = FolderListing::QuickAttributes(entry);
  if (needStatus_ || !FolderListing::KindKnown(entry)) {
    if (!listing.Status(entry, status)) return true;  // gone since the folder was read
  }
  if (status.attr & exclude) return true;
  if (grep.OnFileChange) grep.OnFileChange(&grep, entry.name);
  if (destroyed) return false;
  if (Dots(entry.name) || !Passes(status)) return true;
  if (!content.empty() && !FileContainsText(listing.Descriptor(), entry.name, content, [this] { return Stopped(); }))
    return !destroyed;
  const std::string line = ResultLine(folder, entry.name, status);
  if (grep.OnFound) grep.OnFound(&grep, line);
  if (destroyed) return false;
  if (TZYKListBox* list = grep.outStringList_) {
    if (grep.batched_ != list) {
      grep.EndListBatch();
      list->GetItems().BeginUpdate();
      grep.batched_ = list;
    }
    list->GetItems().Add(line);
  }
  grep.results_->Add(line);
  return true;
}

bool SearchRun::Passes(const EntryStatus& status) const {
  if (minSize > status.size) return false;
  if (maxSize != 0 && maxSize < status.size) return false;
  for (const DateFilter& filter : dateFilters_) {
    const win::FILETIME& time = filter.which == 0   ? status.created
                                : filter.which == 1 ? status.accessed
                                                    : status.written;
    const win::FILETIME local = Local(time);
    const auto order = win::CompareFileTime(&local, &filter.limit);
    if (filter.after ? order < 0 : order > 0) return false;
  }
  return true;
}

std::string SearchRun::ResultLine(const std::string& folder, const std::string& name, const EntryStatus& status) const {
  const TZYKReturnValues values = grep.returnValues_;
  const std::string delimiter = Utf8Of(grep.returnDelimiter_);
  std::string line;
  auto part = [&](const std::string& text) {
    line += text;
    line += delimiter;
  };
  auto date = [&](const win::FILETIME& time) {
    std::string text;
    ZYKDateTimeToString(text, LongDateFormat, Local(time));
    part(text);
  };
  if (values.Contains(rvDir)) part(folder);
  if (values.Contains(rvFilename)) part(name);
  if (values.Contains(rvSize)) part(std::to_string(status.size));
  if (values.Contains(rvCreateDate)) date(status.created);
  if (values.Contains(rvLastAccessDate)) date(status.accessed);
  if (values.Contains(rvLastModifiedDate)) date(status.written);
  if (values.Contains(rvAttr)) {
    static constexpr struct {
      int bit;
      char letter;
    } kLetters[] = {{faReadOnly, 'r'}, {faArchive, 'a'},   {faSysFile, 's'},
                    {faVolumeID, 'v'}, {faDirectory, 'd'}, {faHidden, 'h'}};
    for (const auto& l : kLetters)
      if (status.attr & l.bit) line += l.letter;
  }
  return line;
}

}  // namespace zyk::file_search
