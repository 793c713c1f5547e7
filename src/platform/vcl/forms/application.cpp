/*
 * Runs a GUI program's main thread: it creates the application and screen objects, pumps window
 * messages, reports exceptions that escape handlers, and times pop-up hints. InitApplication makes
 * both objects and installs the callbacks through which controls, menus and other layers reach
 * them; DoneApplication clears each global pointer before freeing its object. Run repeats
 * HandleMessage until the terminated flag is set, and each round either dispatches one message or
 * idles. Mouse messages forwarded by controls drive the hint state: a control and screen rectangle
 * to watch, plus one timer that either shows or hides. TScreen keeps the registered cursors, the
 * font list and the forms searched for the active one.
 */
#include <zyk/platform/vcl/forms/application.h>

#include <algorithm>
#include <cstdio>

#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/rtl/application_exception.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/number_locale.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/time_locale.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/application_link.h>
#include <zyk/platform/vcl/controls/cursors.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

ProgramObject<TApplication> Application("application");
ProgramObject<TScreen> Screen("screen");

// ProgramObject's arrow and star operators end here when the pointer is still null; a plain test
// or conversion to a pointer does not, so `if (Application)` is the way to ask without risking the
// exception.
void detail::ProgramObjectMissing(const char* what) {
  throw EInvalidOperation(std::string("The ") + what +
                          " is not made yet: call InitLibrary() (or InitApplication()) first");
}

ZYK_CLASS_DEFINITION(TApplication)
void TApplication::Describe(ClassBuilder<TApplication>&) {}
ZYK_CLASS_DEFINITION(TScreen)
void TScreen::Describe(ClassBuilder<TScreen>&) {}

namespace {

// What the rooms below ask of the application and its screen, for as long as they are there.
class Link final : public IApplicationLink {
 public:
  // The link stays registered after DoneApplication, and controls are still destroyed while
  // Application is already null. The null test in these methods turns such calls into no-ops
  // instead of exceptions from ProgramObject.
  void ControlDestroyed(TControl* control) override {
    if (Application) Application->ControlDestroyed(control);
  }
  void CancelHint() override {
    if (Application) Application->CancelHint();
  }
  void HintMouseMessage(TControl* control, TMessage& message) override {
    if (Application) Application->HintMouseMessage(control, message);
  }
  void HintChanged(TControl* control) override {
    if (Application) Application->HintChanged(control);
  }
  bool HasScreen() const override { return Screen != nullptr; }
  TCursor ScreenCursor() const override { return Screen ? Screen->Cursor() : crDefault; }
  win::HCURSOR CursorHandle(TCursor cursor) const override {
    // Without a screen there are no registered cursors to search, so the plain arrow stands in for
    // any index.
    return Screen ? Screen->Cursors(cursor) : win::LoadCursor(0, win::IDC_ARROW);
  }
};

Link g_link;

// Must be called from inside a catch block. The bare throw passes the exception in flight on to
// the caller when there is no application to report it; with no exception in flight it would end
// the program.
void HandleByApplication(TObject* sender) {
  if (Application) {
    Application->HandleException(sender);
  } else {
    throw;
  }
}

void ShowMenuHint(const std::string& hint) {
  if (Application) Application->SetHint(hint);
}

}  // namespace

// May be called again: each object is made only if its pointer is null, and setting the same link
// and handlers twice changes nothing. Neither object has an owner, so DoneApplication has to free
// them.
void InitApplication() {
  if (!Application) Application = New<TApplication>(nullptr);
  if (!Screen) Screen = New<TScreen>(nullptr);
  SetApplicationLink(&g_link);
  SetApplicationExceptionHandler(&HandleByApplication);
  SetMenuHintSink(&ShowMenuHint);
}

void DoneApplication() {
  // Cleared first, as FreeAndNil does, so that what the application frees sees it gone.
  TApplication* application = Application;
  Application = nullptr;
  // The application goes before the screen because it destroys the forms it owns, and Screen must
  // still be there while they go.
  if (application) application->Free();
  TScreen* screen = Screen;
  Screen = nullptr;
  if (screen) screen->Free();
}

