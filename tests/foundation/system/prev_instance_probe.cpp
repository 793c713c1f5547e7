// A program to start more than once under a real X server. The first shows its form and says what reaches it;
// a later one learns of the first from the start-up lock, brings it forward and ends. With --find the program
// only looks for the first one's window and asks it to come forward, whatever the lock says; with --restore it
// asks the first one's minimised form to restore.
#include <cstring>
#include <string>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include "../../support/x11_probe.h"

using namespace zyk;

namespace {
constexpr const char* kTitle = "zyk instance probe";
constexpr const char* kFormCaption = "zyk instance form";
}  // namespace

int main(int argc, char** argv) {
  const bool findOnly = argc > 1 && std::strcmp(argv[1], "--find") == 0;
  const bool restore = argc > 1 && std::strcmp(argv[1], "--restore") == 0;
  desktop::UseDefaultDisplay();
  InitApplication();
  Application->Initialize();
  Application->SetTitle(kTitle);
  InitializeUnit(ZYKClassUnit);
  if (restore) {
    const win::HWND form = win::FindWindow(nullptr, kFormCaption);
    probe::Say(form && win::IsIconic(form) ? "form iconic" : "form not iconic");
    win::ShowWindow(form, win::SW_RESTORE);
    probe::Say("exit");
    DoneApplication();
    return 0;
  }
  if (findOnly || ZYKApplication->PrevInstance()) {
    if (!findOnly) probe::Say("previous instance");
    const win::HWND form = win::FindWindow(nullptr, kFormCaption);
    probe::Say(std::string("form ") + (!form ? "not found" : win::IsIconic(form) ? "iconic" : "normal"));
    if (findOnly) {
      const win::HWND other = win::FindWindow("TApplication", kTitle);
      probe::Say(other && other != Application->Handle() ? "found" : "found none");
      if (other) win::BringWindowToTop(other);
    } else {
      ZYKActivatePrevInstance();
      char caption[64] = "?";
      win::GetWindowText(Application->Handle(), caption, sizeof caption);
      probe::Say(std::string("own caption '") + caption + "'");
      const win::HWND other = win::FindWindow("TApplication", kTitle);
      probe::Say(other && other != Application->Handle() ? "other found" : "other not found");
    }
    Application->ProcessMessages();
    probe::Say("exit");
    DoneApplication();
    return 0;
  }
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption(kFormCaption));
  form->SetBounds(300, 200, 320, 200);
  form->OnActivate = [](TObject*) { probe::Say("active"); };
  Application->OnRestore = [](TObject*) { probe::Say("restored"); };
  form->Show();
  Application->ProcessMessages();
  probe::Say("ready");
  Application->Run();
  probe::Say("exit");
  DoneApplication();
  return 0;
}
