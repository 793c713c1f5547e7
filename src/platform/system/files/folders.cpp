/*
 * Works out the user's folders from environment variables, with fallbacks below the home folder or
 * to /tmp. Nothing is cached or created here: each call looks again, so a changed variable takes
 * effect at once.
 */
#include <zyk/platform/system/files/folders.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace zyk {

namespace {

// Only an absolute path counts; a relative value is treated like an unset one. Trailing slashes
// go, so callers can append "/name", but "/" itself stays.
std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  std::string text = value && *value == '/' ? value : "";
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

std::string HomeFolder() {
  std::string home = FromEnvironment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

std::string DataFolder() {
  std::string folder = FromEnvironment("XDG_DATA_HOME");
  return folder.empty() ? HomeFolder() + "/.local/share" : folder;
}

std::string UserFolder(std::string_view key, std::string_view fallback) {
  // Lines such as XDG_DESKTOP_DIR="$HOME/Desktop"; a path is absolute or starts with $HOME.
  const std::string home = HomeFolder();
  std::ifstream in(ConfigFolder() + "/user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    // The whole name before '=' must match, so comment lines fall out here.
    if (eq == std::string::npos || line.compare(0, eq, std::string("XDG_") + std::string(key) + "_DIR") != 0) continue;
    std::string value = line.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with("$HOME")) value = home + value.substr(5);
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    // An empty or relative value is passed over and the search goes on; with none usable, the
    // fallback applies.
    if (!value.empty() && value.front() == '/') return value;
  }
  return home + "/" + std::string(fallback);
}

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
  // Any '/' marks a path, so "./app.ini" stays in the current folder while "app.ini" moves to the
  // configuration folder.
  if (fileName.find('/') != std::string::npos) return fileName;
  return ConfigFolder() + "/" + fileName;
}

}  // namespace zyk
