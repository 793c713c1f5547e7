// The library's application-wide services object: one instance, ZYKApplication,
// made by the unit's initialisation without a display and freed by its
// finalisation. It holds the options and texts the application control copies
// into it, two cached checker bitmaps, the keyboard edit-mode state, a
// stopwatch, the shutdown routine, the default registry path and the
// previous-instance flag.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include <array>

#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/rtl/streams/textfile.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class InstanceChannel;

ZYK_ENUM(TZYKApplicationOption, aoAutoRealizePalette, aoMouseCtrlActive, aoLogAlwaysClear, aoLogException, aoLogHeader,
         aoLogNr, aoLogTime, aoLogDate)
using TZYKApplicationOptions = Set<TZYKApplicationOption>;
ZYK_ENUM(TZYKEditMode, emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll)
using TZYKEditModes = Set<TZYKEditMode>;
ZYK_ENUM(TZYKExitCode, ecQuit, ecReboot, ecRestart)
ZYK_ENUM(TZYKLogAction, laNone, laClearLog, laBackupLog)
/// Asked before the action at the log's size limit; setting `cancel` drops the entry.
using TZYKMaxLogSizeEvent = Event<void(TObject* sender, const std::string& logName, bool& cancel)>;
/// Adds lines to the log's header block; `target` is the open log file.
using TZYKOnHeaderWrite = Event<void(TObject* sender, TextFile& target)>;
/// Asked first about an exception that left a handler; setting `cancel` keeps it from the log and the display.
using TZYKExceptionEvent = Event<void(TObject* sender, const std::exception& error, bool& cancel)>;

/// The screen cursor index of the library's hand cursor, registered by the application object.
constexpr TCursor kHandCursor = -255;

class TZYKApplication : public TComponent {
  ZYK_CLASS(TZYKApplication, TComponent)

 public:
  /// Any owner passed is ignored: the application object never has one.
  void Create(TComponent* owner) override;

  /// The cached 8 x 8 brush bitmap: `color` where x + y is odd, white elsewhere. Owned here; never free it.
  TBitmap* GetBrushBitmap(TColor color);
  /// A black and white checker, made once from the brush bitmap for black; owned here.
  TBitmap* GetBitmap();

  TZYKEditModes EditMode() const { return editMode_; }
  /// Stores a different set and fires OnEditModeChange; an equal one does nothing.
  void SetEditMode(TZYKEditModes value);

  /// Starts the stopwatch, restarting it when it runs.
  void STWStart();
  /// Milliseconds since STWStart (modulo 2^32) and stops; 0 when it was not running.
  uint32_t STWStop();
  /// Counts per second of the high-resolution counter, read at creation; 0 when there is none.
  double GetTimerFrequency() const { return static_cast<double>(counterFrequency_); }

  /// Ends the session: shuts down, reboots or logs off. On success the
  /// application is told to terminate; false when the system refuses.
  bool QuitWindows(TZYKExitCode exitCode);
  /// "Software\" + vendor + the title (or the program's path) + version, each
  /// ending with a backslash; blank parts are left out.
  std::string GetDefaultRegPath() const;

  bool PrevInstance() const { return prevInstance_; }
  /// The first instance hears later starts of the program through this; nullptr in a later one.
  InstanceChannel* Channel() const { return channel_; }
  /// What instances of the program are told apart by: the program's file name without its folder.
  const std::string& InstanceName() const { return instanceName_; }
  /// Shows the main form as a later start of the program asks: restored when iconic, else brought to the top.
  static void RaiseThisInstance();

  /// The global pool (minimum interval 50 ms) with its 250 slots; idents are
  /// $FD00 plus the slot. Answers 0 and adds nothing when every slot is taken;
  /// an interval that is not a multiple of 50 raises and takes no slot.
  uint16_t AddTimer(uint16_t interval, TNotifyEvent proc);
  uint16_t AddTimerExt(uint16_t interval, int32_t callCount, bool enabled, TNotifyEvent proc);
  /// Frees a global timer and its slot; idents outside $FD01..$FDFA are ignored.
  void RemoveTimer(uint16_t ident);
  /// nullptr when there is none.
  TZYKTimerItem* GetTimer(uint16_t ident) const;
  TZYKTimerPool* TimerPool() const { return timerPool_.Get(); }
  /// The application's own settings store, used by components whose IniUse is ioUseGlobal.
  TZYKIniCtrl* IniCtrl() const { return iniCtrl_.Get(); }

