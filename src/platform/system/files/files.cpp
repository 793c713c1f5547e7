/*
 * Carries out Windows-style file, search, time and path calls with Linux system calls. Open files
 * and directory searches live in kernel objects registered through AddHandle; later calls reach
 * them with FindHandle, whose null result becomes ERROR_INVALID_HANDLE. Times pass through one
 * form, 100-nanosecond ticks since 1601: UnixToFileTime and FileTimeToUnix convert where system
 * times enter or leave, and the calendar functions split that form into dates or build it from
 * them. Text results go through CopyToBuffer, except in GetModuleFileName, which cuts a long path
 * instead.
 */
#include <zyk/platform/system/files/files.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/process/last_error.h>

namespace zyk::win {

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
// 134774 days of 86400 seconds; FileTimeToSystemTime uses the same distance in days.
constexpr int64_t kUnixEpochSeconds = 11644473600;  // from 1601 to 1970
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

BOOL Fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

// Trailing slashes are dropped first, so "/a/b/" gives "b" and not an empty name. "/" itself gives
// an empty name, which AttributesOf accepts.
std::string BaseName(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const size_t slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

DWORD AttributesOf(const std::string& name, const struct stat& info) {
  DWORD attributes = 0;
  if (S_ISDIR(info.st_mode))
    attributes |= FILE_ATTRIBUTE_DIRECTORY;
  else if (S_ISREG(info.st_mode))
    attributes |= FILE_ATTRIBUTE_ARCHIVE;
  else
    attributes |= FILE_ATTRIBUTE_SYSTEM;  // devices, pipes, sockets
  if ((info.st_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
  // The length test keeps "." from counting as hidden, as the second test does for "..".
  if (name.size() > 1 && name.front() == '.' && name != "..") attributes |= FILE_ATTRIBUTE_HIDDEN;
  return attributes;
}

void FillFindData(const std::string& name, const struct stat& info, WIN32_FIND_DATA* data) {
  data->dwFileAttributes = AttributesOf(name, info);
  // This is the status-change time, while GetFileTime prefers the birth time, so the two calls can
  // answer differently for one file.
  data->ftCreationTime = UnixToFileTime(info.st_ctim.tv_sec, info.st_ctim.tv_nsec);
  data->ftLastAccessTime = UnixToFileTime(info.st_atim.tv_sec, info.st_atim.tv_nsec);
  data->ftLastWriteTime = UnixToFileTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
  const auto size = static_cast<uint64_t>(S_ISDIR(info.st_mode) ? 0 : info.st_size);
  // The size is split into 32-bit halves: 5 GiB (5368709120) gives high 1 and low 1073741824.
  data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(size);
  data->cFileName = name;
  data->cAlternateFileName.clear();
}

// Owns the open directory stream, whose position is the state of the search. FindFirstFile can
// return early without closing it, because the destructor does.
class Search : public KernelObject {
 public:
  ~Search() override {
    if (dir) ::closedir(dir);
  }
  DIR* dir = nullptr;
  std::string folder, mask;
};

// Owns the descriptor. After a failed open `fd` is negative and the destructor closes nothing.
class File : public KernelObject {
 public:
  ~File() override {
    if (fd >= 0) ::close(fd);
  }
  int fd = -1;
};

// Advances the stream to the next entry that matches the mask and fills `data` from it. "." and
// ".." are not filtered out, so callers get them when the mask matches.
bool NextMatch(Search& search, WIN32_FIND_DATA* data) {
  while (dirent* entry = ::readdir(search.dir)) {
    const std::string name = entry->d_name;
    if (!MatchesMask(name, search.mask)) continue;
    struct stat info {};
    // The first call follows symbolic links, so a link is described by its target. A dangling link
    // fails there and is described as itself by the second call.
    if (::fstatat(::dirfd(search.dir), entry->d_name, &info, 0) != 0 &&
        ::fstatat(::dirfd(search.dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
      continue;  // vanished meanwhile
    FillFindData(name, info, data);
    return true;
  }
  return false;
}

}  // namespace

// Moves the origin from 1970 to 1601 and drops what is finer than 100 nanoseconds. Second 0
// becomes 116444736000000000 ticks; moments before 1601 are held at 0, since the result is
// unsigned.
FILETIME UnixToFileTime(int64_t seconds, int64_t nanoseconds) {
  const int64_t ticks = (seconds + kUnixEpochSeconds) * kTicksPerSecond + nanoseconds / 100;
  return MakeFileTime(static_cast<uint64_t>(std::max<int64_t>(0, ticks)));
}

// The top bit is masked off so that the count stays non-negative. The remainder is taken from the
// 1601 count, so the nanoseconds are never negative: half a second before 1970 gives -1 seconds
// and 500000000 nanoseconds.
void FileTimeToUnix(const FILETIME& time, int64_t& seconds, int64_t& nanoseconds) {
  const auto ticks = static_cast<int64_t>(FileTimeValue(time) & 0x7FFFFFFFFFFFFFFF);
  seconds = ticks / kTicksPerSecond - kUnixEpochSeconds;
  nanoseconds = ticks % kTicksPerSecond * 100;
}

DWORD GetFileAttributes(const char* fileName) {
  struct stat info {};
  if (!fileName || ::stat(fileName, &info) != 0) {
    FailFromErrno();
    return INVALID_FILE_ATTRIBUTES;
  }
  // Type and permissions come from the link's target, but the hidden bit comes from the last part
  // of the given path.
  return AttributesOf(BaseName(fileName), info);
}

BOOL SetFileAttributes(const char* fileName, DWORD attributes) {
  struct stat info {};
  if (!fileName || ::stat(fileName, &info) != 0) return FailFromErrno();
  mode_t mode = info.st_mode & 07777;
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    mode &= ~kWriteBits;
  } else if ((mode & S_IWUSR) == 0) {
    // The umask can only be read by setting it, so it is set to 0 and put back at once. It belongs
    // to the whole process.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Write permission returns only where the umask allows it: 0444 with umask 022 becomes 0644.
    mode |= kWriteBits & ~mask;
    // The owner's bit is set even when the umask withholds it, otherwise the file would still
    // count as read-only.
    mode |= S_IWUSR;
  }
  if (mode != (info.st_mode & 07777) && ::chmod(fileName, mode) != 0) return FailFromErrno();
  return TRUE;
}

HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* data) {
  if (!pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string text = pattern;
  const size_t slash = text.rfind('/');
  auto search = std::make_shared<Search>();
  search->folder = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
  search->mask = slash == std::string::npos ? text : text.substr(slash + 1);
  search->dir = ::opendir(search->folder.c_str());
  if (!search->dir) {
    SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  if (!NextMatch(*search, data)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // The handle is registered only after a first match, so a failed search leaves none to close.
  return AddHandle(std::move(search));
}

BOOL FindNextFile(HANDLE handle, WIN32_FIND_DATA* data) {
  auto search = FindHandle<Search>(handle);
  if (!search || !data) return Fail(ERROR_INVALID_HANDLE);
  return NextMatch(*search, data) ? TRUE : Fail(ERROR_NO_MORE_FILES);
}

BOOL FindClose(HANDLE handle) {
  // Only handles that FindHandle accepts as a Search go on to CloseHandle.
  if (!FindHandle<Search>(handle)) return Fail(ERROR_INVALID_HANDLE);
  return CloseHandle(handle);
}

BOOL CreateDirectory(const char* path, void*) { return path && ::mkdir(path, 0777) == 0 ? TRUE : FailFromErrno(); }

BOOL RemoveDirectory(const char* path) { return path && ::rmdir(path) == 0 ? TRUE : FailFromErrno(); }

BOOL DeleteFile(const char* fileName) {
  struct stat info {};
  // lstat looks at the link itself, so a symbolic link to a folder is unlinked like a file, while
  // a real folder is refused.
  if (!fileName || ::lstat(fileName, &info) != 0) return FailFromErrno();
  if (S_ISDIR(info.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  return ::unlink(fileName) == 0 ? TRUE : FailFromErrno();
}

BOOL CopyFile(const char* existing, const char* target, BOOL failIfExists) {
  if (!existing || !target) return Fail(ERROR_INVALID_PARAMETER);
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(existing, error)) return Fail(ERROR_ACCESS_DENIED);
  // With `none`, copy_file reports an existing target as file_exists, which becomes
  // ERROR_FILE_EXISTS below.
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  if (!fs::copy_file(existing, target, options, error)) {
    SetLastError(error == std::errc::file_exists ? ERROR_FILE_EXISTS : ErrorFromErrno(error.value()));
    return FALSE;
  }
  struct stat info {};
  // copy_file carries over contents and permissions but not times, so these are set afterwards.
  // The copy counts as done even when they cannot be set.
  if (::stat(existing, &info) == 0) {
    const timespec times[2] = {info.st_atim, info.st_mtim};
    ::utimensat(AT_FDCWD, target, times, 0);
  }
  return TRUE;
}

BOOL MoveFile(const char* existing, const char* target) {
  if (!existing || !target) return Fail(ERROR_INVALID_PARAMETER);
  struct stat info {};
  if (::lstat(existing, &info) != 0) return FailFromErrno();
  // rename would silently replace an existing target, so it is looked for first. lstat also finds
  // a dangling link there.
  if (::lstat(target, &info) == 0) return Fail(ERROR_ALREADY_EXISTS);
  if (::rename(existing, target) == 0) return TRUE;
  // EXDEV means that source and target lie on different file systems, where rename cannot work;
  // only then is the tree copied. When the copy fails, the source is kept.
  if (errno != EXDEV) return FailFromErrno();
  std::error_code error;
  std::filesystem::copy(existing, target, std::filesystem::copy_options::recursive, error);
  if (error) return Fail(ErrorFromErrno(error.value()));
  std::filesystem::remove_all(existing, error);
  return TRUE;
}

// Share mode, security, flags and template are ignored. Access without GENERIC_WRITE opens for
// reading, even when GENERIC_READ is absent too.
HANDLE CreateFile(const char* fileName, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  if (!fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  int flags = O_CLOEXEC;
  const bool read = access & GENERIC_READ, write = access & GENERIC_WRITE;
  flags |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
  switch (disposition) {
    case CREATE_NEW:
      // O_EXCL makes the existence test and the creation one step, so two callers cannot both
      // create the file.
      flags |= O_CREAT | O_EXCL;
      break;
    case CREATE_ALWAYS:
      flags |= O_CREAT | O_TRUNC;
      break;
    case OPEN_ALWAYS:
      flags |= O_CREAT;
      break;
    case TRUNCATE_EXISTING:
      flags |= O_TRUNC;
      break;
    // OPEN_EXISTING comes here: without O_CREAT a missing file is an error.
    default:
      break;
  }
  auto file = std::make_shared<File>();
  // The mode 0666 applies only to a newly created file and is reduced by the umask.
  file->fd = ::open(fileName, flags, 0666);
  if (file->fd < 0) {
    SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : ErrorFromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  return AddHandle(std::move(file));
}

// Makes one successful read at the descriptor's position, so fewer bytes than asked may arrive.
// TRUE with `done` 0 means the end of the file when `count` is not 0.
BOOL ReadFile(HANDLE handle, void* buffer, DWORD count, DWORD* done, void*) {
  auto file = FindHandle<File>(handle);
  if (done) *done = 0;
  if (!file) return Fail(ERROR_INVALID_HANDLE);
  ssize_t n;
  // A signal that arrives before any data is not a failure, so the read is repeated.
  do n = ::read(file->fd, buffer, count);
  while (n < 0 && errno == EINTR);
  if (n < 0) return FailFromErrno();
  if (done) *done = static_cast<DWORD>(n);
  return TRUE;
}

// Unlike ReadFile, repeats until everything is out: if 6 of 10 bytes are taken, the next call
// offers the other 4 from offset 6.
BOOL WriteFile(HANDLE handle, const void* buffer, DWORD count, DWORD* done, void*) {
  auto file = FindHandle<File>(handle);
  if (done) *done = 0;
  if (!file) return Fail(ERROR_INVALID_HANDLE);
  DWORD written = 0;
  while (written < count) {
    const ssize_t n = ::write(file->fd, static_cast<const char*>(buffer) + written, count - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // After a failure `done` still tells how many bytes were written before it.
      if (done) *done = written;
      return FailFromErrno();
    }
    written += static_cast<DWORD>(n);
  }
  if (done) *done = written;
  return TRUE;
}

DWORD GetFileSize(HANDLE handle, DWORD* high) {
  auto file = FindHandle<File>(handle);
  struct stat info {};
  if (!file || ::fstat(file->fd, &info) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  const auto size = static_cast<uint64_t>(info.st_size);
  if (high) *high = static_cast<DWORD>(size >> 32);
  return static_cast<DWORD>(size);
}

BOOL GetFileTime(HANDLE handle, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) {
  auto file = FindHandle<File>(handle);
  struct stat info {};
  if (!file) return Fail(ERROR_INVALID_HANDLE);
  if (::fstat(file->fd, &info) != 0) return FailFromErrno();
  if (creation) {
    // The birth time where the file system keeps one, else the status-change time.
    struct statx extended {};
    // The empty path with AT_EMPTY_PATH asks about the descriptor itself. statx can succeed
    // without knowing the birth time, so the mask decides whether the field is used.
    if (::statx(file->fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &extended) == 0 &&
        (extended.stx_mask & STATX_BTIME))
      *creation = UnixToFileTime(extended.stx_btime.tv_sec, extended.stx_btime.tv_nsec);
    else
      *creation = UnixToFileTime(info.st_ctim.tv_sec, info.st_ctim.tv_nsec);
  }
  if (lastAccess) *lastAccess = UnixToFileTime(info.st_atim.tv_sec, info.st_atim.tv_nsec);
  if (lastWrite) *lastWrite = UnixToFileTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
  return TRUE;
}

// The creation time is accepted and ignored.
BOOL SetFileTime(HANDLE handle, const FILETIME*, const FILETIME* lastAccess, const FILETIME* lastWrite) {
  auto file = FindHandle<File>(handle);
  if (!file) return Fail(ERROR_INVALID_HANDLE);
  // UTIME_OMIT leaves a time as it is. futimens expects the access time first and the modification
  // time second, the order of `given`.
  timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
  const FILETIME* given[2] = {lastAccess, lastWrite};
  for (int i = 0; i < 2; ++i) {
    if (!given[i]) continue;
    int64_t seconds = 0, nanoseconds = 0;
    FileTimeToUnix(*given[i], seconds, nanoseconds);
    times[i] = {static_cast<time_t>(seconds), static_cast<long>(nanoseconds)};
  }
  return ::futimens(file->fd, times) == 0 ? TRUE : FailFromErrno();
}

namespace {

// The local offset in seconds at a moment given in universal seconds since 1970.
int64_t LocalOffset(int64_t seconds) {
  const time_t at = static_cast<time_t>(seconds);
  tm local{};
  // A moment that cannot be converted counts as universal time. Otherwise tm_gmtoff includes
  // daylight saving in force at that moment.
  if (!::localtime_r(&at, &local)) return 0;
  return local.tm_gmtoff;
}

// Counts years from March, so that a leap day falls at the end of the year, in eras of 400 years
// or 146097 days. For 2000-03-01 the era is 5 and the other terms are 0, giving 730485 - 719468 =
// 11017.
constexpr int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;  // days since 1970-01-01
}

}  // namespace

BOOL FileTimeToLocalFileTime(const FILETIME* universal, FILETIME* local) {
  if (!universal || !local) return Fail(ERROR_INVALID_PARAMETER);
  int64_t seconds = 0, nanoseconds = 0;
  FileTimeToUnix(*universal, seconds, nanoseconds);
  *local = UnixToFileTime(seconds + LocalOffset(seconds), nanoseconds);
  return TRUE;
}

// The offset depends on the universal moment being sought, so a first guess is made with the
// offset at the local value and then corrected. If a zone goes from +1 to +2 hours at T, local
// T+1800 first gives T-5400, where the offset is 3600, and so ends at T-1800; one step would be an
// hour early.
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* universal) {
  if (!universal || !local) return Fail(ERROR_INVALID_PARAMETER);
  int64_t seconds = 0, nanoseconds = 0;
  FileTimeToUnix(*local, seconds, nanoseconds);
  *universal = UnixToFileTime(seconds - LocalOffset(seconds - LocalOffset(seconds)), nanoseconds);
  return TRUE;
}

// Reverses DaysFromCivil. For 1970-01-01 `days` is 134774 and z 719468, so era 4, doe 135080, yoe
// 369, doy 306 and mp 10 give month 1, day 1 and year 369 + 1600 + 1. The added year is there
// because January and February close a year that began in March.
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* system) {
  if (!time || !system || (time->dwHighDateTime & 0x80000000)) return Fail(ERROR_INVALID_PARAMETER);
  const uint64_t ticks = FileTimeValue(*time);
  const uint64_t totalSeconds = ticks / kTicksPerSecond;
  const auto days = static_cast<int64_t>(totalSeconds / 86400);  // since 1601-01-01, a Monday
  const uint64_t secondOfDay = totalSeconds % 86400;
  // Civil date from days since 1970 (Howard Hinnant's algorithm).
  const int64_t z = days - 134774 + 719468;
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  system->wYear = static_cast<WORD>(yoe + era * 400 + (month <= 2));
  system->wMonth = static_cast<WORD>(month);
  system->wDay = static_cast<WORD>(doy - (153 * mp + 2) / 5 + 1);
  // Sunday is 0, and day 0 was a Monday, hence the 1: day 134774 gives 134775 % 7 = 4, a Thursday.
  system->wDayOfWeek = static_cast<WORD>((days + 1) % 7);
  system->wHour = static_cast<WORD>(secondOfDay / 3600);
  system->wMinute = static_cast<WORD>(secondOfDay / 60 % 60);
  system->wSecond = static_cast<WORD>(secondOfDay % 60);
  system->wMilliseconds = static_cast<WORD>(ticks % kTicksPerSecond / 10000);
  return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* system, FILETIME* time) {
  if (!system || !time) return Fail(ERROR_INVALID_PARAMETER);
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const SYSTEMTIME& s = *system;
  const bool leap = (s.wYear % 4 == 0 && s.wYear % 100 != 0) || s.wYear % 400 == 0;
  // The month is checked before it indexes kDays, so that order must stay. February gains a day in
  // leap years. 30827 is the last year that fits whole below the top bit, which
  // FileTimeToSystemTime refuses.
  if (s.wYear < 1601 || s.wYear > 30827 || s.wMonth < 1 || s.wMonth > 12 || s.wDay < 1 ||
      s.wDay > kDays[s.wMonth - 1] + (s.wMonth == 2 && leap) || s.wHour > 23 || s.wMinute > 59 || s.wSecond > 59 ||
      s.wMilliseconds > 999)
    return Fail(ERROR_INVALID_PARAMETER);
  const int64_t seconds =
      DaysFromCivil(s.wYear, s.wMonth, s.wDay) * 86400 + s.wHour * 3600 + s.wMinute * 60 + s.wSecond;
  *time = UnixToFileTime(seconds, int64_t{s.wMilliseconds} * 1000000);
  return TRUE;
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b) {
  const uint64_t x = FileTimeValue(*a), y = FileTimeValue(*b);
  // Compared rather than subtracted, since an unsigned difference would wrap.
  return x < y ? -1 : x > y ? 1 : 0;
}

void GetSystemTime(SYSTEMTIME* time) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const FILETIME at = UnixToFileTime(now.tv_sec, now.tv_nsec);
  FileTimeToSystemTime(&at, time);
}

void GetLocalTime(SYSTEMTIME* time) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // The offset is added to the seconds beforehand, because FileTimeToSystemTime splits whatever it
  // is given without regard to a zone.
  const FILETIME at = UnixToFileTime(now.tv_sec + LocalOffset(now.tv_sec), now.tv_nsec);
  FileTimeToSystemTime(&at, time);
}

// For "abc" a buffer of 3 is left untouched and 4 is returned; a buffer of 4 is filled and 3 is
// returned. A result below `size` therefore means success. A null buffer asks for the size needed.
DWORD CopyToBuffer(std::string_view text, char* buffer, DWORD size) {
  if (!buffer || text.size() + 1 > size) return static_cast<DWORD>(text.size() + 1);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return static_cast<DWORD>(text.size());
}

DWORD GetTempPath(DWORD size, char* buffer) { return CopyToBuffer(TempFolder() + "/", buffer, size); }

UINT GetTempFileName(const char* path, const char* prefix, UINT unique, char* buffer) {
  if (!path || !buffer) return Fail(ERROR_INVALID_PARAMETER);
  std::string folder = path;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string start = std::string(prefix ? prefix : "").substr(0, 3);
  auto nameFor = [&](UINT number) {
    char digits[8];
    // Masking to 16 bits keeps the number to four digits: folder "/tmp", prefix "abcd" and 0x1F
    // give "/tmp/abc001F.tmp".
    std::snprintf(digits, sizeof digits, "%04X", number & 0xFFFF);
    return folder + start + digits + ".tmp";
  };
  if (unique != 0) {
    const std::string name = nameFor(unique);
    // Checked with room for the final zero, so CopyToBuffer cannot find the buffer too small.
    if (name.size() + 1 > MAX_PATH) return Fail(ERROR_INVALID_NAME);
    CopyToBuffer(name, buffer, MAX_PATH);
    return unique & 0xFFFF;
  }
  std::random_device random;
  UINT number = random() & 0xFFFF;
  // Starts at a random number and wraps round, so each 16-bit number comes up once before giving
  // up. 0 is skipped because it is the failure result.
  for (int attempt = 0; attempt < 0x10000; ++attempt, number = (number + 1) & 0xFFFF) {
    if (number == 0) continue;
    const std::string name = nameFor(number);
    if (name.size() + 1 > MAX_PATH) return Fail(ERROR_INVALID_NAME);
    // O_EXCL reserves the name as it is tested, and the empty file stays to hold it. Only a name
    // already taken leads to another attempt.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      CopyToBuffer(name, buffer, MAX_PATH);
      return number;
    }
    if (errno != EEXIST) return FailFromErrno();
  }
  return Fail(ERROR_FILE_EXISTS);
}

UINT GetWindowsDirectory(char* buffer, UINT size) { return CopyToBuffer(ConfigFolder(), buffer, size); }

UINT GetSystemDirectory(char* buffer, UINT size) { return CopyToBuffer("/usr/lib", buffer, size); }

DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size) {
  if (module != 0) return Fail(ERROR_INVALID_HANDLE);
  std::error_code error;
  const std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return FailFromErrno();
  // Size 0 must be refused before `size - 1`, which would wrap to a huge length.
  if (!buffer || size == 0) return Fail(ERROR_INSUFFICIENT_BUFFER);
  // Cut to fit, with ERROR_INSUFFICIENT_BUFFER, as callers of this call expect.
  const size_t n = std::min<size_t>(path.size(), size - 1);
  std::memcpy(buffer, path.data(), n);
  buffer[n] = '\0';
  // The last error is set on success too, so a caller can tell a cut path from a whole one. A
  // 20-byte path in a 10-byte buffer keeps 9 bytes and returns 10.
  SetLastError(n < path.size() ? ERROR_INSUFFICIENT_BUFFER : ERROR_SUCCESS);
  return static_cast<DWORD>(n < path.size() ? size : n);
}

DWORD GetCurrentDirectory(DWORD size, char* buffer) {
  std::error_code error;
  const std::string path = std::filesystem::current_path(error).string();
  if (error) return FailFromErrno();
  return CopyToBuffer(path, buffer, size);
}

// The current folder belongs to the process, so this changes how relative names resolve in every
// thread.
BOOL SetCurrentDirectory(const char* path) { return path && ::chdir(path) == 0 ? TRUE : FailFromErrno(); }

}  // namespace zyk::win
