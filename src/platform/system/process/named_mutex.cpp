/*
 * Provides recursive mutexes that exclude threads through a condition variable, and other handles
 * or processes through byte locks on a file. CreateMutex and OpenMutex open the file, note whether
 * others have it open, and enter the object in the handle table; WaitForSingleObject then reaches
 * Wait, and ReleaseMutex undoes one Wait. Taking a free mutex has two steps: first the object's
 * own held_ flag, then the owner byte of the file. An unnamed mutex has no file and needs just the
 * first.
 */
#include <zyk/platform/system/process/named_mutex.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/process/last_error.h>

namespace zyk::win {

namespace {

// Byte ranges of the lock file: one serialises openers, one is read-locked by
// every open handle, one is write-locked by the owner.
constexpr off_t kGuardByte = 0, kPresenceByte = 1, kOwnerByte = 2;

bool FileLock(int fd, off_t byte, short type, bool wait) {
  flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  int result;
  // These locks belong to the open file description, not to the process, so two handles opened in
  // one process exclude each other as two processes do. The commands require l_pid to be 0, which
  // the empty initialiser gives.
  do result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
  while (result != 0 && errno == EINTR);
  return result == 0;
}

bool OthersPresent(int fd) {
  flock probe{};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = kPresenceByte;
  probe.l_len = 1;
  // Locks of this same description are not reported, so the answer concerns other handles only.
  return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

std::string LockFileFor(const std::string& name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string file = RuntimeFolder() + "/zyk-mutex-";
  // '%' is escaped too, so different names get different files; "a/b" becomes "a%2fb" and cannot
  // lead into another folder.
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
      file += static_cast<char>(c);
    } else {
      file += '%';
      file += kHex[c >> 4];
      file += kHex[c & 15];
    }
  }
  return file;
}

class Mutex : public KernelObject {
 public:
  ~Mutex() override {
    if (fd >= 0) ::close(fd);  // drops every lock of this handle
  }

  DWORD Wait(DWORD milliseconds) override {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock lock(mutex_);
    const auto me = std::this_thread::get_id();
    if (held_ && owner_ == me) {
      ++count_;
      return WAIT_OBJECT_0;
    }
    auto free = [&] { return !held_; };
    if (milliseconds == INFINITE)
      changed_.wait(lock, free);
    else if (!changed_.wait_until(lock, deadline, free))
      return WAIT_TIMEOUT;
    held_ = true;  // reserved while the other processes are waited for
    owner_ = me;
    // Threads using this object share its descriptor, so the file lock would not keep them apart;
    // held_ does. mutex_ is let go during the file wait so that those threads can still time out.
    lock.unlock();
    if (fd >= 0 && !LockAcrossProcesses(milliseconds, deadline)) {
      lock.lock();
      held_ = false;
      changed_.notify_all();
      return WAIT_TIMEOUT;
    }
    lock.lock();
    count_ = 1;
    return WAIT_OBJECT_0;
  }

  bool Release() {
    std::lock_guard lock(mutex_);
    if (!held_ || owner_ != std::this_thread::get_id() || count_ == 0) return false;
    if (--count_ == 0) {
      // Done while mutex_ is held: a later unlock could drop the file lock that the next thread
      // has just taken through the same descriptor.
      if (fd >= 0) FileLock(fd, kOwnerByte, F_UNLCK, false);
      held_ = false;
      changed_.notify_all();
    }
    return true;
  }

  int fd = -1;

 private:
  bool LockAcrossProcesses(DWORD milliseconds, std::chrono::steady_clock::time_point deadline) {
    if (milliseconds == INFINITE) return FileLock(fd, kOwnerByte, F_WRLCK, true);
    // A blocking fcntl takes no time limit, hence the polling. The lock is tried before the clock
    // is read, so a wait of 0 still makes one attempt.
    while (!FileLock(fd, kOwnerByte, F_WRLCK, false)) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  std::thread::id owner_;
  int count_ = 0;
};

// Opens the lock file and registers the handle; answers whether others had it open.
std::shared_ptr<Mutex> OpenNamed(const char* name, bool& existed) {
  auto mutex = std::make_shared<Mutex>();
  mutex->fd = ::open(LockFileFor(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (mutex->fd < 0) {
    FailFromErrno();
    return nullptr;
  }
  // The guard joins probing and registering into one step; without it two openers could both probe
  // before either registers, and both think themselves first. The presence lock is a shared one
  // and stays until the descriptor closes.
  FileLock(mutex->fd, kGuardByte, F_WRLCK, true);
  existed = OthersPresent(mutex->fd);
  FileLock(mutex->fd, kPresenceByte, F_RDLCK, true);
  FileLock(mutex->fd, kGuardByte, F_UNLCK, false);
  return mutex;
}

}  // namespace

HANDLE CreateMutex(void*, BOOL initialOwner, const char* name) {
  bool existed = false;
  std::shared_ptr<Mutex> mutex = name && *name ? OpenNamed(name, existed) : std::make_shared<Mutex>();
  if (!mutex) return 0;
  if (initialOwner && !existed) mutex->Wait(INFINITE);
  const HANDLE handle = AddHandle(mutex);
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

HANDLE OpenMutex(DWORD, BOOL, const char* name) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  bool existed = false;
  std::shared_ptr<Mutex> mutex = OpenNamed(name, existed);
  if (!mutex) return 0;
  // The file stays on disk after its users are gone, so its existence proves nothing; only a
  // presence lock does. Returning drops the object, which closes the descriptor again.
  if (!existed) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  SetLastError(ERROR_SUCCESS);
  return AddHandle(mutex);
}

BOOL ReleaseMutex(HANDLE handle) {
  const auto mutex = FindHandle<Mutex>(handle);
  if (!mutex) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!mutex->Release()) {
    SetLastError(ERROR_NOT_OWNER);
    return FALSE;
  }
  return TRUE;
}

}  // namespace zyk::win
