#include <zyk/platform/vcl/forms/application.h>

#include <cstdio>

#include <zyk/platform/display/open.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/user/input.h>
#include <zyk/platform/user/messages.h>
#include <zyk/platform/user/nonclient.h>
#include <zyk/platform/user/windows.h>
#include <zyk/platform/vcl/controls/cursors.h>

namespace zyk {

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

void TApplication::Describe(ClassBuilder<TApplication>&) {}
void TScreen::Describe(ClassBuilder<TScreen>&) {}

void InitApplication() {
  if (!Application) Application = New<TApplication>(nullptr);
  if (!Screen) Screen = New<TScreen>(nullptr);
}

void DoneApplication() {
  FreeAndNil(Application);
  FreeAndNil(Screen);
}

void TApplication::Create(TComponent* owner) { Inherited::Create(owner); }

void TApplication::Destroy() {
  Destroying();
  DestroyComponents();  // the forms, while the application is still there for them
  if (Application == this) Application = nullptr;
  Inherited::Destroy();
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == mainForm_) mainForm_ = nullptr;
}

void TApplication::Initialize() { display::UseDefaultDisplay(); }

void TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::Terminate() {
  terminated_ = true;
  win::PostQuitMessage(0);
}

bool TApplication::ProcessMessage() {
  win::MSG msg;
  if (!win::PeekMessage(&msg, 0, 0, 0, win::PM_REMOVE)) return false;
  if (msg.message == win::WM_QUIT) {
    terminated_ = true;
    return true;
  }
  try {
    win::TranslateMessage(&msg);
    win::DispatchMessage(&msg);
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
  bool done = true;
  try {
    OnIdle(this, done);
    CheckSynchronize();
  } catch (...) {
    HandleException(this);
  }
  if (done && !terminated_) win::WaitMessage();
}

void TApplication::HandleException(TObject* sender) {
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
  if (dynamic_cast<const EAbort*>(&error)) return;
  ++shownExceptions_;
  std::fprintf(stderr, "%s: %s\n", title_.empty() ? "Error" : title_.c_str(), error.what());
}

int TScreen::Width() const { return win::GetSystemMetrics(win::SM_CXSCREEN); }
int TScreen::Height() const { return win::GetSystemMetrics(win::SM_CYSCREEN); }

void TScreen::Destroy() {
  for (const auto& [index, cursor] : cursors_) win::DestroyCursor(cursor);
  cursors_.clear();
  Inherited::Destroy();
}

win::HCURSOR TScreen::Cursors(TCursor index) const {
  if (auto it = cursors_.find(index); it != cursors_.end()) return it->second;
  return StockCursorOf(index);
}

void TScreen::SetCursors(TCursor index, win::HCURSOR cursor) {
  if (auto it = cursors_.find(index); it != cursors_.end()) {
    if (it->second == cursor) return;
    win::DestroyCursor(it->second);
    cursors_.erase(it);
  }
  if (cursor) cursors_[index] = cursor;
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

}  // namespace zyk