void TApplication::Create(TComponent* owner) {
  Inherited::Create(owner);
  icon_.Reset(New<TIcon>());
}

// The order matters: the timer is stopped and the hint window dropped first, so that no hint can
// come up while the owned forms are being destroyed, and the application's own window outlasts
// those forms.
void TApplication::Destroy() {
  Destroying();
  StopHintTimer();
  hintWindow_.Reset();
  DestroyComponents();  // the forms, while the application is still there for them
  if (handle_) {
    // DestroyWindow sends further messages to the window. With the user data cleared,
    // CALLBACK_WndProc hands them to DefWindowProc instead of to hooks and events of an object
    // being torn down.
    win::SetWindowLongPtr(handle_, win::GWLP_USERDATA, 0);
    win::DestroyWindow(handle_);
    handle_ = 0;
  }
  // Covers an application freed directly; through DoneApplication the global is already null here.
  if (Application == this) Application = nullptr;
  Inherited::Destroy();
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // The main form can be freed before the application. Dropping the pointer keeps Run, Minimize,
  // Restore and WM_CLOSE from using a dead form; no other form takes its place.
  if (operation == opRemove && component == mainForm_) mainForm_ = nullptr;
}

// The application's window.

namespace {
constexpr const char* kApplicationWindowClass = "TApplication";
}  // namespace

win::HWND TApplication::Handle() {
  if (handle_) return handle_;
  // The static runs this once per process, so a later application object finds the window class
  // already registered.
  static const bool registered = [] {
    win::WNDCLASSEX wc;
    wc.lpfnWndProc = &TApplication::CALLBACK_WndProc;
    wc.lpszClassName = kApplicationWindowClass;
    win::RegisterClassEx(&wc);
    return true;
  }();
  (void)registered;
  const int width = win::GetSystemMetrics(win::SM_CXSCREEN), height = win::GetSystemMetrics(win::SM_CYSCREEN);
  // Without WS_VISIBLE and with zero size the window stays unseen. It sits at the middle of the
  // screen: on 1920 by 1080 at 960, 540.
  handle_ = win::CreateWindowEx(
      0, kApplicationWindowClass, title_.c_str(),
      win::WS_POPUP | win::WS_CAPTION | win::WS_CLIPSIBLINGS | win::WS_SYSMENU | win::WS_MINIMIZEBOX, width / 2,
      height / 2, 0, 0, 0, 0, 0, nullptr);
  // handle_ is 0 here, so a later call tries again.
  if (!handle_) throw EOutOfResources("Error creating window");
  win::SetWindowLongPtr(handle_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
  RevertSystemMenu();
  return handle_;
}

void TApplication::RevertSystemMenu() {
  if (!handle_) return;
  // Its menu restores, minimizes and closes, nothing more: the window's default one, trimmed.
  win::GetSystemMenu(handle_, win::TRUE);
  // The call with TRUE only resets the menu; this second one, with FALSE, fetches the handle of
  // the fresh copy that can be edited.
  const win::HMENU menu = win::GetSystemMenu(handle_, win::FALSE);
  for (const win::UINT command : {win::SC_MAXIMIZE, win::SC_SIZE, win::SC_MOVE})
    win::DeleteMenu(menu, command, win::MF_BYCOMMAND);
}

win::LRESULT TApplication::CALLBACK_WndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* app = reinterpret_cast<TApplication*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
  // The user data is set only after CreateWindowEx returns, so messages sent during creation find
  // no object and get the default treatment.
  if (!app) return win::DefWindowProc(hwnd, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  try {
    app->WndProc(message);
  } catch (...) {
    // A C++ exception must not travel through the system's dispatching code, so it is reported
    // here and the message is answered with whatever Result holds by then.
    app->HandleException(app);
  }
  return message.Result;
}

void TApplication::WndProc(TMessage& message) {
  // A hook may unhook itself or another while it runs: go through the hooks as they were.
  const std::vector<TWindowHook> hooks = hooks_;
  // The first hook to answer true ends the handling, and Result goes back as that hook left it, 0
  // if untouched.
  for (const TWindowHook& hook : hooks)
    if (hook(message)) return;
  switch (message.Msg) {
    case win::WM_CLOSE:
      // Returning without DefWindowProc matters: the default handling would destroy the
      // application's window. Closing is left to the main form.
      if (mainForm_) mainForm_->Close();
      return;
    case win::WM_SYSCOMMAND:
      // The system uses the low four bits of a WM_SYSCOMMAND code itself, so they are masked off
      // before comparing: 0xF022 becomes 0xF020, which is SC_MINIMIZE.
      switch (message.WParam & 0xFFF0) {
        case win::SC_MINIMIZE:
          Minimize();
          return;
        case win::SC_RESTORE:
          Restore();
          return;
        default:
          break;
      }
      break;
    case win::WM_ACTIVATEAPP:
      active_ = message.WParam != 0;
      if (active_)
        OnActivate(this);
      else
        OnDeactivate(this);
      break;
    case win::WM_QUERYENDSESSION:
      message.Result = 1;
      return;
    case win::WM_ENDSESSION:
      // A zero WParam means the session is not ending after all, and the program goes on.
      if (message.WParam) Terminate();
      return;
    default:
      break;
  }
  message.Result = win::DefWindowProc(handle_, message.Msg, message.WParam, message.LParam);
}

void TApplication::HookMainWindow(const TWindowHook& hook) {
  // Makes the window if need be, since a hook would otherwise have no messages to see. Adding a
  // hook that is already there does nothing.
  Handle();
  if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) hooks_.push_back(hook);
}

