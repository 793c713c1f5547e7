// The colour, font and open dialogs that hold a form of the program, run one after another from a real window and
// driven by tools/x11-check-form-dialogs under X11. As each shows it tells where its boxes and buttons are; the
// live colour and font, and what each run answered, follow a line at a time.
#include <string>

#include "support/x11_probe.h"

#include <zyk/forms/embedding/form_color_dialog.h>
#include <zyk/forms/embedding/form_font_dialog.h>
#include <zyk/forms/embedding/form_open_dialog.h>
#include <zyk/library/init.h>
#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

using zyk::probe::Say;

namespace {

/// The screen point at the middle of the dialog's control `id`.
std::string Centre(zyk::win::HWND dialog, int id) {
  zyk::TRect r;
  zyk::win::GetWindowRect(zyk::win::GetDlgItem(dialog, id), &r);
  return std::to_string((r.Left + r.Right) / 2) + " " + std::to_string((r.Top + r.Bottom) / 2);
}

}  // namespace

int main() {
  using namespace zyk;
  TForm* main = probe::OpenForm("zyk form dialogs probe");
  InitLibrary();
  main->SetBounds(40, 40, 320, 200);
  auto* paper = Application->CreateForm<TForm>();
  paper->SetCaption("Ink and paper");
  paper->SetClientWidth(640);
  paper->SetClientHeight(360);
  auto* sample = New<TButton>(paper);
  sample->SetParent(paper);
  sample->SetBounds(480, 20, 140, 28);
  sample->SetCaption("Sample");
  auto* color = New<TZYKFormColorDialog>(paper);
  color->SetParent(paper);
  auto* font = New<TZYKFormFontDialog>(paper);
  font->SetParent(paper);
  auto* open = New<TZYKFormOpenDialog>(paper);
  open->SetParent(paper);
  open->SetLeft(8);
  open->SetTop(8);
  open->SetInitialDir("/etc");
  open->SetOptions({TZYKFormOpenOption::ofHideReadOnly, TZYKFormOpenOption::ofAllowMultiSelect});

  color->OnShow = [&](TObject*) {
    Say("red " + Centre(color->DialogHandle(), win::COLOR_RED));
    Say("ok " + Centre(color->DialogHandle(), win::IDOK));
    Say("shown colour");
  };
  color->OnColorChange = [&](TObject*) {
    sample->Font().SetColor(color->Color());
    Say("colour " + IntToHex(ColorToRGB(sample->Font().Color()), 6));
  };
  font->OnShow = [&](TObject*) {
    Say("faces " + Centre(font->DialogHandle(), win::cmb1));
    Say("shown font");
  };
  font->OnFontChange = [&](TObject*) {
    sample->Font().Assign(font->Font());
    Say("font " + font->Font()->Name());
  };
  open->OnShow = [&](TObject*) {
    Say("name " + Centre(open->ParentWnd(), win::edt1));
    Say("shown open " + std::to_string(paper->ParentWindow() == open->DialogHandle()));
  };

  auto* start = New<TTimer>(main);
  start->SetInterval(200);
  start->OnTimer = [&](TObject*) {
    start->SetEnabled(false);
    Say("ready");
    auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
    const bool colored = color->Execute();
    Say("color " + yes(colored) + " " + IntToHex(ColorToRGB(color->Color()), 6) + " " +
        std::to_string(paper->BorderStyle() == bsSizeable));
    const bool fonted = font->Execute();
    Say("fontrun " + yes(fonted) + " " + font->Font()->Name());
    const bool opened = open->Execute();
    std::string files;
    for (int i = 0; i < open->Files().Count(); ++i) files += " " + open->Files().Strings(i);
    Say("open " + yes(opened) + files);
    main->Close();
  };
  main->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneLibrary();
}
