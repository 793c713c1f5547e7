/*
 * Exercises the Win32-style shell and process calls on a POSIX system, with the outside world
 * swapped for lambdas. ShellExecute and ShellExecuteEx hand a LaunchRequest to the installed
 * launcher and turn its LaunchResult, an error and a process id, into a return code and a process
 * handle. The desktop launcher is also called directly, on real files in fresh folders. Launcher,
 * session ender and beep count are shared by the whole process, so a test that installs a lambda
 * removes it before its locals go.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/process/process.h>
#include <zyk/platform/system/shell/shell.h>

#include "child_process.h"

namespace zyk {
namespace {

using namespace win;

TEST(Shell, ParametersBecomeArgumentsNeverAShellLine) {
  struct Case {
    const char* parameters;
    std::vector<std::string> arguments;
  };
  // Runs of blanks count as one separator, quotes group words and an escaped quote stays literal.
  // Empty input gives no arguments, while a quoted empty string gives one empty argument.
  const Case cases[] = {
      {"", {}},
      {"a b  c", {"a", "b", "c"}},
      {"\"My Documents/x.txt\" -v", {"My Documents/x.txt", "-v"}},
      {"; rm -rf / && echo $(id) `x` | y > z",
       {";", "rm", "-rf", "/", "&&", "echo", "$(id)", "`x`", "|", "y", ">", "z"}},
      {"say \\\"hi\\\"", {"say", "\"hi\""}},
      {"\"\"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.parameters), c.arguments) << c.parameters;
}

TEST(Shell, ShellExecuteGoesThroughTheLauncher) {
  std::vector<LaunchRequest> seen;
  SetLauncher([&](const LaunchRequest& request) {
    seen.push_back(request);
    // The launcher's error 2 must come back as ShellExecute's own result; success is any value
    // above 32.
    return LaunchResult{request.target == "missing.txt" ? 2 : 0, 0};
  });
  EXPECT_GT(ShellExecute(0, nullptr, "https://example.org/?q=a b", nullptr, nullptr, SW_SHOWNORMAL), 32u);
  EXPECT_GT(ShellExecute(0, "open", "mailto:ann@example.org", "-x \"y z\"", "/tmp", SW_SHOW), 32u);
  EXPECT_EQ(ShellExecute(0, nullptr, "missing.txt", nullptr, nullptr, SW_SHOW), 2u);
  // The failed launch is recorded too, hence three requests.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].target, "https://example.org/?q=a b");
  // A null verb reaches the launcher as an empty string.
  EXPECT_EQ(seen[0].verb, "");
  EXPECT_EQ(seen[1].arguments, (std::vector<std::string>{"-x", "y z"}));
  EXPECT_EQ(seen[1].directory, "/tmp");
  SetLauncher(nullptr);
}

TEST(Shell, ShellExecuteExHandsBackTheProcess) {
  // The child blocks on this pipe, so the test decides when it ends: one byte written makes it
  // return 7.
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  SetLauncher([&](const LaunchRequest& request) {
    const pid_t child = testing::StartChild([&] {
      char c;
      return ::read(gate[0], &c, 1) == 1 ? 7 : 1;
    });
    return LaunchResult{0, child};
  });
  SHELLEXECUTEINFO info;
  // Without this flag the caller does not ask for a process handle.
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = "/opt/tool";
  ASSERT_TRUE(ShellExecuteEx(&info));
  EXPECT_GT(info.hInstApp, 32u);
  ASSERT_NE(info.hProcess, 0u);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  // A zero timeout polls: the child is still blocked, so the wait reports a timeout at once.
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_TIMEOUT);
  ASSERT_EQ(::write(gate[1], "!", 1), 1);
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, 7u);
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));  // still answers after the end
  EXPECT_EQ(code, 7u);
  EXPECT_FALSE(TerminateProcess(info.hProcess, 1));  // it has ended: nothing to hit
  CloseHandle(info.hProcess);

  SHELLEXECUTEINFO again;
  again.fMask = SEE_MASK_NOCLOSEPROCESS;
  again.lpFile = "/opt/tool";
  ASSERT_TRUE(ShellExecuteEx(&again));
  // Nothing is written to the pipe this time, so the child can end just by being terminated. It
  // never returns 42 itself, so that code must come from this call.
  ASSERT_TRUE(TerminateProcess(again.hProcess, 42));
  EXPECT_EQ(WaitForSingleObject(again.hProcess, INFINITE), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeProcess(again.hProcess, &code));
  EXPECT_EQ(code, 42u);
  CloseHandle(again.hProcess);
  ::close(gate[0]);
  ::close(gate[1]);

  SetLauncher([](const LaunchRequest&) { return LaunchResult{31, 0}; });
  SHELLEXECUTEINFO refused;
  refused.lpFile = "a.unknown";
  EXPECT_FALSE(ShellExecuteEx(&refused));
  // On refusal hInstApp carries the launcher's error and no handle is given.
  EXPECT_EQ(refused.hInstApp, 31u);
  EXPECT_EQ(refused.hProcess, 0u);
  SetLauncher(nullptr);
}

TEST(Shell, TheDesktopLauncherReportsMissingTargets) {
  const std::string folder = testing::FreshFolder("launch");
  // Error 2 means the file is absent from an existing folder, error 3 that the folder itself is
  // absent.
  EXPECT_EQ(LaunchWithDesktop({"", folder + "/none.txt", {}, "", 1}).error, 2);
  EXPECT_EQ(LaunchWithDesktop({"", folder + "/no/none.txt", {}, "", 1}).error, 3);
  EXPECT_EQ(LaunchWithDesktop({"", "", {}, "", 1}).error, 2);
  setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
  // The letter must exist, or the print request would fail with 2 for a missing file instead.
  testing::WriteText(folder + "/letter.txt", "Dear Ann");
  EXPECT_EQ(LaunchWithDesktop({"print", folder + "/letter.txt", {}, "", 1}).error, 31);  // no printer: no association
}

TEST(Shell, TheDesktopLauncherStartsProgramsItselfAndOpensDocuments) {
  const std::string folder = testing::FreshFolder("programs");
  const std::string script = folder + "/tool";
  testing::WriteText(script, "#!/bin/sh\nexit 3\n");
  ::chmod(script.c_str(), 0755);
  const LaunchResult started = LaunchWithDesktop({"", script, {"a b"}, folder, 1});
  ASSERT_EQ(started.error, 0);
  ASSERT_NE(started.process, 0);
  // The launcher returns a bare process id; adopting it gives a handle that the wait and exit code
  // calls accept.
  const HANDLE process = AdoptChildProcess(started.process);
  EXPECT_EQ(WaitForSingleObject(process, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  EXPECT_EQ(code, 3u);
  CloseHandle(process);
}

TEST(Shell, EndingTheSessionGoesThroughItsSeam) {
  EXPECT_FALSE(ExitWindowsEx(EWX_LOGOFF, 0));  // the headless display has no session to end
  std::vector<unsigned> asked;
  SetSessionEnder([&](unsigned flags) {
    asked.push_back(flags);
    return true;
  });
  HANDLE token = 0;
  // The customary Win32 steps before a shutdown: open the token, look up the privilege, enable it.
  // Each must succeed for ported code to reach ExitWindowsEx.
  EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token));
  TOKEN_PRIVILEGES privileges;
  EXPECT_TRUE(LookupPrivilegeValue(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid));
  EXPECT_TRUE(AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr));
  EXPECT_TRUE(ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0));
  // The flags arrive combined and unchanged, in a single call.
  EXPECT_EQ(asked, (std::vector<unsigned>{EWX_REBOOT | EWX_FORCE}));
  SetSessionEnder(nullptr);
}

TEST(Shell, MessageBeepIsCounted) {
  // The count runs on across tests, so the difference is checked and not the total.
  const int before = MessageBeepCount();
  EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
  EXPECT_TRUE(MessageBeep(MB_OK));
  EXPECT_EQ(MessageBeepCount(), before + 2);
}

}  // namespace
}  // namespace zyk
