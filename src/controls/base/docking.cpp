/*
 * Keeps partner controls beside a docked window by putting DockEntry in place of that window's
 * procedure. One map, shared by the partners, holds the procedure to call and the partners to tell
 * for a hooked window. A message goes to the control's own procedure first, then to OwnWndProc of
 * the partners, which follow its place, size, enabled and visible state or let go when it is
 * destroyed. HookControl adds a partner to the map and RestoreControl takes it out, so a partner
 * must be unhooked before it dies. While FollowControl or MoveControl runs, positioning_ stops the
 * other from answering.
 */
#include <zyk/controls/base/docking.h>

#include <algorithm>
#include <map>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

/// The docked windows: the procedure each had before the first partner hooked it, and the partners docked to
/// it. Several partners on one window share one entry, so that none of them calls into another.
struct DockHook {
  win::WNDPROC original = nullptr;
  std::vector<TZYKDocking*> partners;
};

std::map<win::HWND, DockHook>& DockHooks() {
  static std::map<win::HWND, DockHook> hooks;
  return hooks;
}

win::LRESULT DockEntry(win::HWND window, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto it = DockHooks().find(window);
  if (it == DockHooks().end()) return win::DefWindowProc(window, msg, wParam, lParam);
  const std::vector<TZYKDocking*> partners = it->second.partners;  // a partner may let go while it reacts
  const win::LRESULT result = win::CallWindowProc(it->second.original, window, msg, wParam, lParam);
  for (TZYKDocking* partner : partners) {
    // Looked up anew for each partner: an earlier one may have unhooked itself, removed another
    // partner or erased the entry, which would leave `it` dangling.
    auto again = DockHooks().find(window);
    if (again == DockHooks().end()) break;
    if (std::ranges::find(again->second.partners, partner) != again->second.partners.end())
      partner->OwnWndProc(msg, wParam, lParam);
  }
  // The control's own answer stands; what partners do cannot change it.
  return result;
}

win::WNDPROC CurrentProc(win::HWND window) {
  return reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtr(window, win::GWLP_WNDPROC));
}

bool Vertical(TZYKDockPosition p) { return p == dpTop || p == dpBottom; }

}  // namespace

void TZYKDocking::Init(bool adjustDockedSize, bool reflectOwnChanges, TZYKDockPosition position) {
  adjustDockedSize_ = adjustDockedSize;
  reflectOwnChanges_ = reflectOwnChanges;
  position_ = position;
  docked_ = true;
  margin_ = 1;
  positioning_ = false;
}

bool TZYKDocking::GetBool(int index) const {
  return index == 0 ? adjustDockedSize_ : index == 1 ? docked_ : reflectOwnChanges_;
}

void TZYKDocking::SetBool(int index, bool value) {
  bool& field = index == 0 ? adjustDockedSize_ : index == 1 ? docked_ : reflectOwnChanges_;
  if (field == value) return;
  field = value;
  if (index == 0) {
    if (IsDocked()) FollowControl();
  } else if (index == 1) {
    // docked_ already has its new value here. Letting go leaves control_ set, so switching Docked
    // on again docks to the same control.
    if (IsDocked())
      DockControl();
    else if (control_)
      RestoreControl();
  } else if (value && IsDocked()) {
    MoveControl();
  }
}

void TZYKDocking::SetMargin(int32_t value) {
  if (value == margin_) return;
  margin_ = value;
  if (IsDocked()) FollowControl();
}

void TZYKDocking::SetPosition(TZYKDockPosition value) {
  if (value == position_) return;
  position_ = value;
  if (IsDocked()) FollowControl();
}

void TZYKDocking::DockControl() {
  if (!IsDocked() || partner_.ComponentState().Contains(csLoading)) return;
  // A flag left set would make the FollowControl below return without placing the partner.
  positioning_ = false;
  HookControl();
  FollowControl();
}

void TZYKDocking::HookControl() {
  if (!IsDocked()) return;
  try {
    const win::HWND window = control_->Handle();
    if (hooked_ == window) return;  // already this partner's
    // The control has a new window since the last hook, so the old one is released before the new
    // one is taken.
    if (hooked_) RestoreControl();
    DockHook& hook = DockHooks()[window];
    // Only the first partner swaps the procedure. A second swap would store DockEntry as the
    // original, and DockEntry would then call itself without end.
    if (hook.partners.empty()) {
      hook.original = CurrentProc(window);
      win::SetWindowLongPtr(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&DockEntry));
    }
    hook.partners.push_back(this);
    hooked_ = window;
  } catch (...) {
    RestoreControl();
  }
}

