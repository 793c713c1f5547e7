/*
 * Runs the print dialog and the printer setup dialog from one class, with `setup_` telling which
 * of the two an object is. RunRecord checks the program's record, works out the starting printer,
 * runs the dialog and writes the answers back. While the dialog is up, choices collect in
 * `choice_`, and AcceptResult moves what the controls show into members, because Run drops the
 * control pointers before RunRecord reads the answers. The record's blocks, page numbers and
 * copies are thus written after confirmation only. The print dialog's Setup button runs a second
 * object of the class on the same record.
 */
#include <zyk/platform/dialogs/print_dialog.h>

#include <cstring>

#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_radio.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

namespace {

/// A whole number typed into a box; false for anything else.
bool NumberIn(TCustomEdit* edit, int& value) { return edit && TryStrToInt(std::string(edit->Text()), value); }

// Matches the single entry DialogPrinters makes up when no printer is installed.
bool OnlyPrintToFile(const std::vector<TPrinterChoice>& printers) {
  return printers.size() == 1 && printers.front().device == gdi::kPrintToFileDevice;
}

}  // namespace

ZYK_CLASS_DEFINITION(TPrintRecordDialog)
void TPrintRecordDialog::Describe(ClassBuilder<TPrintRecordDialog>&) {}

// Works in three stages: refuse a bad record, get a choice (by dialog or straight from the default
// printer), then write it back. The checks form a chain, so the first one that fails gives the
// error code.
win::BOOL TPrintRecordDialog::RunRecord(win::PRINTDLG* pd) {
  win::DWORD error = 0;
  // The size is compared before any other field is read, since the rest of the record has the
  // expected layout only if it matches.
  if (!pd || pd->lStructSize != sizeof(win::PRINTDLG))
    error = win::CDERR_STRUCTSIZE;
  else if (((pd->Flags & win::PD_ENABLEPRINTHOOK) && !pd->lpfnPrintHook) ||
           ((pd->Flags & win::PD_ENABLESETUPHOOK) && !pd->lpfnSetupHook))
    error = win::CDERR_NOHOOK;
  else if (pd->Flags & (win::PD_ENABLEPRINTTEMPLATE | win::PD_ENABLESETUPTEMPLATE | win::PD_ENABLEPRINTTEMPLATEHANDLE |
                        win::PD_ENABLESETUPTEMPLATEHANDLE))
    error = win::CDERR_FINDRESFAILURE;
  else if ((pd->Flags & win::PD_RETURNDEFAULT) && (pd->hDevMode || pd->hDevNames))
    error = win::PDERR_RETDEFFAILURE;
  // Also called with 0, so that an error left by an earlier dialog is not reported for this one.
  SetDialogError(error);
  if (error) return win::FALSE;
  Owned<TPrintRecordDialog> dialog(New<TPrintRecordDialog>(nullptr));
  dialog->record_ = pd;
  dialog->setup_ = pd->Flags & win::PD_PRINTSETUP;
  dialog->printers_ = DialogPrinters();
  dialog->choice_ =
      pd->Flags & win::PD_RETURNDEFAULT ? DefaultPrinterChoice() : ReadPrinterChoice(pd->hDevMode, pd->hDevNames);
  // With PD_RETURNDEFAULT neither the warning nor the dialog appears, and the default printer goes
  // straight to the blocks.
  if (!(pd->Flags & win::PD_RETURNDEFAULT)) {
    if (!(pd->Flags & win::PD_NOWARNING) && OnlyPrintToFile(dialog->printers_))
      MessageDlg("No printer is installed. Documents are written to PDF files.", mtWarning, {mbOK});
    // Leaving here on cancel comes before WritePrinterChoice, so the program's blocks are neither
    // freed nor replaced.
    if (!dialog->Run()) return win::FALSE;
  }
  const TPrinterChoice& choice = dialog->choice_;
  WritePrinterChoice(choice, pd->hDevMode, pd->hDevNames);
  // The setup dialog and PD_RETURNDEFAULT never fill `flags_`, `from_`, `to_` and `copies_`;
  // writing them would overwrite the record with initial values.
  if (!dialog->setup_ && !(pd->Flags & win::PD_RETURNDEFAULT)) {
    // Four answer bits are cleared and set anew, the rest stay. With Flags 0x12 (pages, collate)
    // and an answer of selection without collate, the result is (0x12 & ~0x33) | 0x1 = 0x1.
    pd->Flags =
        (pd->Flags & ~(win::PD_SELECTION | win::PD_PAGENUMS | win::PD_PRINTTOFILE | win::PD_COLLATE)) | dialog->flags_;
    // Page numbers are 16-bit here: what does not fit was refused as out of range.
    pd->nFromPage = static_cast<win::WORD>(dialog->from_);
    pd->nToPage = static_cast<win::WORD>(dialog->to_);
    pd->nCopies = static_cast<win::WORD>(dialog->copies_);
  }
  // Both flags give the same kind of DC, made with the settings just chosen.
  if (pd->Flags & (win::PD_RETURNDC | win::PD_RETURNIC))
    pd->hDC = win::CreateDC("WINSPOOL", choice.device.c_str(), nullptr, &choice.mode);
  return win::TRUE;
}

