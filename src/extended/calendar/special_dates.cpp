#include <zyk/extended/calendar/special_dates.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include <zyk/extended/calendar/calendar.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

namespace {

/// Date-times far beyond the years 1..9999 (and what is no number) name no day.
constexpr double kFarestDay = 1e7;

const TZYKDateRecord& Entry(const TZYKDateList& list, int index) {
  return *static_cast<const TZYKDateRecord*>(list.Items(index));
}

/// Copies of the entries, taken before the list that holds them changes.
std::vector<TZYKDateRecord> Entries(const TZYKDateList& list) {
  std::vector<TZYKDateRecord> out;
  out.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) out.push_back(Entry(list, i));
  return out;
}

/// What the block keeps of a text: a short string of at most this many bytes, cut where a character begins.
constexpr size_t kStoredTextBytes = 40;

std::string_view StoredText(std::string_view text) {
  if (text.size() <= kStoredTextBytes) return text;
  size_t end = kStoredTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void Refill(TZYKDateList& list, const std::vector<TZYKDateRecord>& entries) {
  list.Clear();
  for (const TZYKDateRecord& rec : entries) list.AddDate(rec);
}

}  // namespace

// A group.

ZYK_CLASS_DEFINITION(TZYKSpecialDates)
void TZYKSpecialDates::Describe(ClassBuilder<TZYKSpecialDates>& c) {
  using T = TZYKSpecialDates;
  c.Published("Style", &T::Style, &T::SetStyle);
  c.Published("Dates", &T::Dates, &T::SetDates).NotStored();  // stored in "FDates"
  c.Published("Caption", &T::Caption, &T::SetCaption);
  c.Published("AddTimeToHintText", &T::AddTimeToHintText, &T::SetAddTimeToHintText).Default(false);
  c.Published("Index", &T::Index, &T::SetIndex).NotStored();
  c.Published("DisplayName", &T::DisplayName, &T::SetDisplayName).NotStored();
  c.Published("OnDraw", &T::OnDraw);
}

void TZYKSpecialDates::Create(TCollection* collection) {
  Inherited::Create(collection);
  style_ = MakeOwned<TZYKCalendarCell>();
  style_->OnChange = TNotifyEvent::Bind(this, &TZYKSpecialDates::StyleChanged);
  dates_ = New<TZYKDateList>();
  alarm_ = MakeOwned<TZYKAlarmObject>();
  alarm_->OnChange = TNotifyEvent::Bind(this, &TZYKSpecialDates::StyleChanged);
  addTimeToHintText_ = false;
}

void TZYKSpecialDates::Destroy() {
  alarm_.Reset();
  if (dates_) dates_->Free();
  dates_ = nullptr;
  if (style_) style_->OnChange = nullptr;
  style_.Reset();
  Inherited::Destroy();
}

void TZYKSpecialDates::SetDates(TZYKDateList* value) {
  // The design-time editor hands back the group's own list: that keeps everything as it is.
  if (!value || value == dates_) return;
  Refill(*dates_, Entries(*value));
}

void TZYKSpecialDates::Assign(TPersistent* source) {
  auto* other = Cast<TZYKSpecialDates>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  style_->Assign(other->style_.Get());
  if (other->dates_ != dates_) Refill(*dates_, Entries(*other->dates_));
  caption_ = other->caption_;
  addTimeToHintText_ = other->addTimeToHintText_;
}

void TZYKSpecialDates::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "FDates", [this](TReader& r) { ReadDates(r); }, [this](TWriter& w) { WriteDates(w); }, true);
}

void TZYKSpecialDates::ReadDates(TReader& reader) {
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    TZYKDateRecord rec;
    rec.Date = static_cast<TDateTime>(reader.ReadFloat());
    rec.Text = reader.ReadString();
    dates_->AddDate(rec);  // keeps the first 40 characters
  }
  reader.ReadListEnd();
}

void TZYKSpecialDates::WriteDates(TWriter& writer) {
  writer.WriteListBegin();
  for (int i = 0; i < dates_->Count(); ++i) {
    const TZYKDateRecord& rec = Entry(*dates_, i);
    writer.WriteFloat(rec.Date);
    // Always a short string, also for text beyond ASCII: the block holds nothing else.
    const auto tag = static_cast<uint8_t>(TValueType::vaString);
    writer.Write(&tag, 1);
    writer.WriteStr(StoredText(rec.Text));
  }
  writer.WriteListEnd();
}

// The groups.

ZYK_CLASS_DEFINITION(TZYKSpecialDateGroups)
void TZYKSpecialDateGroups::Describe(ClassBuilder<TZYKSpecialDateGroups>&) {}

void TZYKSpecialDateGroups::Create(TZYKCustomCalendar* owner) {
  Inherited::Create(owner, TZYKSpecialDates::StaticClass());
  calendar_ = owner;
}

void TZYKSpecialDateGroups::Destroy() {
  calendar_ = nullptr;
  Inherited::Destroy();
}

void TZYKSpecialDateGroups::Refresh() const {
  const auto current = [this](int i) {
    return std::pair<const TZYKDateList*, uint64_t>(Items(i)->Dates(), Items(i)->Dates()->Revision());
  };
  bool same = static_cast<int>(indexed_.size()) == Count();
  for (int i = 0; same && i < Count(); ++i) same = indexed_[static_cast<size_t>(i)] == current(i);
  if (same) return;

  indexed_.clear();
  std::vector<std::pair<int64_t, TZYKSpecialDateRef>> entries;
  for (int g = 0; g < Count(); ++g) {
    const TZYKDateList& list = *Items(g)->Dates();
    indexed_.push_back(current(g));
    for (int e = 0; e < list.Count(); ++e) {
      const double date = Entry(list, e).Date;
      if (!(std::fabs(date) < kFarestDay)) continue;
      entries.push_back({static_cast<int64_t>(std::trunc(date)), TZYKSpecialDateRef{g, e}});
    }
  }
  // Stable: the entries of one day stay in group order, and in list order within a group.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  days_.clear();
  refs_.clear();
  days_.reserve(entries.size());
  refs_.reserve(entries.size());
  for (const auto& [day, ref] : entries) {
    days_.push_back(day);
    refs_.push_back(ref);
  }
}

bool TZYKSpecialDateGroups::StillOn(const TZYKSpecialDateRef& ref, int64_t day) const {
  if (ref.group >= Count()) return false;
  const TZYKDateList& list = *Items(ref.group)->Dates();
  return ref.entry < list.Count() && std::trunc(Entry(list, ref.entry).Date) == static_cast<double>(day);
}

std::span<const TZYKSpecialDateRef> TZYKSpecialDateGroups::EntriesOn(int64_t day) const {
  for (int attempt = 0;; ++attempt) {
    Refresh();
    const auto [first, last] = std::equal_range(days_.begin(), days_.end(), day);
    const std::span<const TZYKSpecialDateRef> found{refs_.data() + (first - days_.begin()),
                                                    static_cast<size_t>(last - first)};
    // A list moved or sorted in place tells nobody: an entry found elsewhere than indexed rebuilds the index.
    if (attempt > 0 || std::all_of(found.begin(), found.end(), [&](const auto& ref) { return StillOn(ref, day); }))
      return found;
    indexed_.clear();
  }
}

}  // namespace zyk
