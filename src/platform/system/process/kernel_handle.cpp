/*
 * Keeps open kernel objects in one mutex-guarded table and hands out integers that combine a slot
 * number with the slot's generation. AddHandle fills a free slot, FindKernelObject turns a handle
 * back into a shared pointer, and CloseHandle empties the slot. Waiting goes through that pointer,
 * so the table is not locked while a thread blocks.
 */
#include <zyk/platform/system/process/kernel_handle.h>

#include <mutex>
#include <vector>

#include <zyk/platform/system/process/last_error.h>

namespace zyk::win {

namespace {

constexpr unsigned kIndexBits = 24;

struct Slot {
  std::shared_ptr<KernelObject> object;
  // Survives the emptying of the slot, so the next AddHandle there counts on from it and older
  // handles stop matching.
  uint32_t generation = 0;
};

struct Table {
  std::mutex mutex;
  std::vector<Slot> slots;
};

Table& Handles() {
  static Table table;
  return table;
}

// The slot of a handle that is open; nullptr otherwise. The table's mutex is held.
Slot* Lookup(Table& table, HANDLE handle) {
  const HANDLE index = (handle & ((HANDLE{1} << kIndexBits) - 1));
  if (handle == 0 || handle == INVALID_HANDLE_VALUE || index == 0 || index > table.slots.size()) return nullptr;
  Slot& slot = table.slots[index - 1];
  return slot.object && slot.generation == (handle >> kIndexBits) ? &slot : nullptr;
}

}  // namespace

DWORD KernelObject::Wait(DWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return WAIT_FAILED;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  const auto object = FindKernelObject(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return object->Wait(milliseconds);
}

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
  Table& table = Handles();
  std::lock_guard lock(table.mutex);
  size_t index = 0;
  while (index < table.slots.size() && table.slots[index].object) ++index;
  if (index == table.slots.size()) table.slots.emplace_back();
  Slot& slot = table.slots[index];
  slot.object = std::move(object);
  slot.generation = (slot.generation + 1) & 0xFFFF;
  // Slot numbers in handles start at 1: the first slot gives 0x1000001, and 0x2000001 after a
  // close and reuse.
  return (HANDLE{slot.generation} << kIndexBits) | (index + 1);
}

std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle) {
  Table& table = Handles();
  std::lock_guard lock(table.mutex);
  Slot* slot = Lookup(table, handle);
  return slot ? slot->object : nullptr;
}

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> closing;  // released outside the lock
  Table& table = Handles();
  {
    std::lock_guard lock(table.mutex);
    Slot* slot = Lookup(table, handle);
    if (!slot) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // Leaves the slot empty, hence free for AddHandle; a thread that already holds a pointer from
    // FindKernelObject keeps the object alive.
    closing = std::move(slot->object);
  }
  return TRUE;
}

}  // namespace zyk::win
