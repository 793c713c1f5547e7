/*
 * Keeps an icon in the notification area, hides the owner form there on minimise or close, and
 * turns the shell's mouse callbacks into events and a popup menu. SetActive adds and removes the
 * icon; additions, changes and removals go through NotifyIcon, which ties them to one hidden
 * callback window. Animation runs beside this: a pool timer or an own timer calls AnimateIcon,
 * which sends the next picture of the image list. Loading only records that the icon is active,
 * and Loaded then shows it.
 */
#include <zyk/forms/tray/tray_icon.h>

#include <algorithm>
#include <cstring>

#include <zyk/controls/timers/hi_timer.h>
#include <zyk/foundation/containers/base_container.h>
#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/shell/notify_icon.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/graphics/utility_window.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

namespace {

constexpr win::UINT kTrayFlags = win::NIF_MESSAGE | win::NIF_ICON | win::NIF_TIP;
constexpr size_t kTipBytes = 63;
constexpr int kFrameSize = 16;
constexpr uint32_t kPoolStep = 50;
constexpr TZYKTimerInterval kLongestPoolInterval = 65500;

/// The first bytes of a text that fit, without a character cut in half.
std::string CutToBytes(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // Steps back while the first byte left out is a UTF-8 continuation byte. With 62 ASCII bytes, a
  // two-byte character and a limit of 63, byte 63 is a continuation, so the cut moves to 62 and
  // drops the whole character.
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

bool Designing(const TComponent* c) { return c->ComponentState().Contains(csDesigning); }

}  // namespace

// Rounds up to a multiple of 50 and stops at 65500: 0 and 1 give 50, 200 stays 200, 201 gives 250,
// and 65501 would round to 65550 but is held at 65500.
TZYKTimerInterval ZYKPoolAnimationInterval(uint32_t interval) {
  const uint32_t rounded = (std::max<uint32_t>(interval, 1) + kPoolStep - 1) / kPoolStep * kPoolStep;
  return static_cast<TZYKTimerInterval>(std::min<uint32_t>(rounded, kLongestPoolInterval));
}

// Resizes the caller's bitmap in place and builds the icon from it and a monochrome copy as mask.
// CreateIconIndirect copies both bitmaps, so the mask may go at the end of this function. The
// caller owns the icon and must destroy it; icon is 0 when creation fails.
void BitmapToIcon(TBitmap& bitmap, win::HICON& icon, int width, int height) {
  bitmap.SetSize(width, height);
  Owned<TBitmap> mask(New<TBitmap>());
  mask->Assign(&bitmap);
  mask->SetMonochrome(true);
  win::ICONINFO info;
  info.fIcon = win::TRUE;
  info.hbmMask = mask->Handle();
  info.hbmColor = bitmap.Handle();
  icon = win::CreateIconIndirect(&info);
}

ZYK_CLASS_DEFINITION(TZYKTrayIcon)
void TZYKTrayIcon::Describe(ClassBuilder<TZYKTrayIcon>& c) {
  c.Property("About", &TZYKTrayIcon::about_).NotStored();
  c.Published("Active", &TZYKTrayIcon::Active, &TZYKTrayIcon::SetActive).Default(true);
  c.Published("Hint", &TZYKTrayIcon::Hint, &TZYKTrayIcon::SetHint);
  c.Published("Icon", &TZYKTrayIcon::Icon, &TZYKTrayIcon::SetIcon);
  c.Published("NoClose", &TZYKTrayIcon::NoClose).Default(false);
  c.Published("PopUpMenu", &TZYKTrayIcon::PopUpMenu, &TZYKTrayIcon::SetPopUpMenu);
  c.Published("ImageList", &TZYKTrayIcon::ImageList, &TZYKTrayIcon::SetImageList);
  c.Published("TimerMode", &TZYKTrayIcon::TimerMode, &TZYKTrayIcon::SetTimerMode).Default(tmGlobalTimer);
  c.Published("ThreadPriority", &TZYKTrayIcon::ThreadPriority).Default(tpNormal);
  c.Published("Interval", &TZYKTrayIcon::Interval, &TZYKTrayIcon::SetInterval).Default(200);
  c.Published("Animated", &TZYKTrayIcon::Animated, &TZYKTrayIcon::SetAnimated).Default(false);
  c.Published("OnClick", &TZYKTrayIcon::OnClick);
  c.Published("OnDblClick", &TZYKTrayIcon::OnDblClick);
  c.Published("OnPopUp", &TZYKTrayIcon::OnPopUp);
  c.Published("OnMouseDown", &TZYKTrayIcon::OnMouseDown);
  c.Published("OnMouseUp", &TZYKTrayIcon::OnMouseUp);
  c.Published("OnMouseMove", &TZYKTrayIcon::OnMouseMove);
}

void TZYKTrayIcon::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetHandleApp(false);
  icon_.Reset(New<TIcon>());
  changeLink_.Reset(New<TZYKChangeLink>());
  changeLink_->OnChange = TNotifyEvent::Bind(this, &TZYKTrayIcon::ImageListChanged);
  active_ = true;  // as stored, without showing anything
}

