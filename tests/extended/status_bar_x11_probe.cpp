// A form with the library's status bar in a real window, for tools/x11-check-xp: a drag on the bar's size grip
// sizes the form. It says the form's size as it changes, a line at a time.
#include <string>

#include "support/x11_probe.h"

#include <zyk/extended/bars/status_bar.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk status probe");
  form->SetBounds(200, 150, 360, 220);
  auto* bar = New<TZYKStatusBar>(form);
  bar->SetParent(form);
  bar->SetBool(TZYKStatusBar::kSimplePanel, true);
  bar->SetSimpleText("Ready");
  form->OnResize = [form](TObject*) {
    Say("size " + std::to_string(form->Width()) + " " + std::to_string(form->Height()));
  };
  form->Show();
  Application->ProcessMessages();
  const TPoint grip = bar->ClientToScreen({bar->Width() - 4, bar->Height() - 4});
  Say("ready " + std::to_string(grip.X) + " " + std::to_string(grip.Y));
  Application->Run();
  Say("exit");
  return 0;
}
