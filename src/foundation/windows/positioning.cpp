/*
 * Works out where windows and forms go and moves them there, and holds helpers for waiting, modal
 * forms, system menus and an earlier instance. Most placements measure the window, compute a
 * top-left corner in screen pixels and move without resizing; those that clamp do so at 0 last, so
 * the top-left corner of an oversized window stays visible. ZYKWait is the part with shared state:
 * a per-thread list of finished timers that lets waits nest inside one another's message handling.
 */
#include <zyk/foundation/windows/positioning.h>

#include <algorithm>
#include <vector>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/timing/delay.h>
#include <zyk/platform/system/process/instance_channel.h>
#include <zyk/platform/system/process/wait_codes.h>
#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// With these flags the zero size and zero insert-after handle passed by MoveWindow are ignored,
// and the window is not activated.
constexpr win::UINT kMoveOnly = win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE;

// The size of the primary monitor, including the part under the taskbar.
TSize ScreenSize() { return {win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN)}; }

// Centred over the parent, then pushed back onto the screen.
int32_t CentredOnScreen(int32_t parentStart, int32_t parentSize, int32_t size, int32_t screen) {
  // A 400 wide child over a parent at 900, 200 wide, starts at 800; on a 1024 wide screen it would
  // end at 1200, so it moves to 624. A child wider than the screen ends up at 0.
  int32_t at = parentStart + (parentSize - size) / 2;
  if (at + size > screen) at = screen - size;
  return std::max(at, 0);
}

void MoveWindow(win::HWND window, TPoint to) { win::SetWindowPos(window, 0, to.X, to.Y, 0, 0, kMoveOnly); }

}  // namespace

void ZYKActivatePrevInstance() {
  if (!ZYKApplication || !ZYKApplication->PrevInstance()) return;
  // Read before the caption is blanked below, since the search needs it.
  const std::string title = Application ? Application->Title() : std::string();
  // Without its caption this program's own window is not found below.
  if (Application) win::SetWindowText(Application->Handle(), "");
  const win::HWND other = win::FindWindow("TApplication", title.c_str());
  if (other == 0) {
    // Not on this display (a display of its own, or a window of another title): the first instance still hears
    // the request on its channel.
    InstanceChannel::Ask(ZYKApplication->InstanceName());
    return;
  }
  if (win::IsIconic(other))
    win::ShowWindow(other, win::SW_RESTORE);
  else
    win::BringWindowToTop(other);
}

namespace {

/// The thread timers of the waits that are over, until each wait sees its own.
thread_local std::vector<win::UINT_PTR> elapsedWaits;

// Runs while messages are dispatched, possibly by an inner wait's loop. It therefore only notes
// the id and leaves it to the wait that owns the timer.
void WaitElapsed(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD) { elapsedWaits.push_back(id); }

// Takes out one entry only; a timer that has fired repeatedly may have left more.
bool TakeElapsed(win::UINT_PTR id) {
  const auto found = std::find(elapsedWaits.begin(), elapsedWaits.end(), id);
  if (found == elapsedWaits.end()) return false;
  elapsedWaits.erase(found);
  return true;
}

}  // namespace

// Handlers run during the wait and may call ZYKWait themselves. An outer wait of 100 whose handler
// waits 500 finds its id in the list once the inner wait has returned, so it ends after about 500,
// not 100.
void ZYKWait(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  // A timer of the message clock ends the wait; meanwhile the thread sleeps until a message comes.
  const win::UINT_PTR timer = win::SetTimer(0, 0, static_cast<win::UINT>(milliseconds), &WaitElapsed);
  // Without a timer nothing would ever end the loop, so the call returns at once.
  if (timer == 0) return;
  for (;;) {
    // The queue is emptied before sleeping, because MsgWaitForMultipleObjects wakes for new input
    // and not for messages that were already seen and left.
    if (Application) {
      Application->ProcessMessages();
    } else {
      win::MSG message;
      while (win::PeekMessage(&message, 0, 0, 0, win::PM_REMOVE)) {
        win::TranslateMessage(&message);
        win::DispatchMessage(&message);
      }
    }
    // Checked after the messages and before the sleep: the callback runs only during dispatch, and
    // sleeping first could add the time to the next message.
    if (TakeElapsed(timer)) break;
    win::MsgWaitForMultipleObjects(0, nullptr, win::FALSE, win::INFINITE, win::QS_ALLINPUT);
  }
  // The timer repeats until it is killed, so it goes first and the list is cleared of its id
  // afterwards.
  win::KillTimer(0, timer);
  std::erase(elapsedWaits, timer);  // a repeat that fell due while an inner wait ran
}

// A result of 0 also stands for a missing parent or child. The parent's Left and Top are used as
// screen coordinates, as they are for a top-level form.
TModalResult ZYKCenterChild(TControl* parent, TCustomForm* child, bool showModal) {
  if (!parent || !child) return 0;
  child->SetPosition(poDefault);
  const TSize screen = ScreenSize();
  const int32_t x = CentredOnScreen(parent->Left(), parent->Width(), child->Width(), screen.cx);
  const int32_t y = CentredOnScreen(parent->Top(), parent->Height(), child->Height(), screen.cy);
  child->SetBounds(x, y, child->Width(), child->Height());
  return showModal ? child->ShowModal() : 0;
}

