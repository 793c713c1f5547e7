// Opening documents and addresses, and ending the session. Both go through a
// seam that tests replace, so that no test starts a real program or ends a
// real session.
//
// A program is started directly; a document, folder or address (URL, mailto)
// is handed to the desktop's default application (GIO, loaded on first use,
// or xdg-open); "print" sends a document to the default printer. Parameters
// are split into arguments as a command line is, and are never given to a
// command shell.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/process/kernel_handle.h>
#include <zyk/platform/system/process/show_codes.h>

namespace zyk {

struct LaunchRequest {
  std::string verb;  ///< "open", "print", "explore", or empty for the default
  std::string target;
  std::vector<std::string> arguments;
  std::string directory;
  int showCommand = 0;
  /// Hand back the process that opens a document, too (the opener's), so that its end can be watched.
  bool keepProcess = false;
};

struct LaunchResult {
  /// 0 for success, else ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, SE_ERR_ACCESSDENIED,
  /// ERROR_BAD_FORMAT or SE_ERR_NOASSOC.
  int error = 0;
  /// The started program, when one was started directly; 0 otherwise.
  pid_t process = 0;
};

using Launcher = std::function<LaunchResult(const LaunchRequest&)>;
/// Replaces what opens things; an empty one puts the desktop's back.
void SetLauncher(Launcher launcher);
/// What the desktop's launcher does.
LaunchResult LaunchWithDesktop(const LaunchRequest& request);
/// Splits parameters as a command line: blanks separate, double quotes group,
/// a backslash before a quote takes it literally.
std::vector<std::string> SplitCommandLine(std::string_view parameters);

/// Ends the session: the flags of ExitWindowsEx. Answers success.
using SessionEnder = std::function<bool(unsigned flags)>;
void SetSessionEnder(SessionEnder ender);

/// MessageBeep calls so far.
int MessageBeepCount();
/// Told of every MessageBeep after the sound: the window layer rings its display with it.
using BeepListener = void (*)(unsigned type);
void SetBeepListener(BeepListener listener);

}  // namespace zyk

namespace zyk::win {

using ULONG = uint32_t;

constexpr INT_PTR SE_ERR_FNF = 2;
constexpr INT_PTR SE_ERR_PNF = 3;
constexpr INT_PTR SE_ERR_ACCESSDENIED = 5;
constexpr INT_PTR SE_ERR_OOM = 8;
constexpr INT_PTR SE_ERR_NOASSOC = 31;

/// Above 32 on success; the error code (2, 3, 5, 11, 31) otherwise.
HINSTANCE ShellExecute(HWND window, const char* verb, const char* file, const char* parameters, const char* directory,
                       int showCommand);

constexpr ULONG SEE_MASK_NOCLOSEPROCESS = 0x00000040;
constexpr ULONG SEE_MASK_FLAG_NO_UI = 0x00000400;

struct SHELLEXECUTEINFO {
  DWORD cbSize = sizeof(SHELLEXECUTEINFO);
  ULONG fMask = 0;
  HWND hwnd = 0;
  const char* lpVerb = nullptr;
  const char* lpFile = nullptr;
  const char* lpParameters = nullptr;
  const char* lpDirectory = nullptr;
  int nShow = SW_SHOWNORMAL;
  HINSTANCE hInstApp = 0;  ///< as ShellExecute answers
  HANDLE hProcess = 0;     ///< with SEE_MASK_NOCLOSEPROCESS: the program started, or 0 when none was
};

/// FALSE (with GetLastError) when nothing was opened.
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);

constexpr UINT EWX_LOGOFF = 0x00;
constexpr UINT EWX_SHUTDOWN = 0x01;
constexpr UINT EWX_REBOOT = 0x02;
constexpr UINT EWX_FORCE = 0x04;
constexpr UINT EWX_POWEROFF = 0x08;
constexpr UINT EWX_FORCEIFHUNG = 0x10;

/// Asks the session ender (by default the login manager, through loginctl and
/// systemctl; refused on the headless display, which has no session).
BOOL ExitWindowsEx(UINT flags, DWORD reason);

// The login manager decides who may end the session, so the privilege calls
// that precede ExitWindowsEx have nothing to grant and succeed.
constexpr DWORD TOKEN_ADJUST_PRIVILEGES = 0x0020;
constexpr DWORD TOKEN_QUERY = 0x0008;
constexpr DWORD SE_PRIVILEGE_ENABLED = 0x00000002;
struct LUID {
  DWORD LowPart = 0;
  LONG HighPart = 0;
};
struct LUID_AND_ATTRIBUTES {
  LUID Luid;
  DWORD Attributes = 0;
};
struct TOKEN_PRIVILEGES {
  DWORD PrivilegeCount = 0;
  LUID_AND_ATTRIBUTES Privileges[1];
};
HANDLE GetCurrentProcess();
BOOL OpenProcessToken(HANDLE process, DWORD access, HANDLE* token);
BOOL LookupPrivilegeValue(const char* system, const char* name, LUID* luid);
BOOL AdjustTokenPrivileges(HANDLE token, BOOL disableAll, const TOKEN_PRIVILEGES* state, DWORD length,
                           TOKEN_PRIVILEGES* previous, DWORD* returnLength);

/// Counted (see MessageBeepCount) and sounded through the sound output when there is one.
BOOL MessageBeep(UINT type);

}  // namespace zyk::win
