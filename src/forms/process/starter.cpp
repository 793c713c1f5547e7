#include <zyk/forms/process/starter.h>

#include <algorithm>
#include <cmath>

#include <zyk/forms/dates/date_time.h>
#include <zyk/foundation/files/path_routines.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/system/process/kernel_handle.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/process/process.h>
#include <zyk/platform/system/process/show_codes.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

constexpr uint16_t kStartCheckInterval = 1000;
constexpr uint16_t kWatchInterval = 500;
/// Shell results up to this value are failures.
constexpr win::INT_PTR kLastFailureCode = 32;

constexpr const char* kVerbs[] = {"open", "print", "explore"};

/// Whole seconds of a date and time, so that two compare by the second they fall in. Before 30 December 1899 the
/// time of day counts away from zero, as the date-time value keeps it.
int64_t WholeSeconds(TDateTime value) {
  constexpr double kLimit = 1e9;  // days: far beyond every valid date, and no overflow below
  value = std::clamp(value, -kLimit, kLimit);
  const double days = std::trunc(value);
  const double time = std::fabs(value - days);
  return static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(std::floor(time * 86400.0 + 1e-6));
}

}  // namespace

int ZYKStarterShowCommand(TZYKStarterOptions option) {
  static constexpr int kCommands[] = {
      win::SW_HIDE,          win::SW_MAXIMIZE,      win::SW_MINIMIZE,        win::SW_RESTORE, win::SW_SHOW,
      win::SW_SHOWMAXIMIZED, win::SW_SHOWMINIMIZED, win::SW_SHOWMINNOACTIVE, win::SW_SHOWNA,  win::SW_SHOWNORMAL};
  return kCommands[option];
}

ZYK_CLASS_DEFINITION(TZYKStarter)
void TZYKStarter::Describe(ClassBuilder<TZYKStarter>& c) {
  c.Property("About", &TZYKStarter::about_).NotStored();
  c.Published("StartOperation", &TZYKStarter::StartOperation, &TZYKStarter::SetStartOperation).Default(smOpen);
  c.Published("StartOption", &TZYKStarter::StartOption, &TZYKStarter::SetStartOption).Default(soSW_SHOW);
  c.Published("Command", &TZYKStarter::Command, &TZYKStarter::SetCommand);
  c.Published("Parameters", &TZYKStarter::Parameters, &TZYKStarter::SetParameters);
  c.Published("DefaultDir", &TZYKStarter::DefaultDir, &TZYKStarter::SetDefaultDir);
  c.Published("AutoStart", &TZYKStarter::AutoStart, &TZYKStarter::SetAutoStart).Default(false);
  c.Published("StartTime", &TZYKStarter::StartTime, &TZYKStarter::SetStartTime);
  c.Published("Wait", &TZYKStarter::Wait).Default(false);
  c.Published("OnBeforeStart", &TZYKStarter::OnBeforeStart);
  c.Published("OnAfterStart", &TZYKStarter::OnAfterStart);
  c.Published("OnError", &TZYKStarter::OnError);
  c.Published("OnFinished", &TZYKStarter::OnFinished);
}

void TZYKStarter::Create(TComponent* owner) {
  Inherited::Create(owner);
  startTime_.Reset(New<TZYKDateTime>());
  startTime_->SetOwnerComponent(this);
  startCheck_.Take(kStartCheckInterval, TNotifyEvent::Bind(this, &TZYKStarter::CheckStartTime));
}

void TZYKStarter::Destroy() {
  startCheck_.Deactivate();
  watch_.Deactivate();
  if (process_) win::CloseHandle(process_);
  process_ = 0;
  Inherited::Destroy();
}

void TZYKStarter::SetStartTime(TZYKDateTime* value) { startTime_->Assign(value); }

void TZYKStarter::SetAutoStart(bool value) {
  if (value == autoStart_) return;
  autoStart_ = value;
  lastCheck_ = Now();
  startCheck_.Switch(value, kStartCheckInterval);
}

void TZYKStarter::Execute() {
  Weak<TZYKStarter> self(this);  // a handler may free the starter
  OnBeforeStart(this);
  if (!self) return;
  const bool explore = operation_ == smExplore;
  const std::string folder = explore ? ZYKSlashAdd(ExtractFilePath(command_)) : std::string();
  win::SHELLEXECUTEINFO info;
  info.fMask = win::SEE_MASK_NOCLOSEPROCESS;
  TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
  info.hwnd = mainForm && mainForm->HandleAllocated() ? mainForm->Handle() : 0;
  info.lpVerb = kVerbs[operation_];
  info.nShow = ZYKStarterShowCommand(option_);
  info.lpFile = explore ? folder.c_str() : command_.c_str();
  info.lpParameters = explore ? "" : parameters_.c_str();
  info.lpDirectory = explore ? "" : defaultDir_.c_str();
  const bool started = win::ShellExecuteEx(&info) && info.hInstApp > kLastFailureCode;
  if (!started) {
    if (info.hProcess) win::CloseHandle(info.hProcess);
    lastError_ = info.hInstApp > 0 && info.hInstApp <= kLastFailureCode ? static_cast<int>(info.hInstApp)
                                                                        : static_cast<int>(win::GetLastError());
    OnError(this);
    if (!self) return;
  } else {
    if (process_) win::CloseHandle(process_);
    process_ = info.hProcess;
    if (OnFinished) Watch();
    if (Wait && process_) win::WaitForSingleObject(process_, win::INFINITE);
  }
  OnAfterStart(this);
}

void TZYKStarter::Watch() {
  watch_.Deactivate();  // the previous program's watch ends without telling
  watch_.Activate(kWatchInterval, TNotifyEvent::Bind(this, &TZYKStarter::CheckProcessExit));
}

uint32_t TZYKStarter::ExitCode() const {
  win::DWORD code = 0;
  return process_ && win::GetExitCodeProcess(process_, &code) ? code : 0;
}

void TZYKStarter::TerminateProcess() {
  if (process_) win::TerminateProcess(process_, 1);
}

void TZYKStarter::CheckStartTime(TObject*) {
  if (ComponentState().Contains(csDesigning)) return;
  const TDateTime now = Now();
  const int64_t start = WholeSeconds(startTime_->DateTime());
  const bool due = WholeSeconds(lastCheck_) < start && start <= WholeSeconds(now);
  lastCheck_ = now;
  if (due) Execute();
}

void TZYKStarter::CheckProcessExit(TObject*) {
  win::DWORD code = 0;
  if (win::GetExitCodeProcess(process_, &code) && code == win::STILL_ACTIVE) return;
  watch_.Deactivate();
  OnFinished(this);
}

}  // namespace zyk
