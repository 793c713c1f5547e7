// Standard dialogs in a real window, driven by tools/x11-check: each dialog says where its buttons are and
// what it was answered, so that clicks and keys can be checked from outside.
#include <cstdio>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/dialogs/input_dialog.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace {

void Say(const char* format, auto... args) {
  std::printf(format, args...);
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main() {
  using namespace zyk;
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  Application->SetTitle("zyk dialog probe");
  // The first question is answered with the mouse on No: where that is, the probe tells once it shows, and again
  // whenever the window manager moves the dialog after that.
  Application->OnIdle = [](TObject*, bool& done) {
    done = true;
    static TPoint told{-1, -1};
    if (!Screen) return;
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* no = Cast<TButton>(Screen->Forms(i)->FindComponent("No")); no && no->Showing()) {
        const TPoint p = no->ClientToScreen({no->Width() / 2, no->Height() / 2});
        if (p.X == told.X && p.Y == told.Y) continue;
        Say("no at %d %d", p.X, p.Y);
        told = p;
      }
  };
  Say("answer %d", MessageDlg("Delete the record?", mtConfirmation, mbYesNoCancel));
  Say("answer %d", MessageDlg("Delete the record?", mtConfirmation, {mbYes, mbNo}));
  std::string value = "old";
  const bool typed = InputQuery("zyk input probe", "New name:", value);
  Say("input %d %s", typed ? 1 : 0, value.c_str());
  DoneApplication();
  Say("exit");
}