void TApplication::UnhookMainWindow(const TWindowHook& hook) { std::erase(hooks_, hook); }

void TApplication::SetTitle(const std::string& value) {
  title_ = value;
  if (handle_) win::SetWindowText(handle_, title_.c_str());
}

void TApplication::Minimize() {
  // Asking HandleAllocated first avoids asking for the handle of a form whose window does not
  // exist yet. OnMinimize fires even when there is no form to minimize.
  if (mainForm_ && mainForm_->HandleAllocated()) win::ShowWindow(mainForm_->Handle(), win::SW_MINIMIZE);
  OnMinimize(this);
}

void TApplication::Restore() {
  if (mainForm_ && mainForm_->HandleAllocated()) win::ShowWindow(mainForm_->Handle(), win::SW_RESTORE);
  OnRestore(this);
}

// Hints.

namespace {

/// The hint a control shows: its own, or the nearest parent's that has one.
std::string HintOf(TControl* control) {
  for (TControl* c = control; c; c = c->Parent())
    if (!c->Hint().empty()) return c->Hint();
  return {};
}

/// The control whose hint the mouse brings up: the nearest that shows hints; none while designed.
TControl* HintControlOf(TControl* control) {
  TControl* c = control;
  while (c && !c->ShowHint()) c = c->Parent();
  if (c && c->ComponentState().Contains(csDesigning)) return nullptr;
  return c;
}

// Moves a rectangle from client to screen coordinates, keeping its size: 0, 0, 80, 25 in a control
// whose client origin is at 300, 200 becomes 300, 200, 380, 225.
TRect ScreenRectOf(TControl* control, TRect r) {
  const TPoint origin = control->ClientToScreen({0, 0});
  return Bounds(r.Left + origin.X, r.Top + origin.Y, r.Width(), r.Height());
}

}  // namespace

void TApplication::CALLBACK_HintTimer(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
  if (Application) Application->HintTimerExpired();
}

void TApplication::SetShowHint(bool value) {
  if (value == showHint_) return;
  showHint_ = value;
  if (!value) {
    CancelHint();
    hintWindow_.Reset();
  }
}

void TApplication::SetHint(const std::string& value) {
  hint_ = value;
  OnHint(this);
}

void TApplication::ControlDestroyed(TControl* control) {
  if (hintControl_.Get() == control) CancelHint();
  if (mouseControl_.Get() == control) mouseControl_ = nullptr;
}

THintWindow* TApplication::HintWindow() const { return hintActive_ ? hintWindow_.Get() : nullptr; }

// One timer serves both purposes, so starting one cancels the other. Negative times become 0, as
// -1 cast to an unsigned value would wait for weeks.
void TApplication::StartHintTimer(int ms, HintTimer mode) {
  StopHintTimer();
  hintTimerMode_ = mode;
  hintTimer_ = win::SetTimer(0, 0, static_cast<win::UINT>(std::max(ms, 0)), &TApplication::CALLBACK_HintTimer);
}

