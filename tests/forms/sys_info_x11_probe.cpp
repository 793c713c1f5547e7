// The system information component on the X server in DISPLAY, for tools/x11-check-sysinfo: it switches the bell
// off, sets the slowest key repeat and a screen-saver time of its own, and caps lock on, and says what it reads
// back; the script asks the server (xset) whether it holds the same, then the probe gives the old values back.
#include <iostream>
#include <iterator>
#include <string>

#include <zyk/forms/system/sys_info.h>
#include <zyk/foundation/application/application.h>
#include <zyk/library/init.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/user/painting/nonclient.h>

#include "support/x11_probe.h"

using namespace zyk;

namespace {
/// Caps lock among the display's lock key bits.
constexpr unsigned kCapsLockBit = 1;
}  // namespace

int main() {
  TForm* form = probe::OpenForm("zyk system information");
  InitLibrary();
  InitializeUnit(ZYKClassUnit);  // the library's application object, and the platform's flags
  auto* info = New<TZYKSysInfo>(form);
  form->Show();
  Application->ProcessMessages();
  probe::Say("platform " + info->GetInfoString(TZYKSysInfo::isPlatform));
  // What the server held, to give back at the end: the server is shared with the checks that follow.
  const char* const kKept[] = {"WarningBeep", "KeyboardDelay", "KeyboardSpeed", "ScreenSaveActive", "CapsLockState"};
  int64_t kept[std::size(kKept)];
  for (size_t i = 0; i < std::size(kKept); ++i) kept[i] = GetOrdProp(info, kKept[i]);
  win::UINT keptTimeout = 0;
  win::SystemParametersInfo(win::SPI_GETSCREENSAVETIMEOUT, 0, &keptTimeout, 0);
  SetOrdProp(info, "WarningBeep", 0);
  SetOrdProp(info, "KeyboardDelay", 3);
  SetOrdProp(info, "KeyboardSpeed", 0);
  win::SystemParametersInfo(win::SPI_SETSCREENSAVETIMEOUT, 420, nullptr, win::SPIF_SENDCHANGE);
  SetOrdProp(info, "ScreenSaveActive", 1);
  SetOrdProp(info, "CapsLockState", 1);
  // The server's own lock state comes back as an event.
  for (int i = 0; i < 20 && (user::CurrentDisplay()->LockKeys() & kCapsLockBit) == 0; ++i) {
    win::Sleep(25);
    Application->ProcessMessages();
  }
  probe::Say("server caps " + std::to_string((user::CurrentDisplay()->LockKeys() & kCapsLockBit) != 0));
  probe::Say("beep " + std::to_string(GetOrdProp(info, "WarningBeep")) + " delay " +
             std::to_string(GetOrdProp(info, "KeyboardDelay")) + " speed " +
             std::to_string(GetOrdProp(info, "KeyboardSpeed")) + " saver " +
             std::to_string(GetOrdProp(info, "ScreenSaverDelay")) + " caps " +
             std::to_string(GetOrdProp(info, "CapsLockState")));
  probe::Say("set");
  std::string line;
  std::getline(std::cin, line);  // the script has looked at the server
  win::SystemParametersInfo(win::SPI_SETSCREENSAVETIMEOUT, keptTimeout, nullptr, win::SPIF_SENDCHANGE);
  for (size_t i = 0; i < std::size(kKept); ++i) SetOrdProp(info, kKept[i], kept[i]);
  for (int i = 0; i < 20 && (user::CurrentDisplay()->LockKeys() & kCapsLockBit) != 0; ++i) {
    win::Sleep(25);
    Application->ProcessMessages();
  }
  probe::Say("restored, server caps " + std::to_string((user::CurrentDisplay()->LockKeys() & kCapsLockBit) != 0));
  DoneLibrary();
  return 0;
}
