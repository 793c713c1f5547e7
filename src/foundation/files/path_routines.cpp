/*
 * Builds and trims paths as plain text, without checking that they exist. The program's file name
 * and the system folders are fetched through fixed buffers, and a result that fails or does not
 * fit becomes an empty string. ZYKCreatePathPrefix chooses among these folders and settles the
 * final slash, while ZYKShrunkFileName shortens a name step by step with DropFolder.
 */
#include <zyk/foundation/files/path_routines.h>

#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/system/files/files.h>

namespace zyk {

namespace {

constexpr char kSlash = '/';
constexpr std::string_view kShortened = ".../";

std::string ProgramFile() {
  std::string buffer(4096, '\0');
  const win::DWORD length = win::GetModuleFileName(0, buffer.data(), static_cast<win::DWORD>(buffer.size()));
  // A length equal to the buffer size means the name was cut off, so it is dropped rather than
  // used in part.
  buffer.resize(length < buffer.size() ? length : 0);
  return buffer;
}

/// What a folder query of the system writes into a buffer of MAX_PATH bytes.
std::string FolderFrom(win::UINT (*query)(char*, win::UINT)) {
  char buffer[win::MAX_PATH] = {};
  const win::UINT length = query(buffer, win::MAX_PATH);
  // When the buffer is too short the query returns the size it needs, hence the upper test.
  return length == 0 || length >= win::MAX_PATH ? std::string() : std::string(buffer, length);
}

/// Dir, shortened by one more leading folder behind the ".../" mark.
std::string DropFolder(std::string dir) {
  // The root ends the shortening: the steps below would return "/" again and the caller's loop
  // would not stop.
  if (dir == "/") return {};
  const bool rooted = !dir.empty() && dir.front() == kSlash;
  if (rooted) dir.erase(0, 1);
  if (dir.starts_with(kShortened)) dir.erase(0, kShortened.size());
  const size_t slash = dir.find(kSlash);
  // One call turns "/docs/work/" into "/.../work/", the next turns that into "/.../".
  dir = slash == std::string::npos ? std::string() : std::string(kShortened) + dir.substr(slash + 1);
  return rooted ? kSlash + dir : dir;
}

}  // namespace

std::string ZYKSlashAdd(std::string_view path) {
  std::string out(path);
  if (out.empty() || out.back() != kSlash) out += kSlash;
  return out;
}

std::string ZYKSlashRemove(std::string_view path) {
  if (ZYKEmpty(path) || path.back() != kSlash) return std::string(path);
  return std::string(path.substr(0, path.size() - 1));
}

std::string ZYKAppPath() {
  const std::string file = ProgramFile();
  return ZYKSlashAdd(file.substr(0, file.rfind(kSlash) + 1));
}

std::string ZYKAppIniName() { return "SOFTWARE\\" + ZYKExtractFileName(ProgramFile()); }

std::string ZYKSystemDirectory() { return FolderFrom(win::GetSystemDirectory); }

std::string ZYKWindowsDirectory() { return FolderFrom(win::GetWindowsDirectory); }

std::string ZYKCreatePathPrefix(TZYKPathPrefix prefix, bool withSlash) {
  std::string folder;
  switch (prefix) {
    case ppWindows:
      folder = ZYKWindowsDirectory();
      break;
    case ppSystem:
      folder = ZYKSystemDirectory();
      break;
    case ppProgram:
      folder = ZYKAppPath();
      break;
    case ppFixed:
      // Returns before the slash handling, which could turn the empty folder into "/".
      return {};
  }
  return withSlash ? ZYKSlashAdd(folder) : ZYKSlashRemove(folder);
}

std::string ZYKExtractFileName(std::string_view fileName) {
  const size_t slash = fileName.rfind(kSlash);
  std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  // The last dot counts, and only within the name: "a.b/archive.tar.gz" gives "archive.tar".
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

std::string ZYKShrunkFileName(std::string_view fileName, int32_t maxLen) {
  const size_t slash = fileName.rfind(kSlash);
  const size_t split = slash == std::string_view::npos ? 0 : slash + 1;
  std::string dir(fileName.substr(0, split));
  const std::string name(fileName.substr(split));
  std::string drive;
  if (dir.size() >= 2 && dir[1] == ':') {
    drive = dir.substr(0, 2);
    dir.erase(0, 2);
  }
  std::string result(fileName);
  auto tooLong = [&] { return maxLen < 0 || CharCount(result) > static_cast<size_t>(maxLen); };
  // With a limit of 16, the 18 characters of "C:/docs/work/a.txt" become "C:/.../work/a.txt" with
  // 17, then "C:/.../a.txt" with 12, which fits. A negative limit runs down to the bare name.
  while ((!dir.empty() || !drive.empty()) && tooLong()) {
    if (dir == "/.../") {
      drive.clear();
      dir = kShortened;
    } else if (dir.empty()) {
      drive.clear();
    } else {
      dir = DropFolder(std::move(dir));
    }
    result = drive + dir + name;
  }
  return result;
}

}  // namespace zyk
