// One folder's entries, read once and told apart without asking the file system more than a search needs: the
// kind comes from the listing, and the status of an entry (size, times, permissions) is read only when a filter
// or the result line asks for it. Links are reported as what they name but never count as folders, so a search
// that descends never follows one.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/platform/system/system_types.h>

namespace zyk::file_search {

struct FolderEntry {
  std::string name;
  unsigned char kind = 0;  ///< DT_* of the listing
};

struct EntryStatus {
  int attr = 0;  ///< fa* bits, faSymLink for a link
  int64_t size = 0;
  win::FILETIME created, accessed, written;  ///< universal
};

class FolderListing {
 public:
  /// Reads the folder; empty when it cannot be opened. "." and ".." come first, then the names in byte order.
  explicit FolderListing(const std::string& folder);
  ~FolderListing();
  FolderListing(const FolderListing&) = delete;
  FolderListing& operator=(const FolderListing&) = delete;

  const std::vector<FolderEntry>& Entries() const { return entries_; }
  /// The fa* bits told by the name and the listing alone; the read-only bit needs Status.
  static int QuickAttributes(const FolderEntry& entry);
  /// Whether QuickAttributes is the whole truth but for the read-only bit.
  static bool KindKnown(const FolderEntry& entry);
  /// Reads the entry's status; false when it has gone.
  bool Status(const FolderEntry& entry, EntryStatus& status) const;
  /// The folder's descriptor, for opening its entries; -1 when it could not be opened.
  int Descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  std::vector<FolderEntry> entries_;
};

/// A name mask of '*' and '?' that ignores case; "*" and "*.*" fit every name. Plain masks of ASCII characters
/// are matched without converting the name.
class NameMask {
 public:
  explicit NameMask(std::string mask);
  bool Fits(const std::string& name) const;

 private:
  std::string mask_;
  bool all_ = false;
  bool ascii_ = false;
};

/// Whether the regular file `name` in the folder `folder` (a descriptor) holds `text` within one line. Any other
/// kind of entry, or one that cannot be read, answers false; `stopped` is asked before each block read and ends
/// the scan with false.
template <class Stop>
bool FileContainsText(int folder, const std::string& name, const std::string& text, Stop stopped);

bool FileContainsTextImpl(int folder, const std::string& name, const std::string& text, bool (*stopped)(void*),
                          void* context);

template <class Stop>
bool FileContainsText(int folder, const std::string& name, const std::string& text, Stop stopped) {
  return FileContainsTextImpl(
      folder, name, text, [](void* c) { return (*static_cast<Stop*>(c))(); }, &stopped);
}

}  // namespace zyk::file_search
