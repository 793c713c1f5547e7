// Named mutexes between processes. A name is a lock file in the runtime
// folder; the locks on it belong to the open handles and go when the last
// handle or the process ends, so a mutex of a crashed program is free again.
#pragma once

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/process/kernel_handle.h>

namespace zyk::win {

constexpr DWORD ERROR_NOT_OWNER = 288;
constexpr DWORD MUTEX_ALL_ACCESS = 0x1F0001;
constexpr DWORD SYNCHRONIZE = 0x00100000;

/// Opens or creates the mutex. When some handle to it is open already, in this
/// process or another, GetLastError answers ERROR_ALREADY_EXISTS (else 0) and
/// `initialOwner` is not granted. A mutex without a name is private.
HANDLE CreateMutex(void* security, BOOL initialOwner, const char* name);
/// 0 with ERROR_FILE_NOT_FOUND unless some handle to the mutex is open.
HANDLE OpenMutex(DWORD access, BOOL inherit, const char* name);
/// FALSE with ERROR_NOT_OWNER unless the calling thread owns it.
BOOL ReleaseMutex(HANDLE mutex);

}  // namespace zyk::win
