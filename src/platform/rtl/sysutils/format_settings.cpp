#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {

namespace {
const NameTable<12> kShortMonths({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
const NameTable<12> kLongMonths({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                                 "October", "November", "December"});
const NameTable<7> kShortDays({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
const NameTable<7> kLongDays({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
}  // namespace

char DecimalSeparator = '.';
char ThousandSeparator = ',';
char DateSeparator = '/';
char TimeSeparator = ':';
std::string ShortDateFormat = "m/d/yyyy";
std::string LongDateFormat = "dddd, mmmm d, yyyy";
std::string ShortTimeFormat = "hh:mm";
std::string LongTimeFormat = "hh:mm:ss";
std::string TimeAMString = "AM";
std::string TimePMString = "PM";
std::string CurrencyString = "$";
uint8_t CurrencyFormat = 0;
uint8_t NegCurrFormat = 0;
uint8_t CurrencyDecimals = 2;
int TwoDigitYearCenturyWindow = 50;
NameTable<12> ShortMonthNames = kShortMonths;
NameTable<12> LongMonthNames = kLongMonths;
NameTable<7> ShortDayNames = kShortDays;
NameTable<7> LongDayNames = kLongDays;

void ResetFormatSettings() {
  DecimalSeparator = '.';
  ThousandSeparator = ',';
  DateSeparator = '/';
  TimeSeparator = ':';
  ShortDateFormat = "m/d/yyyy";
  LongDateFormat = "dddd, mmmm d, yyyy";
  ShortTimeFormat = "hh:mm";
  LongTimeFormat = "hh:mm:ss";
  TimeAMString = "AM";
  TimePMString = "PM";
  CurrencyString = "$";
  CurrencyFormat = 0;
  NegCurrFormat = 0;
  CurrencyDecimals = 2;
  TwoDigitYearCenturyWindow = 50;
  ShortMonthNames = kShortMonths;
  LongMonthNames = kLongMonths;
  ShortDayNames = kShortDays;
  LongDayNames = kLongDays;
}

}  // namespace zyk