// The order matters: the timer stops first so that no tick meets a half-destroyed component, and
// the icon is removed while window_ and icon_ still exist, because NotifyIcon reads both.
void TZYKTrayIcon::Destroy() {
  FreeAnimationTimer(timerMode_);
  // An image list of the same owner may be gone already (the owner frees its components without telling the
  // others): the link knows, as a list that ends lets go of its links.
  if (changeLink_ && changeLink_->Sender()) changeLink_->Sender()->UnRegisterChanges(changeLink_.Get());
  imageList_ = nullptr;
  changeLink_.Reset();
  SetEnabled(false);
  hint_.clear();
  if (window_) NotifyIcon(win::NIM_DELETE);
  DeallocateHWnd(window_);
  window_ = 0;
  icon_.Reset();
  Inherited::Destroy();
}

void TZYKTrayIcon::Loaded() {
  Inherited::Loaded();
  if (!active_) return;
  // Cleared first because SetActive returns at once when the value is unchanged, and Create has
  // already set it to true.
  active_ = false;
  SetActive(true);
}

void TZYKTrayIcon::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == popUpMenu_) popUpMenu_ = nullptr;
  // Goes through the setter so that the change link is also taken off the list that is ending.
  if (component == imageList_) SetImageList(nullptr);
}

void TZYKTrayIcon::SetActive(bool value) {
  if (!NewStyleControls || value == active_) return;
  active_ = value;
  // In the designer the value is only stored; no icon appears and no window is hidden.
  if (Designing(this)) return;
  if (value) {
    // Without a notification area nothing may hide: the form would be lost to the user.
    if (!NotifyIcon(win::NIM_ADD)) {
      // Taken back when the shell refuses the icon, so the property tells the truth and a later
      // attempt is not dropped as unchanged.
      active_ = false;
      return;
    }
    if (Application) {
      Application->ShowMainForm = false;
      win::ShowWindow(Application->Handle(), win::SW_HIDE);
    }
    SetEnabled(true);
    CreateAnimationTimer();
    EnableAnimationTimer();
  } else {
    FreeAnimationTimer(timerMode_);
    // The callback window stays allocated for the next activation; Destroy releases it.
    NotifyIcon(win::NIM_DELETE);
    SetEnabled(false);
  }
}

void TZYKTrayIcon::SetHint(const std::string& value) {
  if (value == hint_ && !ComponentState().Contains(csLoading)) return;
  hint_ = value;
  // While the form loads, active_ may be true before any window exists; NotifyIcon then just
  // returns false, and Loaded sends the hint with the icon. hint_ keeps the full text, as the cut
  // is made only for the shell.
  if (active_) NotifyIcon(win::NIM_MODIFY);
}

void TZYKTrayIcon::SetIcon(TIcon* value) {
  icon_->Assign(value);
  if (!Designing(this) && active_) NotifyIcon(win::NIM_MODIFY);
}

