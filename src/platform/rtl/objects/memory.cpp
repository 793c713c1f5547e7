/*
 * Wraps the C heap so that a failed allocation raises EOutOfMemory, and a size of zero means no
 * block.
 */
#include <zyk/platform/rtl/objects/memory.h>

#include <cstdlib>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

namespace {
[[noreturn]] void OutOfMemory() { throw EOutOfMemory("Out of memory"); }
}  // namespace

void* GetMem(size_t size) {
  if (size == 0) return nullptr;
  void* block = std::malloc(size);
  if (!block) OutOfMemory();
  return block;
}

void* AllocMem(size_t size) {
  if (size == 0) return nullptr;
  void* block = std::calloc(1, size);
  if (!block) OutOfMemory();
  return block;
}

void* ReallocMem(void* block, size_t size) {
  if (size == 0) {
    std::free(block);
    return nullptr;
  }
  void* resized = std::realloc(block, size);
  // When realloc fails the old block stays allocated, so the caller still owns it after the
  // exception.
  if (!resized) OutOfMemory();
  return resized;
}

void FreeMem(void* block) { std::free(block); }

}  // namespace zyk
