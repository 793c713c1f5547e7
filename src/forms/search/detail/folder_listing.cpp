#include "folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/system/files/files.h>

namespace zyk::file_search {

namespace {

int Rank(const std::string& name) { return name == "." ? 0 : name == ".." ? 1 : 2; }

bool Hidden(const std::string& name) { return name.size() > 1 && name[0] == '.' && name != ".."; }

win::FILETIME FileTimeOf(const statx_timestamp& time) { return win::UnixToFileTime(time.tv_sec, time.tv_nsec); }

int KindAttributes(mode_t mode) {
  if (S_ISDIR(mode)) return faDirectory;
  if (S_ISREG(mode)) return faArchive;
  return faSysFile;
}

}  // namespace

FolderListing::FolderListing(const std::string& folder) {
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  const int listed = dup(fd_);
  DIR* dir = listed < 0 ? nullptr : fdopendir(listed);
  if (!dir) {
    if (listed >= 0) close(listed);
    return;
  }
  while (const dirent* entry = readdir(dir)) entries_.push_back({entry->d_name, entry->d_type});
  closedir(dir);
  std::sort(entries_.begin(), entries_.end(), [](const FolderEntry& a, const FolderEntry& b) {
    const int ra = Rank(a.name), rb = Rank(b.name);
    return ra != rb ? ra < rb : a.name < b.name;
  });
}

FolderListing::~FolderListing() {
  if (fd_ >= 0) close(fd_);
}

bool FolderListing::KindKnown(const FolderEntry& entry) { return entry.kind != DT_UNKNOWN && entry.kind != DT_LNK; }

int FolderListing::QuickAttributes(const FolderEntry& entry) {
  int attr = Hidden(entry.name) ? faHidden : 0;
  switch (entry.kind) {
    case DT_DIR:
      return attr | faDirectory;
    case DT_REG:
      return attr | faArchive;
    case DT_LNK:
      return attr | faSymLink;
    case DT_UNKNOWN:
      return attr;
    default:
      return attr | faSysFile;
  }
}

bool FolderListing::Status(const FolderEntry& entry, EntryStatus& status) const {
  constexpr unsigned kMask = STATX_BASIC_STATS | STATX_BTIME;
  struct statx info {};
  if (fd_ < 0 || statx(fd_, entry.name.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, kMask, &info) != 0)
    return false;
  int attr = Hidden(entry.name) ? faHidden : 0;
  if (S_ISLNK(info.stx_mode)) {
    attr |= faSymLink;
    struct statx target {};
    // A dangling link is the link itself.
    if (statx(fd_, entry.name.c_str(), AT_STATX_SYNC_AS_STAT, kMask, &target) == 0) info = target;
    if (!S_ISLNK(info.stx_mode)) attr |= KindAttributes(info.stx_mode);
  } else {
    attr |= KindAttributes(info.stx_mode);
  }
  if ((info.stx_mode & S_IWUSR) == 0) attr |= faReadOnly;
  status.attr = attr;
  status.size = S_ISDIR(info.stx_mode) ? 0 : static_cast<int64_t>(info.stx_size);
  status.written = FileTimeOf(info.stx_mtime);
  status.accessed = FileTimeOf(info.stx_atime);
  // Where the file system keeps no birth time, the last write stands for it.
  status.created = (info.stx_mask & STATX_BTIME) ? FileTimeOf(info.stx_btime) : status.written;
  return true;
}

// Masks.

namespace {

bool Ascii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// '*' any run, '?' one character; the last '*' seen is where a mismatch goes back to.
bool Glob(std::string_view name, std::string_view mask) {
  size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || Lower(mask[m]) == Lower(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

NameMask::NameMask(std::string mask) : mask_(std::move(mask)) {
  all_ = mask_ == "*" || mask_ == "*.*";
  ascii_ = Ascii(mask_);
}

bool NameMask::Fits(const std::string& name) const {
  if (mask_.empty()) return false;
  if (all_) return true;
  if (!ascii_ || !Ascii(name)) return MatchesMask(name, mask_);
  if (Glob(name, mask_)) return true;
  // "readme.*" also fits a "readme" without an extension.
  return mask_.size() > 2 && mask_.ends_with(".*") && name.find('.') == std::string::npos &&
         Glob(name, std::string_view(mask_).substr(0, mask_.size() - 2));
}

// Contents.

bool FileContainsTextImpl(int folder, const std::string& name, const std::string& text, bool (*stopped)(void*),
                          void* context) {
  // Lines are compared one by one: a text with a line end in it is in no line.
  if (text.empty() || text.find_first_of("\r\n") != std::string::npos) return false;
  // Not blocking at the open keeps a pipe without a writer from holding the search; only files are read.
  const int fd = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct FdGuard {
    int fd;
    ~FdGuard() { close(fd); }
  } guard{fd};
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  constexpr size_t kBlock = 128 * 1024;
  thread_local std::vector<char> buffer;
  const size_t keep = text.size() - 1;
  buffer.resize(kBlock + keep);
  size_t held = 0;  // bytes kept from the block before, which a match may start in
  for (;;) {
    if (stopped(context)) return false;
    const ssize_t got = read(fd, buffer.data() + held, kBlock);
    if (got < 0) return false;
    if (got == 0) return false;
    const size_t length = held + static_cast<size_t>(got);
    if (memmem(buffer.data(), length, text.data(), text.size())) return true;
    held = std::min(keep, length);
    std::memmove(buffer.data(), buffer.data() + length - held, held);
  }
}

}  // namespace zyk::file_search
