// The date-time value: six parts read back as set, before 1900 too; each setter checks the whole date and keeps
// the value when it raises; a form file holding 29 February loads.
#include <gtest/gtest.h>

#include <zyk/forms/dates/date_time.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {
namespace {

/// A component that publishes a date-time, as the process starter and the file search do.
class TDated : public TComponent {
  ZYK_LOCAL_CLASS(TDated, TComponent)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    // Made after the inherited Create and before anyone can call When(), which hands out this
    // object without a check.
    when_.Reset(New<TZYKDateTime>());
    when_->SetOwnerComponent(this);
  }
  TZYKDateTime* When() const { return when_.Get(); }
  // Copies the value into the component's own object; the one passed in stays with the caller.
  void SetWhen(TZYKDateTime* value) { when_->Assign(value); }

 private:
  Owned<TZYKDateTime> when_;
};
// Publishing the property is what lets the form text code write and read it by name in the last
// case.
void TDated::Describe(ClassBuilder<TDated>& c) { c.Published("When", &TDated::When, &TDated::SetWhen); }

struct Parts {
  int day, month, year, hour, minute, second;
};
Parts Read(const TZYKDateTime& v) { return {v.Day(), v.Month(), v.Year(), v.Hour(), v.Minute(), v.Second()}; }
// EXPECT_EQ needs this to compare two Parts, and the output operator below to print them when they
// differ.
bool operator==(const Parts& a, const Parts& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second;
}
std::ostream& operator<<(std::ostream& out, const Parts& p) {
  return out << p.day << "." << p.month << "." << p.year << " " << p.hour << ":" << p.minute << ":" << p.second;
}

TEST(DateTime, NewValuesAndThePartsReadBackAsSetBefore1900Too) {
  Owned<TZYKDateTime> v(New<TZYKDateTime>());
  EXPECT_EQ(Read(*v), (Parts{1, 1, 1990, 0, 0, 0}));
  // In the usual TDateTime count day 0 is 30 December 1899, so the first two cases lie on its
  // negative side, the second just one day before it.
  const Parts cases[] = {{15, 6, 1850, 13, 45, 30}, {29, 12, 1899, 6, 0, 1}, {31, 12, 2099, 23, 59, 59}};
  for (const Parts& p : cases) {
    // Each step must give a real date, as the setters check the whole of it. From 1 January 1990
    // the first case passes through 1 January 1850 and 1 June 1850 to 15 June 1850.
    v->SetYear(p.year);
    v->SetMonth(p.month);
    v->SetDay(p.day);
    v->SetHour(p.hour);
    v->SetMinute(p.minute);
    v->SetSecond(p.second);
    EXPECT_EQ(Read(*v), p);
    v->SetYear(p.year == 1850 ? 1851 : p.year);  // a date part set after the time keeps the time
    v->SetYear(p.year);
    EXPECT_EQ(Read(*v), p);
  }
}

TEST(DateTime, AnImpossibleDateRaisesAndKeepsTheValueAndMillisecondsFollowTheRules) {
  Owned<TZYKDateTime> v(New<TZYKDateTime>());
  v->SetDay(31);
  EXPECT_EQ(v->Day(), 31);
  // Moved off the 31st first: February has no such day, and SetMonth(2) would raise.
  v->SetDay(15);
  v->SetMonth(2);
  const TDateTime before = v->DateTime();
  EXPECT_THROW(v->SetDay(31), EConvertError);
  EXPECT_THROW(v->SetHour(24), EConvertError);
  EXPECT_EQ(v->DateTime(), before);

  v->SetDateTime(EncodeDate(2003, 3, 4) + EncodeTime(10, 20, 30, 400));
  v->SetHour(11);
  int h, n, s, ms;
  DecodeTime(v->DateTime(), h, n, s, ms);
  EXPECT_EQ(ms, 400) << "a time part keeps the milliseconds";
  v->SetDay(4);
  DecodeTime(v->DateTime(), h, n, s, ms);
  EXPECT_EQ(ms, 400) << "an unchanged part changes nothing";
  v->SetDay(5);
  DecodeTime(v->DateTime(), h, n, s, ms);
  EXPECT_EQ(ms, 0) << "a date part drops them";

  Owned<TZYKDateTime> copy(New<TZYKDateTime>());
  // The milliseconds are put back after the day change dropped them, so the copy can be equal only
  // if Assign takes the whole value and not just the six parts.
  v->SetDateTime(EncodeDate(2003, 3, 4) + EncodeTime(10, 20, 30, 400));
  copy->Assign(v.Get());
  EXPECT_EQ(copy->DateTime(), v->DateTime());
}

TEST(DateTime, AFormFileHolding29FebruaryLoadsAndWritesBackTheSame) {
  RegisterClasses<TDated>();
  for (const Parts p : {Parts{29, 2, 2024, 8, 30, 0}, Parts{31, 3, 1888, 0, 0, 0}}) {
    Owned<TDated> saved(New<TDated>(nullptr));
    saved->SetName("Saved");
    // The year goes first because 1990, the starting year, has no 29 February: 1 January 2024, 1
    // February 2024, then the 29th.
    saved->When()->SetYear(p.year);
    saved->When()->SetMonth(p.month);
    saved->When()->SetDay(p.day);
    saved->When()->SetHour(p.hour);
    saved->When()->SetMinute(p.minute);
    const std::string text = ComponentToText(saved.Get());
    Owned<TDated> loaded(New<TDated>(nullptr));
    // This object also starts in 1990, so a load that applied month 2 and day 29 one by one before
    // the year would raise.
    TextToComponent(text, loaded.Get());
    EXPECT_EQ(Read(*loaded->When()), p) << text;
    EXPECT_EQ(ComponentToText(loaded.Get()), text);
  }
}

}  // namespace
}  // namespace zyk
