// The calendar's special dates: captioned groups of dates, each painted in its own cell style (or by its own draw
// event) and listed in the special-day hint. A group keeps its dates in its form-file block "FDates". The groups
// keep an index of their dates by day, so that finding the dates of a day never looks at the dates of other days.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <zyk/extended/calendar/calendar_styles.h>
#include <zyk/foundation/lists/date_list.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/event.h>

namespace zyk {

class TCanvas;
class TZYKCustomCalendar;

/// Paints one day cell: the calendar, its canvas, the cell and the day of the month.
using TZYKDrawCellEvent = Event<void(TObject* sender, TCanvas* canvas, TRect rect, int day)>;

/// One group of special dates. Each date marks one day of one year: only its whole-day part counts.
class TZYKSpecialDates : public TCollectionItem {
  ZYK_CLASS(TZYKSpecialDates, TCollectionItem)

 public:
  void Create(TCollection* collection) override;

  TZYKCalendarCell& Style() const { return *style_; }
  void SetStyle(TZYKCalendarCell* value) { style_->Assign(value); }
  /// The group's dates. Owned by the group: a list handed over by SetDates is the group's from then on, freed with
  /// it; handing over the list it holds changes nothing.
  TZYKDateList* Dates() const { return dates_; }
  void SetDates(TZYKDateList* value);
  /// The group's heading in the special-day hint.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  /// Each date's line in the hint ends with its time of day.
  bool AddTimeToHintText() const { return addTimeToHintText_; }
  void SetAddTimeToHintText(bool value) { addTimeToHintText_ = value; }
  TZYKAlarmObject& AlarmObject() const { return *alarm_; }

  /// When set, the calendar calls it for the group's days instead of painting them.
  TZYKDrawCellEvent OnDraw;

  /// From another group: its style, a copy of each of its dates (into this group's own list), its caption and
  /// AddTimeToHintText.
  void Assign(TPersistent* source) override;
  /// "FDates": always written, also when empty.
  void DefineProperties(TFiler& filer) override;

 protected:
  void Destroy() override;

 private:
  void StyleChanged(TObject* sender) { Changed(false); }
  void ReadDates(TReader& reader);
  void WriteDates(TWriter& writer);

  Owned<TZYKCalendarCell> style_;
  TZYKDateList* dates_ = nullptr;  // owned: freed in Destroy
  Owned<TZYKAlarmObject> alarm_;
  std::string caption_;
  bool addTimeToHintText_ = false;
};

/// Where a date entry lies: its group's index and its index in the group's list.
struct TZYKSpecialDateRef {
  int32_t group = -1;
  int32_t entry = -1;
};

/// The calendar's groups. Changes of groups do not repaint the calendar.
class TZYKSpecialDateGroups : public TOwnedCollection {
  ZYK_CLASS(TZYKSpecialDateGroups, TOwnedCollection)

 public:
  void Create(TZYKCustomCalendar* owner);

  TZYKSpecialDates* Add() { return static_cast<TZYKSpecialDates*>(TCollection::Add()); }
  TZYKSpecialDates* Items(int index) const { return static_cast<TZYKSpecialDates*>(TCollection::Items(index)); }
  void SetItems(int index, TZYKSpecialDates* value) { SetItem(index, value); }
  TZYKCustomCalendar* Calendar() const { return calendar_; }

  /// The entries that fall on the day (a whole day number), groups in order and entries of a group in list
  /// order. Valid until the next change of a group or its list.
  std::span<const TZYKSpecialDateRef> EntriesOn(int64_t day) const;

 protected:
  void Destroy() override;

 private:
  /// Rebuilds the index when a group came, went or changed its list since it was built.
  void Refresh() const;
  /// Whether the entry still lies on the day.
  bool StillOn(const TZYKSpecialDateRef& ref, int64_t day) const;

  TZYKCustomCalendar* calendar_ = nullptr;
  // The index: every entry's day, ascending, and beside it the entry.
  mutable std::vector<int64_t> days_;
  mutable std::vector<TZYKSpecialDateRef> refs_;
  mutable std::vector<std::pair<const TZYKDateList*, uint64_t>> indexed_;
};

}  // namespace zyk
