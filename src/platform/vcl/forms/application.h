// The application: the message loop, the main form, exceptions that leave handlers; and the screen.
#pragma once

#include <exception>
#include <utility>
#include <vector>

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/shared_flag.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/forms/hints.h>
#include <zyk/platform/vcl/graphics/icon.h>

namespace zyk {

using TExceptionEvent = Event<void(TObject* sender, const std::exception& error)>;
using TIdleEvent = Event<void(TObject* sender, bool& done)>;
/// Sees each message the loop takes before it is dispatched; `handled` true keeps it from being dispatched.
using TMessageEvent = Event<void(win::MSG& msg, bool& handled)>;
using TShowHintEvent = Event<void(std::string& hintStr, bool& canShow, THintInfo& hintInfo)>;

/// A hook of the application's window: true when it has handled the message.
using TWindowHook = Event<bool(TMessage&)>;
/// Asked for help: `command` and `data` as the help call gives them; set `callHelp` false when handled. Answers
/// whether help was given.
using THelpEvent = Event<bool(uint16_t command, intptr_t data, bool& callHelp)>;

class TApplication : public TComponent {
  ZYK_CLASS(TApplication, TComponent)

 public:
  /// Makes the application object; the display opens only when the first window is made.
  void Create(TComponent* owner) override;

  /// The usual first call of a program; the display itself is chosen before, by desktop::UseDefaultDisplay.
  void Initialize();
  /// Creates a form owned by the application; the first one becomes the main form.
  template <class T>
  T* CreateForm() {
    T* form = New<T>(this);
    if (!mainForm_) mainForm_ = form;
    return form;
  }
  /// Shows the main form (unless ShowMainForm is off) and runs the loop until the application ends.
  void Run();
  /// Whether Run shows the main form; a program that lives in the notification area starts without it.
  bool ShowMainForm = true;
  /// Handles every message now waiting, then returns.
  void ProcessMessages();
  /// Handles one message, or idles until one comes.
  void HandleMessage();
  void Terminate();
  /// May be read from any thread (timer workers test it).
  bool Terminated() const { return terminated_.Get(); }

  /// The application's own window: hidden, of class "TApplication", titled with Title, with a system menu of
  /// Restore, Minimize, a separator and Close. Made when first asked for.
  win::HWND Handle();
  bool HandleAllocated() const { return handle_ != 0; }
  /// Puts that system menu back as it was made, whatever was added to it or taken from it since.
  void RevertSystemMenu();
  /// Hooks see each message of the application's window first, in the order they were added; one that answers
  /// true has handled it, and no later hook nor the application sees it. A hook is removed by its identity (a
  /// bound method).
  void HookMainWindow(const TWindowHook& hook);
  void UnhookMainWindow(const TWindowHook& hook);
  /// Whether one of the program's windows is the active one.
  bool Active() const { return active_; }
  /// Iconifies the main form (OnMinimize), and shows it again (OnRestore).
  void Minimize();
  void Restore();

  TCustomForm* MainForm() const { return mainForm_; }
  void SetMainForm(TCustomForm* form) { mainForm_ = form; }
  const std::string& Title() const { return title_; }
  /// Also the application window's text.
  void SetTitle(const std::string& value);
  int ModalLevel() const { return modalLevel_; }

  /// What an exception that left a handler comes to: OnException, or ShowException. The loop goes on.
  void HandleException(TObject* sender);
  /// Reports the error; silent for EAbort.
  void ShowException(const std::exception& error);
  /// How many errors ShowException reported (tests read it).
  int ShownExceptions() const { return shownExceptions_; }

  /// Asks for the help topic of a context: OnHelp answers. There is no help viewer of the system's own, so
  /// without a handler (or when it leaves the call to the system) no help is given and the answer is false.
  bool HelpContext(int context);

  /// Whether hints pop up at all (default true).
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  /// Milliseconds the mouse rests before a hint shows (500), before the next one shows while one is up (50), and
  /// that a hint stays up (2500).
  int HintPause() const { return hintPause_; }
  void SetHintPause(int value) { hintPause_ = value; }
  int HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int value) { hintShortPause_ = value; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int value) { hintHidePause_ = value; }
  TColor HintColor() const { return hintColor_; }
  void SetHintColor(TColor value) { hintColor_ = value; }
  /// The long hint of the control under the mouse, for a status line; setting it fires OnHint.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  /// Hides the hint and forgets its control: the mouse must rest again before the next one.
  void CancelHint();
  /// Hides the hint window, if one shows.
  void HideHint();
  /// Shows the hint of the control the mouse rests on, at once.
  void ActivateHint(TPoint cursorPos);
  /// The control's hint text changed: one that shows now is shown again with it.
  void HintChanged(TControl* control);
  /// Where every control passes its mouse messages: the hint follows the mouse, and a press ends it.
  void HintMouseMessage(TControl* control, TMessage& message);
  /// Told by every control that goes: its hint goes with it.
  void ControlDestroyed(TControl* control);
  /// The window the hint shows in now, or nullptr.
  THintWindow* HintWindow() const;

