// Child processes as kernel handles: waited on, asked for their exit code and
// ended through a process file descriptor, so that no signal ever reaches a
// process that took over a reused id. Every child is reaped.
#pragma once

#include <sys/types.h>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/process/kernel_handle.h>

namespace zyk::win {

constexpr DWORD STILL_ACTIVE = 259;

/// A handle for a child of this process that nobody else waits for.
HANDLE AdoptChildProcess(pid_t child);
/// STILL_ACTIVE while it runs; its exit code (or 128 + signal) after.
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
BOOL TerminateProcess(HANDLE process, UINT exitCode);
DWORD GetProcessId(HANDLE process);

}  // namespace zyk::win
