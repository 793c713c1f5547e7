/*
 * Carries Windows-style calls for opening things, ending the session and beeping over to the Linux
 * desktop. ShellExecute and ShellExecuteEx turn their arguments into a LaunchRequest and pass it
 * through Launch, which uses a replacement launcher when one is set and LaunchWithDesktop
 * otherwise. The answer is an error code and sometimes a child process, which the caller has to
 * adopt. ExitWindowsEx goes through a replaceable ender in the same way. Both replacements sit
 * behind one mutex, which is held while they are copied and not while they run.
 */
#include <zyk/platform/system/shell/shell.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <zyk/platform/system/media/sound.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/process/process.h>
#include <zyk/platform/system/shell/printers.h>

extern char** environ;

namespace zyk {

namespace {

std::mutex seamMutex;
// As local statics, this and CurrentEnder are built at first use, so a replacement can be set even
// during static initialisation. An empty function stands for the desktop's own way.
Launcher& CurrentLauncher() {
  static Launcher launcher;
  return launcher;
}
SessionEnder& CurrentEnder() {
  static SessionEnder ender;
  return ender;
}
std::atomic<int> beeps{0};
std::atomic<BeepListener> beepListener{nullptr};

// The text before the first colon must be a scheme: two or more characters, a letter first, then
// letters, digits, '+', '-' or '.'. So "mailto:x" is an address, while the slashes in "/a/b:c"
// make it a file.
bool IsAddress(std::string_view target) {
  const size_t colon = target.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;  // "C:" is no scheme
  for (size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(target[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return std::isalpha(static_cast<unsigned char>(target[0]));
}

// A program is a machine-code file or a script; a document that merely has
// its execute permission set (as on some removable media) is opened instead.
bool LooksLikeProgram(const std::string& path) {
  char start[4] = {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t n = ::read(fd, start, sizeof start);
  ::close(fd);
  // A file of two or three bytes can still be a script. The literal is in two parts because the E
  // after \x7F would otherwise be read as another hex digit.
  return (n == 4 && std::memcmp(start,
                                "\x7F"
                                "ELF",
                                4) == 0) ||
         (n >= 2 && start[0] == '#' && start[1] == '!');
}

// Starts a program with arguments, never through a shell; 0 on failure, with the reason in `error` when given.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
            bool searchPath, int* error = nullptr) {
  // The pointers borrow from `program` and `arguments`, which outlive the call; a null pointer
  // must end the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes directory, not this process. A directory that cannot be entered makes the
  // spawn fail.
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t child = 0;
  const int result = searchPath ? posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ)
                                : posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) *error = result;
  return result == 0 ? child : 0;
}

// What a program that could not be started answers: a file the system cannot run is a bad executable.
int SpawnFailure(int error) {
  return error == ENOEXEC ? static_cast<int>(win::ERROR_BAD_FORMAT) : static_cast<int>(win::SE_ERR_ACCESSDENIED);
}

// Runs a helper program to its end; answers whether it succeeded.
bool RunToEnd(const std::string& program, const std::vector<std::string>& arguments) {
  const pid_t child = Spawn(program, arguments, "", true);
  if (!child) return false;
  // The wait has no time limit, so the calling thread stands still until the helper ends.
  const win::HANDLE process = win::AdoptChildProcess(child);
  win::WaitForSingleObject(process, win::INFINITE);
  // Starts as a failure, so that an exit code that could not be read does not count as success.
  win::DWORD code = 1;
  win::GetExitCodeProcess(process, &code);
  win::CloseHandle(process);
  return code == 0;
}

// The desktop's default application through GIO, when the library is there.
// Answers nullopt when GIO cannot be loaded.
std::optional<bool> OpenWithGio(const std::string& target) {
  struct Gio {
    void* (*fileForArgument)(const char*) = nullptr;
    char* (*fileUri)(void*) = nullptr;
    int (*launchDefault)(const char*, void*, void**) = nullptr;
    void (*unref)(void*) = nullptr;
    void (*freeText)(void*) = nullptr;
    void (*freeError)(void*) = nullptr;
    bool loaded = false;
  };
  // Filled once, on the first call, and the library then stays loaded. A single missing function
  // leaves `loaded` false, and the caller falls back on xdg-open.
  static const Gio gio = [] {
    Gio g;
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return g;
    g.fileForArgument = reinterpret_cast<void* (*)(const char*)>(::dlsym(library, "g_file_new_for_commandline_arg"));
    g.fileUri = reinterpret_cast<char* (*)(void*)>(::dlsym(library, "g_file_get_uri"));
    g.launchDefault =
        reinterpret_cast<int (*)(const char*, void*, void**)>(::dlsym(library, "g_app_info_launch_default_for_uri"));
    g.unref = reinterpret_cast<void (*)(void*)>(::dlsym(library, "g_object_unref"));
    g.freeText = reinterpret_cast<void (*)(void*)>(::dlsym(library, "g_free"));
    g.freeError = reinterpret_cast<void (*)(void*)>(::dlsym(library, "g_error_free"));
    g.loaded = g.fileForArgument && g.fileUri && g.launchDefault && g.unref && g.freeText && g.freeError;
    return g;
  }();
  if (!gio.loaded) return std::nullopt;
  // GIO takes a path or a URI here, so files and addresses go the same way.
  void* file = gio.fileForArgument(target.c_str());
  char* uri = gio.fileUri(file);
  void* error = nullptr;
  const bool opened = gio.launchDefault(uri, nullptr, &error) != 0;
  if (error) gio.freeError(error);
  gio.freeText(uri);
  gio.unref(file);
  return opened;
}

// Hands a document or folder to the desktop's opener. With `keepProcess` the opener runs as a child that is
// handed back, so that whoever started it can watch it; else GIO opens it, or xdg-open run to its end.
LaunchResult OpenWithDesktop(const std::string& target, bool keepProcess) {
  // Success here means only that the opener was started; how it fared shows in its exit code. If
  // it cannot be started, the ways below are tried and no process is handed back.
  if (keepProcess) {
    if (const pid_t opener = Spawn("xdg-open", {target}, "", true)) return {0, opener};
  }
  const auto opened = OpenWithGio(target);
  // A refusal by GIO is final: xdg-open is tried only when the library could not be used.
  if (opened) return {*opened ? 0 : static_cast<int>(win::SE_ERR_NOASSOC), 0};
  return {RunToEnd("xdg-open", {target}) ? 0 : static_cast<int>(win::SE_ERR_NOASSOC), 0};
}

}  // namespace

void SetLauncher(Launcher launcher) {
  std::lock_guard lock(seamMutex);
  CurrentLauncher() = std::move(launcher);
}

void SetSessionEnder(SessionEnder ender) {
  std::lock_guard lock(seamMutex);
  CurrentEnder() = std::move(ender);
}

int MessageBeepCount() { return beeps; }
void SetBeepListener(BeepListener listener) { beepListener = listener; }

// Walks the text once. `started` tells an argument from a gap, so that a pair of quotes with
// nothing inside still counts: a "b c" "" gives a, b c and an empty argument. A quote that is
// never closed takes in everything to the end.
std::vector<std::string> SplitCommandLine(std::string_view parameters) {
  std::vector<std::string> arguments;
  std::string current;
  bool inQuotes = false, started = false;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const char c = parameters[i];
    // Only a backslash right before a quote is special; the one in C:\dir stays as it is.
    if (c == '\\' && i + 1 < parameters.size() && parameters[i + 1] == '"') {
      current += '"';
      started = true;
      ++i;
    } else if (c == '"') {
      inQuotes = !inQuotes;
      started = true;
    } else if ((c == ' ' || c == '\t') && !inQuotes) {
      if (started) arguments.push_back(std::move(current));
      current.clear();
      started = false;
    } else {
      current += c;
      started = true;
    }
  }
  if (started) arguments.push_back(std::move(current));
  return arguments;
}

LaunchResult LaunchWithDesktop(const LaunchRequest& request) {
  if (request.target.empty()) return {static_cast<int>(win::ERROR_FILE_NOT_FOUND), 0};
  if (IsAddress(request.target)) {
    if (request.verb == "print") return {static_cast<int>(win::SE_ERR_NOASSOC), 0};
    return OpenWithDesktop(request.target, request.keepProcess);
  }
  std::string path = request.target;
  if (path.front() != '/')
    path = (request.directory.empty() ? "." : request.directory) + "/" + path;  // never an option
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const size_t slash = path.rfind('/');
    // Tells a missing file (2) from a missing folder (3). For "/x" the slash is at 0 and the
    // length is raised to 1, so that the folder is "/" and not an empty name.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(1, slash));
    struct stat parent {};
    return {::stat(folder.c_str(), &parent) == 0 ? 2 : 3, 0};
  }
  const bool program = S_ISREG(info.st_mode) && LooksLikeProgram(path);
  // With another verb, such as "print", a script is treated as a document.
  if (program && (request.verb.empty() || request.verb == "open")) {
    // A program that may not be run is refused, not opened as a document.
    if (::access(path.c_str(), X_OK) != 0) return {static_cast<int>(win::SE_ERR_ACCESSDENIED), 0};
    int error = 0;
    const pid_t child = Spawn(path, request.arguments, request.directory, false, &error);
    return {child ? 0 : SpawnFailure(error), child};
  }
  if (request.verb == "print") {
    const std::string title = path.substr(path.rfind('/') + 1);
    return {PrintDocument(path, title) ? 0 : static_cast<int>(win::SE_ERR_NOASSOC), 0};
  }
  return OpenWithDesktop(path, request.keepProcess);
}

}  // namespace zyk

