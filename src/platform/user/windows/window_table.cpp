// Handles: a slot index and a generation, so that a stale handle finds nothing and never touches freed memory;
// the records of destroyed windows wait until no dispatch is on the stack.
#include <memory>
#include <mutex>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

namespace {
// A handle is the generation shifted up by 20 bits, with the slot index below it: slot 5 in
// generation 3 gives 0x300005. Generations start at 1, so the very first handle, for slot 0, is
// 0x100000 and not the 0 that means no window.
constexpr int kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
}  // namespace

Window* Find(win::HWND hwnd) {
  if (hwnd == 0) return nullptr;
  Desktop& d = TheDesktop();
  // The window this thread found last, until any window is retired: a window's handlers ask for it many times over.
  thread_local win::HWND lastHandle = 0;
  thread_local Window* lastWindow = nullptr;
  thread_local uint64_t lastRetired = 0;
  // Read before the table is searched: a window retired in between leaves an older count in the
  // cache, and the next call searches again instead of trusting the remembered pointer.
  const uint64_t retired = d.retired.load(std::memory_order_acquire);
  if (hwnd == lastHandle && retired == lastRetired) return lastWindow;
  uint32_t index = static_cast<uint32_t>(hwnd & kIndexMask);
  uint64_t generation = static_cast<uint64_t>(hwnd) >> kIndexBits;
  std::lock_guard guard(d.tableLock);
  if (index >= d.slots.size()) return nullptr;
  Desktop::Slot& slot = d.slots[index];
  // Compared in 64 bits, so a foreign handle, whose bit 62 lands far above any 32-bit generation,
  // cannot match a slot. A failed lookup leaves the cache as it was.
  if (slot.generation != generation || !slot.window) return nullptr;
  lastHandle = hwnd;
  lastWindow = slot.window.get();
  lastRetired = retired;
  return lastWindow;
}

// Copies the thread id while the lock is held and hands out no pointer, so the record cannot be
// retired halfway through the read. `thread` is left untouched when the answer is false.
bool ThreadOf(win::HWND hwnd, std::thread::id& thread) {
  if (hwnd == 0) return false;
  Desktop& d = TheDesktop();
  uint32_t index = static_cast<uint32_t>(hwnd & kIndexMask);
  uint64_t generation = static_cast<uint64_t>(hwnd) >> kIndexBits;
  std::lock_guard guard(d.tableLock);
  if (index >= d.slots.size()) return false;
  Desktop::Slot& slot = d.slots[index];
  if (slot.generation != generation || !slot.window) return false;
  thread = slot.window->thread;
  return true;
}

Window& Get(win::HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) throw EInvalidOperation("invalid window handle");
  return *w;
}

// Slots given back last are used first. Their generation was raised on retirement, so the new
// handle differs from the one the slot had before.
win::HWND NewHandle(std::unique_ptr<Window> window) {
  Desktop& d = TheDesktop();
  std::lock_guard guard(d.tableLock);
  uint32_t index;
  if (!d.freeSlots.empty()) {
    index = d.freeSlots.back();
    d.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(d.slots.size());
    if (index > kIndexMask) throw EOutOfResources("too many windows");
    d.slots.emplace_back();
  }
  Desktop::Slot& slot = d.slots[index];
  win::HWND hwnd = (static_cast<win::HWND>(slot.generation) << kIndexBits) | index;
  window->handle = hwnd;
  slot.window = std::move(window);
  return hwnd;
}

void RetireHandle(win::HWND hwnd) {
  Desktop& d = TheDesktop();
  std::lock_guard guard(d.tableLock);
  uint32_t index = static_cast<uint32_t>(hwnd & kIndexMask);
  Desktop::Slot& slot = d.slots.at(index);
  // Makes the pointer that each thread's Find remembers out of date. The record itself only moves
  // to the graveyard, so callers further up the stack can still finish with it.
  d.retired.fetch_add(1, std::memory_order_release);
  d.graveyard.push_back(std::move(slot.window));
  LayoutChanged();
  // Generation 0 is skipped on wrapping, since with slot 0 it would make the handle 0.
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  d.freeSlots.push_back(index);
}

void BuryDeadWindows() {
  Desktop& d = TheDesktop();
  if (d.dispatchDepth > 0) return;
  // Declared outside the locked block, so the records are destroyed after the spinning lock is
  // released.
  std::vector<std::unique_ptr<Window>> dead;
  {
    std::lock_guard guard(d.tableLock);
    dead.swap(d.graveyard);
  }
}

}  // namespace zyk::user
