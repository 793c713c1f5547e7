/*
 * Converts between the double date value and civil fields, going through a day ordinal that counts
 * 1 January 0001 as day 1. Encoding checks the fields, counts the ordinal and subtracts DateDelta;
 * the decoders first pass the value through Split, which rounds to whole milliseconds, so date and
 * time parts agree about a carry into the next day. The Try forms report bad fields by returning
 * false, and the raising forms wrap them.
 */
#include <zyk/platform/rtl/datetime/datetime.h>

#include <cmath>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

const std::array<std::array<uint8_t, 12>, 2> MonthDays = {{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

namespace {

// Whole days from 30 December 1899 and milliseconds into the day of a value.
struct DayAndTime {
  int64_t day;
  int64_t msec;
};

// Out of the range of dates the value is taken as day 0 rather than overflowing.
DayAndTime Split(TDateTime value) {
  constexpr double kLimit = 3.0e6;  // beyond the year 9999 in both directions
  if (!std::isfinite(value) || std::fabs(value) > kLimit) return {0, 0};
  // Rounding the magnitude keeps the time positive: -1.25 gives 108000000 ms, hence day -1 and
  // 21600000 ms, which is 06:00.
  const auto total = static_cast<int64_t>(std::llround(std::fabs(value) * static_cast<double>(MSecsPerDay)));
  const int64_t day = total / MSecsPerDay;
  return {value < 0 ? -day : day, total % MSecsPerDay};
}

// Days since 1 January 0001 (as day 1) to the civil date.
void CivilFromOrdinal(int64_t ordinal, int& year, int& month, int& day) {
  // Counted in 400-, 100-, 4- and 1-year cycles from day 0 = 31 December 0000.
  int64_t n = ordinal - 1;
  const int64_t n400 = n / 146097;
  n %= 146097;
  int64_t n100 = n / 36524;
  n %= 36524;
  const int64_t n4 = n / 1461;
  n %= 1461;
  int64_t n1 = n / 365;
  n %= 365;
  // The last day of a 400- or 4-year cycle divides out to a fifth century or year. 31 December
  // 2000 gives n400 = 4 and n100 = 4, so the year is 2000 without the + 1 used below.
  if (n100 == 4 || n1 == 4) {  // the last day of a leap cycle
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1);
    month = 12;
    day = 31;
    return;
  }
  year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  const auto& table = MonthDays[IsLeapYear(year)];
  month = 1;
  while (n >= table[static_cast<size_t>(month - 1)]) n -= table[static_cast<size_t>(month++ - 1)];
  day = static_cast<int>(n + 1);
}

int64_t OrdinalFromCivil(int year, int month, int day) {
  const int64_t y = year - 1;
  // Counts the days of the full years before this one, with their leap days. For 30 December 1899:
  // 693230, plus 334 for January to November, plus 30, is 693594, or DateDelta.
  int64_t ordinal = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) ordinal += MonthDays[IsLeapYear(year)][static_cast<size_t>(m - 1)];
  return ordinal + day;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) { return MonthDays[IsLeapYear(year)].at(static_cast<size_t>(month - 1)); }

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  // The month is tested before DaysInMonth, whose at() would throw std::out_of_range for a bad
  // one. On failure date is left untouched.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  date = static_cast<double>(OrdinalFromCivil(year, month, day) - DateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date;
  if (!TryEncodeDate(year, month, day, date)) throw EConvertError(std::string(SDateEncodeError));
  return date;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time) {
  if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 || msec < 0 || msec >= 1000)
    return false;
  const int64_t ms = ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + msec;
  time = static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  TDateTime time;
  if (!TryEncodeTime(hour, minute, second, msec, time)) throw EConvertError(std::string(STimeEncodeError));
  return time;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  // Only the fraction of time counts, and the sign of date decides its direction: -1 with 0.25
  // gives -1.25.
  const double t = std::fabs(time - std::trunc(time));
  return date < 0 ? date - t : date + t;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  CivilFromOrdinal(Split(value).day + DateDelta, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
  int64_t ms = Split(value).msec;
  msec = static_cast<int>(ms % 1000);
  ms /= 1000;
  second = static_cast<int>(ms % 60);
  ms /= 60;
  minute = static_cast<int>(ms % 60);
  hour = static_cast<int>(ms / 60);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec) {
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, msec);
}

int DayOfWeek(TDateTime value) {
  // Day 1 of the ordinal count, 1 January 0001, was a Monday.
  const int64_t ordinal = Split(value).day + DateDelta;
  // The second remainder keeps ordinals below zero in 0..6. Day 0 has ordinal 693594, remainder 6,
  // so 7: a Saturday.
  return static_cast<int>(((ordinal % 7) + 7) % 7) + 1;
}

TDateTime DateOf(TDateTime value) { return static_cast<double>(Split(value).day); }

TDateTime TimeOf(TDateTime value) { return static_cast<double>(Split(value).msec) / static_cast<double>(MSecsPerDay); }

}  // namespace zyk
