#include <zyk/platform/rtl/sysutils/files.h>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <vector>

#include <zyk/platform/rtl/sysutils/file_names.h>

namespace zyk {

struct FindState {
  std::vector<TSearchRec> entries;
  size_t next = 0;
};

namespace {

std::string Str(std::string_view s) { return std::string(s); }

// Seconds since 1970 (UTC) as a local TDateTime.
TDateTime LocalDateTime(const timespec& time) {
  tm local{};
  localtime_r(&time.tv_sec, &local);
  const int64_t seconds = static_cast<int64_t>(time.tv_sec) + local.tm_gmtoff;
  constexpr double kUnixDay = 25569;
  return static_cast<double>(seconds) / SecsPerDay + kUnixDay +
         static_cast<double>(time.tv_nsec / 1000000) / static_cast<double>(MSecsPerDay);
}

int AttributesOf(const std::string& name, const std::string& path, bool& found, struct stat& info) {
  struct stat link {};
  found = lstat(path.c_str(), &link) == 0;
  if (!found) return 0;
  int attr = 0;
  if (S_ISLNK(link.st_mode)) {
    attr |= faSymLink;
    if (stat(path.c_str(), &info) != 0) info = link;  // a dangling link is the link itself
  } else {
    info = link;
  }
  if (S_ISDIR(info.st_mode)) {
    attr |= faDirectory;
  } else if (S_ISREG(info.st_mode)) {
    attr |= faArchive;
  } else if (!S_ISLNK(info.st_mode)) {
    attr |= faSysFile;
  }
  if ((info.st_mode & S_IWUSR) == 0) attr |= faReadOnly;
  if (name.size() > 1 && name[0] == '.' && name != "..") attr |= faHidden;
  return attr;
}

TSearchRec EntryOf(const std::string& folder, const std::string& name, bool& found) {
  TSearchRec rec;
  struct stat info {};
  rec.Name = name;
  rec.Attr = AttributesOf(name, folder + name, found, info);
  if (!found) return rec;
  rec.Size = S_ISDIR(info.st_mode) ? 0 : static_cast<int64_t>(info.st_size);
  rec.LastWriteTime = LocalDateTime(info.st_mtim);
  rec.LastAccessTime = LocalDateTime(info.st_atim);
  rec.CreationTime = rec.LastWriteTime;  // where the file system keeps no birth time
  struct statx extended {};
  if (statx(AT_FDCWD, (folder + name).c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME, &extended) == 0 &&
      (extended.stx_mask & STATX_BTIME))
    rec.CreationTime = LocalDateTime(timespec{extended.stx_btime.tv_sec, extended.stx_btime.tv_nsec});
  rec.Time = DateTimeToFileDate(rec.LastWriteTime);
  return rec;
}

void Deliver(TSearchRec& rec) {
  FindState& state = *rec.FindHandle;
  const TSearchRec& entry = state.entries[state.next++];
  auto handle = rec.FindHandle;
  const int exclude = rec.ExcludeAttr;
  rec = entry;
  rec.FindHandle = std::move(handle);
  rec.ExcludeAttr = exclude;
}

}  // namespace

bool FileExists(std::string_view name) {
  struct stat info {};
  return stat(Str(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(std::string_view name) {
  struct stat info {};
  return stat(Str(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ForceDirectories(std::string_view dir) {
  if (dir.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(Str(ExcludeTrailingPathDelimiter(dir)), error);
  return DirectoryExists(dir);
}

bool CreateDir(std::string_view dir) { return mkdir(Str(dir).c_str(), 0777) == 0; }
int MkDir(std::string_view dir) { return mkdir(Str(dir).c_str(), 0777) == 0 ? 0 : errno; }

bool RemoveDir(std::string_view dir) { return rmdir(Str(dir).c_str()) == 0; }

bool DeleteFile(std::string_view name) {
  if (DirectoryExists(name)) return false;
  return unlink(Str(name).c_str()) == 0;
}

bool RenameFile(std::string_view oldName, std::string_view newName) {
  const std::string from = Str(oldName), to = Str(newName);
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace flag: test, then rename.
  struct stat info {};
  if (lstat(to.c_str(), &info) == 0) return false;
  return rename(from.c_str(), to.c_str()) == 0;
}

bool FileAge(std::string_view name, TDateTime& modified) {
  struct stat info {};
  if (stat(Str(name).c_str(), &info) != 0) return false;
  modified = LocalDateTime(info.st_mtim);
  return true;
}

int32_t FileAge(std::string_view name) {
  TDateTime modified;
  return FileAge(name, modified) ? DateTimeToFileDate(modified) : -1;
}

int64_t FileSize(std::string_view name) {
  struct stat info {};
  if (stat(Str(name).c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return -1;
  return static_cast<int64_t>(info.st_size);
}

int FileGetAttr(std::string_view name) {
  bool found;
  struct stat info {};
  const std::string path = ExcludeTrailingPathDelimiter(name);
  const int attr = AttributesOf(ExtractFileName(path), path, found, info);
  return found ? attr : -1;
}

TDateTime FileDateToDateTime(int32_t fileDate) {
  const auto packed = static_cast<uint32_t>(fileDate);
  const int date = static_cast<int>(packed >> 16), time = static_cast<int>(packed & 0xFFFF);
  TDateTime d, t;
  if (!TryEncodeDate(1980 + (date >> 9), (date >> 5) & 15, date & 31, d) ||
      !TryEncodeTime(time >> 11, (time >> 5) & 63, (time & 31) * 2, 0, t))
    return 0;
  return d + t;
}

int32_t DateTimeToFileDate(TDateTime value) {
  int year, month, day, hour, minute, second, msec;
  DecodeDateTime(value, year, month, day, hour, minute, second, msec);
  if (year < 1980) return (1 << 5 | 1) << 16;  // the packed form starts in 1980
  if (year > 2107) year = 2107;
  const uint32_t date = static_cast<uint32_t>((year - 1980) << 9 | month << 5 | day);
  const uint32_t time = static_cast<uint32_t>(hour << 11 | minute << 5 | second / 2);
  return static_cast<int32_t>(date << 16 | time);
}

std::string GetCurrentDir() {
  std::error_code error;
  const auto path = std::filesystem::current_path(error);
  return error ? std::string() : path.string();
}

bool SetCurrentDir(std::string_view dir) { return chdir(Str(dir).c_str()) == 0; }

int FindFirst(std::string_view path, int attr, TSearchRec& rec) {
  FindClose(rec);
  const std::string mask = ExtractFileName(path);
  std::string folder = ExtractFilePath(path);
  if (mask.empty()) return ERROR_FILE_NOT_FOUND;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return ERROR_PATH_NOT_FOUND;
  if (folder.empty()) folder = "./";
  auto state = std::make_shared<FindState>();
  const int exclude = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!MatchesMask(name, mask)) continue;
    bool found;
    TSearchRec found_entry = EntryOf(folder, name, found);
    if (found && (found_entry.Attr & exclude) == 0) state->entries.push_back(std::move(found_entry));
  }
  closedir(dir);
  auto rank = [](const std::string& n) { return n == "." ? 0 : n == ".." ? 1 : 2; };
  std::sort(state->entries.begin(), state->entries.end(), [&](const TSearchRec& a, const TSearchRec& b) {
    if (rank(a.Name) != rank(b.Name)) return rank(a.Name) < rank(b.Name);
    return a.Name < b.Name;
  });
  if (state->entries.empty()) return ERROR_FILE_NOT_FOUND;
  rec.FindHandle = std::move(state);
  rec.ExcludeAttr = exclude;
  Deliver(rec);
  return ERROR_SUCCESS;
}

int FindNext(TSearchRec& rec) {
  if (!rec.FindHandle || rec.FindHandle->next >= rec.FindHandle->entries.size()) return ERROR_NO_MORE_FILES;
  Deliver(rec);
  return ERROR_SUCCESS;
}

void FindClose(TSearchRec& rec) { rec.FindHandle.reset(); }

}  // namespace zyk
