/*
 * Carries out file operations one name after another and stops at the first error or refused
 * question, without undoing what is done. SHFileOperation wraps the caller's struct in an
 * Operation, whose methods split the name lists, expand wildcards where the operation takes them,
 * and turn errno values into shell codes. A refusal becomes 0 with the aborted flag set. Deletion
 * to the trash goes through MoveToTrash, which moves by renaming alone, so an entry stays on its
 * file system. The confirmer is shared between calls, under a mutex.
 */
#include <zyk/platform/system/shell/file_operations.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <vector>

#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/system/process/last_error.h>

namespace zyk {

namespace fs = std::filesystem;

namespace {

std::mutex confirmerMutex;

FileOperationConfirmer& CurrentConfirmer() {
  static FileOperationConfirmer confirmer;
  return confirmer;
}

bool Confirm(FileQuestion question, const std::string& path) {
  FileOperationConfirmer confirmer;
  {
    // The confirmer is copied under the lock and called after it is released, so it may take its
    // time or call SetFileOperationConfirmer without a deadlock.
    std::lock_guard lock(confirmerMutex);
    confirmer = CurrentConfirmer();
  }
  return !confirmer || confirmer(question, path);
}

// The names of a list, up to its empty name.
std::vector<std::string> Names(const char* list) {
  std::vector<std::string> names;
  if (!list) return names;
  // "a\0b\0\0" gives a and b. Without the closing empty name the loop would read past the list.
  while (*list) {
    names.emplace_back(list);
    list += names.back().size() + 1;
  }
  return names;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// The sources a name stands for: itself, or the entries of its folder that fit its wildcard.
std::vector<std::string> Expand(const std::string& name, bool filesOnly) {
  const std::string base = ExtractFileName(name);
  // A plain name comes back unchecked, even a missing one, for the caller to report. A wildcard
  // that fits nothing gives an empty list, and the operation then succeeds without doing anything.
  if (!HasWildcard(base)) return {name};
  std::string folder = ExtractFilePath(name);
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string entryName = entry.path().filename().string();
    if (!MatchesMask(entryName, base)) continue;
    const std::string path = folder + entryName;
    // Only wildcard matches are filtered; a folder given by its plain name never gets here.
    if (filesOnly && IsFolder(path)) continue;
    found.push_back(path);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// "name (2).ext", "name (3).ext" ...: the first that is free.
std::string FreeName(const std::string& target) {
  const std::string folder = ExtractFilePath(target), file = ExtractFileName(target);
  const size_t dot = file.rfind('.');
  // Only the last dot splits, and not a leading one: "a.tar.gz" becomes "a.tar (2).gz", and
  // ".profile" becomes ".profile (2)".
  const std::string stem = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
  const std::string ext = stem.size() == file.size() ? "" : file.substr(stem.size());
  for (int n = 2;; ++n) {
    std::string candidate = folder + stem + " (" + std::to_string(n) + ")" + ext;
    if (!Exists(candidate)) return candidate;
  }
}

bool Within(const std::string& inner, const std::string& outer) {
  std::error_code error;
  // weakly_canonical resolves links and accepts a target not made yet. Whole parts are compared,
  // so /a/bc is not within /a/b, while a folder is within itself.
  const fs::path a = fs::weakly_canonical(inner, error), b = fs::weakly_canonical(outer, error);
  auto i = a.begin();
  for (auto j = b.begin(); j != b.end(); ++j, ++i)
    if (i == a.end() || *i != *j) return false;
  return true;
}

int ErrorOf(const std::error_code& error) {
  switch (error.value()) {
    case ENOENT:
      return static_cast<int>(win::ERROR_FILE_NOT_FOUND);
    case EACCES:
    case EPERM:
      return static_cast<int>(win::ERROR_ACCESS_DENIED);
    default:
      return 0x402;  // an unknown error of the operation
  }
}

struct Operation {
  win::SHFILEOPSTRUCT& op;
  bool Asks() const { return (op.fFlags & win::FOF_NOCONFIRMATION) == 0; }
  int Abort() {
    op.fAnyOperationsAborted = win::TRUE;
    return 0;
  }

  // Transfers one entry to one exact target: 0 for done, -1 for a refused replacement, else an
  // error code. `target` is a copy because a collision may rename it.
  int CopyOrMove(const std::string& source, std::string target, bool move) {
    if (!Exists(source)) return static_cast<int>(win::ERROR_FILE_NOT_FOUND);
    // Checked before anything is written, since a recursive copy into its own source could keep
    // meeting its own output.
    if (IsFolder(source) && Within(target, source)) return win::DE_DESTSUBTREE;
    if (Exists(target)) {
      std::error_code error;
      const bool same = fs::equivalent(source, target, error);
      if (op.fFlags & win::FOF_RENAMEONCOLLISION) {
        target = FreeName(target);
      } else if (same) {
        return win::DE_SAMEFILE;
      } else if (IsFolder(target) != IsFolder(source)) {
        return IsFolder(target) ? win::DE_FILEDESTISFLD : win::DE_INVALIDFILES;
      } else if (Asks() && !Confirm(FileQuestion::Replace, target)) {
        return -1;
      }
    }
    std::error_code error;
    if (move) {
      if (Exists(target) && !IsFolder(target)) fs::remove(target, error);
      if (::rename(source.c_str(), target.c_str()) == 0) return 0;
      // rename cannot cross file systems; only that failure, EXDEV, goes on to copy and then
      // remove the source.
      if (errno != EXDEV) return ErrorOf(std::error_code(errno, std::generic_category()));
    }
    fs::copy(source, target,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::overwrite_existing,
             error);
    // The flag is added to the code: an unknown error gives 0x10402. Returning here keeps the
    // source, which is removed only after a copy without errors.
    if (error) return ErrorOf(error) | win::DE_ERRORONDEST;
    if (move) fs::remove_all(source, error);
    return error ? ErrorOf(error) : 0;
  }

  int Transfer(bool move) {
    const std::vector<std::string> from = Names(op.pFrom), to = Names(op.pTo);
    if (from.empty()) return win::DE_INVALIDFILES;
    if (to.empty()) return win::DE_INVALIDFILES;
    const bool multi = op.fFlags & win::FOF_MULTIDESTFILES;
    if (multi && to.size() != from.size() && to.size() != 1) return win::DE_MANYSRC1DEST;
    std::vector<std::string> sources;
    for (const std::string& name : from)
      for (std::string& s : Expand(ExpandFileName(name), op.fFlags & win::FOF_FILESONLY)) sources.push_back(s);
    for (size_t i = 0; i < sources.size(); ++i) {
      const std::string dest = ExpandFileName(multi && to.size() == from.size() ? to[i] : to[0]);
      std::string target = dest;
      // A wildcard counts as many even if it fits one entry, so copying "*.txt" to a missing "out"
      // makes a folder of that name instead of a file.
      const bool many = sources.size() > 1 || HasWildcard(ExtractFileName(from[0]));
      if (IsFolder(dest) && !(multi && to.size() == from.size())) {
        target = IncludeTrailingPathDelimiter(dest) + ExtractFileName(sources[i]);
      } else if (many && !multi) {
        // The folder is made, and asked about, for the first source; after that IsFolder(dest)
        // holds and the branch above is taken.
        if (!Exists(dest)) {
          if (Asks() && !(op.fFlags & win::FOF_NOCONFIRMMKDIR) && !Confirm(FileQuestion::MakeFolder, dest))
            return Abort();
          std::error_code error;
          fs::create_directories(dest, error);
          if (error) return ErrorOf(error) | win::DE_ERRORONDEST;
        }
        target = IncludeTrailingPathDelimiter(dest) + ExtractFileName(sources[i]);
      }
      const int result = CopyOrMove(sources[i], target, move);
      if (result < 0) return Abort();
      if (result) return result;
    }
    return 0;
  }

  // Takes one name each way, expands no wildcards and does not ask: a taken target is an error
  // unless FOF_RENAMEONCOLLISION picks a free name.
  int Rename() {
    const std::vector<std::string> from = Names(op.pFrom), to = Names(op.pTo);
    if (from.size() != 1 || to.size() != 1) return win::DE_MANYSRC1DEST;
    const std::string source = ExpandFileName(from[0]);
    std::string target = ExpandFileName(to[0]);
    if (!Exists(source)) return static_cast<int>(win::ERROR_FILE_NOT_FOUND);
    if (Exists(target)) {
      if (!(op.fFlags & win::FOF_RENAMEONCOLLISION)) return static_cast<int>(win::ERROR_ALREADY_EXISTS);
      target = FreeName(target);
    }
    // Never over a name that appeared meanwhile.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
      return ErrorOf(std::error_code(errno, std::generic_category()));
    return 0;
  }

  int Delete() {
    const std::vector<std::string> from = Names(op.pFrom);
    if (from.empty()) return win::DE_INVALIDFILES;
    for (const std::string& name : from) {
      for (const std::string& path : Expand(ExpandFileName(name), op.fFlags & win::FOF_FILESONLY)) {
        if (!Exists(path)) return static_cast<int>(win::ERROR_FILE_NOT_FOUND);
        if (Asks() && !Confirm(FileQuestion::Delete, path)) return Abort();
        if (op.fFlags & win::FOF_ALLOWUNDO) {
          if (!MoveToTrash(path)) return win::DE_ACCESSDENIEDSRC;
          continue;
        }
        std::error_code error;
        fs::remove_all(path, error);
        if (error) return ErrorOf(error);
      }
    }
    return 0;
  }
};

// Trash.

std::string Percent(const std::string& path) {
  std::string out;
  // Bytes, not characters, are encoded, and as unsigned so that those from 0x80 up print as two
  // digits: a space gives %20, and é in UTF-8 gives %C3%A9.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", c);
      out += code;
    }
  }
  return out;
}

std::string HomeTrash() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/.local/share/Trash" : std::string();
}

dev_t DeviceOf(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_dev : static_cast<dev_t>(-1);
}

// The top of the file system that holds `path`.
std::string TopOf(const std::string& path) {
  const dev_t device = DeviceOf(path);
  fs::path at = fs::path(path).parent_path();
  // Climbs while the parent is on the same device: with a file system mounted at /mnt/usb,
  // /mnt/usb/a/b gives /mnt/usb.
  while (at.has_parent_path() && at != at.root_path() && DeviceOf(at.parent_path().string()) == device)
    at = at.parent_path();
  return at.string();
}

bool MakeFolders(const std::string& trash) {
  for (const std::string& folder : {trash, trash + "/files", trash + "/info"}) {
    // mkdir makes one level, so the parent must exist. A folder already there is accepted, but the
    // lstat refuses a link or a file in its place.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  }
  return true;
}

// Claims a name in the trash by its info file (made exclusively), then moves the entry in.
bool MoveInto(const std::string& trash, const std::string& path, const std::string& recorded) {
  if (!MakeFolders(trash)) return false;
  const std::string base = ExtractFileName(path);
  char date[32];
  const time_t now = std::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  const std::string note = "[Trash Info]\nPath=" + Percent(recorded) + "\nDeletionDate=" + date + "\n";
  for (int n = 1; n < 10000; ++n) {
    const std::string name = n == 1 ? base : base + "." + std::to_string(n);
    const std::string info = trash + "/info/" + name + ".trashinfo";
    // O_EXCL makes the creation the claim: of two programs trashing the same name, one gets it and
    // the other tries "name.2".
    const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = ::write(fd, note.data(), note.size()) == static_cast<ssize_t>(note.size());
    ::close(fd);
    const std::string target = trash + "/files/" + name;
    if (written && ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Saved before unlink can change errno. EEXIST means that files/ holds an entry of this name
    // without a note, so the next number is tried; another failure, such as a different file
    // system, ends the attempt.
    const int failure = errno;
    ::unlink(info.c_str());
    if (!written || failure != EEXIST) return false;
  }
  return false;
}

}  // namespace

void SetFileOperationConfirmer(FileOperationConfirmer confirmer) {
  std::lock_guard lock(confirmerMutex);
  CurrentConfirmer() = std::move(confirmer);
}

bool MoveToTrash(const std::string& given) {
  // Without its trailing slash a link is looked at as itself, and the last part is the name the
  // trash uses.
  const std::string path = ExcludeTrailingPathDelimiter(ExpandFileName(given));
  if (!Exists(path) || path == "/") return false;
  const std::string home = HomeTrash();
  if (!home.empty()) {
    // The home trash takes what lies on its own file system; when it cannot, nothing else does.
    std::string existing = home;
    while (!Exists(existing) && existing.size() > 1) existing = ExtractFileDir(existing);
    // The trash may not exist yet, so its nearest existing parent tells the device; once it is
    // made, the device is compared again.
    if (DeviceOf(existing) == DeviceOf(path)) {
      std::error_code error;
      fs::create_directories(home, error);
      return !error && DeviceOf(home) == DeviceOf(path) && MoveInto(home, path, path);
    }
  }
  // Elsewhere the trash at the top of the file system: $top/.Trash/$uid when the administrator made it (a sticky
  // folder, no link), else $top/.Trash-$uid; names in it are recorded from the top.
  const std::string top = TopOf(path);
  const std::string uid = std::to_string(::getuid());
  // With top /mnt/usb, /mnt/usb/a/b is recorded as a/b; for the root, whose slash is its whole
  // length, only 1 is skipped.
  const std::string relative = path.substr(top == "/" ? 1 : top.size() + 1);
  struct stat info {};
  const std::string shared = top + "/.Trash";
  if (::lstat(shared.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) &&
      MoveInto(shared + "/" + uid, path, relative))
    return true;
  const std::string own = top + "/.Trash-" + uid;
  // TopOf starts from the parent, so for a mount point itself the devices differ and nothing is
  // moved.
  if (DeviceOf(top) != DeviceOf(path)) return false;
  return MoveInto(own, path, relative);
}

}  // namespace zyk

namespace zyk::win {

int SHFileOperation(SHFILEOPSTRUCT* operation) {
  if (!operation) return DE_INVALIDFILES;
  // Cleared first, so that a flag left from an earlier call is not taken for this one's.
  operation->fAnyOperationsAborted = FALSE;
  Operation op{*operation};
  switch (operation->wFunc) {
    case FO_COPY:
      return op.Transfer(false);
    case FO_MOVE:
      return op.Transfer(true);
    case FO_RENAME:
      return op.Rename();
    case FO_DELETE:
      return op.Delete();
    default:
      return DE_INVALIDFILES;
  }
}

}  // namespace zyk::win
