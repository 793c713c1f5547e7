#include <zyk/forms/hotkeys/global_hot_key.h>

#include <string>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/system/process/global_atoms.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/utility_window.h>

namespace zyk {

namespace {

win::UINT ModifiersOf(TShiftState shift) {
  win::UINT modifiers = 0;
  if (shift.Contains(ssCtrl)) modifiers |= win::MOD_CONTROL;
  if (shift.Contains(ssAlt)) modifiers |= win::MOD_ALT;
  if (shift.Contains(ssShift)) modifiers |= win::MOD_SHIFT;
  return modifiers;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKGlobalHotKey)
void TZYKGlobalHotKey::Describe(ClassBuilder<TZYKGlobalHotKey>& c) {
  c.Property("About", &TZYKGlobalHotKey::about_).NotStored();
  c.Published("Active", &TZYKGlobalHotKey::Active, &TZYKGlobalHotKey::SetActive).Default(true);
  c.Published("HotKey", &TZYKGlobalHotKey::HotKey, &TZYKGlobalHotKey::SetHotKey).NoDefault();
  c.Published("OnKeyDown", &TZYKGlobalHotKey::OnKeyDown);
}

void TZYKGlobalHotKey::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The object's own address names it, so that no two live components share an id.
  id_ = win::GlobalAddAtom(std::to_string(reinterpret_cast<uintptr_t>(this)).c_str());
  active_ = true;
}

void TZYKGlobalHotKey::Destroy() {
  if (hotKey_ != 0) SetHotKey(0);
  if (id_) win::GlobalDeleteAtom(id_);
  id_ = 0;
  DeallocateHWnd(window_);
  window_ = 0;
  Inherited::Destroy();
}

void TZYKGlobalHotKey::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  if (ComponentState().Contains(csDesigning)) return;
  if (value)
    Register();
  else
    Unregister();
}

void TZYKGlobalHotKey::SetHotKey(TShortCut value) {
  if (value == hotKey_) return;
  if (ComponentState().Contains(csDesigning) || !active_) {
    hotKey_ = value;
    return;
  }
  Unregister();
  hotKey_ = value;
  Register();
}

void TZYKGlobalHotKey::Register() {
  if (registered_ || hotKey_ == 0 || !id_) return;
  // Made on first need, so that a component read where no display is open (a tool that converts form files)
  // costs none.
  if (!window_) window_ = AllocateHWnd(TWndMethod::Bind(this, &TZYKGlobalHotKey::HotKeyWndProc));
  if (!window_) return;
  uint16_t key = 0;
  TShiftState shift;
  ShortCutToKey(hotKey_, key, shift);
  registered_ = win::RegisterHotKey(window_, id_, ModifiersOf(shift), key) != 0;
}

void TZYKGlobalHotKey::Unregister() {
  if (!registered_) return;
  win::UnregisterHotKey(window_, id_);
  registered_ = false;
}

void TZYKGlobalHotKey::HotKeyWndProc(TMessage& message) {
  if (message.Msg != win::WM_HOTKEY) {
    message.Result = win::DefWindowProc(window_, message.Msg, message.WParam, message.LParam);
    return;
  }
  if (!OnKeyDown) return;
  uint16_t key = 0;
  TShiftState shift;
  ShortCutToKey(hotKey_, key, shift);
  try {
    OnKeyDown(this, key, shift);
  } catch (...) {
    if (Application) Application->HandleException(this);
  }
}

}  // namespace zyk
