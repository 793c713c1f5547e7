// A file time as text, written with the date and time format letters and the locale's settings. The caller's
// format and one level of the formats it names (ddddd, dddddd, t, tt, c) are expanded; a format named inside
// those gives nothing. The result is at most 256 characters.
#pragma once

#include <string>

#include <zyk/platform/system/system_types.h>

namespace zyk {

/// An empty format stands for "c". The time is taken as it is, without a time-zone conversion. Eras (g, e) have no
/// calendar here and give nothing.
void ZYKDateTimeToString(std::string& result, const std::string& format, const win::FILETIME& fileTime);

}  // namespace zyk