namespace zyk::win {

namespace {

// The launcher is called after the lock is released, so it may itself call SetLauncher without a
// deadlock.
LaunchResult Launch(const LaunchRequest& request) {
  Launcher launcher;
  {
    std::lock_guard lock(seamMutex);
    launcher = CurrentLauncher();
  }
  return launcher ? launcher(request) : LaunchWithDesktop(request);
}

LaunchRequest RequestOf(const char* verb, const char* file, const char* parameters, const char* directory,
                        int showCommand) {
  LaunchRequest request;
  request.verb = verb ? verb : "";
  request.target = file ? file : "";
  request.arguments = SplitCommandLine(parameters ? parameters : "");
  request.directory = directory ? directory : "";
  request.showCommand = showCommand;
  return request;
}

constexpr HINSTANCE kSuccess = 42;  // any value above 32

}  // namespace

HINSTANCE ShellExecute(HWND, const char* verb, const char* file, const char* parameters, const char* directory,
                       int showCommand) {
  const LaunchResult result = Launch(RequestOf(verb, file, parameters, directory, showCommand));
  if (result.error) return static_cast<HINSTANCE>(result.error);
  if (result.process) CloseHandle(AdoptChildProcess(result.process));  // reaped when it ends
  return kSuccess;
}

BOOL ShellExecuteEx(SHELLEXECUTEINFO* info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  LaunchRequest request = RequestOf(info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory, info->nShow);
  request.keepProcess = (info->fMask & SEE_MASK_NOCLOSEPROCESS) != 0;
  const LaunchResult result = Launch(request);
  // Cleared before the outcome is handled, so that a failure, or a success without a process,
  // leaves no old handle behind.
  info->hProcess = 0;
  if (result.error) {
    info->hInstApp = static_cast<HINSTANCE>(result.error);
    SetLastError(static_cast<DWORD>(result.error));
    return FALSE;
  }
  info->hInstApp = kSuccess;
  if (result.process) {
    // Adopted in either case, so that the child is reaped; the mask only decides whether the
    // caller gets the handle, and with it the duty to close it.
    const HANDLE process = AdoptChildProcess(result.process);
    if (info->fMask & SEE_MASK_NOCLOSEPROCESS)
      info->hProcess = process;
    else
      CloseHandle(process);
  }
  return TRUE;
}

namespace {

// Power-off is tested first and wins when a reboot is asked for as well. EWX_LOGOFF is 0 and
// cannot be tested as a bit, so logging off is what remains, also for EWX_FORCE alone.
bool EndWithLoginManager(unsigned flags) {
  const char* display = std::getenv("ZYK_DISPLAY");
  if (display && std::strcmp(display, "headless") == 0) return false;  // no session to end
  if (flags & (EWX_SHUTDOWN | EWX_POWEROFF)) return RunToEnd("systemctl", {"poweroff"});
  if (flags & EWX_REBOOT) return RunToEnd("systemctl", {"reboot"});
  const char* session = std::getenv("XDG_SESSION_ID");
  if (session && *session) return RunToEnd("loginctl", {"terminate-session", session});
  return RunToEnd("loginctl", {"terminate-user", std::to_string(::getuid())});
}

}  // namespace

BOOL ExitWindowsEx(UINT flags, DWORD) {
  SessionEnder ender;
  {
    std::lock_guard lock(seamMutex);
    ender = CurrentEnder();
  }
  const bool ended = ender ? ender(flags) : EndWithLoginManager(flags);
  if (!ended) SetLastError(ERROR_ACCESS_DENIED);
  return ended ? TRUE : FALSE;
}

HANDLE GetCurrentProcess() { return ~HANDLE{0}; }  // the pseudo-handle

BOOL OpenProcessToken(HANDLE, DWORD, HANDLE* token) {
  if (!token) return FALSE;
  *token = ~HANDLE{0} - 1;  // a pseudo-handle: nothing to close
  return TRUE;
}

// The name is not looked up: each privilege gets the same zero LUID, which AdjustTokenPrivileges
// does not read.
BOOL LookupPrivilegeValue(const char*, const char* name, LUID* luid) {
  if (!name || !luid) return FALSE;
  *luid = {};
  return TRUE;
}

BOOL AdjustTokenPrivileges(HANDLE, BOOL, const TOKEN_PRIVILEGES*, DWORD, TOKEN_PRIVILEGES*, DWORD* returnLength) {
  if (returnLength) *returnLength = 0;
  // Windows programs read GetLastError even after TRUE, to learn whether all privileges were
  // granted; an older error left standing would look like a refusal.
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL MessageBeep(UINT type) {
  ++beeps;
  PlayBeep(type);
  // Loaded once into a local, so that a listener removed meanwhile cannot turn the tested pointer
  // into null before the call.
  if (BeepListener listener = beepListener.load()) listener(type);
  return TRUE;
}

}  // namespace zyk::win
