// Starts a program, or opens, prints or explores a document, on demand or once at a given date and time; can wait
// for the started program or watch it and tell when it has ended.
//
// A program is started with Parameters split into its arguments, never through a command shell. A document, and a
// folder to explore, go to the desktop's opener and "print" to the print system; for a document the watched process
// is the opener's. The show command is passed on and has no effect here.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TZYKDateTime;

ZYK_ENUM(TZYKStarterOperation, smOpen, smPrint, smExplore)
ZYK_ENUM(TZYKStarterOptions, soSW_HIDE, soSW_MAXIMIZE, soSW_MINIMIZE, soSW_RESTORE, soSW_SHOW, soSW_SHOWMAXIMIZED,
         soSW_SHOWMINIMIZED, soSW_SHOWMINNOACTIVE, soSW_SHOWNA, soSW_SHOWNORMAL)

/// The show command of an option: the window-system value of the same name.
int ZYKStarterShowCommand(TZYKStarterOptions option);

class TZYKStarter : public TZYKComponent {
  ZYK_CLASS(TZYKStarter, TZYKComponent)

 public:
  /// Takes the start-check timer from the application's pool (switched off); raises EOutOfResources when the pool
  /// has none left.
  void Create(TComponent* owner) override;

  /// Fires OnBeforeStart, starts, then OnError on a failure (GetLastError holds the code) and OnAfterStart either
  /// way. On success a handler in OnFinished gets a watch of the new program (a previous one's watch ends), and Wait
  /// blocks until the program ends. A failed start leaves the previous program and its watch alone.
  void Execute();
  /// Ends the last started program with exit code 1; nothing when it has ended.
  void TerminateProcess();
  /// The code of the last failed start (2 file not found, 3 path not found, 5 access denied, 11 bad executable,
  /// 31 no application for the document); 0 before any failure.
  int GetLastError() const { return lastError_; }
  /// The exit code of the last started program; 259 while it runs; 0 when no program was started or its code
  /// cannot be read (a document handed to an opener that did not stay).
  uint32_t ExitCode() const;

  TZYKStarterOperation StartOperation() const { return operation_; }
  void SetStartOperation(TZYKStarterOperation value) { operation_ = value; }
  TZYKStarterOptions StartOption() const { return option_; }
  void SetStartOption(TZYKStarterOptions value) { option_ = value; }
  /// The program or document.
  const std::string& Command() const { return command_; }
  void SetCommand(const std::string& value) { command_ = value; }
  const std::string& Parameters() const { return parameters_; }
  void SetParameters(const std::string& value) { parameters_ = value; }
  /// The working directory; empty keeps this program's.
  const std::string& DefaultDir() const { return defaultDir_; }
  void SetDefaultDir(const std::string& value) { defaultDir_ = value; }
  bool AutoStart() const { return autoStart_; }
  /// Switches the check for StartTime on or off; it runs every second from now on, and starts the program once when
  /// StartTime has come since the last check. A StartTime already past when switched on never starts.
  void SetAutoStart(bool value);
  TZYKDateTime* StartTime() const { return startTime_.Get(); }
  /// Copies the value.
  void SetStartTime(TZYKDateTime* value);
  /// Block the calling thread in Execute until the program ends.
  bool Wait = false;

  TNotifyEvent OnBeforeStart;
  TNotifyEvent OnAfterStart;
  TNotifyEvent OnError;
  /// Once, within about half a second after the watched program ended.
  TNotifyEvent OnFinished;

 protected:
  void Destroy() override;

 private:
  void CheckStartTime(TObject* sender);
  void CheckProcessExit(TObject* sender);
  void Watch();

  TZYKStarterOperation operation_ = smOpen;
  TZYKStarterOptions option_ = soSW_SHOW;
  std::string parameters_;
  std::string command_;
  std::string defaultDir_;
  int lastError_ = 0;
  bool autoStart_ = false;
  Owned<TZYKDateTime> startTime_;
  TZYKPoolTimer watch_;
  TZYKPoolTimer startCheck_;
  win::HANDLE process_ = 0;
  TDateTime lastCheck_ = 0;  ///< when the start check last looked, or was switched on
};

}  // namespace zyk