  // The log file: opened and closed for every write, so it is complete on disk after each entry.
  TZYKPathPrefix LogPrefix() const { return logPrefix_; }
  /// Moves the log into the new prefix's folder.
  void SetLogPrefix(TZYKPathPrefix value);
  const std::string& LogName() const { return logName_; }
  /// A blank name means the program's name with ".LOG", a name without extension gets ".LOG";
  /// the file lies in the prefix's folder (as named for ppFixed).
  void SetLogName(const std::string& value);
  /// Writes one entry, or one of the directives "#CR" (an empty line), "#Line" (80 asterisks)
  /// and "#Header" (a header block). At the size limit the file is cleared or backed up first;
  /// when the backup cannot be made, the old file is kept and the entry appended to it.
  void LogWrite(const std::string& message);
  /// Logs the exception being handled, with the sender's class and name; nothing outside a handler.
  void LogException(TObject* sender);
  /// The exception hook: OnException first; unless cancelled, logs (with aoLogException) and shows it.
  void HandleException(TObject* sender, const std::exception& error);
  /// Entries written since the object was made.
  int32_t LogEntries() const { return logEntries_; }

  /// Size limit of the log in bytes; only values above 100 count.
  int32_t LogMaxsize = -1;
  TZYKLogAction LogMaxAction = laNone;
  TZYKMaxLogSizeEvent OnMaxLogSize;
  TZYKOnHeaderWrite OnHeaderWrite;

  /// Vendor part of the default registry path.
  std::string Company;
  /// Version part of the default registry path.
  std::string Version;
  TZYKApplicationOptions Options{aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr};
  /// Delay step of the exploding form effects.
  uint8_t DlgEffectDelay = 3;
  /// The registered message-box component; not owned.
  TComponent* MessageBoxComponent = nullptr;
  TNotifyEvent OnEditModeChange;
  TZYKExceptionEvent OnException;

 protected:
  void Destroy() override;

 private:
  Owned<TBitmap> bitmap_;
  Owned<TBitmap> brushBitmap_;
  TColor brushColor_ = static_cast<TColor>(0x1FFFFFFF);  // a value no colour takes
  uint32_t stopwatchStart_ = 0;
  uint32_t stopwatchStop_ = 0;
  bool stopwatchRunning_ = false;
  int64_t counterFrequency_ = 0;
  win::HANDLE instanceMutex_ = 0;
  bool prevInstance_ = false;
  InstanceChannel* channel_ = nullptr;
  std::string instanceName_;
  TZYKEditModes editMode_{emInsert};
  Owned<TZYKTimerPool> timerPool_;
  TZYKPathPrefix logPrefix_ = ppProgram;
  std::string logName_;
  bool logStarted_ = false;
  int32_t logEntries_ = 0;
  void WriteLogHeader(TextFile& file);
  std::string LogBackupName() const;
  Owned<TZYKIniCtrl> iniCtrl_;
  static constexpr uint16_t kFirstTimerIdent = 0xFD00;
  static constexpr int kTimerSlots = 250;
  std::array<bool, kTimerSlots + 1> slotUsed_{};  // slots 1 to 250
};

/// "Software\" + vendor + the application's title (or the program's path) + version, each
/// ending with a backslash; blank parts are left out.
std::string ZYKDefaultRegPath(const std::string& company, const std::string& version);

/// The one application object; nullptr before the unit is initialised and after it is finalised.
extern TZYKApplication* ZYKApplication;
/// Creates ZYKApplication (after the system-information flags) and frees it at the end.
extern const TUnit ZYKClassUnit;

}  // namespace zyk
