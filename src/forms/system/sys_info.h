// Facts about the running system as read-only properties the object inspector lists (user, registration, version,
// folders, memory, processor, screen, language, time zone, fonts, printers, environment), and a few settings that
// can be changed: lock keys, animation, beep, screen saver, smoothing, dragging, snapping, keyboard repeat, the
// locale's values, the wallpaper and environment variables. Every value is read when it is asked for.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

class TZYKSysInfo : public TZYKComponent {
  ZYK_CLASS(TZYKSysInfo, TZYKComponent)

 public:
  /// The texts, the numbers and the switches; the indexes the properties of each kind are read by.
  enum InfoString : int {
    isCurrentUser,
    isRegisteredCompany,
    isRegisteredOwner,
    isVersionWIN,
    isWinPath,
    isWinSysPath,
    isFreeGdiRes,
    isFreeUsrRes,
    isFreeSysRes,
    isMemoryLoaded,
    isPlatform,
    isTempPath,
    isComputername,
    isProcessorType,
    isDefaultLanguageString,
    isTimeZone,
  };
  enum InfoNumber : int {
    inBuildNumber,
    inMemPhysTotal,
    inMemPhysFree,
    inMemVirtTotal,
    inMemVirtFree,
    inMemPageTotal,
    inMemPageFree,
    inScreenSaverDelay,
    inDefaultLanguageID,
    inTimeZoneDiff,
    inScreenWidth,
    inScreenHeight,
    inScreenPPi,
  };
  enum InfoSwitch : int {
    ibNumLockState,
    ibCapsLockState,
    ibScrollLockState,
    ibWindowAnimation,
    ibWarningBeep,
    ibScreenSaveActive,
    ibFontSmoothing,
    ibDragFullWindows,
    ibSnapToDefaultButton,
    ibPlusAvailable,
  };

  void Create(TComponent* owner) override;

  std::string GetInfoString(int index) const;
  /// Memory figures in KB, at most the largest 32-bit integer; other indexes 0.
  int32_t GetInfoLongInt(int index) const;
  bool GetInfoBool(int index) const;
  /// A lock key is pressed once when its state differs; the desktop settings are saved and announced.
  void SetInfoBool(int index, bool value);
  /// The locale value of one of the 28 items, in the order of the Locale properties; another index reads the
  /// first. A value the locale lacks reads "Hallo".
  std::string GetLocalInfo(int index) const;
  void SetLocalInfo(int index, const std::string& value);

  /// The language's number; shown, never set.
  int32_t DefaultLanguageID() const { return GetInfoLongInt(inDefaultLanguageID); }
  uint8_t ProcessorNumber() const { return ZYKSIProcessorCount(); }
  uint8_t ColorDepth() const { return ZYKSIColorDepth(); }
  int32_t KeyboardDelay() const;
  void SetKeyboardDelay(int32_t value);
  int32_t KeyboardSpeed() const;
  void SetKeyboardSpeed(int32_t value);
  /// The installed font families, sorted.
  TStrings* AllFonts() const;
  /// A sorted copy of the printers' names; the printer object and its selection stay as they are.
  TStrings* AllPrinters() const;
  /// The process's environment ("NAME=value"), read anew each time.
  TStrings* Environment() const;

  /// Text with each %NAME% replaced by the variable's value, whole however long; "" when nothing was replaced.
  std::string GetEnvironmentValue(const std::string& text) const;
  /// Sets the variable in the process's environment; false when refused.
  bool SetEnvironmentValue(const std::string& name, const std::string& value);
  /// A new empty file in the temporary folder; "" when none can be made.
  std::string GetFileName() const { return ZYKSITempFile(); }
  void GetDriveList(TStrings* list) const { ZYKSIDriveList(list); }
  TZYKDriveInfo GetDriveInfo(const std::string& root) const;
  std::string GetDriveTypeString(int32_t driveType) const { return ZYKSIDriveTypeStr(driveType); }
  void SetDesktopWallpaper(const std::string& fileName);
  void GetScreenRect(TRect& rect) const;
  void GetWorkRect(TRect& rect) const;

 protected:
  void Destroy() override;

 private:
  // The setters of the read-only properties: the inspector lists a property only with one.
  void IgnoreString(int, std::string) {}
  void IgnoreNumber(int, int32_t) {}
  void IgnoreByte(uint8_t) {}
  void IgnoreStrings(TStrings*) {}

  Owned<TStringList> environment_;
  Owned<TStringList> printers_;
};

/// The KB figure of a byte count, at most the largest 32-bit integer.
int32_t ZYKKilobytes(uint64_t bytes);

}  // namespace zyk