void TApplication::StopHintTimer() {
  if (hintTimer_) win::KillTimer(0, hintTimer_);
  hintTimer_ = 0;
  hintTimerMode_ = HintTimer::None;
}

void TApplication::HintTimerExpired() {
  // System timers repeat, so it is stopped before acting, which makes it fire once. The mode is
  // copied first because StopHintTimer resets it to None.
  const HintTimer mode = hintTimerMode_;
  StopHintTimer();
  if (mode == HintTimer::Show) {
    win::POINT p;
    win::GetCursorPos(&p);
    ActivateHint(p);
  } else if (mode == HintTimer::Hide) {
    // The control keeps its place: its hint comes again only once the mouse has been elsewhere.
    HideHint();
  }
}

void TApplication::HideHint() {
  // The window object is kept for the next hint; ActivateHint replaces it only when another class
  // is wanted.
  if (hintWindow_) hintWindow_->ReleaseHandle();
  hintActive_ = false;
}

void TApplication::CancelHint() {
  StopHintTimer();
  HideHint();
  // This is the difference from HideHint: with the control forgotten, the next mouse move over it
  // starts a new wait, even inside the old rectangle.
  hintControl_ = nullptr;
}

void TApplication::HintMouseMessage(TControl* control, TMessage& message) {
  switch (message.Msg) {
    case win::WM_MOUSEMOVE:
      break;
    case CM_MOUSELEAVE:
      if (hintControl_.Get() == control) CancelHint();
      if (mouseControl_.Get() == control) mouseControl_ = nullptr;
      return;
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDBLCLK:
    case win::WM_MOUSEWHEEL:
      CancelHint();
      return;
    default:
      return;
  }
  // The long hint is updated only when the mouse enters another control, whether or not pop-up
  // hints are on.
  if (control != mouseControl_.Get()) {
    mouseControl_ = control;
    SetHint(GetLongHint(HintOf(control)));
  }
  TControl* target = showHint_ ? HintControlOf(control) : nullptr;
  if (!target) {
    CancelHint();
    return;
  }
  const TPoint at = control->ClientToScreen({win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)});
  // Inside the rectangle nothing restarts: a waiting timer runs on, a shown hint stays, and one
  // hidden by its timeout stays hidden.
  if (target == hintControl_.Get() && win::PtInRect(&hintCursorRect_, at)) return;
  // A new control, or the mouse left the area the hint was for: wait for the mouse to rest.
  const bool showing = hintActive_;
  // HideHint clears hintActive_, hence the copy above. It picks the pause below: by default 50 ms
  // when a hint was up, otherwise 500.
  if (showing) HideHint();
  hintControl_ = target;
  hintCursorRect_ = ScreenRectOf(target, target->ClientRect());
  StartHintTimer(showing ? hintShortPause_ : hintPause_, HintTimer::Show);
}

