#include <zyk/platform/system/shell/file_types.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstring>
#include <type_traits>

#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/shell/shell.h>

namespace zyk {

namespace {

struct Gio {
  char* (*guess)(const char*, const unsigned char*, size_t, int*) = nullptr;
  char* (*description)(const char*) = nullptr;
  int (*isUnknown)(const char*) = nullptr;
  void* (*defaultFor)(const char*, int) = nullptr;
  const char* (*executable)(void*) = nullptr;
  char* (*findProgram)(const char*) = nullptr;
  void (*unref)(void*) = nullptr;
  void (*freeText)(void*) = nullptr;
  bool loaded = false;
};

const Gio& LoadGio() {
  static const Gio gio = [] {
    Gio g;
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return g;
    auto find = [&](auto& to, const char* name) {
      to = reinterpret_cast<std::decay_t<decltype(to)>>(::dlsym(library, name));
    };
    find(g.guess, "g_content_type_guess");
    find(g.description, "g_content_type_get_description");
    find(g.isUnknown, "g_content_type_is_unknown");
    find(g.defaultFor, "g_app_info_get_default_for_type");
    find(g.executable, "g_app_info_get_executable");
    find(g.findProgram, "g_find_program_in_path");
    find(g.unref, "g_object_unref");
    find(g.freeText, "g_free");
    g.loaded = g.guess && g.description && g.isUnknown && g.defaultFor && g.executable && g.findProgram && g.unref &&
               g.freeText;
    return g;
  }();
  return gio;
}

std::string Take(const Gio& gio, char* text) {
  if (!text) return {};
  std::string out = text;
  gio.freeText(text);
  return out;
}

}  // namespace

std::string FileContentType(const std::string& path) {
  const Gio& gio = LoadGio();
  if (!gio.loaded) return {};
  unsigned char head[4096];
  ssize_t got = 0;
  // Only a regular file is read: a pipe or a device would hold the caller.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = ::read(fd, head, sizeof head);
    ::close(fd);
  }
  return Take(gio, gio.guess(path.c_str(), got > 0 ? head : nullptr, got > 0 ? static_cast<size_t>(got) : 0, nullptr));
}

std::string ContentTypeDescription(const std::string& type) {
  const Gio& gio = LoadGio();
  if (!gio.loaded || type.empty() || gio.isUnknown(type.c_str())) return {};
  return Take(gio, gio.description(type.c_str()));
}

std::string DefaultProgramFor(const std::string& type) {
  const Gio& gio = LoadGio();
  if (!gio.loaded || type.empty()) return {};
  void* app = gio.defaultFor(type.c_str(), 0);
  if (!app) return {};
  std::string program;
  if (const char* executable = gio.executable(app); executable && *executable)
    program = executable[0] == '/' ? std::string(executable) : Take(gio, gio.findProgram(executable));
  gio.unref(app);
  return program;
}

}  // namespace zyk

namespace zyk::win {

HINSTANCE FindExecutable(const char* file, const char* directory, char* result) {
  if (result) *result = 0;
  if (!file || !result) return static_cast<HINSTANCE>(SE_ERR_FNF);
  std::string path = file;
  if (!path.empty() && path[0] != '/' && directory && *directory) path = IncludeTrailingPathDelimiter(directory) + path;
  path = ExpandFileName(path);
  if (!FileExists(path)) return static_cast<HINSTANCE>(SE_ERR_FNF);
  const std::string program = DefaultProgramFor(FileContentType(path));
  if (program.empty() || program.size() >= MAX_PATH) return static_cast<HINSTANCE>(SE_ERR_NOASSOC);
  std::memcpy(result, program.c_str(), program.size() + 1);
  return static_cast<HINSTANCE>(42);
}

}  // namespace zyk::win
