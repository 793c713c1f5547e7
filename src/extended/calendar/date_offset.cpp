#include <zyk/extended/calendar/date_offset.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <zyk/foundation/lists/date_list.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

namespace {

/// Division that rounds toward minus infinity, and its remainder (never negative).
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

constexpr int kFirstYear = 1, kLastYear = 9999;

/// The conversion error of the date encoding, for a day outside the years 1..9999.
void CheckYears(TDateTime day) {
  static const TDateTime first = EncodeDate(kFirstYear, 1, 1), last = EncodeDate(kLastYear, 12, 31);
  if (!(day >= first && day <= last)) throw EConvertError(std::string(SDateEncodeError));
}

/// The date of the year and month (both brought into range by carry) with the day cut to the month's length.
TDateTime DayInMonth(int64_t year, int64_t month, int day) {
  year += FloorDiv(month - 1, 12);
  month = FloorMod(month - 1, 12) + 1;
  if (year < kFirstYear || year > kLastYear) throw EConvertError(std::string(SDateEncodeError));
  const int y = static_cast<int>(year), m = static_cast<int>(month);
  return EncodeDate(y, m, std::min(day, DaysInMonth(y, m)));
}

}  // namespace

TDateTime ZYKOffsetDateTime(TDateTime date, int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes,
                            int32_t seconds, int32_t fraction) {
  if (!std::isfinite(date)) throw EConvertError(std::string(SDateEncodeError));
  TDateTime day = DateOf(date);
  CheckYears(day);
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(TimeOf(date), h, m, s, ms);

  constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;
  int64_t time = h * kHour + m * kMinute + s * kSecond + ms;
  time += fraction % 100 + (int64_t{fraction} / 100 + seconds) * kSecond;
  time += int64_t{minutes} * kMinute + int64_t{hours} * kHour;
  day += static_cast<TDateTime>(FloorDiv(time, MSecsPerDay) + days);
  time = FloorMod(time, MSecsPerDay);
  CheckYears(day);

  if (months != 0 || years != 0) {
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(day, year, month, dayOfMonth);
    day = DayInMonth(year, int64_t{month} + months, dayOfMonth);
    DecodeDate(day, year, month, dayOfMonth);
    day = DayInMonth(int64_t{year} + years, month, dayOfMonth);
  }
  return ComposeDateTime(day, static_cast<TDateTime>(time) / static_cast<TDateTime>(MSecsPerDay));
}

void CalcCelebrationDays(int32_t, TZYKDateList&) {}

}  // namespace zyk
