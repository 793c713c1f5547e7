// The dialogs that take a form of the program inside them: each button builds a small form with a note of its
// own, runs the dialog with it and shows what the dialog answered.
#include <cstdlib>
#include <string>

#include <zyk/controls/labels/custom_label.h>
#include <zyk/forms/embedding/form_folder_dialog.h>
#include <zyk/forms/embedding/form_ole_dialogs.h>
#include <zyk/forms/embedding/form_page_setup_dialog.h>
#include <zyk/forms/embedding/form_print_dialogs.h>
#include <zyk/platform/vcl/forms/application.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// A form of the program (owned by the page) for a dialog of `kind`: the dialog's controls take the top left, the
/// form's note the strip below them; the dialog's component stands on it.
template <class Dialog>
Dialog* MakeHost(TForm& page, const char* name, TZYKDialogKind kind, const std::string& caption,
                 const std::string& text) {
  // The library's default size for this kind of dialog sets the client area, with 44 pixels added
  // below for the note. For a size of 400 by 300 the form is 400 by 344, and the note lies at 12,
  // 308, 376 wide and 28 high, which leaves 8 pixels above and below it.
  const TSize size = ZYKDefaultDialogSize(kind, 0x100008);
  auto* form = New<TForm>(&page);
  // The dialog takes the bare name, so the form gets a suffix: the dialog "FormPrint" stands on
  // "FormPrintForm".
  form->SetName(std::string(name) + "Form");
  form->SetCaption(TCaption(caption));
  form->SetClientWidth(size.cx);
  form->SetClientHeight(size.cy + 44);
  auto* note = New<TZYKLabel>(form);
  // Each host form has a label of this same name. That works because each label is owned by its
  // own form, and WirePageSetup finds its note again by this name.
  note->SetName("Note");
  note->SetParent(form);
  // Automatic sizing goes off before the bounds are set, so the label keeps the width and height
  // of the strip when its caption comes.
  note->SetAutoSize(false);
  note->SetBounds(12, size.cy + 8, size.cx - 24, 28);
  note->SetCaption(TCaption(text));
  // The form owns the dialog as it owns the note, so a caller keeps a plain pointer and does not
  // free it.
  auto* dialog = New<Dialog>(form);
  dialog->SetName(name);
  dialog->SetParent(form);
  return dialog;
}

// Lists the sides as left, top, right, bottom: a rectangle of 10, 15, 20 and 25 gives "10, 15, 20,
// 25". The numbers are in whatever unit the dialog works in.
std::string Margins(const TRect& m) {
  return std::to_string(m.Left) + ", " + std::to_string(m.Top) + ", " + std::to_string(m.Right) + ", " +
         std::to_string(m.Bottom);
}

std::string YesNo(bool value) { return value ? "True" : "False"; }

void WirePageSetup(TForm& page) {
  auto* setup =
      MakeHost<TZYKFormPageSetupDialog>(page, "FormPageSetup", TZYKDialogKind::PageSetup, "Page layout of the report",
                                        "The margins, as the dialog reports them.");
  // The unit is set before any margins are read, so the note and the answer both show numbers in
  // the same unit.
  setup->SetMeasurements(pmMillimeters);
  // MakeHost returns just the dialog, so the note is reached through the dialog's owner, the host
  // form. The paint handler uses the pointer unchecked and counts on MakeHost having made a label
  // of this name.
  auto* note = Cast<TZYKLabel>(setup->Owner()->FindComponent("Note"));
  // The sample page repaints on each change the dialog reports; the form's note follows it.
  setup->OnPaintPage = [note, setup](TObject*, TZYKPaintWhat what, TCanvas&, const TRect&) {
    // Painting is reported for several parts of the sample page. Taking the full page alone sets
    // the caption without repeating it for the other parts.
    if (what == pwFullPage) note->SetCaption(TCaption("Margins now: " + Margins(setup->Margins())));
    return false;
  };
  OnPressShowAnswer(page, "RunFormPageSetup", [setup] {
    // The dialog has to run before the paper size and margins are read. They are shown for either
    // answer, as the dialog holds them afterwards.
    const bool ok = setup->Execute();
    return "Page setup: " + YesNo(ok) + ", paper " + std::to_string(setup->PaperSize().X) + " x " +
           std::to_string(setup->PaperSize().Y) + ", margins " + Margins(setup->Margins());
  });
}

