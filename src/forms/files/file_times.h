// File times and date-time values, field by field (milliseconds included), without a time-zone conversion.
#pragma once

#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/system/system_types.h>

namespace zyk {

/// 0 when the file time lies beyond what a date-time holds.
TDateTime FileTimeToDateTime(const win::FILETIME& time);
/// A zero file time for a date before 1601.
win::FILETIME DateTimeToFileTime(TDateTime value);

}  // namespace zyk