  /// The program's icon; owned, never nil.
  TIcon* Icon() const { return icon_.Get(); }
  /// Copies the icon.
  void SetIcon(TIcon* value) { icon_->Assign(value); }
  /// The help file handed to the help handler; kept, not opened.
  std::string HelpFile;
  /// Whether the locale's formats are read again when the system's settings change.
  bool UpdateFormatSettings = true;

  TExceptionEvent OnException;
  TMessageEvent OnMessage;
  THelpEvent OnHelp;
  TIdleEvent OnIdle;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;
  TNotifyEvent OnHint;
  TShowHintEvent OnShowHint;

 protected:
  void Destroy() override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TCustomForm;
  static win::LRESULT CALLBACK_WndProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
  void WndProc(TMessage& message);
  bool ProcessMessage();
  void Idle();
  enum class HintTimer { None, Show, Hide };
  void StartHintTimer(int ms, HintTimer mode);
  void StopHintTimer();
  void HintTimerExpired();
  static void CALLBACK_HintTimer(win::HWND, win::UINT, win::UINT_PTR, win::DWORD);
  bool showHint_ = true;
  int hintPause_ = 500;
  int hintShortPause_ = 50;
  int hintHidePause_ = 2500;
  TColor hintColor_ = clInfoBk;
  std::string hint_;
  Weak<TControl> hintControl_;   // the control whose hint shows or waits to show
  Weak<TControl> mouseControl_;  // the control under the mouse, for the long hint
  TRect hintCursorRect_;         // screen coordinates; the mouse moving inside keeps the hint as it is
  bool hintActive_ = false;
  HintTimer hintTimerMode_ = HintTimer::None;
  win::UINT_PTR hintTimer_ = 0;
  Owned<THintWindow> hintWindow_;
  Owned<TIcon> icon_;
  TCustomForm* mainForm_ = nullptr;
  win::HWND handle_ = 0;
  std::vector<TWindowHook> hooks_;
  bool active_ = false;
  std::string title_;
  SharedFlag terminated_;  ///< Terminate may come from any thread
  int modalLevel_ = 0;
  int shownExceptions_ = 0;
};

/// The screen: its size, its forms, and the active form and control.
class TScreen : public TComponent {
  ZYK_CLASS(TScreen, TComponent)

 public:
  int Width() const;
  int Height() const;
  int PixelsPerInch() const { return 96; }
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
  TCustomForm* ActiveForm() const;
  TWinControl* ActiveControl() const;
  /// While not crDefault, the cursor shown over every control (an hourglass while the program is busy).
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  /// The cursor an index stands for: the stock indexes as drawn by the system, others as registered.
  win::HCURSOR Cursors(TCursor index) const;
  /// Registers a cursor under an index; the screen owns it and destroys the one it replaces. 0 puts back the
  /// stock cursor of a stock index.
  void SetCursors(TCursor index, win::HCURSOR cursor);
  /// The installed font families' names, sorted; read on first use.
  TStrings& Fonts();

 protected:
  void Destroy() override;

 private:
  friend class TCustomForm;
  Owned<TStringList> fonts_;
  std::vector<TCustomForm*> forms_;
  TCursor cursor_ = crDefault;
  std::vector<std::pair<TCursor, win::HCURSOR>> cursors_;  ///< the registered ones, a few
};

/// Whether the shell's new-style controls (small captions, tool windows, flat frames) are there: always here.
inline bool NewStyleControls = true;

namespace detail {
/// Raises EInvalidOperation: `what` ("application", "screen") is used before the program made it.
[[noreturn]] void ProgramObjectMissing(const char* what);
}  // namespace detail

/// A pointer to one of the program's own objects that says what to call when it is used before it is made: a
/// program that forgets InitLibrary (or InitApplication) hears so at its first use instead of crashing. Tests
/// (`if (Application)`), comparisons and conversions to the plain pointer see it as that pointer.
template <class T>
class ProgramObject {
 public:
  explicit ProgramObject(const char* what) : what_(what) {}
  ProgramObject(const ProgramObject&) = delete;
  ProgramObject& operator=(T* object) {
    object_ = object;
    return *this;
  }
  operator T*() const { return object_; }  // NOLINT: it stands for the pointer
  T* operator->() const {
    if (!object_) detail::ProgramObjectMissing(what_);
    return object_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* object_ = nullptr;
  const char* what_;
};

/// The one application and screen of the program; made by InitApplication, freed by DoneApplication.
extern ProgramObject<TApplication> Application;
extern ProgramObject<TScreen> Screen;
void InitApplication();
void DoneApplication();

}  // namespace zyk
