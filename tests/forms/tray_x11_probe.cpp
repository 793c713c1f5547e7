// The tray icon and the global hot key in a real window, for tools/x11-check-tray. Says "no tray" or "tray shown"
// when activated, then "tray down <button>", "tray up <button>", "tray double <button>" for the mouse on the icon,
// "menu" when its menu opens, "hotkey" for Ctrl+Shift+F12 pressed anywhere, or "hotkey taken" when another program
// holds it; "ready" once its window shows.
#include <string>

#include <zyk/forms/hotkeys/global_hot_key.h>
#include <zyk/forms/tray/tray_icon.h>
#include <zyk/library/init.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/menus/menus.h>
#include <zyk/platform/vcl/menus/short_cut.h>

#include "support/x11_probe.h"

using namespace zyk;

int main() {
  TForm* form = probe::OpenForm("zyk tray probe");
  InitLibrary();
  form->SetBounds(200, 150, 320, 200);
  auto* tray = New<TZYKTrayIcon>(form);
  Owned<TBitmap> picture(New<TBitmap>());
  picture->SetSize(16, 16);
  picture->Canvas().Brush().SetColor(clRed);
  picture->Canvas().FillRect({0, 0, 16, 16});
  win::HICON handle = 0;
  BitmapToIcon(*picture, handle, 16, 16);
  Owned<TIcon> icon(New<TIcon>());
  icon->SetHandle(handle);
  tray->SetIcon(icon.Get());
  tray->SetHint("zyk tray probe");
  const char* names[] = {"left", "right", "middle"};
  tray->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int, int) {
    probe::Say(std::string(shift.Contains(ssDouble) ? "tray double " : "tray down ") + names[button]);
  };
  tray->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
    probe::Say(std::string("tray up ") + names[button]);
  };
  auto* menu = New<TPopupMenu>(form);
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("Quit");
  menu->Items()->Add(item);
  tray->SetPopUpMenu(menu);
  tray->OnPopUp = [](TObject*) { probe::Say("menu"); };
  tray->SetActive(false);
  tray->SetActive(true);
  probe::Say(tray->Active() ? "tray shown" : "no tray");

  auto* hotKey = New<TZYKGlobalHotKey>(form);
  hotKey->SetHotKey(ShortCut(win::VK_F12, TShiftState{ssCtrl, ssShift}));
  hotKey->OnKeyDown = [](TObject*, uint16_t&, TShiftState) { probe::Say("hotkey"); };
  if (!hotKey->Registered()) probe::Say("hotkey taken");

  form->Show();
  Application->ProcessMessages();
  probe::Say("ready");
  Application->Run();
  DoneLibrary();
  return 0;
}