// Shared by RunRecord and RunSetup; `record_`, `setup_`, `printers_` and `choice_` must be set
// before the call.
bool TPrintRecordDialog::Run() {
  const win::DWORD flags = record_->Flags;
  // One hook at most is installed, the one for this kind of dialog; the other kind's flag has no
  // effect here.
  if (setup_ ? flags & win::PD_ENABLESETUPHOOK : flags & win::PD_ENABLEPRINTHOOK)
    SetHook(setup_ ? record_->lpfnSetupHook : record_->lpfnPrintHook);
  SetInitParam(reinterpret_cast<win::LPARAM>(record_));
  SetOwnerWindow(record_->hwndOwner);
  const bool confirmed = RunDialog(setup_ ? "Print Setup" : "Print");
  // The controls belong to the run that has ended. Null pointers also make ShowPrinter and the
  // page boxes' change handler do nothing from now on.
  printerList_ = paperList_ = nullptr;
  where_ = nullptr;
  toFile_ = collate_ = nullptr;
  all_ = pages_ = selection_ = specific_ = landscape_ = nullptr;
  fromEdit_ = toEdit_ = copiesEdit_ = nullptr;
  return confirmed;
}

void TPrintRecordDialog::BuildDialog(TForm& form) {
  if (setup_)
    BuildSetup(form);
  else
    BuildPrint(form);
  TakeButtons(form, record_->Flags & win::PD_SHOWHELP);
  // Comes last because it fills the printer list that the two builders look up.
  ShowPrinter();
}

