/*
 * Puts dialogs behind the page's buttons and writes what each one answered into the "Result"
 * label. OnPressShowAnswer is the shared path: it takes a button's name and a function that runs a
 * dialog and returns the text to show. The runs in WireDialogs look their dialog up at each press
 * and answer with an empty text if it is absent. WireFormDialogs instead finds its dialogs once,
 * on a second form whose labels follow them while they are open.
 */
#include <string>

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/forms/embedding/form_color_dialog.h>
#include <zyk/forms/embedding/form_font_dialog.h>
#include <zyk/forms/embedding/form_open_dialog.h>
#include <zyk/forms/zykdlgs.h>
#include <zyk/forms/zykmsg.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/system/process/show_codes.h>
#include <zyk/platform/vcl/forms/application.h>

#include "wiring.h"

namespace zyk::gallery {

// The label changes only after run returns, so the previous answer stays visible while a dialog is
// open. The handler keeps a copy of run, so whatever run captures by reference, such as the page,
// must live as long as the button.
void OnPressShowAnswer(TForm& page, const char* button, std::function<std::string()> run) {
  auto* pressed = Find<TZYKButton>(page, button);
  auto* result = Find<TZYKLabel>(page, "Result");
  if (!pressed || !result) return;
  pressed->OnClick = [result, run](TObject*) { result->SetCaption(TCaption(run())); };
}

namespace {

std::string YesNo(bool value) { return value ? "True" : "False"; }

std::string FileList(TStrings& files) {
  std::string text;
  // Lists at most six names. With 8 files the text ends in "... 8 files", which is the total and
  // not the number left out.
  for (int i = 0; i < files.Count() && i < 6; ++i) text += files.Strings(i) + "\r\n";
  if (files.Count() > 6) text += "... " + std::to_string(files.Count()) + " files";
  return text.empty() ? std::string("No file chosen yet.") : text;
}

/// The paper that the file, colour and font dialogs hold while they run: its sample takes the live colour and
/// font, its list the live selection.
void WireFormDialogs(TForm& page) {
  TForm* paper = LoadForm(&page, "GALLERYFORMDLG");
  if (!paper) return;
  auto* sample = Find<TZYKLabel>(*paper, "InkSample");
  auto* files = Find<TZYKLabel>(*paper, "InkFiles");
  auto* open = Find<TZYKFormOpenDialog>(*paper, "InkOpen");
  auto* save = Find<TZYKFormSaveDialog>(*paper, "InkSave");
  auto* color = Find<TZYKFormColorDialog>(*paper, "InkColor");
  auto* font = Find<TZYKFormFontDialog>(*paper, "InkFont");
  // The four buttons are wired below this test, so they do nothing if even one of the six
  // components is absent.
  if (!sample || !files || !open || !save || !color || !font) return;
  open->OnSelectionChange = [open, files](TObject*) { files->SetCaption(TCaption(FileList(open->Files()))); };
  color->OnColorChange = [color, sample](TObject*) { sample->Font().SetColor(color->Color()); };
  font->OnFontChange = [font, sample](TObject*) { sample->Font().Assign(font->Font()); };
  font->OnApply = [font, sample](TObject*) { sample->Font().Assign(font->Font()); };
  OnPressShowAnswer(page, "RunFormOpen", [open, files] {
    const bool chosen = open->Execute();
    // Written again after the dialog closes, so the label shows the final list on either answer,
    // even if no selection event came last.
    files->SetCaption(TCaption(FileList(open->Files())));
    return "Open with paper: " + YesNo(chosen) + (chosen ? ", " + open->FileName() : std::string());
  });
  OnPressShowAnswer(page, "RunFormSave", [save] {
    const bool chosen = save->Execute();
    return "Save with paper: " + YesNo(chosen) + (chosen ? ", " + save->FileName() : std::string());
  });
  OnPressShowAnswer(page, "RunFormColor", [color, sample] {
    // The dialog starts from the ink now on the paper. After it closes the sample takes the
    // dialog's colour on either answer, since OnColorChange may have altered it meanwhile; the two
    // end up equal.
    color->SetColor(sample->Font().Color());
    const bool chosen = color->Execute();
    sample->Font().SetColor(color->Color());
    // ColorToRGB turns a system colour into its actual value first, so that the six digits show a
    // real colour.
    return "Ink colour: " + YesNo(chosen) + ", " + IntToHex(ColorToRGB(color->Color()), 6);
  });
  OnPressShowAnswer(page, "RunFormFont", [font, sample] {
    // Same round trip as for the colour: the sample's font goes in, and the dialog's font comes
    // back whether or not it was accepted.
    font->SetFont(&sample->Font());
    const bool chosen = font->Execute();
    sample->Font().Assign(font->Font());
    return "Ink font: " + YesNo(chosen) + ", " + font->Font()->Name() + " " + std::to_string(font->Font()->Size());
  });
}

}  // namespace

void WireDialogs(TForm& page) {
  OnPressShowAnswer(page, "RunMessage", [&page] {
    auto* box = Find<TZYKMessageBoxDlg>(page, "MessageBox");
    if (!box) return std::string();
    // The "%s" is filled from the first list, so the question reads: Save the changes to "Ledger"?
    const int answer = box->Execute("", "Save the changes to \"%s\"?", {"Ledger"}, {}, -1, 0, -1, -1, 1);
    return "Execute answered " + std::to_string(answer);
  });
  OnPressShowAnswer(page, "RunRoutines", [] {
    // The plain message comes first and its closing is not reported; the answer shown is that of
    // the question after it.
    ZYKShowMessage("Disk 90% full: the text shows as it stands.");
    const int answer = ZYKMessageBox("Retry the copy?", "Copy", win::MB_RETRYCANCEL | win::MB_ICONEXCLAMATION);
    return "ZYKMessageBox answered " + std::to_string(answer);
  });
  OnPressShowAnswer(page, "RunAbout", [&page] {
    auto* about = Find<TZYKAboutDlg>(page, "About");
    return about ? "About: " + YesNo(about->Execute()) : std::string();
  });
  OnPressShowAnswer(page, "RunAboutShell", [&page] {
    auto* about = Find<TZYKAboutDlg>(page, "AboutShell");
    return about ? "Shell about: " + YesNo(about->Execute()) : std::string();
  });
  OnPressShowAnswer(page, "RunDir", [&page] {
    auto* dir = Find<TZYKDirDlg>(page, "DirDlg");
    if (!dir) return std::string();
    const bool chosen = dir->Execute();
    return "Directory: " + YesNo(chosen) + (chosen ? ", " + dir->Path() : std::string());
  });
  // The custom button's handler is attached once here, apart from the run above, so repeated
  // presses of RunDir do not set it again.
  if (auto* dir = Find<TZYKDirDlg>(page, "DirDlg"))
    dir->OnCustomClick = [](TObject*) {
      ZYKShowMessage(
          "The folder list opens a folder by a double click or Enter; the drive box lists \"/\" and "
          "the mount points.");
    };
  OnPressShowAnswer(page, "RunTips", [&page] {
    auto* tips = Find<TZYKTipDlg>(page, "TipDlg");
    if (!tips) return std::string();
    const bool ok = tips->Execute();
    // ShowAtStart is read after Execute, so it reflects a change made in the dialog, and it is
    // reported whatever ok says.
    return "Tips: " + YesNo(ok) + ", show at start " + YesNo(tips->ShowAtStart());
  });
  OnPressShowAnswer(page, "RunWindows", [&page] {
    auto* list = Find<TZYKWindowListDlg>(page, "WindowList");
    if (!list) return std::string();
    const bool shown = list->Execute();
    // No form may be selected even when the list was shown, so the pointer is tested before its
    // caption is read.
    return "Window list: " + YesNo(shown) +
           (list->SelectedForm() ? ", " + std::string(list->SelectedForm()->Caption()) : std::string());
  });
  OnPressShowAnswer(page, "RunBrowse", [&page] {
    auto* browse = Find<TZYKBrowseDlg>(page, "BrowseDlg");
    if (!browse) return std::string();
    const bool chosen = browse->Execute();
    return "Browse: " + YesNo(chosen) +
           (chosen ? ", " + browse->SelectedFolder() + " (" + browse->DisplayName() + ")" : std::string());
  });
  OnPressShowAnswer(page, "RunCalendar", [&page] {
    auto* calendar = Find<TZYKCalendarDlg>(page, "CalendarDlg");
    if (!calendar) return std::string();
    const bool chosen = calendar->Execute();
    // The date is given on either answer, unlike the folder and browse runs, which add their
    // result only when something was chosen.
    return "Calendar: " + YesNo(chosen) + ", " + calendar->Date();
  });
  // A date-time counts in days, so adding 7 moves the calendar one week on with each click and
  // keeps the time of day.
  if (auto* calendar = Find<TZYKCalendarDlg>(page, "CalendarDlg"))
    calendar->OnCustomClick = [calendar](TObject*) { calendar->SetDateTime(calendar->DateTime() + 7); };
  WireFormDialogs(page);
  WireEmbeddingDialogs(page);
}

}  // namespace zyk::gallery
