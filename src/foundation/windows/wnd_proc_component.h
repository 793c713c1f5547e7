// The base of components that take over their owner form's window procedure:
// they see each message of the form's window first, act on some and pass the
// rest on. Several hooks on one window form a chain, the last installed first;
// they may be removed in any order, and the chain closes over the gap. Removing
// a hook never creates a window: it touches only the window it hooked, and
// only while that window exists. Nothing is hooked at design time.
#pragma once

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

class TCustomForm;

/// What the owner is: the hook of an MDI child form removes itself at WM_DESTROY.
enum class TZYKOwnerKind { okOther, okMDIChild, okMDIForm };

class TZYKWndProcComponent : public TZYKComponent {
  ZYK_CLASS(TZYKWndProcComponent, TZYKComponent)

 public:
  void Create(TComponent* owner) override;
  /// Installs the hook at run time.
  void Loaded() override;

  bool Enabled() const { return enabled_; }
  /// At run time switching on installs the hook (Init) and switching off calls
  /// RestoreState; the hook itself stays installed.
  void SetEnabled(bool value);
  bool HandleApp() const { return handleApp_; }
  /// Accepted only while designing or loading.
  void SetHandleApp(bool value);
  bool AppHooked() const { return appHooked_; }
  TZYKOwnerKind OwnerKind() const { return ownerKind_; }
  /// Set once the hooked window has had WM_DESTROY; nothing is passed on after it.
  bool WindowDestroyed() const { return windowDestroyed_; }
  /// Whether the hook is in the window's chain.
  bool Hooked() const { return hookedWindow_ != 0; }
  /// The window the hook sits on; 0 while not installed.
  win::HWND HookedWindow() const { return hookedWindow_; }

  /// Removes the hook; always true.
  bool RestoreWndProc();
  /// Removes the hook and switches the component off, without destroying it.
  void SilentRemove();
  TCustomForm* GetOwnerForm() const;
  /// The window to hook: the owner form's (made when it has none yet); 0 without an owner or on failure.
  win::HWND GetOwnerHandle() const;
  /// The owner has a window and the component is neither loading nor being destroyed.
  bool ValidOwner() const;

  /// On an MDI frame owner, hook the frame window itself.
  bool UseFrameWindow = false;

 protected:
  void Destroy() override;
  /// The application window's hook; true ends its processing. The base handles nothing.
  virtual bool AppWndProc(TMessage& message);
  /// Switches the component on at run time; the base installs the hook.
  virtual void Init();
  /// Called when the component is switched off at run time; the base does nothing.
  virtual void RestoreState();
  /// Sees each message of the hooked window; call the inherited one to pass a message on.
  virtual void WndProc(TMessage& message);
  /// Hands the message to the next hook of the chain, or to the window's own procedure.
  void PassOn(TMessage& message);

 private:
  friend struct HookChains;
  void InstallHook();

  bool enabled_ = true;
  bool handleApp_ = false;
  bool appHooked_ = false;
  TZYKOwnerKind ownerKind_ = TZYKOwnerKind::okOther;
  win::HWND hookedWindow_ = 0;
  bool windowDestroyed_ = false;
};

}  // namespace zyk
