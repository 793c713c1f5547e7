#include <zyk/forms/system/sys_info.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <vector>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/locale_info.h>
#include <zyk/platform/system/process/machine.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {

namespace {

using T = TZYKSysInfo;

/// A change of a desktop setting is saved for the user and announced to every top-level window.
constexpr win::UINT kSaveAndAnnounce = win::SPIF_UPDATEINIFILE | win::SPIF_SENDWININICHANGE;

constexpr int VK_CAPITAL = 0x14;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;

struct Named {
  const char* name;
  int index;
};

constexpr Named kStrings[] = {
    {"CurrentUser", T::isCurrentUser},
    {"RegisteredCompany", T::isRegisteredCompany},
    {"RegisteredOwner", T::isRegisteredOwner},
    {"VersionWIN", T::isVersionWIN},
    {"WinPath", T::isWinPath},
    {"WinSysPath", T::isWinSysPath},
    {"FreeGdiRes", T::isFreeGdiRes},
    {"FreeUsrRes", T::isFreeUsrRes},
    {"FreeSysRes", T::isFreeSysRes},
    {"MemoryLoaded", T::isMemoryLoaded},
    {"Platform", T::isPlatform},
    {"TempPath", T::isTempPath},
    {"Computername", T::isComputername},
    {"ProcessorType", T::isProcessorType},
    {"DefaultLanguageString", T::isDefaultLanguageString},
    {"TimeZone", T::isTimeZone},
};

constexpr Named kNumbers[] = {
    {"BuildNumber", T::inBuildNumber},   {"MemPhysTotal", T::inMemPhysTotal},
    {"MemPhysFree", T::inMemPhysFree},   {"MemVirtTotal", T::inMemVirtTotal},
    {"MemVirtFree", T::inMemVirtFree},   {"MemPageTotal", T::inMemPageTotal},
    {"MemPageFree", T::inMemPageFree},   {"ScreenSaverDelay", T::inScreenSaverDelay},
    {"TimeZoneDiff", T::inTimeZoneDiff}, {"ScreenWidth", T::inScreenWidth},
    {"ScreenHeight", T::inScreenHeight}, {"ScreenPPi", T::inScreenPPi},
};

constexpr Named kSwitches[] = {
    {"NumLockState", T::ibNumLockState},
    {"CapsLockState", T::ibCapsLockState},
    {"ScrollLockState", T::ibScrollLockState},
    {"WindowAnimation", T::ibWindowAnimation},
    {"WarningBeep", T::ibWarningBeep},
    {"ScreenSaveActive", T::ibScreenSaveActive},
    {"FontSmoothing", T::ibFontSmoothing},
    {"DragFullWindows", T::ibDragFullWindows},
    {"SnapToDefaultButton", T::ibSnapToDefaultButton},
    {"PlusAvailable", T::ibPlusAvailable},
};

/// The locale properties in the order of their indexes, and the locale item each stands for. The monetary
/// separators are published as "LocaleMonthDecimalSeparator" and "LocaleThousandSeparator"; the numeric thousands
/// separator is "LocaleThousand".
struct LocaleItem {
  const char* name;
  uint32_t item;
};
constexpr LocaleItem kLocaleItems[] = {
    {"LocaleCalendarType", LOCALE_ICALENDARTYPE},
    {"LocaleCurrencyDigits", LOCALE_ICURRDIGITS},
    {"LocaleICurrency", LOCALE_ICURRENCY},
    {"LocaleDigits", LOCALE_IDIGITS},
    {"LocaleFirstDayOfWeek", LOCALE_IFIRSTDAYOFWEEK},
    {"LocaleFirstWeekOfYear", LOCALE_IFIRSTWEEKOFYEAR},
    {"LocaleZero", LOCALE_ILZERO},
    {"LocaleMeasureSystem", LOCALE_IMEASURE},
    {"LocaleNegativeCurrencyFormat", LOCALE_INEGCURR},
    {"LocaleNegativeNumberFormat", LOCALE_INEGNUMBER},
    {"LocaleTime", LOCALE_ITIME},
    {"LocaleMorningSymbol", LOCALE_S1159},
    {"LocaleAfternoonSymbol", LOCALE_S2359},
    {"LocaleCurrencySymbol", LOCALE_SCURRENCY},
    {"LocaleDateSeparator", LOCALE_SDATE},
    {"LocaleDecimalSeparator", LOCALE_SDECIMAL},
    {"LocaleNumericGrouping", LOCALE_SGROUPING},
    {"LocaleListSeparator", LOCALE_SLIST},
    {"LocaleLongDateFormat", LOCALE_SLONGDATE},
    {"LocaleMonthDecimalSeparator", LOCALE_SMONDECIMALSEP},
    {"LocaleCurrencyGrouping", LOCALE_SMONGROUPING},
    {"LocaleThousandSeparator", LOCALE_SMONTHOUSANDSEP},
    {"LocaleNegativeSign", LOCALE_SNEGATIVESIGN},
    {"LocalePositiveSign", LOCALE_SPOSITIVESIGN},
    {"LocaleShortDateFormat", LOCALE_SSHORTDATE},
    {"LocaleThousand", LOCALE_STHOUSAND},
    {"LocaleTimeSeparator", LOCALE_STIME},
    {"LocaleShortTimeFormat", LOCALE_STIMEFORMAT},
};

uint32_t LocaleItemOf(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kLocaleItems))) index = 0;
  return kLocaleItems[index].item;
}

