/*
 * Builds and runs the single ZYKApplication object, which the unit creates at start and frees at
 * the end. Creation takes a mutex named after the program file to learn whether another instance
 * runs; the first instance also opens a channel through which later starts can bring its main form
 * forward. The object then serves the rest of the library with a shared timer pool handed out by
 * slots, two cached checker bitmaps, the edit-mode state, a stopwatch and the ending of the
 * session. The default registry path is put together by a free function that works without the
 * object.
 */
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/text/blank.h>

#include <zyk/foundation/files/path_routines.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/params.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/system/process/instance_channel.h>
#include <zyk/platform/system/process/kernel_handle.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/process/named_mutex.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

TZYKApplication* ZYKApplication = nullptr;

namespace {

// Strips the folder: "/opt/tools/demo" gives "demo", and a path without a slash is used whole. Two
// programs with the same file name in different folders therefore count as instances of one
// another.
std::string ProgramFileName() {
  const std::string path = ParamStr(0);
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The shutdown privilege of the NT family; false when the token cannot be had or adjusted.
bool EnableShutdownPrivilege() {
  win::HANDLE token = 0;
  if (!win::OpenProcessToken(win::GetCurrentProcess(), win::TOKEN_ADJUST_PRIVILEGES | win::TOKEN_QUERY, &token))
    return false;
  win::TOKEN_PRIVILEGES privileges;
  win::LookupPrivilegeValue(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid);
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = win::SE_PRIVILEGE_ENABLED;
  const bool adjusted = win::AdjustTokenPrivileges(token, win::FALSE, &privileges, 0, nullptr, nullptr) != 0;
  win::CloseHandle(token);
  return adjusted;
}

void CreateApplication() {
  if (!ZYKApplication) ZYKApplication = New<TZYKApplication>(nullptr);
}

void FreeApplication() {
  if (ZYKApplication) ZYKApplication->Free();
  // Cleared only after Free, so the pointer still leads to the object while it is being destroyed.
  ZYKApplication = nullptr;
}

}  // namespace

const TUnit ZYKClassUnit{"zykclass", &CreateApplication, &FreeApplication, {&ZYKSysInfoUnit}};

ZYK_CLASS_DEFINITION(TZYKApplication)
void TZYKApplication::Describe(ClassBuilder<TZYKApplication>&) {}

void TZYKApplication::Create(TComponent*) {
  Inherited::Create(nullptr);
  iniCtrl_ = MakeOwned<TZYKIniCtrl>(nullptr);
  const std::string name = ProgramFileName();
  instanceName_ = name;
  instanceMutex_ = win::CreateMutex(nullptr, win::FALSE, name.c_str());
  // The error code must be read straight after CreateMutex, before another system call replaces
  // it. If no mutex could be made, this instance counts as the first and opens the channel.
  prevInstance_ = instanceMutex_ != 0 && win::GetLastError() == win::ERROR_ALREADY_EXISTS;
  if (!prevInstance_) {
    // Heard on the channel's own thread; the main form is shown from the main loop.
    channel_ = new InstanceChannel(
        name, [](void*) { TThread::Queue(nullptr, [] { TZYKApplication::RaiseThisInstance(); }); }, nullptr);
  }
  timerPool_ = Owned<TZYKTimerPool>(TZYKTimerPool::CreateRunTime(nullptr, 50));
  SetLogName("");
  win::QueryPerformanceFrequency(&counterFrequency_);
  // The library's hand cursor, which the controls show as cursor -255; the screen owns it.
  if (Screen) Screen->SetCursors(kHandCursor, win::CopyIcon(win::LoadStockCursor(0, win::IDC_HAND)));
}

void TZYKApplication::RaiseThisInstance() {
  // The queued call may run when there is no main form or its window is not made yet; asking for
  // Handle first could create the window, so that is tested beforehand.
  if (!Application || !Application->MainForm() || !Application->MainForm()->HandleAllocated()) return;
  const win::HWND main = Application->MainForm()->Handle();
  if (win::IsIconic(main)) {
    Application->Restore();
  } else {
    win::BringWindowToTop(main);
  }
  win::SetForegroundWindow(main);
}

void TZYKApplication::Destroy() {
  bitmap_.Reset();
  brushBitmap_.Reset();
  timerPool_.Reset();
  iniCtrl_.Reset();
  delete std::exchange(channel_, nullptr);  // stops listening before the mutex goes
  // The handle is held for the object's whole life, because the name exists only while some
  // process has it open.
  if (instanceMutex_) win::CloseHandle(instanceMutex_);
  instanceMutex_ = 0;
  Inherited::Destroy();
}

// One bitmap serves every colour, so a call with another colour also changes what earlier callers
// see through their pointer.
TBitmap* TZYKApplication::GetBrushBitmap(TColor color) {
  if (brushBitmap_ && color == brushColor_) return brushBitmap_.Get();
  if (!brushBitmap_) {
    brushBitmap_ = MakeOwned<TBitmap>();
    brushBitmap_->SetSize(8, 8);
    TCanvas& canvas = brushBitmap_->Canvas();
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(TRect{0, 0, 8, 8});
  }
  TCanvas& canvas = brushBitmap_->Canvas();
  // Only the odd squares are painted, 32 of the 64 pixels: (0,1) takes the colour, (1,1) keeps the
  // white laid down once. A new colour thus covers the old one completely.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if ((x + y) % 2 == 1) canvas.SetPixels(x, y, color);
  brushColor_ = color;
  return brushBitmap_.Get();
}

TBitmap* TZYKApplication::GetBitmap() {
  if (!bitmap_) {
    bitmap_ = MakeOwned<TBitmap>();
    // A copy, so later colours of the brush bitmap do not reach it. The first call leaves the
    // brush bitmap itself black.
    bitmap_->Assign(GetBrushBitmap(clBlack));
  }
  return bitmap_.Get();
}

uint16_t TZYKApplication::AddTimer(uint16_t interval, TNotifyEvent proc) {
  return AddTimerExt(interval, -1, true, std::move(proc));
}

uint16_t TZYKApplication::AddTimerExt(uint16_t interval, int32_t callCount, bool enabled, TNotifyEvent proc) {
  // The lowest free slot wins: slot 1 gives 0xFD01 and slot 250 gives 0xFDFA. A removed ident is
  // handed out again, so its former holder must forget it.
  for (int slot = 1; slot <= kTimerSlots; ++slot) {
    if (slotUsed_[static_cast<size_t>(slot)]) continue;
    const auto ident = static_cast<uint16_t>(kFirstTimerIdent + slot);
    timerPool_->AddTimerExt(ident, interval, callCount, enabled, std::move(proc));
    // Marked only after the pool has accepted the timer, so an exception from the pool leaves the
    // slot free.
    slotUsed_[static_cast<size_t>(slot)] = true;
    return ident;
  }
  return 0;
}

void TZYKApplication::RemoveTimer(uint16_t ident) {
  // Keeps the index below within 1 to 250; 0xFD00 itself stands for no slot.
  if (ident <= kFirstTimerIdent || ident > kFirstTimerIdent + kTimerSlots) return;
  timerPool_->RemoveTimer(ident);
  slotUsed_[ident - kFirstTimerIdent] = false;
}

TZYKTimerItem* TZYKApplication::GetTimer(uint16_t ident) const { return timerPool_->GetTimer(ident); }

void TZYKApplication::SetEditMode(TZYKEditModes value) {
  if (value == editMode_) return;
  // Stored before the event fires, so a handler reads the new set, and setting the same set again
  // from there ends at the comparison.
  editMode_ = value;
  OnEditModeChange(this);
}

void TZYKApplication::STWStart() {
  if (stopwatchRunning_) STWStop();
  stopwatchStart_ = win::GetTickCount();
  stopwatchStop_ = 0;
  stopwatchRunning_ = true;
}

uint32_t TZYKApplication::STWStop() {
  if (!stopwatchRunning_) return 0;
  stopwatchStop_ = win::GetTickCount();
  stopwatchRunning_ = false;
  // A start at 0xFFFFFFF0 and a stop at 0x10 give 32.
  return stopwatchStop_ - stopwatchStart_;  // unsigned: wraps with the tick count
}

// Logging off needs no privilege and lets programs object. Shutdown and reboot first need the
// privilege on the NT family and are forced, so other programs can lose unsaved data.
bool TZYKApplication::QuitWindows(TZYKExitCode exitCode) {
  bool done = false;
  if (exitCode == ecRestart) {
    done = win::ExitWindowsEx(win::EWX_LOGOFF, 0xFFFFFFFF) != 0;
  } else {
    if (ZYKSIWindowsNT && !EnableShutdownPrivilege()) return false;
    const win::UINT flags = (exitCode == ecQuit ? win::EWX_SHUTDOWN : win::EWX_REBOOT) | win::EWX_FORCE;
    done = win::ExitWindowsEx(flags, 0) != 0;
  }
  // The system call only starts the ending of the session and returns, so the application must be
  // told to finish itself.
  if (done && Application) Application->Terminate();
  return done;
}

std::string TZYKApplication::GetDefaultRegPath() const { return ZYKDefaultRegPath(Company, Version); }

std::string ZYKDefaultRegPath(const std::string& company, const std::string& version) {
  std::string path = "Software\\";
  auto addPart = [&path](const std::string& part) {
    path += part;
    // The path starts with a backslash at its end, so back() always has a character; a part that
    // already ends with one gets no second.
    if (path.back() != '\\') path += '\\';
  };
  if (!detail::IsBlank(company)) addPart(company);
  const std::string title = Application ? Application->Title() : std::string();
  // With company "Vendor", title "Demo" and version "1.0" the result is
  // "Software\Vendor\Demo\1.0\". With a blank title, or no Application yet, the full program path
  // takes the title's place, folders included.
  addPart(detail::IsBlank(title) ? ParamStr(0) : title);
  if (!detail::IsBlank(version)) addPart(version);
  return path;
}

}  // namespace zyk
