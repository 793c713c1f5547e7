/*
 * Puts components in front of a control's window procedure, several to a window if need be. Entry
 * gives a message to the hook at the back of the window's list; each hook passes it to the one
 * below, and the last to the original procedure. Loading, enabling and naming a control hook it
 * through Init; disabling or changing the control unhooks it through RestoreState.
 */
#include <zyk/forms/hooks/hook_component.h>

#include <zyk/foundation/windows/window_chains.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

// The control's procedure is Entry while hooks of these components are on it.
struct ControlHooks {
  using Chains = WindowChains<TZYKHookComponent>;
  using Chain = Chains::Chain;

  static Chain* Find(win::HWND window) { return Chains::Find(window); }

  static win::LRESULT Entry(win::HWND window, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    Chain* chain = Find(window);
    if (!chain) return win::DefWindowProc(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    // A chain can be left without hooks; the message then goes straight to the original procedure.
    if (chain->hooks.empty())
      message.Result = win::CallWindowProc(chain->original, window, msg, wParam, lParam);
    else
      chain->hooks.back()->WndProc(message);
    return message.Result;
  }

  static void Add(win::HWND window, TZYKHookComponent* hook) { Chains::Add(window, hook, &Entry); }
  static void Remove(win::HWND window, TZYKHookComponent* hook) { Chains::Remove(window, hook, &Entry); }
};

ZYK_CLASS_DEFINITION(TZYKHookComponent)
void TZYKHookComponent::Describe(ClassBuilder<TZYKHookComponent>&) {}

void TZYKHookComponent::Create(TComponent* owner) {
  Inherited::Create(owner);
  enabled_ = true;
}

void TZYKHookComponent::Destroy() {
  UnhookControl();
  control_ = nullptr;
  Inherited::Destroy();
}

// Does nothing more when SetControl has hooked the control already, since HookControl returns
// early once hooked_ is set.
void TZYKHookComponent::Loaded() {
  Inherited::Loaded();
  if (!Designing()) Init();
}

// RestoreState runs while control_ still names the old control, because overrides reach that
// control through it. The new one is hooked here only if it has a window.
void TZYKHookComponent::SetControl(TWinControl* value) {
  if (value == control_) return;
  if (control_) {
    RestoreState();
    control_->RemoveFreeNotification(this);
  }
  control_ = value;
  if (!control_) return;
  // Asked whether or not the control has a window yet: a control freed before it is hooked must not stay named.
  control_->FreeNotification(this);
  if (control_->HandleAllocated()) Init();
}

void TZYKHookComponent::SetEnabled(bool value) {
  if (value == enabled_) return;
  // Set before Init, which hooks only while enabled_ is true.
  enabled_ = value;
  if (Designing()) return;
  if (value)
    Init();
  else
    RestoreState();
}

void TZYKHookComponent::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == control_) SetControl(nullptr);
}

void TZYKHookComponent::Init() {
  if (enabled_) HookControl();
}

void TZYKHookComponent::RestoreState() { UnhookControl(); }

// Returns true only when this call added the hook. Handle() makes the window if there is none yet,
// and an exception on the way is turned into false after unhooking.
bool TZYKHookComponent::HookControl() {
  if (!control_ || hooked_ || Designing()) return false;
  try {
    busy_ = false;
    const win::HWND window = control_->Handle();
    if (const ControlHooks::Chain* chain = ControlHooks::Find(window);
        chain && std::ranges::find(chain->hooks, this) != chain->hooks.end())
      return false;
    ControlHooks::Add(window, this);
    hooked_ = window;
    return true;
  } catch (...) {
    UnhookControl();
    return false;
  }
}

void TZYKHookComponent::UnhookControl() {
  busy_ = true;
  // Clearing hooked_ first makes a second call harmless; busy_ has WndProc drop messages that
  // arrive during the removal.
  if (const win::HWND window = std::exchange(hooked_, 0)) ControlHooks::Remove(window, this);
  busy_ = false;
}

void TZYKHookComponent::WndProc(TMessage& message) {
  if (busy_) return;
  if (message.Msg == win::WM_DESTROY) {
    // The window goes, and the hook with it: a control whose window is made again is not hooked again. The hooks
    // below and the control's own procedure still see the window go.
    const win::HWND window = hooked_;
    // Looked up before UnhookControl, which takes this hook out of the chain. With hooks A and B,
    // B at the back, B finds A, unhooks itself and calls A; A finds none below and calls the
    // original procedure.
    TZYKHookComponent* below = ControlHooks::Chains::Below(window, this);
    const ControlHooks::Chain* chain = ControlHooks::Find(window);
    const win::WNDPROC original = chain ? chain->original : nullptr;
    UnhookControl();
    if (ComponentState().Contains(csDestroying)) {
      // UnhookControl has just cleared busy_; set again, it keeps a component being destroyed from
      // handling further messages.
      busy_ = true;
    } else {
      if (control_) control_->RemoveFreeNotification(this);
      control_ = nullptr;
    }
    if (below)
      below->WndProc(message);
    else if (original)
      message.Result = win::CallWindowProc(original, window, message.Msg, message.WParam, message.LParam);
    return;
  }
  PassOn(message);
}

void TZYKHookComponent::PassOn(TMessage& message) {
  const win::HWND window = hooked_;
  ControlHooks::Chain* chain = ControlHooks::Find(window);
  if (!chain) return;
  if (TZYKHookComponent* below = ControlHooks::Chains::Below(window, this)) {
    below->WndProc(message);
    return;
  }
  message.Result = win::CallWindowProc(chain->original, window, message.Msg, message.WParam, message.LParam);
}

}  // namespace zyk