/// "%d %%" of a percentage kept in seven bits, as the resource counters always were.
std::string Percent(unsigned value) { return std::to_string(value & 0x7F) + " %"; }

std::string Resources(uint16_t (*counter)()) { return Percent(ZYKSIWindowsNT ? 0 : counter()); }

std::string LanguageName() {
  std::array<char, 256> buffer{};
  win::VerLanguageName(static_cast<win::DWORD>(ZYKSISystemDefaultLanguageID()), buffer.data(), 255);
  return buffer.data();
}

bool SettingOn(win::UINT get) {
  win::BOOL on = win::FALSE;
  win::SystemParametersInfo(get, 0, &on, 0);
  return on != win::FALSE;
}

int32_t NumberSetting(win::UINT get) {
  win::UINT value = 0;
  win::SystemParametersInfo(get, 0, &value, 0);
  return static_cast<int32_t>(std::min<win::UINT>(value, std::numeric_limits<int32_t>::max()));
}

/// A negative number is 0: the settings count from there.
void SetNumberSetting(win::UINT set, int32_t value) {
  win::SystemParametersInfo(set, static_cast<win::UINT>(std::max(value, 0)), nullptr, kSaveAndAnnounce);
}

void SetSetting(win::UINT set, bool value) { win::SystemParametersInfo(set, value ? 1 : 0, nullptr, kSaveAndAnnounce); }

/// The minimise and restore animation: a record of its size and the flag.
struct AnimationInfo {
  int32_t size = sizeof(AnimationInfo);
  int32_t minAnimate = 0;
};

bool AnimationOn() {
  AnimationInfo info;
  win::SystemParametersInfo(win::SPI_GETANIMATION, sizeof info, &info, 0);
  return info.minAnimate != 0;
}

void SetAnimation(bool value) {
  AnimationInfo info;
  info.minAnimate = value ? 1 : 0;
  win::SystemParametersInfo(win::SPI_SETANIMATION, sizeof info, &info, kSaveAndAnnounce);
}

int LockKeyOf(int index) {
  switch (index) {
    case T::ibNumLockState:
      return VK_NUMLOCK;
    case T::ibCapsLockState:
      return VK_CAPITAL;
    default:
      return VK_SCROLL;
  }
}

/// On the NT family a press and release toggles the key; elsewhere the keyboard state table is written.
void SetLockKey(int vk, bool on) {
  if (((win::GetKeyState(vk) & 1) != 0) == on) return;
  if (ZYKSIWindowsNT) {
    win::keybd_event(static_cast<win::BYTE>(vk), 0x45, win::KEYEVENTF_EXTENDEDKEY, 0);
    win::keybd_event(static_cast<win::BYTE>(vk), 0x45, win::KEYEVENTF_EXTENDEDKEY | win::KEYEVENTF_KEYUP, 0);
    return;
  }
  std::array<win::BYTE, 256> states{};
  win::GetKeyboardState(states.data());
  states[static_cast<size_t>(vk)] = on ? 1 : 0;
  win::SetKeyboardState(states.data());
}

}  // namespace

int32_t ZYKKilobytes(uint64_t bytes) {
  return static_cast<int32_t>(std::min<uint64_t>(bytes / 1024, std::numeric_limits<int32_t>::max()));
}

