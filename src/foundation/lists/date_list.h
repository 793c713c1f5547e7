// A list of dates, each with a short text and two flags: the special dates of
// the calendar. The list keeps its own copy of every entry.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/lists/list.h>

namespace zyk {

struct TZYKDateRecord {
  TDateTime Date = 0;
  std::string Text;  ///< at most ZYKDateTextLength characters; the list cuts longer ones
  uint8_t Flag1 = 0;
  uint8_t Flag2 = 0;
};

constexpr size_t ZYKDateTextLength = 40;

class TZYKDateList : public TList {
  ZYK_CLASS(TZYKDateList, TList)

 public:
  /// Copies entry `index` into `rec`; an index past the last entry leaves it
  /// unchanged. Raises EListError for a negative index.
  void GetDate(int index, TZYKDateRecord& rec) const;
  /// Replaces entry `index` by a copy of `rec`; an index past the last entry
  /// changes nothing. Raises EListError for a negative index.
  void PutDate(int index, const TZYKDateRecord& rec);
  void AddDate(const TZYKDateRecord& rec);
  /// Removes entry `index`; any index outside the list does nothing.
  void DeleteDate(int index);
  /// -1, 0 or 1 as the first entry's date is earlier than, equal to or later than the second's.
  static int Comp(const void* item1, const void* item2);
  /// Leaves the entries in the order they were added.
  void SortDates() {}
  /// A number that changes with every entry added, removed or replaced, and that no other list has.
  uint64_t Revision() const { return revision_; }

 protected:
  void Notify(void* item, TListNotification action) override;

 private:
  uint64_t revision_ = NextRevision();
  static uint64_t NextRevision();
};

}  // namespace zyk