void TPrintRecordDialog::BuildPrint(TForm& form) {
  // Ties the layout's part names to the control numbers a hook knows; the Setup button is fetched
  // by its number further down.
  ReadLayout(form, "ZYKPRINTDIALOG",
             {{"PrinterList", win::cmb4},
              {"WhereText", win::stc1},
              {"PrintToFile", win::chx1},
              {"AllRadio", win::rad1},
              {"SelectionRadio", win::rad2},
              {"PagesRadio", win::rad3},
              {"FromEdit", win::edt1},
              {"ToEdit", win::edt2},
              {"CopiesEdit", win::edt3},
              {"CollateCheck", win::chx2},
              {"SetupButton", win::psh1}});
  const win::DWORD flags = record_->Flags;
  printerList_ = LayoutPart<TDialogList>(form, "PrinterList");
  where_ = LayoutPart<TDialogStatic>(form, "WhereText");
  toFile_ = LayoutPart<TCheckBox>(form, "PrintToFile");
  collate_ = LayoutPart<TCheckBox>(form, "CollateCheck");
  all_ = LayoutPart<TDialogRadio>(form, "AllRadio");
  pages_ = LayoutPart<TDialogRadio>(form, "PagesRadio");
  selection_ = LayoutPart<TDialogRadio>(form, "SelectionRadio");
  fromEdit_ = LayoutPart<TEdit>(form, "FromEdit");
  toEdit_ = LayoutPart<TEdit>(form, "ToEdit");
  copiesEdit_ = LayoutPart<TEdit>(form, "CopiesEdit");
  toFile_->SetVisible(!(flags & win::PD_HIDEPRINTTOFILE));
  toFile_->SetEnabled(!(flags & win::PD_DISABLEPRINTTOFILE));
  toFile_->SetChecked(flags & win::PD_PRINTTOFILE);
  selection_->SetEnabled(!(flags & win::PD_NOSELECTION));
  // The labels are switched along with the radio and the boxes, so the whole page range looks
  // unavailable.
  const bool pageNumbers = !(flags & win::PD_NOPAGENUMS);
  for (TControl* c : std::initializer_list<TControl*>{
           pages_, fromEdit_, toEdit_, LayoutPart<TControl>(form, "FromLabel"), LayoutPart<TControl>(form, "ToLabel")})
    c->SetEnabled(pageNumbers);
  // If a record sets both range flags, selection wins over pages; with neither, all pages are
  // chosen.
  TDialogRadio* range = flags & win::PD_SELECTION ? selection_ : flags & win::PD_PAGENUMS ? pages_ : all_;
  range->SetChecked(true);
  fromEdit_->SetText(std::to_string(record_->nFromPage));
  toEdit_->SetText(std::to_string(record_->nToPage));
  // Typing a page number chooses pages.
  for (TCustomEdit* edit : {fromEdit_, toEdit_})
    edit->OnChange = [this](TObject*) {
      // The focus test tells typing from text set by code, so filling a box does not switch the
      // range. The handler is also attached after the first texts are set.
      if (pages_ && pages_->Enabled() && (fromEdit_->Focused() || toEdit_->Focused())) pages_->SetChecked(true);
    };
  // With this flag copies and collation are read from the DEVMODE, and the record's own fields are
  // ignored.
  const bool fromMode = flags & win::PD_USEDEVMODECOPIESANDCOLLATE;
  // Without the flag, nCopies 3 shows 3, while nCopies 0 falls back to dmCopies.
  const int copies = !fromMode && record_->nCopies > 0 ? record_->nCopies : choice_.mode.dmCopies;
  copiesEdit_->SetText(std::to_string(std::max(1, copies)));
  collate_->SetChecked(fromMode ? choice_.mode.dmCollate == win::DMCOLLATE_TRUE : (flags & win::PD_COLLATE) != 0);
  printerList_->OnSelect = [this](TObject*) { ChoosePrinter(printerList_->ItemIndex()); };
  // The hook hears of the click first, and the setup dialog opens only if Notify returns false.
  Cast<TButton>(DlgItem(win::psh1))->OnClick = [this](TObject*) {
    if (!Notify(win::psh1, win::BN_CLICKED)) RunSetup();
  };
  form.SetActiveControl(printerList_);
}

