// Dates and times as a double: whole days since 30 December 1899, and the
// time of day as the fraction. A negative value counts days back from then and
// still has a positive time of day: -1.25 is 29 December 1899, 06:00.
#pragma once

#include <array>
#include <cstdint>

namespace zyk {

using TDateTime = double;

constexpr int HoursPerDay = 24;
constexpr int MinsPerDay = 24 * 60;
constexpr int SecsPerDay = 24 * 60 * 60;
constexpr int64_t MSecsPerDay = int64_t{SecsPerDay} * 1000;
/// Days from 1 January 0001 (day 1) to 30 December 1899.
constexpr int DateDelta = 693594;

bool IsLeapYear(int year);
/// Days of each month (1..12), for ordinary and for leap years.
extern const std::array<std::array<uint8_t, 12>, 2> MonthDays;
int DaysInMonth(int year, int month);

/// Raises EConvertError for a year outside 1..9999, a month outside 1..12 or a day the month lacks.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
/// Raises EConvertError unless hour < 24, minute < 60, second < 60 and msec < 1000.
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time);
/// A date and a time of day as one value (for dates before 1900 the time is subtracted).
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

/// The fields, exact to the millisecond: the value is rounded to whole
/// milliseconds first, so 23:59:59.9996 is the next day at 00:00:00.000.
/// A value that is no number or lies far beyond the years 1..9999 decodes as day 0.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec);
/// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime value);

/// The date part (days, rounded to the millisecond first) and the time of day (0 <= t < 1).
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

}  // namespace zyk
