// Handles of kernel objects (files, mutexes, search states, processes): indices
// with a generation in one table, so that a closed or stale handle fails.
#pragma once

#include <memory>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/process/wait_codes.h>

namespace zyk::win {

/// Base of every object a kernel handle stands for; freed with its last handle.
class KernelObject {
 public:
  virtual ~KernelObject() = default;
  /// What WaitForSingleObject does with the object: WAIT_FAILED for objects that cannot be waited on.
  virtual DWORD Wait(DWORD milliseconds);
};

/// Waits for the object; a handle that is not open (0 included) fails at once.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

/// Never 0 or INVALID_HANDLE_VALUE.
HANDLE AddHandle(std::shared_ptr<KernelObject> object);
/// nullptr for a closed or stale handle, or one of another kind.
template <class T>
std::shared_ptr<T> FindHandle(HANDLE handle);
std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle);
/// FALSE (ERROR_INVALID_HANDLE) for a handle that is not open.
BOOL CloseHandle(HANDLE handle);

template <class T>
std::shared_ptr<T> FindHandle(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindKernelObject(handle));
}

}  // namespace zyk::win