ZYK_CLASS_DEFINITION(TZYKSysInfo)
void TZYKSysInfo::Describe(ClassBuilder<TZYKSysInfo>& c) {
  c.Property("About", &T::about_).NotStored();
  for (const Named& s : kStrings) c.Indexed(s.name, s.index, &T::GetInfoString, &T::IgnoreString).NotStored();
  for (const Named& n : kNumbers) c.Indexed(n.name, n.index, &T::GetInfoLongInt, &T::IgnoreNumber).NotStored();
  // The language's number is shown but has no setter at all.
  c.Published("DefaultLanguageID", &T::DefaultLanguageID, nullptr).NotStored();
  c.Published("ProcessorNumber", &T::ProcessorNumber, &T::IgnoreByte).NotStored();
  c.Published("ColorDepth", &T::ColorDepth, &T::IgnoreByte).NotStored();
  c.Published("AllFonts", &T::AllFonts, &T::IgnoreStrings).NotStored();
  c.Published("AllPrinters", &T::AllPrinters, &T::IgnoreStrings).NotStored();
  c.Published("Environment", &T::Environment, &T::IgnoreStrings).NotStored();
  for (const Named& b : kSwitches) c.Indexed(b.name, b.index, &T::GetInfoBool, &T::SetInfoBool).NotStored();
  c.Published("KeyboardDelay", &T::KeyboardDelay, &T::SetKeyboardDelay).NotStored();
  c.Published("KeyboardSpeed", &T::KeyboardSpeed, &T::SetKeyboardSpeed).NotStored();
  for (int i = 0; i < static_cast<int>(std::size(kLocaleItems)); ++i)
    c.Indexed(kLocaleItems[i].name, i, &T::GetLocalInfo, &T::SetLocalInfo).NotStored();
}

void TZYKSysInfo::Create(TComponent* owner) {
  Inherited::Create(owner);
  environment_.Reset(New<TStringList>());
  printers_.Reset(New<TStringList>());
}

void TZYKSysInfo::Destroy() {
  environment_.Reset();
  printers_.Reset();
  Inherited::Destroy();
}

std::string TZYKSysInfo::GetInfoString(int index) const {
  switch (index) {
    case isCurrentUser:
      return ZYKSIUserName();
    case isRegisteredCompany:
      return ZYKSIRegisteredCompany();
    case isRegisteredOwner:
      return ZYKSIRegisteredOwner();
    case isVersionWIN:
      return ZYKSIVersionStr();
    case isWinPath:
      return ZYKSIWindowsDirectory();
    case isWinSysPath:
      return ZYKSISystemDirectory();
    case isFreeGdiRes:
      return Resources(&ZYKSIFreeGDIRes);
    case isFreeUsrRes:
      return Resources(&ZYKSIFreeUserRes);
    case isFreeSysRes:
      return Resources(&ZYKSIFreeSysRes);
    case isMemoryLoaded:
      return std::to_string(ZYKSIMemLoaded()) + " %";
    case isPlatform:
      return ZYKSIPlatformStr();
    case isTempPath:
      return ZYKSITempPath();
    case isComputername:
      return ZYKSIComputerName();
    case isProcessorType:
      return ZYKSIProcessorTypeStr();
    case isDefaultLanguageString:
      return LanguageName();
    case isTimeZone:
      return ZYKSIGetTimeZone();
    default:
      return "";
  }
}

int32_t TZYKSysInfo::GetInfoLongInt(int index) const {
  switch (index) {
    case inBuildNumber:
      return ZYKSIBuildNr();
    case inMemPhysTotal:
      return ZYKKilobytes(ZYKSIMemTotal());
    case inMemPhysFree:
      return ZYKKilobytes(ZYKSIMemFree());
    case inMemVirtTotal:
      return ZYKKilobytes(ZYKSIMemVirtTotal());
    case inMemVirtFree:
      return ZYKKilobytes(ZYKSIMemVirtFree());
    case inMemPageTotal:
      return ZYKKilobytes(ZYKSIMemPageTotal());
    case inMemPageFree:
      return ZYKKilobytes(ZYKSIMemPageFree());
    case inScreenSaverDelay:
      return ZYKSIScreenSaverDelay();
    case inDefaultLanguageID:
      return ZYKSISystemDefaultLanguageID();
    case inTimeZoneDiff:
      return ZYKSIGetTimeZoneBias();
    case inScreenWidth:
      return Screen ? Screen->Width() : 0;
    case inScreenHeight:
      return Screen ? Screen->Height() : 0;
    case inScreenPPi:
      return Screen ? Screen->PixelsPerInch() : 0;
    default:
      return 0;
  }
}

bool TZYKSysInfo::GetInfoBool(int index) const {
  switch (index) {
    case ibNumLockState:
      return ZYKSINumLock();
    case ibCapsLockState:
      return ZYKSICapsLock();
    case ibScrollLockState:
      return ZYKSIScrollLock();
    case ibWindowAnimation:
      return AnimationOn();
    case ibWarningBeep:
      return SettingOn(win::SPI_GETBEEP);
    case ibScreenSaveActive:
      return SettingOn(win::SPI_GETSCREENSAVEACTIVE);
    case ibFontSmoothing:
      return ZYKSIWindowsExtension && SettingOn(win::SPI_GETFONTSMOOTHING);
    case ibDragFullWindows:
      return ZYKSIWindowsExtension && SettingOn(win::SPI_GETDRAGFULLWINDOWS);
    case ibSnapToDefaultButton:
      return ZYKSIWindowsNT && SettingOn(win::SPI_GETSNAPTODEFBUTTON);
    case ibPlusAvailable:
      return ZYKSIWindowsExtension;
    default:
      return false;
  }
}

