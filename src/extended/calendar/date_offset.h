// Moving a date-time by years, months, days and parts of a day, with carries between the fields.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk {

class TZYKDateList;

/// The date-time moved by each offset; any offset may be negative. The time of day takes the seconds, minutes
/// and hours with carry and borrow into the days; `fraction` adds its hundreds as seconds and the rest as
/// milliseconds. Months then move the month (with carry into the year), years the year; a day past the end of the
/// month reached becomes that month's last day. Raises EConvertError when the result leaves the years 1..9999.
TDateTime ZYKOffsetDateTime(TDateTime date, int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes,
                            int32_t seconds, int32_t fraction);

/// Reserved for the feast days of a year; adds nothing to the list.
void CalcCelebrationDays(int32_t year, TZYKDateList& list);

}  // namespace zyk
