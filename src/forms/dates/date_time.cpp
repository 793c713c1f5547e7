/*
 * Holds one date and time as a single number and presents it as six parts. Getters decode the
 * number afresh, while setters go through SetDatePart or SetTimePart, which decode it, replace one
 * part, check the result and combine date and time again. The single state besides the value and
 * its owner is a day waiting for its month and year while the owner is being read.
 */
#include <zyk/forms/dates/date_time.h>

#include <cmath>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

// Day -2 at 06:00 is -2.25 and not -1.75: the whole part names the day and the size of the
// fraction the time.
TDateTime ZYKCombineDateTime(TDateTime date, TDateTime time) { return date < 0 ? date - time : date + time; }

namespace {
// Truncates towards zero, so -2.25 gives day -2; rounding down would give -3, the day before.
TDateTime WholeDays(TDateTime value) { return std::trunc(value); }
}  // namespace

ZYK_CLASS_DEFINITION(TZYKDateTime)
void TZYKDateTime::Describe(ClassBuilder<TZYKDateTime>& c) {
  using T = TZYKDateTime;
  // Day, Month, Year is the order that SetDatePart counts on while reading. The defaults spell out
  // the date that Create sets.
  c.Published("Day", &T::Day, &T::SetDay).Default(1);
  c.Published("Month", &T::Month, &T::SetMonth).Default(1);
  c.Published("Year", &T::Year, &T::SetYear).Default(1990);
  c.Published("Hour", &T::Hour, &T::SetHour).Default(0);
  c.Published("Minute", &T::Minute, &T::SetMinute).Default(0);
  c.Published("Second", &T::Second, &T::SetSecond).Default(0);
}

void TZYKDateTime::Create() {
  Inherited::Create();
  value_ = EncodeDate(1990, 1, 1);
}

void TZYKDateTime::Assign(TPersistent* source) {
  if (auto* other = Cast<TZYKDateTime>(source)) {
    value_ = other->value_;
    return;
  }
  Inherited::Assign(source);
}

uint8_t TZYKDateTime::Day() const {
  int y, m, d;
  DecodeDate(value_, y, m, d);
  return static_cast<uint8_t>(d);
}

uint8_t TZYKDateTime::Month() const {
  int y, m, d;
  DecodeDate(value_, y, m, d);
  return static_cast<uint8_t>(m);
}

int32_t TZYKDateTime::Year() const {
  int y, m, d;
  DecodeDate(value_, y, m, d);
  return y;
}

uint8_t TZYKDateTime::Hour() const {
  int h, n, s, ms;
  DecodeTime(value_, h, n, s, ms);
  return static_cast<uint8_t>(h);
}

uint8_t TZYKDateTime::Minute() const {
  int h, n, s, ms;
  DecodeTime(value_, h, n, s, ms);
  return static_cast<uint8_t>(n);
}

uint8_t TZYKDateTime::Second() const {
  int h, n, s, ms;
  DecodeTime(value_, h, n, s, ms);
  return static_cast<uint8_t>(s);
}

bool TZYKDateTime::Reading() const {
  // Without an owner this is false, and each date part is checked strictly.
  return owner_ && (owner_->ComponentState().Contains(csReading) || owner_->ComponentState().Contains(csLoading));
}

void TZYKDateTime::SetDatePart(int day, int month, int year) {
  int y, m, d;
  DecodeDate(value_, y, m, d);
  const bool reading = Reading();
  if (!reading) pendingDay_ = 0;
  // A part that already has the value returns early. A day is let through while another one waits,
  // because the day in value_ is then only a shortened one.
  if ((day >= 0 && day == d && !pendingDay_) || (month >= 0 && month == m) || (year >= 0 && year == y)) return;
  const int newYear = year >= 0 ? year : y;
  const int newMonth = month >= 0 ? month : m;
  // Loading 29 February 2024 over 1 January 1990: Day gives 29 January 1990, Month finds no 29
  // February 1990, so 28 is stored and 29 waits, and Year takes the 29 up again and finds it
  // valid.
  int newDay = day >= 0 ? day : (pendingDay_ ? pendingDay_ : d);
  TDateTime date;
  if (TryEncodeDate(newYear, newMonth, newDay, date)) {
    pendingDay_ = 0;
  } else if (reading && newYear >= 1 && newYear <= 9999 && newMonth >= 1 && newMonth <= 12 && newDay <= 31) {
    // The parts come in the order Day, Month, Year: the day waits for the month and year that follow.
    pendingDay_ = newDay;
    while (!TryEncodeDate(newYear, newMonth, newDay, date)) --newDay;
  } else {
    date = EncodeDate(newYear, newMonth, newDay);  // raises EConvertError; the value stays
  }
  int h, n, s, ms;
  DecodeTime(value_, h, n, s, ms);
  value_ = ZYKCombineDateTime(date, EncodeTime(h, n, s, 0));
}

void TZYKDateTime::SetTimePart(int hour, int minute, int second) {
  int h, n, s, ms;
  DecodeTime(value_, h, n, s, ms);
  if ((hour >= 0 && hour == h) || (minute >= 0 && minute == n) || (second >= 0 && second == s)) return;
  // Encoding comes before the assignment, so a part out of range raises with value_ untouched.
  const TDateTime time = EncodeTime(hour >= 0 ? hour : h, minute >= 0 ? minute : n, second >= 0 ? second : s, ms);
  // Setting the hour of -2.25 to 12 takes day -2 and time 0.5 and gives -2.5, the same day at
  // noon.
  value_ = ZYKCombineDateTime(WholeDays(value_), time);
}

}  // namespace zyk