void TZYKTrayIcon::SetPopUpMenu(TPopupMenu* value) {
  if (value == popUpMenu_) return;
  if (popUpMenu_) popUpMenu_->RemoveFreeNotification(this);
  popUpMenu_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKTrayIcon::SetImageList(TZYKCustomImageList* value) {
  if (value == imageList_) return;
  if (imageList_) {
    imageList_->UnRegisterChanges(changeLink_.Get());
    imageList_->RemoveFreeNotification(this);
  }
  imageList_ = value;
  if (value) {
    value->RegisterChanges(changeLink_.Get());
    value->FreeNotification(this);
  }
}

void TZYKTrayIcon::SetTimerMode(TZYKTimerMode value) {
  if (ComponentState().Contains(csLoading)) {
    // No timer is touched while loading; Loaded reaches CreateAnimationTimer through SetActive
    // once the properties are read.
    timerMode_ = value;
    return;
  }
  if (value == timerMode_) return;
  // Must run before timerMode_ changes, since the mode decides which of the two timers is
  // released.
  FreeAnimationTimer(timerMode_);
  timerMode_ = value;
  CreateAnimationTimer();
  EnableAnimationTimer();
}

void TZYKTrayIcon::SetAnimated(bool value) {
  if (value == animated_) return;
  animated_ = value;
  if (value) {
    CreateAnimationTimer();
    EnableAnimationTimer();
  } else {
    FreeAnimationTimer(timerMode_);
  }
}

// Returns false in the designer, when there is no callback window, and when the shell refuses.
// Only NIM_ADD creates the window, so a change or removal before the first add does nothing.
bool TZYKTrayIcon::NotifyIcon(uint32_t message, win::HICON icon) {
  if (Designing(this)) return false;
  // The callback window is made with the first icon, so that a component read without a display costs none.
  if (!window_ && message == win::NIM_ADD) window_ = AllocateHWnd(TWndMethod::Bind(this, &TZYKTrayIcon::TrayWndProc));
  if (!window_) return false;
  win::NOTIFYICONDATA data;
  data.hWnd = window_;
  // The shell identifies an icon by window and number together, so each message must carry the
  // same pair to reach the icon that was added.
  data.uID = 0;
  data.uFlags = kTrayFlags;
  data.uCallbackMessage = ZYK_TRAYICON_MESSAGE;
  data.hIcon = icon ? icon : icon_->Handle();
  const std::string tip = CutToBytes(hint_, kTipBytes);
  std::memcpy(data.szTip, tip.data(), tip.size());
  return win::Shell_NotifyIcon(message, &data) != 0;
}

void TZYKTrayIcon::HideOwner() {
  if (TCustomForm* form = GetOwnerForm()) form->SetVisible(false);
  if (Application) win::ShowWindow(Application->Handle(), win::SW_HIDE);
}

void TZYKTrayIcon::WndProc(TMessage& message) {
  if (WindowDestroyed() || message.Msg != win::WM_SYSCOMMAND || !active_) {
    Inherited::WndProc(message);
    return;
  }
  if (message.WParam == win::SC_MINIMIZE) {
    // The form handles the minimise first and is hidden afterwards, along with the application
    // window.
    Inherited::WndProc(message);
    HideOwner();
  } else if (message.WParam == win::SC_CLOSE && NoClose) {
    HideOwner();  // not passed on: the form stays
  } else {
    Inherited::WndProc(message);
  }
}

void TZYKTrayIcon::TrayWndProc(TMessage& message) {
  if (message.Msg != ZYK_TRAYICON_MESSAGE) {
    message.Result = win::DefWindowProc(window_, message.Msg, message.WParam, message.LParam);
    return;
  }
  // The callback message does not carry the position here, so it is read on arrival and kept for
  // the events and the menu.
  win::GetCursorPos(&cursor_);
  MouseMessage(static_cast<win::UINT>(message.LParam & 0xFFFF));
}

void TZYKTrayIcon::MouseMessage(win::UINT mouseMessage) {
  struct Row {
    win::UINT message;
    TMouseButton button;
    enum { Down, Up, Double } kind;
  };
  static constexpr Row kRows[] = {
      {win::WM_LBUTTONDOWN, mbLeft, Row::Down},       {win::WM_LBUTTONUP, mbLeft, Row::Up},
      {win::WM_LBUTTONDBLCLK, mbLeft, Row::Double},   {win::WM_RBUTTONDOWN, mbRight, Row::Down},
      {win::WM_RBUTTONUP, mbRight, Row::Up},          {win::WM_RBUTTONDBLCLK, mbRight, Row::Double},
      {win::WM_MBUTTONDOWN, mbMiddle, Row::Down},     {win::WM_MBUTTONUP, mbMiddle, Row::Up},
      {win::WM_MBUTTONDBLCLK, mbMiddle, Row::Double},
  };
  const int x = cursor_.X, y = cursor_.Y;
  if (mouseMessage == win::WM_MOUSEMOVE) {
    OnMouseMove(this, TShiftState{}, x, y);
    return;
  }
  const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                [mouseMessage](const Row& r) { return r.message == mouseMessage; });
  // Other callback messages are ignored.
  if (row == std::end(kRows)) return;
  Weak<TZYKTrayIcon> self(this);  // a handler may free the icon
  switch (row->kind) {
    case Row::Down:
      OnMouseDown(this, row->button, TShiftState{}, x, y);
      if (self && row->button == mbRight && popUpMenu_) {
        OnPopUp(this);
        // OnPopUp, and the message processing below, can free this component or clear the menu, so
        // both are tested again after each.
        if (!self || !popUpMenu_) return;
        // Windows closes a popup menu on a click elsewhere only if its owner's application is in
        // the foreground.
        if (Application) win::SetForegroundWindow(Application->Handle());
        if (Application) Application->ProcessMessages();
        if (!self || !popUpMenu_) return;
        popUpMenu_->SetPopupComponent(this);
        popUpMenu_->Popup(cursor_.X, cursor_.Y);
      }
      break;
    case Row::Up:
      // Comes before OnMouseUp and for every button in the table. A double click normally arrives
      // as down, up, double, up, so the handlers see OnMouseDown, OnClick, OnMouseUp, OnDblClick,
      // OnMouseDown with ssDouble, OnClick and OnMouseUp.
      OnClick(this);
      if (self) OnMouseUp(this, row->button, TShiftState{}, x, y);
      break;
    case Row::Double:
      OnDblClick(this);
      if (self) OnMouseDown(this, row->button, TShiftState{ssDouble}, x, y);
      break;
  }
}

