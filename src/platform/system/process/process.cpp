/*
 * Wraps a child process in a kernel object that can be waited for, killed and asked for its exit
 * code through a handle. AdoptChildProcess creates the object, and the other functions find it
 * again by handle. Waiting, exit codes and termination all rest on Poll, which reaps the child and
 * stores its code; mutex_ keeps two threads from doing that at once.
 */
#include <zyk/platform/system/process/process.h>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <zyk/platform/system/process/last_error.h>

namespace zyk::win {

namespace {

int OpenProcessFd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

class Process : public KernelObject {
 public:
  ~Process() override {
    std::lock_guard lock(mutex_);
    if (!ended_) {  // reap it when it ends, without holding anyone up
      const pid_t pid = pid_;
      // Captures the pid by value, because the thread can outlive this object.
      std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
      }).detach();
    }
    if (fd_ >= 0) ::close(fd_);
  }

  void Start(pid_t pid) {
    pid_ = pid;
    fd_ = OpenProcessFd(pid);
  }

  // Collects the exit status if the child has ended; answers whether it has.
  bool Poll() {
    std::lock_guard lock(mutex_);
    // Once the child is reaped its pid may go to another process, so waitpid must not be called
    // again.
    if (ended_) return true;
    int status = 0;
    const pid_t result = ::waitpid(pid_, &status, WNOHANG);
    if (result == pid_) {
      ended_ = true;
      // A child ended by signal 15 gives 143, as in a shell; a code requested through Terminate
      // replaces it.
      code_ = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status)) : 128 + WTERMSIG(status);
      if (forcedCode_) code_ = *forcedCode_;
    } else if (result < 0 && errno == ECHILD) {
      ended_ = true;  // reaped elsewhere: the code is lost
    }
    return ended_;
  }

  DWORD Wait(DWORD milliseconds) override {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!Poll()) {
      int timeout = -1;
      if (milliseconds != INFINITE) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return WAIT_TIMEOUT;
        // The cap keeps the value within int; after a wake-up with the child still running, the
        // loop computes the remaining time anew.
        timeout = static_cast<int>(std::min<int64_t>(left.count(), 1000));
      }
      if (fd_ >= 0) {
        pollfd wait{fd_, POLLIN, 0};
        ::poll(&wait, 1, timeout);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return WAIT_OBJECT_0;
  }

  // code_ is read without the lock, as it no longer changes once Poll has answered true.
  DWORD ExitCode() { return Poll() ? code_ : STILL_ACTIVE; }

  bool Terminate(UINT exitCode) {
    if (Poll()) return false;
    std::lock_guard lock(mutex_);
    forcedCode_ = exitCode;
    // The signal goes through the descriptor rather than the pid, so it cannot hit a later process
    // with the same number.
    return fd_ >= 0 && ::syscall(SYS_pidfd_send_signal, fd_, SIGKILL, nullptr, 0) == 0;
  }

  pid_t Id() const { return pid_; }

 private:
  std::mutex mutex_;
  pid_t pid_ = 0;
  int fd_ = -1;
  bool ended_ = false;
  DWORD code_ = 0;
  std::optional<DWORD> forcedCode_;
};

}  // namespace

HANDLE AdoptChildProcess(pid_t child) {
  auto process = std::make_shared<Process>();
  // The pid must be that of a direct child of this process; otherwise waitpid fails with ECHILD,
  // and the object counts as ended with code 0.
  process->Start(child);
  return AddHandle(std::move(process));
}

BOOL GetExitCodeProcess(HANDLE handle, DWORD* exitCode) {
  const auto process = FindHandle<Process>(handle);
  if (!process || !exitCode) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *exitCode = process->ExitCode();
  return TRUE;
}

BOOL TerminateProcess(HANDLE handle, UINT exitCode) {
  const auto process = FindHandle<Process>(handle);
  if (!process) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!process->Terminate(exitCode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

DWORD GetProcessId(HANDLE handle) {
  const auto process = FindHandle<Process>(handle);
  return process ? static_cast<DWORD>(process->Id()) : 0;
}

}  // namespace zyk::win
