// One hot key for the whole desktop: OnKeyDown fires when the user presses it, whichever program has the focus.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/graphics/messages.h>
#include <zyk/platform/vcl/menus/short_cut.h>

namespace zyk {

class TZYKGlobalHotKey : public TZYKComponent {
  ZYK_CLASS(TZYKGlobalHotKey, TZYKComponent)

 public:
  /// Takes an atom of the program's own as the hot key's id; the hidden window that hears the key is made when the
  /// key is first registered.
  void Create(TComponent* owner) override;

  bool Active() const { return active_; }
  /// Registers the hot key (True) or gives it up (False); outside design time only.
  void SetActive(bool value);
  TShortCut HotKey() const { return hotKey_; }
  /// While Active, gives up the old key and registers the new one; 0 is none.
  void SetHotKey(TShortCut value);
  /// Whether the key is held now: false while inactive, without a key, and when the desktop refused it (another
  /// program holds the combination, or the keyboard has no such key).
  bool Registered() const { return registered_; }

  /// With the key and shift state of HotKey. An exception it raises goes to the application's handler.
  TKeyEvent OnKeyDown;

 protected:
  void Destroy() override;

 private:
  void Register();
  void Unregister();
  void HotKeyWndProc(TMessage& message);

  bool active_ = true;
  uint16_t id_ = 0;
  TShortCut hotKey_ = 0;
  win::HWND window_ = 0;
  bool registered_ = false;
};

}  // namespace zyk