// Starts from `choice_`, which for a nested setup dialog is the print dialog's current choice, not
// the record's.
void TPrintRecordDialog::BuildSetup(TForm& form) {
  ReadLayout(form, "ZYKPRINTSETUPDIALOG",
             {{"DefaultRadio", win::rad3},
              {"DefaultName", win::stc1},
              {"SpecificRadio", win::rad4},
              {"PrinterList", win::cmb1},
              {"PortraitRadio", win::rad1},
              {"LandscapeRadio", win::rad2},
              {"PaperList", win::cmb2},
              {"SourceList", win::cmb3}});
  printerList_ = LayoutPart<TDialogList>(form, "PrinterList");
  paperList_ = LayoutPart<TDialogList>(form, "PaperList");
  specific_ = LayoutPart<TDialogRadio>(form, "SpecificRadio");
  landscape_ = LayoutPart<TDialogRadio>(form, "LandscapeRadio");
  // Copied into the click handler below, which runs long after this function's locals are gone.
  const TPrinterChoice fallback = DefaultPrinterChoice();
  LayoutPart<TDialogStatic>(form, "DefaultName")->SetCaption("(currently " + fallback.device + ")");
  (choice_.device == fallback.device ? LayoutPart<TDialogRadio>(form, "DefaultRadio") : specific_)->SetChecked(true);
  LayoutPart<TDialogRadio>(form, "DefaultRadio")->OnClick = [this, fallback](TObject*) {
    // Finds the default printer by name, since ChoosePrinter takes a position in `printers_`. If
    // it is not in that list, the choice stays as it is.
    for (size_t i = 0; i < printers_.size(); ++i)
      if (printers_[i].device == fallback.device) ChoosePrinter(static_cast<int>(i));
  };
  // Picking from the list means a particular printer, so the radio follows, even when the one
  // picked is the default.
  printerList_->OnSelect = [this](TObject*) {
    specific_->SetChecked(true);
    ChoosePrinter(printerList_->ItemIndex());
  };
  (choice_.mode.dmOrientation == win::DMORIENT_LANDSCAPE ? landscape_ : LayoutPart<TDialogRadio>(form, "PortraitRadio"))
      ->SetChecked(true);
  std::vector<TDialogListItem> papers;
  // Each row carries its DMPAPER_ value as data; AcceptResult reads that back, so the order of
  // rows is free to change.
  for (const TPaperName& paper : DialogPapers()) papers.push_back({paper.name, dgNone, paper.paper});
  paperList_->SetItems(std::move(papers));
  // A paper that DialogPapers does not offer selects no row here.
  for (int i = 0; i < paperList_->Count(); ++i)
    if (paperList_->Items()[static_cast<size_t>(i)].data == choice_.mode.dmPaperSize) paperList_->SetItemIndex(i);
  auto* sources = LayoutPart<TDialogList>(form, "SourceList");
  // The single entry is for display: AcceptResult does not read this list.
  sources->SetItems({{"Automatically Select", dgNone, win::DMBIN_AUTO}});
  sources->SetItemIndex(0);
  form.SetActiveControl(printerList_);
}

// Rebuilds the list from `printers_` and marks the row of `choice_`, so it must follow any change
// of the choice. Rows stand in the order of `printers_`, which lets a row number serve as the
// index in ChoosePrinter.
void TPrintRecordDialog::ShowPrinter() {
  if (!printerList_) return;
  std::vector<TDialogListItem> rows;
  // Stays -1, no row selected, if the chosen device is not in the list.
  int index = -1;
  for (size_t i = 0; i < printers_.size(); ++i) {
    rows.push_back({printers_[i].device});
    if (printers_[i].device == choice_.device) index = static_cast<int>(i);
  }
  printerList_->SetItems(std::move(rows));
  printerList_->SetItemIndex(index);
  // The setup dialog has no such text, so the pointer is null there.
  if (where_) where_->SetCaption("Where: " + choice_.port);
}

void TPrintRecordDialog::ChoosePrinter(int index) {
  // A list without a selection may hand over -1.
  if (index < 0 || index >= static_cast<int>(printers_.size())) return;
  // Another printer keeps the settings chosen so far.
  win::DEVMODE mode = choice_.mode;
  // Replaces the settings too, hence the copy taken above. Only the device name is carried from
  // the new printer into the old settings: A3 landscape with 2 copies stays so after a change of
  // printer.
  choice_ = printers_[static_cast<size_t>(index)];
  std::memcpy(mode.dmDeviceName, choice_.mode.dmDeviceName, sizeof mode.dmDeviceName);
  choice_.mode = mode;
  ShowPrinter();
}

// Gives the second dialog copies of the printers and the choice, so cancelling it leaves this
// dialog as it was. On OK the choice comes back here, and the record still waits for this dialog's
// own OK.
void TPrintRecordDialog::RunSetup() {
  Owned<TPrintRecordDialog> setup(New<TPrintRecordDialog>(nullptr));
  setup->record_ = record_;
  setup->setup_ = true;
  setup->printers_ = printers_;
  setup->choice_ = choice_;
  if (!setup->Run()) return;
  choice_ = setup->choice_;
  ShowPrinter();
}

