// Blocks of raw memory shared with callers: what one side gets, the other frees.
#pragma once

#include <cstddef>

namespace zyk {

/// nullptr for size 0; raises EOutOfMemory when there is no memory.
void* GetMem(size_t size);
/// The same, filled with zeros.
void* AllocMem(size_t size);
/// Resizes a block (nullptr: a new one; size 0: frees it and gives nullptr).
void* ReallocMem(void* block, size_t size);
/// Frees a block from GetMem; nullptr is fine.
void FreeMem(void* block);

}  // namespace zyk
