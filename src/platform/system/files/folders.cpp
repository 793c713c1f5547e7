#include <zyk/platform/system/files/folders.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zyk {

namespace {

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  std::string text = value && *value == '/' ? value : "";
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string HomeFolder() {
  std::string home = FromEnvironment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

}  // namespace

std::string ConfigFolder() {
  std::string folder = FromEnvironment("XDG_CONFIG_HOME");
  return folder.empty() ? HomeFolder() + "/.config" : folder;
}

std::string RuntimeFolder() {
  std::string folder = FromEnvironment("XDG_RUNTIME_DIR");
  return folder.empty() ? TempFolder() : folder;
}

std::string TempFolder() {
  std::string folder = FromEnvironment("TMPDIR");
  return folder.empty() ? "/tmp" : folder;
}

std::string InConfigFolder(const std::string& fileName) {
  if (fileName.find('/') != std::string::npos) return fileName;
  return ConfigFolder() + "/" + fileName;
}

}  // namespace zyk
