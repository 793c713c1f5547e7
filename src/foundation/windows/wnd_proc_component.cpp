#include <zyk/foundation/windows/wnd_proc_component.h>

#include <zyk/foundation/windows/window_chains.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

// The window's procedure is ChainEntry while hooks of these components are on it.
struct HookChains {
  using Chains = WindowChains<TZYKWndProcComponent>;
  using Chain = Chains::Chain;

  static Chain* Find(win::HWND window) { return Chains::Find(window); }

  static win::LRESULT ChainEntry(win::HWND window, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    Chain* chain = Find(window);
    if (!chain) return win::DefWindowProc(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    if (chain->hooks.empty()) {
      message.Result = win::CallWindowProc(chain->original, window, msg, wParam, lParam);
    } else {
      Weak<TZYKWndProcComponent> top(chain->hooks.back());
      top->WndProc(message);
    }
    // The window is gone: its chain goes with it (hooks still recorded on it see no window).
    if (msg == win::WM_NCDESTROY) {
      if (Chain* left = Find(window))
        for (TZYKWndProcComponent* hook : left->hooks) hook->hookedWindow_ = 0;
      Chains::Forget(window);
    }
    return message.Result;
  }

  static void Add(win::HWND window, TZYKWndProcComponent* hook) { Chains::Add(window, hook, &ChainEntry); }
  static void Remove(win::HWND window, TZYKWndProcComponent* hook) { Chains::Remove(window, hook, &ChainEntry); }
};

ZYK_CLASS_DEFINITION(TZYKWndProcComponent)
void TZYKWndProcComponent::Describe(ClassBuilder<TZYKWndProcComponent>&) {}

void TZYKWndProcComponent::Create(TComponent* owner) {
  Inherited::Create(owner);
  if (auto* form = Cast<TCustomForm>(owner)) {
    if (form->FormStyle() == fsMDIChild)
      ownerKind_ = TZYKOwnerKind::okMDIChild;
    else if (form->FormStyle() == fsMDIForm)
      ownerKind_ = TZYKOwnerKind::okMDIForm;
  }
}

void TZYKWndProcComponent::Destroy() {
  RestoreWndProc();
  Inherited::Destroy();
}

void TZYKWndProcComponent::Loaded() {
  Inherited::Loaded();
  if (!ComponentState().Contains(csDesigning)) Init();
}

void TZYKWndProcComponent::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (ComponentState().Contains(csDesigning)) return;
  if (value)
    Init();
  else
    RestoreState();
}

void TZYKWndProcComponent::SetHandleApp(bool value) {
  const TComponentState state = ComponentState();
  if (state.Contains(csDesigning) || state.Contains(csLoading)) handleApp_ = value;
}

bool TZYKWndProcComponent::AppWndProc(TMessage&) { return false; }

void TZYKWndProcComponent::Init() {
  if (enabled_ && !Hooked()) InstallHook();
}

void TZYKWndProcComponent::RestoreState() {}

void TZYKWndProcComponent::InstallHook() {
  if (Hooked() || ComponentState().Contains(csDesigning)) return;
  const win::HWND window = GetOwnerHandle();
  if (window == 0) return;
  try {
    windowDestroyed_ = false;
    if (handleApp_ && Application) {
      Application->HookMainWindow(TWindowHook::Bind(this, &TZYKWndProcComponent::AppWndProc));
      appHooked_ = true;
    }
    HookChains::Add(window, this);
    hookedWindow_ = window;
  } catch (...) {
    RestoreWndProc();
  }
}

bool TZYKWndProcComponent::RestoreWndProc() {
  // Only the window hooked, and only while it exists: a form being destroyed gets no new window.
  if (hookedWindow_ != 0 && win::IsWindow(hookedWindow_)) HookChains::Remove(hookedWindow_, this);
  hookedWindow_ = 0;
  if (appHooked_ && Application)
    Application->UnhookMainWindow(TWindowHook::Bind(this, &TZYKWndProcComponent::AppWndProc));
  appHooked_ = false;
  windowDestroyed_ = false;
  return true;
}

void TZYKWndProcComponent::SilentRemove() {
  RestoreWndProc();
  SetEnabled(false);
}

TCustomForm* TZYKWndProcComponent::GetOwnerForm() const { return Cast<TCustomForm>(Owner()); }

win::HWND TZYKWndProcComponent::GetOwnerHandle() const {
  auto* control = Cast<TWinControl>(Owner());
  if (!control) return 0;
  try {
    const win::HWND window = control->Handle();
    // Behind an MDI frame's children lies its client window; only add-ons that ask for the frame get the frame.
    if (ownerKind_ == TZYKOwnerKind::okMDIForm && !UseFrameWindow)
      if (auto* form = Cast<TCustomForm>(control); form && form->ClientHandle()) return form->ClientHandle();
    return window;
  } catch (...) {
    return 0;
  }
}

bool TZYKWndProcComponent::ValidOwner() const {
  auto* control = Cast<TWinControl>(Owner());
  const TComponentState state = ComponentState();
  return control && control->HandleAllocated() && !state.Contains(csLoading) && !state.Contains(csDestroying);
}

void TZYKWndProcComponent::WndProc(TMessage& message) {
  if (windowDestroyed_) return;
  if (message.Msg == win::WM_DESTROY) {
    windowDestroyed_ = true;
    if (ownerKind_ == TZYKOwnerKind::okMDIChild) {
      RestoreWndProc();  // WM_DESTROY itself is not passed on
      return;
    }
  }
  PassOn(message);
}

void TZYKWndProcComponent::PassOn(TMessage& message) {
  const win::HWND window = hookedWindow_;
  HookChains::Chain* chain = HookChains::Find(window);
  if (!chain) return;
  if (TZYKWndProcComponent* below = HookChains::Chains::Below(window, this)) {
    below->WndProc(message);
    return;
  }
  message.Result = win::CallWindowProc(chain->original, window, message.Msg, message.WParam, message.LParam);
}

}  // namespace zyk