void TZYKTrayIcon::CreateAnimationTimer() {
  if (!animated_) return;
  // Releases a timer left from an earlier call, so calling this repeatedly does not pile up
  // timers.
  FreeAnimationTimer(timerMode_);
  if (timerMode_ == tmGlobalTimer) {
    // The rounded value replaces the one that was set: 120 becomes 150 and stays so after a later
    // change of timer mode.
    interval_ = ZYKPoolAnimationInterval(interval_);
    poolTimer_.Take(interval_, TNotifyEvent::Bind(this, &TZYKTrayIcon::AnimateIcon));
  } else {
    hiTimer_ = New<TZYKHiTimer>(this);
    hiTimer_->SetUseThread(timerMode_ == tmThreaded);
    hiTimer_->SetOnTimer(TNotifyEvent::Bind(this, &TZYKTrayIcon::AnimateIcon));
  }
}

void TZYKTrayIcon::EnableAnimationTimer() {
  if (!animated_) return;
  frame_ = 0;
  if (timerMode_ == tmGlobalTimer) {
    poolTimer_.Switch(true, interval_);
  } else if (hiTimer_) {
    hiTimer_->SetInterval(interval_);
    // ThreadPriority is a plain field handed over here, so a change made while the timer runs
    // waits until the timer is next enabled.
    hiTimer_->SetThreadPriority(ThreadPriority);
    hiTimer_->SetEnabled(true);
  }
}

void TZYKTrayIcon::FreeAnimationTimer(TZYKTimerMode mode) {
  if (mode == tmGlobalTimer) {
    poolTimer_.Deactivate();
  } else if (hiTimer_) {
    TZYKHiTimer* timer = hiTimer_;
    // Cleared before the timer is freed, so that code reached during Free finds no timer here.
    hiTimer_ = nullptr;
    timer->Free();
  }
}

void TZYKTrayIcon::AnimateIcon(TObject*) {
  if (!imageList_ || Designing(this)) return;
  const int count = imageList_->ItemCount(0);
  if (count <= 0) return;                         // nothing to show, and nothing raised at every tick
  if (frame_ >= count || frame_ < 0) frame_ = 0;  // the list became shorter
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(kFrameSize, kFrameSize);
  imageList_->GetBitmapItem(0, frame_, bitmap.Get());
  win::HICON frameIcon = 0;
  BitmapToIcon(*bitmap, frameIcon, kFrameSize, kFrameSize);
  // If no icon could be made, frameIcon is still 0 and NotifyIcon shows the component's own icon
  // for this tick.
  NotifyIcon(win::NIM_MODIFY, frameIcon);
  win::DestroyIcon(frameIcon);  // the notification area keeps its own copy
  // With three pictures the frames run 0, 1, 2, 0.
  if (++frame_ >= count) frame_ = 0;
}

}  // namespace zyk