void WirePrinting(TForm& page) {
  auto* setup =
      MakeHost<TZYKFormPrinterSetupDialog>(page, "FormPrinterSetup", TZYKDialogKind::PrinterSetup,
                                           "Printer for the report", "The report prints on the printer chosen here.");
  OnPressShowAnswer(page, "RunFormPrinterSetup", [setup] { return "Printer setup: " + YesNo(setup->Execute()); });
  auto* print = MakeHost<TZYKFormPrintCommDialog>(page, "FormPrint", TZYKDialogKind::Print, "Print the report",
                                                  "The report has 12 pages.");
  print->SetOptions({poPageNums, poPrintToFile});
  // The limits and the starting range both cover pages 1 to 12, the count that the form's note
  // states. A change of the page count has to be made in the limits, the range and that text.
  print->SetMinPage(1);
  print->SetMaxPage(12);
  print->SetFromPage(1);
  print->SetToPage(12);
  OnPressShowAnswer(page, "RunFormPrint", [print] {
    // The answer is kept first, because the range and the copies are to be read after the dialog
    // has run.
    const bool ok = print->Execute();
    return "Print: " + YesNo(ok) + ", pages " + std::to_string(print->FromPage()) + " to " +
           std::to_string(print->ToPage()) + ", copies " + std::to_string(print->Copies());
  });
}

void WireFolder(TForm& page) {
  auto* folder = MakeHost<TZYKFormFolderDialog>(page, "FormFolder", TZYKDialogKind::Folder, "Where the report goes",
                                                "The report is saved in the folder chosen here.");
  folder->SetTitle("Choose the report's folder");
  const char* home = std::getenv("HOME");
  // HOME may be unset, which gives a null pointer, or set to nothing. The pointer is tested before
  // its first character is read, and in both cases the dialog starts at the root.
  folder->SetDirectory(home && *home ? home : "/");
  OnPressShowAnswer(page, "RunFormFolder", [folder] {
    const bool ok = folder->Execute();
    // The folder is added only when the dialog answered true; otherwise the text ends at "Folder:
    // False".
    return "Folder: " + YesNo(ok) + (ok ? ", " + folder->Directory() : std::string());
  });
}

void WireObjects(TForm& page) {
  auto* icon = MakeHost<TZYKFormChangeIconDialog>(page, "FormChangeIcon", TZYKDialogKind::ChangeIcon,
                                                  "Icon of the embedded chart", "The chart shows as this icon.");
  OnPressShowAnswer(page, "RunFormChangeIcon", [icon] {
    const bool ok = icon->Execute();
    // The error text is shown for either answer, so it can tell more than the plain True or False.
    return "Change icon: " + YesNo(ok) + ", " + icon->ErrorCodeAsStr();
  });
  auto* insert = MakeHost<TZYKFormInsertObjectDialog>(page, "FormInsertObject", TZYKDialogKind::InsertObject,
                                                      "Insert into the report", "The object goes into the report.");
  // The dialog starts on creating from a file, the choice that goes with the file name in the
  // answer below.
  insert->SetSelected(iosCreateFromFile);
  OnPressShowAnswer(page, "RunFormInsertObject", [insert] {
    const bool ok = insert->Execute();
    return "Insert object: " + YesNo(ok) + ", " + insert->ErrorCodeAsStr() +
           (ok ? " File: " + insert->FileName() : std::string());
  });
}

}  // namespace

// Each of the four makes its own forms and handlers and reads nothing from the others, so their
// order settles just the order in which the forms are made.
void WireEmbeddingDialogs(TForm& page) {
  WireObjects(page);
  WirePageSetup(page);
  WirePrinting(page);
  WireFolder(page);
}

}  // namespace zyk::gallery
