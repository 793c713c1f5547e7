/*
 * Takes an exclusive flock on an open descriptor and keeps it until the destructor closes that
 * descriptor.
 */
#include <zyk/platform/system/files/file_lock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

FileLock::FileLock(const std::string& fileName) {
  for (;;) {
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFOpenError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat locked {
    }, current{};
    // flock holds the inode, not the name, so after a wait the name may lead to another file;
    // equal device and inode numbers show that the lock covers the present one.
    if (::fstat(fd_, &locked) == 0 && ::stat(fileName.c_str(), &current) == 0 && locked.st_dev == current.st_dev &&
        locked.st_ino == current.st_ino)
      return;
    ::close(fd_);  // replaced while we waited: lock the new file
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zyk