void ZYKCenterForm(TCustomForm* form) {
  if (!form) return;
  const TSize screen = ScreenSize();
  // Not clamped, unlike the other placements: a form 1200 wide on a 1024 wide screen starts at -88
  // and sticks out equally on both sides.
  form->SetBounds((screen.cx - form->Width()) / 2, (screen.cy - form->Height()) / 2, form->Width(), form->Height());
}

void ZYKCenterChildWindow(win::HWND parent, win::HWND child, bool) {
  if (child == 0) return;
  TRect outer, inner;
  win::GetWindowRect(parent, &outer);
  win::GetWindowRect(child, &inner);
  const TSize screen = ScreenSize();
  MoveWindow(child, {CentredOnScreen(outer.Left, outer.Width(), inner.Width(), screen.cx),
                     CentredOnScreen(outer.Top, outer.Height(), inner.Height(), screen.cy)});
}

// With 600 pixels of free height, n = 0 puts the top at 300 and n = 1 at 200. The divisor is at
// least 2, and a window larger than the screen goes to 0.
void ZYKCenterWindow(win::HWND window, uint8_t n) {
  TRect r;
  win::GetWindowRect(window, &r);
  const TSize screen = ScreenSize();
  const int32_t w = r.Width(), h = r.Height();
  const int32_t x = std::max(0, std::min((screen.cx - w) / 2, screen.cx - w));
  const int32_t y = std::max(0, std::min((screen.cy - h) / (n + 2), screen.cy - h));
  MoveWindow(window, {x, y});
}

// Pure arithmetic that touches no window, so placements can be checked without one. A window
// larger than the target gets a negative offset when centred and so overhangs it on both sides.
TPoint ZYKPositionOf(TSize window, const TRect& target, TZYKDlgPosition position, TSize screen) {
  const int32_t w = window.cx, h = window.cy;
  const int32_t left = target.Left, right = target.Right - w, centreX = target.Left + (target.Width() - w) / 2;
  const int32_t top = target.Top, bottom = target.Bottom - h, centreY = target.Top + (target.Height() - h) / 2;
  TPoint at{0, 0};
  switch (position) {
    case bpCustom:
    case bpTopLeft:
      at = {left, top};
      break;
    case bpTopCenter:
      at = {centreX, top};
      break;
    case bpTopRight:
      at = {right, top};
      break;
    case bpCenterLeft:
      at = {left, centreY};
      break;
    case bpCenter:
      at = {centreX, centreY};
      break;
    case bpCenterRight:
      at = {right, centreY};
      break;
    case bpBottomLeft:
      at = {left, bottom};
      break;
    case bpBottomCenter:
      at = {centreX, bottom};
      break;
    case bpBottomRight:
      at = {right, bottom};
      break;
  }
  // Past the screen's edge the window aligns with the target's edge, not the screen's.
  if (at.Y + h > screen.cy) at.Y = bottom;
  // A 400 wide window at the left of a target from 800 to 1000 would end at 1200 on a 1024 wide
  // screen; it moves to 600, where both right edges meet at 1000.
  if (at.X + w > screen.cx) at.X = right;
  return {std::max(at.X, 0), std::max(at.Y, 0)};
}

void ZYKPositionWindow(win::HWND window, const TRect& target, TZYKDlgPosition position, bool) {
  TRect r;
  win::GetWindowRect(window, &r);
  MoveWindow(window, ZYKPositionOf({r.Width(), r.Height()}, target, position, ScreenSize()));
}

void ZYKDlgGetTargetRect(TZYKDlgPosRel relation, TRect& rect) {
  const TSize screen = ScreenSize();
  // The full screen is filled in first and remains the answer when there is no main form or no
  // active form.
  rect = TRect{0, 0, screen.cx, screen.cy};
  switch (relation) {
    case brScreenWorkArea:
      win::SystemParametersInfo(win::SPI_GETWORKAREA, 0, &rect, 0);
      break;
    case brMainForm:
      if (Application && Application->MainForm()) rect = Application->MainForm()->BoundsRect();
      break;
    case brActiveWindow:
      if (Screen && Screen->ActiveForm()) rect = Screen->ActiveForm()->BoundsRect();
      break;
    case brScreen:
      break;
  }
}

TModalResult ZYKShowModal(TComponentClass formClass, TComponent* owner) {
  auto* form = Cast<TCustomForm>(CreateComponent(formClass, owner));
  // A class that is not a form gives mrNone, and nothing is shown.
  if (!form) return mrNone;
  Owned<TCustomForm> holder(form);
  return form->ShowModal();
}

void ZYKCheckFormSysMenu(TCustomForm* form, const TZYKSysMenuEntries& entries) {
  // FALSE asks for the window's own copy of the system menu, which may be changed; TRUE would
  // reset it to the default.
  if (!form) return;
  ZYKCheckSystemMenu(entries, win::GetSystemMenu(form->Handle(), win::FALSE), false);
}

void ZYKCheckApplicationSysMenu(const TZYKSysMenuEntries& entries) {
  if (Application) ZYKCheckSystemMenu(entries, win::GetSystemMenu(Application->Handle(), win::FALSE), true);
}

}  // namespace zyk
