// Dates and times to text and back, following format_settings.h.
//
// The parsers take what date and time edits produce while a person types: a
// date as day, month and year in the order of ShortDateFormat, separated by
// DateSeparator, of one or two digits each (the year two or four); day and
// month alone (this year); a time as hour alone, hour and minute, or hour,
// minute and second (with milliseconds after DecimalSeparator), and an AM or
// PM mark. Blanks around are ignored. An empty text, a part too many or an
// impossible date raise EConvertError. Month names are not read.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk {

/// Specifiers (letters in either case):
///   c        ShortDateFormat, then LongTimeFormat when the time is not 00:00:00
///   d dd     day; ddd dddd short and long day name; ddddd dddddd short and long date
///   m mm     month, or minute right after an hour; mmm mmmm short and long month name
///   yy yyyy  year;   h hh  hour;   n nn  minute;   s ss  second;   z zzz  millisecond
///   t tt     ShortTimeFormat, LongTimeFormat
///   am/pm a/p  the 12-hour clock and the mark in the case written; ampm  TimeAMString/TimePMString
///   /  DateSeparator    :  TimeSeparator    "text" 'text'  as it stands
std::string FormatDateTime(std::string_view format, TDateTime value);
std::string DateToStr(TDateTime value);
/// The time of day (of a duration too) in LongTimeFormat.
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);

TDateTime StrToDate(std::string_view text);
TDateTime StrToTime(std::string_view text);
/// A date, a date and a time after a blank, or a time alone (on day 0).
TDateTime StrToDateTime(std::string_view text);
bool TryStrToDate(std::string_view text, TDateTime& value);
bool TryStrToTime(std::string_view text, TDateTime& value);
bool TryStrToDateTime(std::string_view text, TDateTime& value);
TDateTime StrToDateDef(std::string_view text, TDateTime fallback);

}  // namespace zyk