// Sets `from_` and `to_` only when both numbers pass; otherwise it warns, moves the focus and
// returns false.
bool TPrintRecordDialog::TakePages() {
  int from = 0, to = 0;
  const int low = record_->nMinPage, high = record_->nMaxPage;
  const bool fromOk = NumberIn(fromEdit_, from), toOk = NumberIn(toEdit_, to);
  // With limits 1 and 10, the range 3 to 12 fails because 12 > 10, and the focus goes to the
  // second box as 3 is fine. For 20 to 25 it goes to the first. 5 to 3 fails on the order alone
  // and also ends in the second box.
  const bool inRange = fromOk && toOk && from >= low && to <= high && from >= 0 && to <= 0xFFFF && from <= to;
  if (!inRange) {
    MessageDlg("This value is not in the range " + std::to_string(low) + " - " + std::to_string(high) + ".", mtWarning,
               {mbOK});
    (fromOk && from >= low && from <= high ? toEdit_ : fromEdit_)->SetFocus();
    return false;
  }
  from_ = from;
  to_ = to;
  return true;
}

// Turns the controls into members while they still exist. False refuses the answer, after a
// message and with the focus on the box to correct.
bool TPrintRecordDialog::AcceptResult() {
  if (setup_) {
    choice_.mode.dmOrientation = landscape_->Checked() ? win::DMORIENT_LANDSCAPE : win::DMORIENT_PORTRAIT;
    // With no row selected the paper from the starting settings is kept.
    if (const int row = paperList_->ItemIndex(); row >= 0) {
      choice_.mode.dmPaperSize = static_cast<short>(paperList_->Items()[static_cast<size_t>(row)].data);
      // An explicit width or length would take precedence over the paper size, so their bits are
      // cleared when a named paper is chosen.
      choice_.mode.dmFields = (choice_.mode.dmFields | win::DM_PAPERSIZE) & ~(win::DM_PAPERWIDTH | win::DM_PAPERLENGTH);
    }
    return true;
  }
  // The record's numbers are the answer unless pages are chosen; boxes left with odd text then
  // neither fail nor change anything.
  from_ = record_->nFromPage;
  to_ = record_->nToPage;
  if (pages_->Checked() && !TakePages()) return false;
  int copies = 0;
  // The upper limit also keeps the number within the 16-bit fields it is stored in.
  if (!NumberIn(copiesEdit_, copies) || copies < 1 || copies > 9999) {
    MessageDlg("The number of copies must be between 1 and 9999.", mtWarning, {mbOK});
    copiesEdit_->SetFocus();
    return false;
  }
  // Holds just the four bits that RunRecord clears in the record before merging.
  flags_ = (selection_->Checked() ? win::PD_SELECTION : 0) | (pages_->Checked() ? win::PD_PAGENUMS : 0) |
           (toFile_->Checked() ? win::PD_PRINTTOFILE : 0) | (collate_->Checked() ? win::PD_COLLATE : 0);
  // The settings get the number typed in either case. For 3 copies, dmCopies is 3, and the record
  // gets 1 with PD_USEDEVMODECOPIESANDCOLLATE and 3 without it.
  choice_.mode.dmCopies = static_cast<short>(copies);
  choice_.mode.dmCollate = collate_->Checked() ? win::DMCOLLATE_TRUE : win::DMCOLLATE_FALSE;
  // A program that takes the copies from the settings is given one copy to make of each.
  copies_ = record_->Flags & win::PD_USEDEVMODECOPIESANDCOLLATE ? 1 : copies;
  return true;
}

}  // namespace zyk

namespace zyk::win {
BOOL PrintDlg(PRINTDLG* pd) { return TPrintRecordDialog::RunRecord(pd); }
}  // namespace zyk::win
