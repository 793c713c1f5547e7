#include <zyk/platform/display/x11/detail/x11_shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>

#include <zyk/platform/display/x11/detail/xcb_reply.h>

namespace zyk::display {

// Every buffer has given its segment back by now: each holds this.
ShmMemory::~ShmMemory() { Drop(spare_); }

void* ShmMemory::Take(size_t bytes) {
  if (!c_ || !shares_ || bytes == 0) return nullptr;
  if (spare_.bytes && spare_.size >= bytes) {
    Settle();  // the buffer it last held may still be read
    used_.push_back(spare_);
    spare_ = ShmSegment{};
    return used_.back().bytes;
  }
  // Whole pages, and one more: buffers of one size ask for a little more or less as their pixels start at another
  // place within a page, and the next window of the size of this one should fit in its segment.
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  bytes = (bytes + page - 1) / page * page + page;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* at = shmat(id, nullptr, 0);
  shmctl(id, IPC_RMID, nullptr);  // gone once both sides detach
  if (at == reinterpret_cast<void*>(-1)) return nullptr;
  const uint32_t seg = xcb_generate_id(c_);
  if (XcbReply<xcb_generic_error_t>(
          xcb_request_check(c_, xcb_shm_attach_checked(c_, seg, static_cast<uint32_t>(id), 0)))) {
    // A server on another machine cannot share memory with us: buffers stay in our own memory.
    shmdt(at);
    shares_ = false;
    return nullptr;
  }
  used_.push_back(ShmSegment{seg, static_cast<uint8_t*>(at), bytes});
  return at;
}

// The server may still read the segment; its detaching waits behind the requests that do, and our mapping is not
// what the server reads, so either may go at once.
void ShmMemory::Give(void* memory) {
  auto it = std::find_if(used_.begin(), used_.end(), [memory](const ShmSegment& m) { return m.bytes == memory; });
  if (it == used_.end()) return;
  ShmSegment m = *it;
  used_.erase(it);
  if (c_ && m.size > spare_.size) std::swap(m, spare_);
  Drop(m);
}

const ShmSegment* ShmMemory::Holding(const void* at, size_t size) const {
  const auto* p = static_cast<const uint8_t*>(at);
  for (const ShmSegment& m : used_)
    if (p >= m.bytes && size <= m.size && static_cast<size_t>(p - m.bytes) <= m.size - size) return &m;
  return nullptr;
}

void ShmMemory::Settle() {
  if (!reading_ || !c_) return;
  XcbReply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  reading_ = false;
}

void ShmMemory::Disconnect(bool detach) {
  if (!detach) c_ = nullptr;
  Drop(spare_);
  c_ = nullptr;
  reading_ = false;
}

void ShmMemory::Drop(ShmSegment& m) {
  if (!m.bytes) return;
  if (c_) xcb_shm_detach(c_, m.seg);
  shmdt(m.bytes);
  m = ShmSegment{};
}

}  // namespace zyk::display
