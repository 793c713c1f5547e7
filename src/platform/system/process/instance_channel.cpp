/*
 * Lets a later start of a program ask the first one to raise itself. Whoever binds the name
 * listens on its own thread; a start that finds the name taken can call Ask, which sends one byte
 * and waits for the same byte back. Both ends check the other's user id, because an abstract name
 * has no file permissions.
 */
#include <zyk/platform/system/process/instance_channel.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace zyk {

namespace {

constexpr char kRaise = 'R';

/// "\0zyk-instance-<uid>-<name>" in the abstract namespace: never a file, gone with the process that holds it.
socklen_t Address(const std::string& name, sockaddr_un& address) {
  // Zeroing also sets the first byte of sun_path, and that zero is what marks the name as
  // abstract.
  address = {};
  address.sun_family = AF_UNIX;
  std::string path = "zyk-instance-" + std::to_string(::getuid()) + "-" + name;
  const size_t room = sizeof(address.sun_path) - 1;
  if (path.size() > room) path.resize(room);  // a long program name still gives one name, cut the same way
  std::memcpy(address.sun_path + 1, path.data(), path.size());
  // Every byte within this length belongs to an abstract name, so it must count only those used:
  // with a 22-byte path, 2 + 1 + 22 = 25.
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
}

/// Whether the peer is a process of this user: nobody else may raise our windows.
bool SameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

}  // namespace

struct InstanceChannel::Thread {
  std::thread thread;
};

InstanceChannel::InstanceChannel(const std::string& name, Handler onRaise, void* context)
    : onRaise_(onRaise), context_(context) {
  sockaddr_un address;
  const socklen_t length = Address(name, address);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // Binding fails while another process holds the name; the object then stays without listener or
  // thread.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    return;
  }
  wake_ = ::eventfd(0, EFD_CLOEXEC);
  if (wake_ < 0) {
    ::close(fd);
    return;
  }
  // Set only after everything else succeeded and before the thread starts, which reads both
  // descriptors.
  listener_ = fd;
  thread_ = new Thread{std::thread([this] { Run(); })};
}

// Wakes the thread and joins it before closing the descriptors it polls. It must not run inside
// onRaise, as the thread would join itself.
InstanceChannel::~InstanceChannel() {
  if (thread_) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
    thread_->thread.join();
    delete thread_;
  }
  if (listener_ >= 0) ::close(listener_);
  if (wake_ >= 0) ::close(wake_);
}

void InstanceChannel::Run() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Looked at first, so ending wins over a waiting peer.
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) continue;
    char request = 0;
    pollfd in{peer, POLLIN, 0};
    // A peer that connects and says nothing is given a second, not the listener.
    const bool asked = ::poll(&in, 1, 1000) == 1 && ::read(peer, &request, 1) == 1 && request == kRaise;
    if (asked && SameUser(peer)) {
      // The answer follows the handler, and Ask waits two seconds at most, so a slow handler makes
      // Ask report false.
      onRaise_(context_);
      [[maybe_unused]] const ssize_t answered = ::write(peer, &kRaise, 1);
    }
    ::close(peer);
  }
}

bool InstanceChannel::Ask(const std::string& name) {
  sockaddr_un address;
  const socklen_t length = Address(name, address);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool taken = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && SameUser(fd) &&
      ::write(fd, &kRaise, 1) == 1) {
    char answer = 0;
    pollfd in{fd, POLLIN, 0};
    taken = ::poll(&in, 1, 2000) == 1 && ::read(fd, &answer, 1) == 1 && answer == kRaise;
  }
  ::close(fd);
  return taken;
}

}  // namespace zyk