void TZYKSysInfo::SetInfoBool(int index, bool value) {
  // A form being read sets nothing: the values are not stored, and loading must change no setting.
  if (ComponentState().Contains(csLoading)) return;
  switch (index) {
    case ibNumLockState:
    case ibCapsLockState:
    case ibScrollLockState:
      SetLockKey(LockKeyOf(index), value);
      break;
    case ibWindowAnimation:
      SetAnimation(value);
      break;
    case ibWarningBeep:
      SetSetting(win::SPI_SETBEEP, value);
      break;
    case ibScreenSaveActive:
      SetSetting(win::SPI_SETSCREENSAVEACTIVE, value);
      break;
    case ibFontSmoothing:
      if (ZYKSIWindowsExtension) SetSetting(win::SPI_SETFONTSMOOTHING, value);
      break;
    case ibDragFullWindows:
      if (ZYKSIWindowsExtension) SetSetting(win::SPI_SETDRAGFULLWINDOWS, value);
      break;
    case ibSnapToDefaultButton:
      if (ZYKSIWindowsNT) SetSetting(win::SPI_SETSNAPTODEFBUTTON, value);
      break;
    default:
      break;
  }
}

int32_t TZYKSysInfo::KeyboardDelay() const { return NumberSetting(win::SPI_GETKEYBOARDDELAY); }

void TZYKSysInfo::SetKeyboardDelay(int32_t value) {
  if (!ComponentState().Contains(csLoading)) SetNumberSetting(win::SPI_SETKEYBOARDDELAY, value);
}

int32_t TZYKSysInfo::KeyboardSpeed() const { return NumberSetting(win::SPI_GETKEYBOARDSPEED); }

void TZYKSysInfo::SetKeyboardSpeed(int32_t value) {
  if (!ComponentState().Contains(csLoading)) SetNumberSetting(win::SPI_SETKEYBOARDSPEED, value);
}

std::string TZYKSysInfo::GetLocalInfo(int index) const {
  return GetLocaleStr(LOCALE_USER_DEFAULT, LocaleItemOf(index), "Hallo");
}

void TZYKSysInfo::SetLocalInfo(int index, const std::string& value) {
  if (ComponentState().Contains(csLoading)) return;
  win::SetLocaleInfo(LOCALE_USER_DEFAULT, LocaleItemOf(index), value.c_str());
}

TStrings* TZYKSysInfo::AllFonts() const { return Screen ? &Screen->Fonts() : nullptr; }

TStrings* TZYKSysInfo::AllPrinters() const {
  printers_->Assign(&Printer()->Printers());
  printers_->SetSorted(true);
  return printers_.Get();
}

TStrings* TZYKSysInfo::Environment() const {
  ZYKSIEnvironment(environment_.Get());
  return environment_.Get();
}

std::string TZYKSysInfo::GetEnvironmentValue(const std::string& text) const {
  const win::DWORD needed = win::ExpandEnvironmentStrings(text.c_str(), nullptr, 0);
  if (needed == 0) return "";
  std::vector<char> buffer(needed);
  const win::DWORD written = win::ExpandEnvironmentStrings(text.c_str(), buffer.data(), needed);
  if (written == 0 || written > needed) return "";
  std::string expanded(buffer.data());
  return expanded == text ? "" : expanded;
}

bool TZYKSysInfo::SetEnvironmentValue(const std::string& name, const std::string& value) {
  return win::SetEnvironmentVariable(name.c_str(), value.c_str()) != win::FALSE;
}

TZYKDriveInfo TZYKSysInfo::GetDriveInfo(const std::string& root) const {
  TZYKDriveInfo info;
  ZYKSIDriveInfo(root, info);
  return info;
}

void TZYKSysInfo::SetDesktopWallpaper(const std::string& fileName) {
  std::vector<char> name(fileName.begin(), fileName.end());
  name.push_back('\0');
  win::SystemParametersInfo(win::SPI_SETDESKWALLPAPER, 0, name.data(), kSaveAndAnnounce);
}

void TZYKSysInfo::GetScreenRect(TRect& rect) const {
  rect = TRect{0, 0, Screen ? Screen->Width() : 0, Screen ? Screen->Height() : 0};
}

void TZYKSysInfo::GetWorkRect(TRect& rect) const {
  rect = TRect();
  win::SystemParametersInfo(win::SPI_GETWORKAREA, 0, &rect, 0);
}

}  // namespace zyk
