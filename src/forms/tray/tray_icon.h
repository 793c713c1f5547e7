// An icon with a tip in the desktop's notification area. The mouse on it fires the component's events, a right
// press opens PopUpMenu at the cursor; while active, minimising the owner form (and, with NoClose, closing it) hides
// the form instead, and the icon can be animated from the images of an image list.
//
// Where the desktop has no notification area, activation fails: Active stays False, so that nothing hides the form
// that would be the user's only way back.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/foundation/windows/wnd_proc_component.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/vcl/controls/control.h>

namespace zyk {

class TIcon;
class TBitmap;
class TPopupMenu;
class TZYKCustomImageList;
class TZYKChangeLink;
class TZYKHiTimer;

/// The callback message of the icon's window: WM_USER + 101.
constexpr win::UINT ZYK_TRAYICON_MESSAGE = 0x0465;

class TZYKTrayIcon : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKTrayIcon, TZYKWndProcComponent)
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;

 public:
  /// Active reads True, but nothing is shown until it is switched off and on again (a form file's does so itself).
  void Create(TComponent* owner) override;
  /// Shows the icon of a component read with Active True.
  void Loaded() override;

  bool Active() const { return active_; }
  /// Shows the icon (hiding the application's window and its main form not yet shown) or removes it. False stays
  /// when the desktop refuses the icon.
  void SetActive(bool value);
  /// Up to its first 63 bytes show, never cutting a character.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  TIcon& Icon() const { return *icon_; }
  /// Copies the icon.
  void SetIcon(TIcon* value);
  bool NoClose = false;
  TPopupMenu* PopUpMenu() const { return popUpMenu_; }
  void SetPopUpMenu(TPopupMenu* value);
  TZYKCustomImageList* ImageList() const { return imageList_; }
  void SetImageList(TZYKCustomImageList* value);
  TZYKTimerMode TimerMode() const { return timerMode_; }
  void SetTimerMode(TZYKTimerMode value);
  TThreadPriority ThreadPriority = tpNormal;
  /// Milliseconds between the frames; with the pool's timer rounded up to a multiple of 50 (at most 65500) when
  /// the animation starts.
  TZYKTimerInterval Interval() const { return interval_; }
  void SetInterval(TZYKTimerInterval value) { interval_ = value == 0 ? 1 : value; }
  bool Animated() const { return animated_; }
  void SetAnimated(bool value);

  /// Shows the next frame of the image list's first list; nothing without an image list or images.
  void AnimateIcon(TObject* sender);
  /// The frame that the next tick shows.
  int Frame() const { return frame_; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  /// Before PopUpMenu opens.
  TNotifyEvent OnPopUp;
  /// X and Y are the cursor's place on the screen.
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void WndProc(TMessage& message) override;

 private:
  /// Hands the icon and tip to the notification area: NIM_ADD, NIM_MODIFY or NIM_DELETE. Answers its success.
  bool NotifyIcon(uint32_t message, win::HICON icon = 0);
  void TrayWndProc(TMessage& message);
  void MouseMessage(win::UINT mouseMessage);
  void HideOwner();
  void CreateAnimationTimer();
  void EnableAnimationTimer();
  void FreeAnimationTimer(TZYKTimerMode mode);
  void ImageListChanged(TObject* sender) {}

  bool animated_ = false;
  bool active_ = true;
  std::string hint_;
  Owned<TIcon> icon_;
  TPoint cursor_;
  TPopupMenu* popUpMenu_ = nullptr;
  win::HWND window_ = 0;
  TZYKCustomImageList* imageList_ = nullptr;
  Owned<TZYKChangeLink> changeLink_;
  TZYKTimerMode timerMode_ = tmGlobalTimer;
  TZYKTimerInterval interval_ = 200;
  int frame_ = 0;
  TZYKPoolTimer poolTimer_;
  TZYKHiTimer* hiTimer_ = nullptr;
};

/// A 16-bit-safe pool interval: up to the next multiple of 50, at most 65500.
TZYKTimerInterval ZYKPoolAnimationInterval(uint32_t interval);

/// Sizes the bitmap to width by height (keeping its top-left part) and makes an icon of it, with a monochrome
/// copy as the mask; the caller owns the icon.
void BitmapToIcon(TBitmap& bitmap, win::HICON& icon, int width, int height);

}  // namespace zyk
