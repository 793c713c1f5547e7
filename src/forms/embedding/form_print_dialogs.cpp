#include "form_print_dialogs.h"

#include <algorithm>

#include <zyk/forms/embedding/default_bounds.h>
#include <zyk/forms/embedding/printer_handles.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {

namespace {

// Fills the record both dialogs start from: the printer object's printer, its settings copied (the printer keeps
// its own), the standard hooks.
void StartRecord(win::PRINTDLG& pd) {
  win::HANDLE devMode = 0;
  ZYKGetPrinterHandles(devMode, pd.hDevNames);
  pd.hDevMode = ZYKCopyGlobalData(devMode);
  pd.hwndOwner = Application->Handle();
}

void FreeRecord(win::PRINTDLG& pd) {
  if (pd.hDevMode) win::GlobalFree(pd.hDevMode);
  if (pd.hDevNames) win::GlobalFree(pd.hDevNames);
  pd.hDevMode = pd.hDevNames = 0;
}

}  // namespace

win::WORD ZYKDialogPageNumber(int page) { return static_cast<win::WORD>(std::clamp(page, 0, 0xFFFF)); }

// ---- Printer setup ----

void TZYKFormPrinterSetupDialog::Describe(ClassBuilder<TZYKFormPrinterSetupDialog>&) {}

void TZYKFormPrinterSetupDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  ZYKForceDialogBounds(*this, TZYKDialogKind::PrinterSetup, true);
  SetDesignBitmapName("TZYKFORMPRINTERSETUPDIALOG.DESIGN.BITMAP");
}

void TZYKFormPrinterSetupDialog::ValidateBounds() { ZYKForceDialogBounds(*this, TZYKDialogKind::PrinterSetup, true); }

void TZYKFormPrinterSetupDialog::DoShow() {
  SetParentWnd(DialogHandle());
  Inherited::DoShow();
  CenterDialogWindow(ParentWnd());
}

bool TZYKFormPrinterSetupDialog::Execute() {
  SetForm(GetParentForm(this));
  RescaleParent();
  win::PRINTDLG pd;
  StartRecord(pd);
  pd.Flags = win::PD_PRINTSETUP | win::PD_ENABLESETUPHOOK;
  Ctl3DFlag() = Ctl3D();
  pd.lpfnSetupHook = &DialogHookProc;
  const Weak<TZYKFormPrinterSetupDialog> alive(this);
  const bool confirmed = TaskModalDialog(&win::PrintDlg, pd) != 0 && alive;
  if (confirmed)
    ZYKSetPrinterHandles(pd.hDevMode, pd.hDevNames);
  else
    FreeRecord(pd);
  return confirmed;
}

// ---- Print ----

void TZYKFormPrintCommDialog::Describe(ClassBuilder<TZYKFormPrintCommDialog>& c) {
  using T = TZYKFormPrintCommDialog;
  c.Published("Collate", &T::Collate, &T::SetCollate).Default(false);
  c.Published("Copies", &T::Copies, &T::SetNumCopies).Default(0);
  c.Published("FromPage", &T::FromPage, &T::SetFromPage).Default(0);
  c.Published("MinPage", &T::MinPage, &T::SetMinPage).Default(0);
  c.Published("MaxPage", &T::MaxPage, &T::SetMaxPage).Default(0);
  c.Published("Options", &T::Options, &T::SetOptions).Default(TZYKPrintDialogOptions{});
  c.Published("PrintToFile", &T::PrintToFile, &T::SetPrintToFile).Default(false);
  c.Published("PrintRange", &T::PrintRange, &T::SetPrintRange).Default(prAllPages);
  c.Published("ToPage", &T::ToPage, &T::SetToPage).Default(0);
}

void TZYKFormPrintCommDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  ZYKForceDialogBounds(*this, TZYKDialogKind::Print, true);
  SetDesignBitmapName("TZYKFORMPrintCommDialog.DESIGN.BITMAP");
}

void TZYKFormPrintCommDialog::ValidateBounds() { ZYKForceDialogBounds(*this, TZYKDialogKind::Print, true); }

void TZYKFormPrintCommDialog::DoShow() {
  SetParentWnd(DialogHandle());
  Inherited::DoShow();
  CenterDialogWindow(ParentWnd());
}

void TZYKFormPrintCommDialog::SetNumCopies(int value) {
  copies_ = value;
  Printer()->SetCopies(value);
}

win::DWORD TZYKFormPrintCommDialog::DialogFlags() const {
  static constexpr win::DWORD kRange[] = {win::PD_ALLPAGES, win::PD_SELECTION, win::PD_PAGENUMS};
  win::DWORD flags = kRange[printRange_] | win::PD_ENABLEPRINTHOOK | win::PD_ENABLESETUPHOOK;
  if (collate_) flags |= win::PD_COLLATE;
  if (!options_.Contains(poPrintToFile)) flags |= win::PD_HIDEPRINTTOFILE;
  if (!options_.Contains(poPageNums)) flags |= win::PD_NOPAGENUMS;
  if (!options_.Contains(poSelection)) flags |= win::PD_NOSELECTION;
  if (options_.Contains(poDisablePrintToFile)) flags |= win::PD_DISABLEPRINTTOFILE;
  if (printToFile_) flags |= win::PD_PRINTTOFILE;
  if (options_.Contains(poHelp)) flags |= win::PD_SHOWHELP;
  if (!options_.Contains(poWarning)) flags |= win::PD_NOWARNING;
  return flags;
}

bool TZYKFormPrintCommDialog::Execute() {
  SetForm(GetParentForm(this));
  RescaleParent();
  win::PRINTDLG pd;
  StartRecord(pd);
  pd.Flags = DialogFlags();
  // Page numbers beyond the dialog's 16 bits reach it as the highest it can show.
  pd.nFromPage = ZYKDialogPageNumber(fromPage_);
  pd.nToPage = ZYKDialogPageNumber(toPage_);
  pd.nMinPage = ZYKDialogPageNumber(minPage_);
  pd.nMaxPage = ZYKDialogPageNumber(maxPage_);
  Ctl3DFlag() = Ctl3D();
  pd.lpfnPrintHook = &DialogHookProc;
  pd.lpfnSetupHook = &DialogHookProc;
  const Weak<TZYKFormPrintCommDialog> alive(this);
  const bool confirmed = TaskModalDialog(&win::PrintDlg, pd) != 0 && alive;
  if (!confirmed) {
    FreeRecord(pd);
    return false;
  }
  ZYKSetPrinterHandles(pd.hDevMode, pd.hDevNames);
  collate_ = pd.Flags & win::PD_COLLATE;
  printToFile_ = pd.Flags & win::PD_PRINTTOFILE;
  printRange_ = pd.Flags & win::PD_SELECTION ? prSelection : pd.Flags & win::PD_PAGENUMS ? prPageNums : prAllPages;
  fromPage_ = pd.nFromPage;
  toPage_ = pd.nToPage;
  SetNumCopies(pd.nCopies == 1 ? Printer()->Copies() : pd.nCopies);
  return true;
}

ZYK_CLASS_DEFINITION(TZYKFormPrinterSetupDialog)
ZYK_CLASS_DEFINITION(TZYKFormPrintCommDialog)

}  // namespace zyk
