// The message queues, one for each thread that has windows or messages.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <zyk/platform/user/windows/window_state.h>

namespace zyk::user {

namespace {
std::mutex g_queuesLock;
std::vector<std::unique_ptr<ThreadQueue>> g_queues;
std::atomic<win::DWORD> g_nextThreadId{1};
}  // namespace

ThreadQueue* QueueOf(std::thread::id thread) {
  // The lock guards the list only; the queue itself stays put when the list grows, since the list
  // holds owning pointers.
  std::lock_guard guard(g_queuesLock);
  for (auto& q : g_queues)
    if (q->thread == thread) return q.get();
  return nullptr;
}

ThreadQueue* QueueById(win::DWORD id) {
  std::lock_guard guard(g_queuesLock);
  for (auto& q : g_queues)
    if (q->id == id) return q.get();
  return nullptr;
}

// A thread's first call makes its queue, with id and thread filled in before the list can show it
// to others; later calls take the thread's own pointer without locking.
ThreadQueue& MyQueue() {
  thread_local ThreadQueue* mine = nullptr;
  if (!mine) {
    auto q = std::make_unique<ThreadQueue>();
    q->thread = std::this_thread::get_id();
    q->id = g_nextThreadId++;
    mine = q.get();
    std::lock_guard guard(g_queuesLock);
    g_queues.push_back(std::move(q));
  }
  return *mine;
}

}  // namespace zyk::user