void TApplication::ActivateHint(TPoint cursorPos) {
  TControl* control = hintControl_.Get();
  if (!control || !showHint_) return;
  THintInfo info;
  info.HintControl = control;
  info.HintWindowClass = HintWindowClass;
  // Places the hint two thirds of a cursor's height below the pointer. Multiplying before dividing
  // keeps the integer result: 32 * 2 / 3 gives 21.
  info.HintPos = {cursorPos.X, cursorPos.Y + win::GetSystemMetrics(win::SM_CYCURSOR) * 2 / 3};
  info.HintMaxWidth = Screen ? Screen->Width() : 1024;
  info.HintColor = hintColor_;
  info.CursorRect = control->ClientRect();
  info.CursorPos = control->ScreenToClient(cursorPos);
  info.HideTimeout = hintHidePause_;
  info.HintStr = GetShortHint(HintOf(control));
  // The control's CM_HINTSHOW handler and OnShowHint may run code that destroys the control, so it
  // is watched and tested before it is used again.
  Weak<TControl> guard(control);
  // An answer of 0 permits the hint. The handler works on info itself, so it can change the text,
  // position, colour, timeouts or window class; OnShowHint is asked only if the control has not
  // refused.
  bool canShow = control->Perform(CM_HINTSHOW, 0, reinterpret_cast<win::LPARAM>(&info)) == 0;
  if (canShow && OnShowHint) OnShowHint(info.HintStr, canShow, info);
  if (!guard) return;
  // A handler may have narrowed CursorRect to one part of the control, such as a list row. Once
  // the mouse leaves that part, HintMouseMessage starts a new wait and the handler is asked again.
  hintCursorRect_ = ScreenRectOf(control, info.CursorRect);
  if (!canShow || info.HintStr.empty()) {
    HideHint();
    return;
  }
  const ClassInfo* cls = info.HintWindowClass ? info.HintWindowClass : THintWindow::StaticClass();
  if (!hintWindow_ || hintWindow_->ClassType() != cls)
    hintWindow_ = Owned<THintWindow>(static_cast<THintWindow*>(CreateComponent(cls, nullptr)));
  hintWindow_->SetColor(info.HintColor);
  const TRect size = hintWindow_->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  hintWindow_->ActivateHintData(Bounds(info.HintPos.X, info.HintPos.Y, size.Width(), size.Height()), info.HintStr,
                                info.HintData);
  hintActive_ = true;
  // A positive ReshowTimeout wins over hiding: the timer comes back here and builds the hint
  // afresh. With neither time positive, no timer takes the hint down.
  if (info.ReshowTimeout > 0) {
    StartHintTimer(info.ReshowTimeout, HintTimer::Show);
  } else if (info.HideTimeout > 0) {
    StartHintTimer(info.HideTimeout, HintTimer::Hide);
  }
}

void TApplication::HintChanged(TControl* control) {
  if (!hintActive_ || !control || hintControl_.Get() != control) return;
  win::POINT p;
  win::GetCursorPos(&p);
  ActivateHint(p);
}

void TApplication::Initialize() {
  UseTimeLocale();    // dates and times as the user's locale writes them
  UseNumberLocale();  // and numbers and money
}

void TApplication::Run() {
  if (mainForm_ && ShowMainForm) mainForm_->Show();
  while (!terminated_.Get()) HandleMessage();
}

void TApplication::Terminate() {
  // The flag is what ends Run. Taking the quit message in ProcessMessage sets the same flag, so a
  // WM_QUIT posted elsewhere ends the loop too.
  terminated_.Set(true);
  win::PostQuitMessage(0);
}

// Takes at most one message and returns false only when the queue was empty, which is what sends
// HandleMessage to Idle. Exceptions from OnMessage or from dispatching stop here, so one failing
// handler does not end the loop.
bool TApplication::ProcessMessage() {
  win::MSG msg;
  if (!win::PeekMessage(&msg, 0, 0, 0, win::PM_REMOVE)) return false;
  if (msg.message == win::WM_QUIT) {
    terminated_.Set(true);
    return true;
  }
  try {
    bool handled = false;
    OnMessage(msg, handled);
    if (!handled) {
      win::TranslateMessage(&msg);
      win::DispatchMessage(&msg);
    }
  } catch (...) {
    HandleException(this);
  }
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (!ProcessMessage()) Idle();
}

void TApplication::Idle() {
  // Unless OnIdle clears it, the thread sleeps until the next message. A handler with more
  // background work sets it false and is called again once no messages wait.
  bool done = true;
  try {
    OnIdle(this, done);
    CheckSynchronize();
  } catch (...) {
    HandleException(this);
  }
  // The flag is tested again because OnIdle may have called Terminate, and waiting then could
  // delay the end.
  if (done && !terminated_.Get()) win::WaitMessage();
}

void TApplication::HandleException(TObject* sender) {
  // Works only while an exception is being handled. Rethrowing it lets the clauses below sort it
  // by type, and the first match wins, so EAbort has to stand before std::exception.
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    std::rethrow_exception(current);
  } catch (const EAbort&) {
    // The silent exception: nothing to tell.
  } catch (const std::exception& e) {
    if (OnException) {
      OnException(sender, e);
    } else {
      ShowException(e);
    }
  } catch (...) {
    // Not one of ours: report it in words rather than let it end the loop.
    ShowException(Exception("Unknown exception"));
  }
}

