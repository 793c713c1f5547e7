/*
 * Connects a process starter, a tray icon and a global hot key to the controls that work them. The
 * three components are looked up on page, the labels, buttons and check box on window. Each tool
 * is wired on its own and left alone if a part it needs is absent. What happens to a tool is
 * reported by its events, whose handlers write the caption of its state label.
 */
#include <string>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/forms/hotkeys/global_hot_key.h>
#include <zyk/forms/process/starter.h>
#include <zyk/forms/tray/tray_icon.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/menus/menus.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

void WireStarter(TForm& page, TForm& window) {
  auto* starter = Find<TZYKStarter>(page, "Starter");
  auto* state = Find<TZYKLabel>(window, "StarterState");
  if (!starter || !state) return;
  starter->OnFinished = [starter, state](TObject*) {
    state->SetCaption(TCaption("Finished with exit code " + std::to_string(starter->ExitCode()) + "."));
  };
  starter->OnError = [starter, state](TObject*) {
    state->SetCaption(
        TCaption("Could not start " + starter->Command() + ": error " + std::to_string(starter->GetLastError()) + "."));
  };
  const auto run = [starter, state](const char* command) {
    starter->SetCommand(command);
    // The caption is set before Execute, so that an OnError or OnFinished raised during the call
    // has the last word.
    state->SetCaption(TCaption(std::string("Running ") + command + "..."));
    starter->Execute();
  };
  if (auto* button = Find<TZYKButton>(window, "StarterRun")) button->OnClick = [run](TObject*) { run("/bin/sleep"); };
  // Nothing is expected at this path, so the button shows the OnError caption.
  if (auto* button = Find<TZYKButton>(window, "StarterMissing"))
    button->OnClick = [run](TObject*) { run("/opt/zyk-gallery/no-such-program"); };
}

/// A blue disc with a white centre, 16 by 16.
void PaintTrayIcon(TZYKTrayIcon& tray) {
  Owned<TBitmap> picture(New<TBitmap>());
  picture->SetSize(16, 16);
  TCanvas& canvas = picture->Canvas();
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect({0, 0, 16, 16});
  canvas.Brush().SetColor(clNavy);
  // The pen stays navy for both ellipses, so the yellow centre gets a navy rim. The disc is 14
  // pixels wide and its centre 6, on a white ground.
  canvas.Pen().SetColor(clNavy);
  canvas.Ellipse(1, 1, 15, 15);
  canvas.Brush().SetColor(clYellow);
  canvas.Ellipse(5, 5, 11, 11);
  win::HICON handle = 0;
  BitmapToIcon(*picture, handle, 16, 16);
  Owned<TIcon> icon(New<TIcon>());
  icon->SetHandle(handle);
  tray.SetIcon(icon.Get());
}

void WireTray(TForm& page, TForm& window) {
  auto* tray = Find<TZYKTrayIcon>(page, "Tray");
  auto* shown = Find<TZYKCheckBox>(window, "TrayShown");
  auto* state = Find<TZYKLabel>(window, "TrayState");
  if (!tray || !shown || !state) return;
  PaintTrayIcon(*tray);
  shown->OnClick = [tray, shown, state](TObject*) {
    tray->SetActive(shown->Checked());
    // SetActive may not succeed, so the result is read back and the box is unticked to match. The
    // caption follows SetChecked, so that it stays even if unticking runs this handler again and
    // writes "No icon.".
    if (shown->Checked() && !tray->Active()) {
      shown->SetChecked(false);
      state->SetCaption(TCaption("This desktop has no tray."));
    } else {
      state->SetCaption(TCaption(tray->Active() ? "Shown: click or right-click it." : "No icon."));
    }
  };
  // The double click and the menu item share this handler, and either may come when the window is
  // gone; the weak reference makes that do nothing.
  Weak<TForm> self(&window);
  const auto bringBack = [self](TObject*) {
    if (self) self.Get()->Show();
  };
  tray->OnClick = [state](TObject*) { state->SetCaption(TCaption("The icon was clicked.")); };
  tray->OnDblClick = bringBack;
  tray->OnPopUp = [state](TObject*) { state->SetCaption(TCaption("The icon's menu is open.")); };
  if (auto* restore = Find<TMenuItem>(page, "TrayRestore")) restore->OnClick = bringBack;
}

void WireHotKey(TForm& page, TForm& window) {
  auto* hotKey = Find<TZYKGlobalHotKey>(page, "GlobalKey");
  auto* state = Find<TZYKLabel>(window, "HotKeyState");
  if (!hotKey || !state) return;
  // Registration is checked once, at wiring time. The key is spelled out in the text, so a change
  // to GlobalKey's key has to be repeated here.
  if (!hotKey->Registered()) state->SetCaption(TCaption("Another program holds Ctrl+Shift+F12."));
  // The count lives inside the handler, which is why the lambda is mutable. It starts from 0
  // whenever the handler is set.
  hotKey->OnKeyDown = [state, presses = 0](TObject*, uint16_t&, TShiftState) mutable {
    ++presses;
    state->SetCaption(TCaption("Pressed " + std::to_string(presses) + (presses == 1 ? " time." : " times.")));
  };
}

}  // namespace

void WireDesktopTools(TForm& page, TForm& window) {
  WireStarter(page, window);
  WireTray(page, window);
  WireHotKey(page, window);
}

}  // namespace zyk::gallery
