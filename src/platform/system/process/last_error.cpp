/*
 * Keeps one error code per thread and translates errno values into such codes, so that a failing
 * wrapper can end with a single return of FailFromErrno.
 */
#include <zyk/platform/system/process/last_error.h>

#include <cerrno>

namespace zyk::win {

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }

DWORD ErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return ERROR_SUCCESS;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
      return ERROR_ACCESS_DENIED;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case ENAMETOOLONG:
      return ERROR_INVALID_NAME;
    case EIO:
      return ERROR_WRITE_FAULT;
    // Values not listed end here, so a nonzero errno is not taken for success.
    default:
      return ERROR_GEN_FAILURE;
  }
}

BOOL FailFromErrno() {
  // No other library call may come between the failure and this line, as it could overwrite errno.
  SetLastError(ErrorFromErrno(errno));
  return FALSE;
}

}  // namespace zyk::win
