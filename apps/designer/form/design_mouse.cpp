// The mouse and the keys on the designed form: select, move, size, place, and the component editor's verbs.
#include <algorithm>

#include <zyk/platform/ide/component_editor.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/menus/menu_item.h>
#include <zyk/platform/vcl/menus/menus.h>

#include "form/form_designer.h"

namespace zyk::designer {

namespace {

bool KeyDown(int vk) { return (win::GetKeyState(vk) & 0x8000) != 0; }

/// The bounds that dragging grab handle `handle` (0 top left, clockwise to 7 left) by (dx, dy) gives.
TRect SizedBounds(TRect r, int handle, int dx, int dy) {
  const bool left = handle == 0 || handle == 6 || handle == 7;
  const bool right = handle == 2 || handle == 3 || handle == 4;
  const bool top = handle == 0 || handle == 1 || handle == 2;
  const bool bottom = handle == 4 || handle == 5 || handle == 6;
  if (left) r.Left = std::min(r.Left + dx, r.Right);
  if (right) r.Right = std::max(r.Right + dx, r.Left);
  if (top) r.Top = std::min(r.Top + dy, r.Bottom);
  if (bottom) r.Bottom = std::max(r.Bottom + dy, r.Top);
  return r;
}

}  // namespace

TComponent* FormDesigner::DesignedComponent(TControl* control) const {
  for (TControl* c = control; c; c = c->Parent())
    if (c == form_.Get() || c->Owner() == form_.Get()) return c;
  return form_.Get();
}

bool FormDesigner::IsDesignMsg(TControl* sender, TMessage& message) {
  if (message.Msg >= win::WM_MOUSEFIRST && message.Msg <= win::WM_MOUSELAST) return MouseMessage(sender, message);
  if (message.Msg >= win::WM_KEYFIRST && message.Msg <= win::WM_KEYLAST) return KeyMessage(message);
  return false;
}

bool FormDesigner::MouseMessage(TControl* sender, TMessage& message) {
  const TPoint client{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  const TPoint screen = sender->ClientToScreen(client);
  TComponent* target = DesignedComponent(sender);
  try {
    switch (message.Msg) {
      case win::WM_LBUTTONDOWN:
        if (placing_) {
          const ClassInfo* cls = std::exchange(placing_, nullptr);
          TWinControl* into = Cast<TWinControl>(target);
          auto* control = Cast<TControl>(target);
          while (control && !(into && into->ControlStyle().Contains(csAcceptsControls))) {
            control = control->Parent();
            into = Cast<TWinControl>(control);
          }
          if (!into) into = form_.Get();
          Place(cls, into, into->ScreenToClient(screen));
        } else {
          Press(target, screen, (message.WParam & win::MK_SHIFT) != 0 || KeyDown(win::VK_SHIFT));
        }
        break;
      case win::WM_LBUTTONDBLCLK:
        drag_ = {};
        if (target != form_.Get() || Selection().size() <= 1) EditComponent(Cast<TComponent>(target));
        break;
      case win::WM_MOUSEMOVE:
        DragTo(screen);
        break;
      case win::WM_LBUTTONUP:
        Release(screen);
        break;
      case win::WM_RBUTTONDOWN: {
        const auto sel = Selection();
        if (std::find(sel.begin(), sel.end(), target) == sel.end()) SelectComponent(target);
        break;
      }
      case win::WM_RBUTTONUP:
        PopupVerbs(target, screen);
        break;
      default:
        break;
    }
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    Report(e);
  }
  return true;
}

bool FormDesigner::KeyMessage(TMessage& message) {
  if (message.Msg != win::WM_KEYDOWN) return true;
  const bool ctrl = KeyDown(win::VK_CONTROL);
  const bool shift = KeyDown(win::VK_SHIFT);
  int dx = 0;
  int dy = 0;
  switch (message.WParam) {
    case win::VK_ESCAPE:
      SelectParent();
      return true;
    case win::VK_DELETE:
      DeleteSelection();
      return true;
    case win::VK_LEFT:
      dx = -1;
      break;
    case win::VK_RIGHT:
      dx = 1;
      break;
    case win::VK_UP:
      dy = -1;
      break;
    case win::VK_DOWN:
      dy = 1;
      break;
    default:
      if (ctrl || KeyDown(win::VK_MENU)) {
        TShiftState state;
        if (ctrl) state += ssCtrl;
        if (shift) state += ssShift;
        if (KeyDown(win::VK_MENU)) state += ssAlt;
        if (OnShortCut) OnShortCut(static_cast<uint16_t>(message.WParam), state);
      }
      return true;
  }
  if (ctrl || shift) NudgeSelection(dx, dy, shift && !ctrl);
  return true;
}

void FormDesigner::Press(TComponent* target, TPoint screen, bool shift) {
  std::vector<TPersistent*> sel = Selection();
  const bool selected = std::find(sel.begin(), sel.end(), target) != sel.end();
  if (shift && target != form_.Get()) {
    // Shift adds to the selection or takes out again; the form never stays with other components.
    std::erase(sel, static_cast<TPersistent*>(form_.Get()));
    if (selected) {
      std::erase(sel, static_cast<TPersistent*>(target));
    } else {
      sel.push_back(target);
    }
    selection_.assign(sel.begin(), sel.end());
    NotifySelection();
    return;
  }
  if (!selected) SelectComponent(target);
  if (target == form_.Get() || !Cast<TControl>(target)) return;
  drag_ = {DragState::Moving, screen, screen, -1};
  win::SetCapture(form_->Handle());
}

void FormDesigner::PressHandle(int handle, TPoint screen) { drag_ = {DragState::Sizing, screen, screen, handle}; }

void FormDesigner::DragTo(TPoint screen) {
  if (drag_.kind == DragState::None) return;
  const int dx = screen.X - drag_.last.X;
  const int dy = screen.Y - drag_.last.Y;
  if (dx == 0 && dy == 0) return;
  drag_.last = screen;
  for (TPersistent* p : Selection()) {
    auto* control = Cast<TControl>(p);
    if (!control || control == form_.Get()) continue;
    const TRect r = drag_.kind == DragState::Sizing
                        ? SizedBounds(control->BoundsRect(), drag_.handle, dx, dy)
                        : TRect{control->Left() + dx, control->Top() + dy, control->Left() + dx + control->Width(),
                                control->Top() + dy + control->Height()};
    control->SetBoundsRect(r);
  }
  handles_.Update(Selection());
}

void FormDesigner::Release(TPoint screen) {
  if (drag_.kind == DragState::None) return;
  DragTo(screen);
  const bool moved = drag_.last.X != drag_.start.X || drag_.last.Y != drag_.start.Y;
  drag_ = {};
  if (form_->HandleAllocated() && win::GetCapture() == form_->Handle()) win::ReleaseCapture();
  if (moved) Modified();
}

void FormDesigner::PopupVerbs(TComponent* component, TPoint screen) {
  // One editor object serves the whole menu: its count first, then each verb, then the chosen one, which runs
  // from the message after the menu closes: the editor and the menu stay until the next menu.
  verbMenu_.Reset();
  verbEditor_ = GetComponentEditor(component, this);
  const int count = verbEditor_->GetVerbCount();
  if (count <= 0) return;
  verbMenu_.Reset(New<TPopupMenu>(nullptr));
  for (int i = 0; i < count; ++i) {
    auto* item = New<TMenuItem>(verbMenu_.Get());
    item->SetCaption(verbEditor_->GetVerb(i));
    item->OnClick = [this, i](TObject*) {
      if (!verbEditor_) return;
      try {
        verbEditor_->ExecuteVerb(i);
      } catch (const EAbort&) {
      } catch (const std::exception& e) {
        Report(e);
      }
    };
    verbMenu_->Items()->Add(item);
  }
  verbMenu_->Popup(screen.X, screen.Y);
}

}  // namespace zyk::designer
