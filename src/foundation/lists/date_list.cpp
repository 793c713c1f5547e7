/*
 * Stores heap copies of date records in a pointer list and frees them from Notify, so removal and
 * replacement need no delete of their own. Each notification also gives the list a new revision
 * number, by which a reader can tell that its entries changed.
 */
#include <zyk/foundation/lists/date_list.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

namespace {

TZYKDateRecord* Copy(const TZYKDateRecord& rec) {
  auto* copy = new TZYKDateRecord(rec);
  // The limit counts characters but resize counts bytes, so the cut is converted first and does
  // not split a multi-byte UTF-8 character.
  copy->Text.resize(CharIndexToByte(copy->Text, ZYKDateTextLength));
  return copy;
}

const TZYKDateRecord& Entry(const void* item) { return *static_cast<const TZYKDateRecord*>(item); }

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDateList)
void TZYKDateList::Describe(ClassBuilder<TZYKDateList>& c) {}

void TZYKDateList::GetDate(int index, TZYKDateRecord& rec) const {
  if (index >= Count()) return;
  rec = Entry(Items(index));
}

void TZYKDateList::PutDate(int index, const TZYKDateRecord& rec) {
  if (index >= Count()) return;
  if (index < 0) Items(index);  // raises the list's index error
  SetItems(index, Copy(rec));
}

void TZYKDateList::AddDate(const TZYKDateRecord& rec) { Add(Copy(rec)); }

void TZYKDateList::DeleteDate(int index) {
  if (index >= 0 && index < Count()) Delete(index);
}

int TZYKDateList::Comp(const void* item1, const void* item2) {
  const TDateTime a = Entry(item1).Date;
  const TDateTime b = Entry(item2).Date;
  return a < b ? -1 : (a > b ? 1 : 0);
}

uint64_t TZYKDateList::NextRevision() {
  // One counter serves all lists, so two lists never share a number; compare revisions for
  // equality only, as a list's numbers have gaps.
  static uint64_t last = 0;  // the lists live on the main thread
  return ++last;
}

void TZYKDateList::Notify(void* item, TListNotification action) {
  revision_ = NextRevision();
  // The list owns its copies: one that is deleted, or replaced, is freed.
  if (action == lnDeleted) delete static_cast<TZYKDateRecord*>(item);
  Inherited::Notify(item, action);
}

}  // namespace zyk