void TApplication::ShowException(const std::exception& error) {
  // Callers may pass an EAbort directly, without going through HandleException, so it is filtered
  // here too and not counted.
  if (dynamic_cast<const EAbort*>(&error)) return;
  ++shownExceptions_;
  std::fprintf(stderr, "%s: %s\n", title_.empty() ? "Error" : title_.c_str(), error.what());
}

int TScreen::Width() const { return win::GetSystemMetrics(win::SM_CXSCREEN); }
int TScreen::Height() const { return win::GetSystemMetrics(win::SM_CYSCREEN); }

void TScreen::Destroy() {
  for (const auto& [index, cursor] : cursors_) win::DestroyCursor(cursor);
  cursors_.clear();
  fonts_.Reset();
  Inherited::Destroy();
}

TStrings& TScreen::Fonts() {
  if (!fonts_) {
    fonts_ = MakeOwned<TStringList>();
    // Both settings come before the first Add: the enumeration can report a name more than once,
    // and a sorted list with dupIgnore drops the repeats.
    fonts_->SetSorted(true);
    fonts_->SetDuplicates(dupIgnore);
    win::EnumFonts(
        0, nullptr,
        [](const win::LOGFONT* font, const win::TEXTMETRIC*, win::DWORD, win::LPARAM data) {
          reinterpret_cast<TStringList*>(data)->Add(font->lfFaceName);
          return 1;
        },
        reinterpret_cast<win::LPARAM>(fonts_.Get()));
  }
  return *fonts_;
}

win::HCURSOR TScreen::Cursors(TCursor index) const {
  // Registered cursors are searched first, so one registered under a stock index replaces the
  // stock cursor until it is removed.
  for (const auto& [registered, cursor] : cursors_)
    if (registered == index) return cursor;
  return StockCursorOf(index);
}

void TScreen::SetCursors(TCursor index, win::HCURSOR cursor) {
  const auto it = std::find_if(cursors_.begin(), cursors_.end(), [index](const auto& c) { return c.first == index; });
  if (it != cursors_.end()) {
    // Registering the same handle again must stop here, or the cursor would be destroyed and then
    // stored.
    if (it->second == cursor) return;
    win::DestroyCursor(it->second);
    cursors_.erase(it);
  }
  if (cursor) cursors_.emplace_back(index, cursor);
}

void TScreen::SetCursor(TCursor value) {
  cursor_ = value;
  if (value != crDefault) {
    win::SetCursor(Cursors(value));
    return;
  }
  // Back to each control's own: the window under the pointer chooses again.
  win::POINT p;
  win::GetCursorPos(&p);
  if (const win::HWND under = win::WindowFromPoint(p)) {
    // Without this the old cursor could stay until the mouse next moved. The window is asked which
    // part of it lies under the pointer, then sent the WM_SETCURSOR a real move would bring, with
    // that hit code in the low word and WM_MOUSEMOVE in the high word.
    const auto hit = win::SendMessage(under, win::WM_NCHITTEST, 0,
                                      win::MAKELPARAM(static_cast<win::WORD>(p.X), static_cast<win::WORD>(p.Y)));
    win::SendMessage(under, win::WM_SETCURSOR, static_cast<win::WPARAM>(under),
                     win::MAKELPARAM(static_cast<win::WORD>(hit), win::WM_MOUSEMOVE));
  }
}

TCustomForm* TScreen::ActiveForm() const {
  const win::HWND active = win::GetActiveWindow();
  for (TCustomForm* f : forms_)
    if (f->HandleAllocated() && f->Handle() == active) return f;
  return nullptr;
}

TWinControl* TScreen::ActiveControl() const { return TWinControl::FromHandle(win::GetFocus()); }

bool TApplication::HelpContext(int context) {
  constexpr uint16_t kHelpContext = 1;  // the help call's "show the topic of a context"
  bool callHelp = true;
  const bool given = OnHelp ? OnHelp(kHelpContext, context, callHelp) : false;
  // Both signs are needed: a handler that returns true but leaves callHelp true has passed the
  // request on, and the answer is false.
  return given && !callHelp;
}

}  // namespace zyk