void TZYKDocking::RestoreControl() {
  // OwnWndProc ignores messages while this is set, so the partner does not react in the middle of
  // unhooking.
  unhooking_ = true;
  // Zeroed as it is read, so a repeated call finds nothing to undo.
  if (const win::HWND window = std::exchange(hooked_, 0)) {
    auto it = DockHooks().find(window);
    if (it != DockHooks().end()) {
      std::erase(it->second.partners, this);
      if (it->second.partners.empty()) {
        // Written back only while DockEntry is still the window's procedure; if something hooked
        // the window later, writing here would cut that hook out.
        if (win::IsWindow(window) && CurrentProc(window) == &DockEntry)
          win::SetWindowLongPtr(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(it->second.original));
        DockHooks().erase(it);
      }
    }
  }
  // A partner being destroyed stays unhooked for good.
  unhooking_ = partner_.ComponentState().Contains(csDestroying);
}

bool TZYKDocking::Removed(TComponent* component) {
  if (!control_ || component != control_) return false;
  RestoreControl();
  control_ = nullptr;
  return true;
}

void TZYKDocking::OwnWndProc(win::UINT msg, win::WPARAM wParam, win::LPARAM) {
  if (unhooking_) return;
  switch (msg) {
    case win::WM_MOVE:
    case win::WM_SIZE:
      FollowControl();
      break;
    case win::WM_ENABLE:
      partner_.SetEnabled(wParam != 0);
      break;
    case win::WM_SHOWWINDOW:
      // At design time the partner stays visible, so it can still be selected and edited.
      if (partner_.ComponentState().Contains(csDesigning)) break;
      if (wParam == 0) {
        partner_.SetVisible(false);
      } else if (!partner_.Visible()) {
        // Placed before it is shown, so it does not appear at its old spot first.
        FollowControl();
        partner_.SetVisible(true);
      }
      break;
    case win::WM_DESTROY:
      RestoreControl();
      if (partner_.ComponentState().Contains(csDestroying)) break;
      if (OnWindowDestroyed)
        OnWindowDestroyed();
      else
        control_ = nullptr;
      break;
    default:
      break;
  }
}

void TZYKDocking::FollowControl() {
  // An aligned control is left out, since its parent's alignment decides where it stands.
  if (positioning_ || !control_ || !control_->HandleAllocated() || control_->Align() != alNone) return;
  // SetBounds on the partner can lead back to MoveControl through PartnerMoved; the flag stops
  // that, and the guard resets it even if SetBounds throws.
  Restore<bool> positioning(positioning_, true);
  const TWinControl& c = *control_;
  // The partner takes the control's width above or below it and its height at the sides. With
  // dpLeft, margin 1, a control at 100, 50 sized 80 by 20 and a partner 30 wide, the partner goes
  // to 69, 50 sized 30 by 20, ending one pixel short of the control.
  const int w = Vertical(position_) && adjustDockedSize_ ? c.Width() : partner_.Width();
  const int h = !Vertical(position_) && adjustDockedSize_ ? c.Height() : partner_.Height();
  switch (position_) {
    case dpLeft:
      partner_.SetBounds(c.Left() - w - margin_, c.Top(), w, h);
      break;
    case dpRight:
      partner_.SetBounds(c.Left() + c.Width() + margin_, c.Top(), w, h);
      break;
    case dpTop:
      partner_.SetBounds(c.Left(), c.Top() - h - margin_, w, h);
      break;
    case dpBottom:
      partner_.SetBounds(c.Left(), c.Top() + c.Height() + margin_, w, h);
      break;
  }
}

void TZYKDocking::MoveControl() {
  if (positioning_ || !control_ || control_->Align() != alNone) return;
  Restore<bool> positioning(positioning_, true);
  TWinControl& c = *control_;
  const TRect b = partner_.BoundsRect();
  // The mirror of FollowControl: here the control takes the partner's size. With dpLeft, a partner
  // whose right edge is at 99 and a margin of 1 put the control back at 100.
  const int w = Vertical(position_) && adjustDockedSize_ ? partner_.Width() : c.Width();
  const int h = !Vertical(position_) && adjustDockedSize_ ? partner_.Height() : c.Height();
  switch (position_) {
    case dpLeft:
      c.SetBounds(b.Right + margin_, b.Top, w, h);
      break;
    case dpRight:
      c.SetBounds(b.Left - w - margin_, b.Top, w, h);
      break;
    case dpTop:
      c.SetBounds(b.Left, b.Bottom + margin_, w, h);
      break;
    case dpBottom:
      c.SetBounds(b.Left, b.Top - h - margin_, w, h);
      break;
  }
}

void TZYKDocking::FocusControl() {
  if (!IsDocked() || !control_->Visible()) return;
  try {
    control_->SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    Abort();  // no error box
  }
}

}  // namespace zyk
