#include <zyk/controls/combo/custom_combo_box.h>

#include <zyk/controls/base/detail/window_frame.h>

#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

/// Extra delay of a search after Backspace or Delete, in milliseconds.
constexpr int kDeleteDelay = 1000;

bool IsNavigationKey(uint16_t key) {
  switch (key) {
    case win::VK_PRIOR:
    case win::VK_NEXT:
    case win::VK_LEFT:
    case win::VK_UP:
    case win::VK_RIGHT:
    case win::VK_DOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomComboBox)
void TZYKCustomComboBox::Describe(ClassBuilder<TZYKCustomComboBox>& c) {
  c.Property("About", &TZYKCustomComboBox::about_).NotStored();
  c.Property("DropDownWidth", &TZYKCustomComboBox::DropDownWidth, &TZYKCustomComboBox::SetDropDownWidth).Default(0);
  c.Indexed("Flat", 0, &TZYKCustomComboBox::GetBoolean, &TZYKCustomComboBox::SetBoolean).Default(false);
  c.Property("FocusControl", &TZYKCustomComboBox::FocusControl, &TZYKCustomComboBox::SetFocusControl);
  c.Property("Interval", &TZYKCustomComboBox::Interval, &TZYKCustomComboBox::SetInterval).Default(1500);
  c.Property("Search", &TZYKCustomComboBox::Search, &TZYKCustomComboBox::SetSearch).Default(false);
  c.Property("OnEditClick", &TZYKCustomComboBox::OnEditClick);
  c.Property("OnSelect", &TZYKCustomComboBox::OnSelect);
  // A combo box has the window's colour of its own.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clWindow);
}

// ---- Life ----

void TZYKCustomComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  searchTimer_.Take(static_cast<uint16_t>(interval_), TNotifyEvent::Bind(this, &TZYKCustomComboBox::SearchTimerTick));
}

void TZYKCustomComboBox::Destroy() {
  searchTimer_.Deactivate();
  if (focusControl_) RemoveFreeNotification(focusControl_);
  focusControl_ = nullptr;
  Inherited::Destroy();
}

void TZYKCustomComboBox::CreateWnd() {
  Inherited::CreateWnd();
  // The list's width belongs to the box, so it survives a new window.
  if (dropDownWidth_ != 0) Perform(win::CB_SETDROPPEDWIDTH, static_cast<win::WPARAM>(dropDownWidth_), 0);
}

void TZYKCustomComboBox::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
  Inherited::Notification(component, operation);
}

// ---- Properties ----

void TZYKCustomComboBox::SetBoolean(int index, bool value) {
  if (index != 0 || flat_ == value) return;
  flat_ = value;
  PaintComboBorder();
}

void TZYKCustomComboBox::SetDropDownWidth(int value) {
  if (value == dropDownWidth_) return;
  dropDownWidth_ = value;
  Perform(win::CB_SETDROPPEDWIDTH, static_cast<win::WPARAM>(value), 0);
}

void TZYKCustomComboBox::SetSearch(bool value) {
  if (value != search_) search_ = value;
  if (!Sorted()) SetSorted(true);
  if (search_ && !ComponentState().Contains(csDesigning)) StopSearchTimer();
}

void TZYKCustomComboBox::SetFocusControl(TWinControl* value) {
  if (value == focusControl_) return;
  if (focusControl_) RemoveFreeNotification(focusControl_);
  focusControl_ = value;
  // Told when it goes, whoever owns it.
  if (value) FreeNotification(value);
}

// ---- The search ----

void TZYKCustomComboBox::StopSearchTimer() { searchTimer_.Switch(false); }

void TZYKCustomComboBox::StartSearchTimer(int interval) {
  TZYKTimerItem* timer = searchTimer_.Item();
  if (!timer) return;
  // The pool's interval is 16 bits wide: a larger delay wraps, as it does there, and is then most likely refused.
  timer->SetInterval(static_cast<uint16_t>(interval));
  timer->SetEnabled(true);
}

void TZYKCustomComboBox::SearchTimerTick(TObject*) {
  if (!Sorted()) return;
  const std::string text = Text();
  const int count = Items().Count();
  for (int i = 0; i < count; ++i) {
    const std::string& item = Items()[i];
    if (item.compare(0, text.size(), text) != 0) continue;
    const int start = SelStart();
    SetItemIndex(i);
    SetSelStart(start);
    SetSelLength(static_cast<int>(CharCount(Items()[i])) - start);
    break;
  }
  StopSearchTimer();
}

// ---- Input ----

void TZYKCustomComboBox::KeyDown(uint16_t& key, TShiftState shift) {
  Weak<TZYKCustomComboBox> self(this);
  Inherited::KeyDown(key, shift);
  if (!self) return;
  StopSearchTimer();
  if (key >= win::VK_SPACE && search_) StartSearchTimer(interval_);
  if ((key == win::VK_BACK || key == win::VK_DELETE) && search_) StartSearchTimer(interval_ + kDeleteDelay);
  navigationKey_ = IsNavigationKey(key);
  if (key == win::VK_RETURN && focusControl_) {
    JumpToFocusControl(false);
    if (self) RestoreFlatBorder();
  }
}

void TZYKCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKCustomComboBox> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (self) navigationKey_ = false;
}

void TZYKCustomComboBox::ComboWndProc(TMessage& message, win::HWND comboWnd) {
  Weak<TZYKCustomComboBox> self(this);
  Inherited::ComboWndProc(message, comboWnd);
  if (!self || comboWnd == 0 || comboWnd != EditHandle()) return;
  switch (message.Msg) {
    case win::WM_SETFOCUS:
      editFocused_ = true;
      break;
    case win::WM_KILLFOCUS:
      editFocused_ = false;
      break;
    case win::WM_LBUTTONDOWN:
      OnEditClick(this);
      break;
    // The edit is a window of its own: the pointer going onto it has not left the box.
    case CM_MOUSEENTER:
      MouseEntered();
      break;
    case CM_MOUSELEAVE:
      MouseLeft();
      break;
    default:
      break;
  }
}

void TZYKCustomComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_PAINT:
      Inherited::Dispatch(message);
      PaintComboBorder();
      return;
    case CM_MOUSEENTER:
      Inherited::Dispatch(message);
      MouseEntered();
      return;
    case CM_MOUSELEAVE:
      Inherited::Dispatch(message);
      MouseLeft();
      return;
    case CN_COMMAND:
      if (win::HIWORD(message.WParam) == win::CBN_SELCHANGE) {
        Weak<TZYKCustomComboBox> self(this);
        DoSelect();
        if (!self) return;
        if (!DroppedDown() && !navigationKey_ && focusControl_) {
          JumpToFocusControl(true);
          if (!self) return;
          RestoreFlatBorder();
          if (!self) return;
        }
      }
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TZYKCustomComboBox::DoEnter() {
  Weak<TZYKCustomComboBox> self(this);
  Inherited::DoEnter();
  if (self) PaintComboBorder();
}

void TZYKCustomComboBox::DoExit() {
  Weak<TZYKCustomComboBox> self(this);
  Inherited::DoExit();
  if (self) RestoreFlatBorder();
}

bool TZYKCustomComboBox::PointerInside() {
  if (!HandleAllocated()) return false;
  win::POINT p{};
  win::GetCursorPos(&p);
  win::RECT r;
  win::GetWindowRect(Handle(), &r);
  return win::PtInRect(&r, p) != 0;
}

void TZYKCustomComboBox::MouseEntered() {
  const bool was = mouseInside_;
  mouseInside_ = true;
  if (!was && flat_ && !Focused()) PaintComboBorder();
}

void TZYKCustomComboBox::MouseLeft() {
  if (PointerInside()) return;
  mouseInside_ = false;
  if (flat_ && !Focused() && !DroppedDown() && !editFocused_) PaintComboBorder();
}

// ---- The jump ----

void TZYKCustomComboBox::JumpToFocusControl(bool postToCurrentHandle) {
  TWinControl* target = focusControl_;
  if (!target) return;
  TWinControl* top = this;
  while (top->Parent()) top = top->Parent();
  TWinControl* targetTop = target;
  while (targetTop->Parent()) targetTop = targetTop->Parent();
  if (top->Handle() == targetTop->Handle()) {
    target->SetFocus();
    return;
  }
  // Another form: its own activation gives the focus to the control.
  editFocused_ = false;
  if (postToCurrentHandle && target->HandleAllocated()) win::PostMessage(target->Handle(), win::WM_SETFOCUS, 0, 0);
  win::PostMessage(target->Handle(), win::WM_SETFOCUS, 0, 0);
}

// ---- The border ----

void TZYKCustomComboBox::RestoreFlatBorder() {
  if (!mouseInside_ && !editFocused_) {
    forcedFlat_ = true;
    PaintComboBorder();
    forcedFlat_ = false;
  }
  if (search_) StopSearchTimer();
}

void TZYKCustomComboBox::PaintComboBorder() {
  if (!HandleAllocated()) return;
  const bool designing = ComponentState().Contains(csDesigning);
  const bool flatLook = (!designing && flat_ && !mouseInside_ && !Focused() && !editFocused_) || (forcedFlat_ && flat_);
  detail::OnWholeWindow(Handle(), [&](win::HDC dc) {
    win::RECT r = detail::WholeWindowRect(Handle());
    if (!flatLook) {
      detail::PaintSunkenFrame(dc, r);
      return;
    }
    // Two rings of button face around one of the window's colour.
    detail::FrameInSysColor(dc, r, win::COLOR_BTNFACE);
    win::InflateRect(&r, -1, -1);
    detail::FrameInSysColor(dc, r, win::COLOR_BTNFACE);
    win::InflateRect(&r, -1, -1);
    detail::FrameInSysColor(dc, r, win::COLOR_WINDOW);
  });
}

}  // namespace zyk
