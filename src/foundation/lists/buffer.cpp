/*
 * Keeps caller-allocated blocks in a circular, doubly linked list. Insert and Delete work at
 * current_, while first_ marks where the ring begins; both are null when the ring is empty. Clear
 * and SetMaxEntries remove entries through Delete, so a block is freed together with its entry.
 */
#include <zyk/foundation/lists/buffer.h>

#include <zyk/platform/rtl/objects/memory.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKBuffer)
void TZYKBuffer::Describe(ClassBuilder<TZYKBuffer>& c) {
  c.Published("MaxEntries", &TZYKBuffer::MaxEntries, &TZYKBuffer::SetMaxEntries).NoDefault();
}

void TZYKBuffer::Destroy() {
  Clear();
  Inherited::Destroy();
}

bool TZYKBuffer::Insert(void* data) {
  if (maxEntries_ != -1 && count_ >= maxEntries_) return false;
  auto* e = new Entry{data, nullptr, nullptr};
  if (!current_) {
    e->next = e->prev = e;
    first_ = e;
  } else {
    e->prev = current_;
    // Must be read before current_->next is overwritten below. Inserting after the last entry puts
    // the new one just before first_, which makes it the new last.
    e->next = current_->next;
    current_->next->prev = e;
    current_->next = e;
  }
  current_ = e;
  ++count_;
  return true;
}

void TZYKBuffer::Delete() {
  Entry* e = current_;
  if (!e) return;
  if (e->next == e) {
    first_ = current_ = nullptr;
  } else {
    e->prev->next = e->next;
    e->next->prev = e->prev;
    current_ = e->prev;
    if (first_ == e) first_ = e->next;
  }
  --count_;
  FreeMem(e->data);
  delete e;
}

void TZYKBuffer::Clear() {
  while (current_) Delete();
}

void TZYKBuffer::Next() {
  if (current_) current_ = current_->next;
}

void TZYKBuffer::Prev() {
  if (current_) current_ = current_->prev;
}

void TZYKBuffer::SetMaxEntries(int value) {
  if (value == maxEntries_) return;
  maxEntries_ = value;
  if (value == -1) return;
  // The last entries of the ring go first. A limit below -1 empties the buffer and stops there.
  while (count_ > value && first_) {
    // With A, B, C, D and a limit of 2, first_->prev is D, then C; B ends up current.
    current_ = first_->prev;
    Delete();
  }
}

}  // namespace zyk
