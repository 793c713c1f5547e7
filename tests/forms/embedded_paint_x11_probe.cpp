// Each of the dialogs that hold a form of the program, run in turn from a real window for
// tools/x11-check-embedded-paint. The form is of a colour of its own and taller than the dialog's controls, so
// that a strip of it shows below them; as each dialog shows the probe says where that strip is on the screen, and
// the script reads the X server's picture there and cancels the dialog with Esc.
#include <string>
#include <vector>

#include "support/x11_probe.h"

#include <zyk/forms/embedding/form_color_dialog.h>
#include <zyk/forms/embedding/form_folder_dialog.h>
#include <zyk/forms/embedding/form_font_dialog.h>
#include <zyk/forms/embedding/form_ole_dialogs.h>
#include <zyk/forms/embedding/form_open_dialog.h>
#include <zyk/forms/embedding/form_page_setup_dialog.h>
#include <zyk/forms/embedding/form_print_dialogs.h>
#include <zyk/library/init.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

using zyk::probe::Say;

namespace {

using namespace zyk;

constexpr TColor kPaper = TColor(0xC0FFC0);  // #C0FFC0 on the screen

struct Run {
  const char* name;
  TZYKFormCommonDialog* dialog;
  TForm* form;
};

/// A form of the paper colour with a note on it, holding a dialog of `kind`; its client is the dialog's size
/// and a strip more.
template <class Dialog>
Run Make(const char* name, TZYKDialogKind kind) {
  const TSize size = ZYKDefaultDialogSize(kind);
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption(std::string("paper for ") + name));
  form->SetColor(kPaper);
  form->SetClientWidth(size.cx);
  form->SetClientHeight(size.cy + 60);
  auto* note = New<TLabel>(form);
  note->SetParent(form);
  note->SetBounds(12, size.cy + 8, 200, 16);
  note->SetCaption(TCaption(std::string("The form of the ") + name + " dialog"));
  auto* dialog = New<Dialog>(form);
  dialog->SetParent(form);
  return Run{name, dialog, form};
}

}  // namespace

int main() {
  TForm* main = probe::OpenForm("zyk embedded paint probe");
  InitLibrary();
  main->SetBounds(40, 40, 320, 200);
  std::vector<Run> runs{
      Make<TZYKFormPageSetupDialog>("pagesetup", TZYKDialogKind::PageSetup),
      Make<TZYKFormPrinterSetupDialog>("printersetup", TZYKDialogKind::PrinterSetup),
      Make<TZYKFormPrintCommDialog>("print", TZYKDialogKind::Print),
      Make<TZYKFormFolderDialog>("folder", TZYKDialogKind::Folder),
      Make<TZYKFormChangeIconDialog>("changeicon", TZYKDialogKind::ChangeIcon),
      Make<TZYKFormInsertObjectDialog>("insertobject", TZYKDialogKind::InsertObject),
      Make<TZYKFormOpenDialog>("open", TZYKDialogKind::Open),
      Make<TZYKFormSaveDialog>("save", TZYKDialogKind::Open),
      Make<TZYKFormColorDialog>("color", TZYKDialogKind::Color),
      Make<TZYKFormFontDialog>("font", TZYKDialogKind::Font),
  };
  for (Run& run : runs) {
    // Said once the dialog has taken its place on the screen, a moment after it shows.
    auto* placed = New<TTimer>(run.form);
    placed->SetEnabled(false);
    placed->SetInterval(300);
    placed->OnTimer = [run, placed](TObject*) {
      placed->SetEnabled(false);
      // Near the form's bottom left corner: below the dialog's own controls, left of the note.
      win::POINT at{4, run.form->ClientHeight() - 6};
      win::ClientToScreen(run.form->Handle(), &at);
      Say("paper " + std::string(run.name) + " " + std::to_string(at.X) + " " + std::to_string(at.Y));
      Say("shown " + std::string(run.name));
    };
    run.dialog->OnShow = [placed](TObject*) { placed->SetEnabled(true); };
  }

  auto* start = New<TTimer>(main);
  start->SetInterval(200);
  start->OnTimer = [&](TObject*) {
    start->SetEnabled(false);
    Say("ready " + IntToHex(ColorToRGB(kPaper), 6));
    for (Run& run : runs) {
      const bool ok = run.dialog->Execute();
      Say("closed " + std::string(run.name) + " " + (ok ? "True" : "False"));
    }
    main->Close();
  };
  main->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneLibrary();
}
