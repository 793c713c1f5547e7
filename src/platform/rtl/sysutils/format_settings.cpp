/*
 * Defines the process-wide format variables and the one set of defaults they start from.
 * ResetFormatSettings assigns the same defaults again, so a new setting needs its default, its
 * definition and a line in the reset. The variables carry no lock, so a reset must not run while
 * another thread reads them.
 */
#include <zyk/platform/rtl/sysutils/format_settings.h>

namespace zyk {

namespace {
// These tables are built at start-up in the order of their definitions, so they must stay above
// the variables copied from them.
const NameTable<12> kShortMonths({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
const NameTable<12> kLongMonths({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                                 "October", "November", "December"});
const NameTable<7> kShortDays({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
const NameTable<7> kLongDays({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
}  // namespace

// The defaults, once: the variables start with them and ResetFormatSettings
// restores them.
constexpr char kDecimalSeparator = '.';
constexpr char kThousandSeparator = ',';
constexpr char kDateSeparator = '/';
constexpr char kTimeSeparator = ':';
constexpr const char* kShortDateFormat = "m/d/yyyy";
constexpr const char* kLongDateFormat = "dddd, mmmm d, yyyy";
// Neither time format holds an am/pm marker, which makes the default clock a 24-hour one:
// TwelveHourClock in locale_info.cpp finds none and LOCALE_ITIME answers "1".
constexpr const char* kShortTimeFormat = "hh:mm";
constexpr const char* kLongTimeFormat = "hh:mm:ss";
constexpr const char* kTimeAMString = "AM";
constexpr const char* kTimePMString = "PM";
constexpr const char* kCurrencyString = "$";
constexpr uint8_t kCurrencyFormat = 0;
constexpr uint8_t kNegCurrFormat = 0;
constexpr uint8_t kCurrencyDecimals = 2;
constexpr int kTwoDigitYearCenturyWindow = 50;

char DecimalSeparator = kDecimalSeparator;
char ThousandSeparator = kThousandSeparator;
char DateSeparator = kDateSeparator;
char TimeSeparator = kTimeSeparator;
std::string ShortDateFormat = kShortDateFormat;
std::string LongDateFormat = kLongDateFormat;
std::string ShortTimeFormat = kShortTimeFormat;
std::string LongTimeFormat = kLongTimeFormat;
std::string TimeAMString = kTimeAMString;
std::string TimePMString = kTimePMString;
std::string CurrencyString = kCurrencyString;
uint8_t CurrencyFormat = kCurrencyFormat;
uint8_t NegCurrFormat = kNegCurrFormat;
uint8_t CurrencyDecimals = kCurrencyDecimals;
int TwoDigitYearCenturyWindow = kTwoDigitYearCenturyWindow;
// This default has no constant: the 1 (Sunday) is repeated in ResetFormatSettings, and both must
// change together.
uint8_t FirstDayOfWeek = 1;
NameTable<12> ShortMonthNames = kShortMonths;
NameTable<12> LongMonthNames = kLongMonths;
NameTable<7> ShortDayNames = kShortDays;
NameTable<7> LongDayNames = kLongDays;

// Values kept by SetLocaleStr survive this and still hide the settings in locale queries;
// ResetStoredLocaleValues clears those.
void ResetFormatSettings() {
  DecimalSeparator = kDecimalSeparator;
  ThousandSeparator = kThousandSeparator;
  DateSeparator = kDateSeparator;
  TimeSeparator = kTimeSeparator;
  ShortDateFormat = kShortDateFormat;
  LongDateFormat = kLongDateFormat;
  ShortTimeFormat = kShortTimeFormat;
  LongTimeFormat = kLongTimeFormat;
  TimeAMString = kTimeAMString;
  TimePMString = kTimePMString;
  CurrencyString = kCurrencyString;
  CurrencyFormat = kCurrencyFormat;
  NegCurrFormat = kNegCurrFormat;
  CurrencyDecimals = kCurrencyDecimals;
  TwoDigitYearCenturyWindow = kTwoDigitYearCenturyWindow;
  FirstDayOfWeek = 1;
  ShortMonthNames = kShortMonths;
  LongMonthNames = kLongMonths;
  ShortDayNames = kShortDays;
  LongDayNames = kLongDays;
}

}  // namespace zyk
