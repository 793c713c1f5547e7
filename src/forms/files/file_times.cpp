#include <zyk/forms/files/file_times.h>

#include <zyk/platform/system/files/files.h>

namespace zyk {

TDateTime FileTimeToDateTime(const win::FILETIME& time) {
  win::SYSTEMTIME system;
  if (!win::FileTimeToSystemTime(&time, &system)) return 0;
  TDateTime date, clock;
  if (!TryEncodeDate(system.wYear, system.wMonth, system.wDay, date) ||
      !TryEncodeTime(system.wHour, system.wMinute, system.wSecond, system.wMilliseconds, clock))
    return 0;
  return date + clock;
}

win::FILETIME DateTimeToFileTime(TDateTime value) {
  int year, month, day, hour, minute, second, msec;
  DecodeDateTime(value, year, month, day, hour, minute, second, msec);
  win::FILETIME time;
  if (year < 1601) return time;
  win::SYSTEMTIME system;
  system.wYear = static_cast<win::WORD>(year);
  system.wMonth = static_cast<win::WORD>(month);
  system.wDay = static_cast<win::WORD>(day);
  system.wHour = static_cast<win::WORD>(hour);
  system.wMinute = static_cast<win::WORD>(minute);
  system.wSecond = static_cast<win::WORD>(second);
  system.wMilliseconds = static_cast<win::WORD>(msec);
  if (!win::SystemTimeToFileTime(&system, &time)) return {};
  return time;
}

}  // namespace zyk
