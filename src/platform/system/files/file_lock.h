// An exclusive lock on a file that the kernel drops when the process ends.
#pragma once

#include <string>

namespace zyk {

/// Locks `fileName` (created empty when missing) for the lifetime of the object.
/// A file replaced by a rename while waiting is locked again under its new
/// identity, so writers that replace the file they lock exclude each other.
class FileLock {
 public:
  /// Waits for the lock. Raises EFOpenError when the file cannot be opened.
  explicit FileLock(const std::string& fileName);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  /// The locked file's descriptor, open for reading.
  int Handle() const { return fd_; }

 private:
  int fd_ = -1;
};

}  // namespace zyk
