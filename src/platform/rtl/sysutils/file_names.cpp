#include <zyk/platform/rtl/sysutils/file_names.h>

#include <unistd.h>

#include <cerrno>
#include <vector>

#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

namespace {

size_t NameStart(std::string_view name) {
  const size_t slash = name.rfind(PathDelim);
  return slash == std::string_view::npos ? 0 : slash + 1;
}

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// '*' and '?' over characters, letters compared without case.
bool Glob(std::u32string_view name, std::u32string_view mask) {
  size_t n = 0, m = 0, starMask = std::u32string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == U'?' || CharLower(mask[m]) == CharLower(name[n]))) {
      ++n, ++m;
    } else if (m < mask.size() && mask[m] == U'*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::u32string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == U'*') ++m;
  return m == mask.size();
}

}  // namespace

bool IsPathDelimiter(std::string_view name, int index) {
  return index >= 1 && static_cast<size_t>(index) <= name.size() && name[static_cast<size_t>(index - 1)] == PathDelim;
}

std::string IncludeTrailingPathDelimiter(std::string_view name) {
  std::string out(name);
  if (out.empty() || out.back() != PathDelim) out += PathDelim;
  return out;
}

std::string ExcludeTrailingPathDelimiter(std::string_view name) {
  std::string out(name);
  while (out.size() > 1 && out.back() == PathDelim) out.pop_back();
  return out;
}

std::string ExtractFileName(std::string_view name) { return std::string(name.substr(NameStart(name))); }

std::string ExtractFilePath(std::string_view name) { return std::string(name.substr(0, NameStart(name))); }

std::string ExtractFileDir(std::string_view name) {
  const size_t start = NameStart(name);
  if (start == 0) return {};
  return start == 1 ? std::string(1, PathDelim) : std::string(name.substr(0, start - 1));
}

std::string ExtractFileExt(std::string_view name) {
  const size_t start = NameStart(name);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(name.substr(dot));
}

std::string ExtractFileDrive(std::string_view name) {
  if (name.size() < 3 || name[0] != PathDelim || name[1] != PathDelim || name[2] == PathDelim) return {};
  const size_t server = name.find(PathDelim, 2);
  if (server == std::string_view::npos) return {};
  const size_t share = name.find(PathDelim, server + 1);
  return std::string(name.substr(0, share));
}

std::string ChangeFileExt(std::string_view name, std::string_view extension) {
  const size_t start = NameStart(name);
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < start) dot = name.size();
  return std::string(name.substr(0, dot)) + std::string(extension);
}

std::string ExpandFileName(std::string_view name) {
  if (name.empty()) return {};
  const std::string full = name.front() == PathDelim ? std::string(name) : CurrentFolder() + "/" + std::string(name);
  std::vector<std::string_view> parts;
  std::string_view rest(full);
  while (!rest.empty()) {
    const size_t slash = rest.find(PathDelim);
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (auto part : parts) out += "/" + std::string(part);
  if (out.empty() || full.back() == PathDelim) out += PathDelim;
  return out;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (mask.empty()) return false;
  if (mask == "*" || mask == "*.*") return true;
  const std::u32string n = Utf8ToUtf32(name);
  const std::u32string m = Utf8ToUtf32(mask);
  if (Glob(n, m)) return true;
  // "readme.*" also fits a "readme" without an extension.
  return m.size() > 2 && m.ends_with(U".*") && n.find(U'.') == std::u32string::npos &&
         Glob(n, std::u32string_view(m).substr(0, m.size() - 2));
}

}  // namespace zyk
