// The print dialog and the printer setup dialog: which printer, which pages, how many copies; which paper and
// which way round. The chosen printer and its settings come back in DEVMODE and DEVNAMES blocks, and a DC of the
// printer on request.
#pragma once

#include <vector>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/print_devices.h>

namespace zyk {

class TDialogList;
class TDialogRadio;
class TDialogStatic;
class TCustomEdit;
class TCheckBox;

namespace win {
using LPPRINTHOOKPROC = LPCCHOOKPROC;
using LPSETUPHOOKPROC = LPCCHOOKPROC;

struct PRINTDLG {
  DWORD lStructSize = sizeof(PRINTDLG);
  HWND hwndOwner = 0;
  /// DEVMODE and DEVNAMES blocks (GlobalAlloc) to start from, or 0 for the default printer; on OK new blocks
  /// (those given are freed) that the caller frees.
  HANDLE hDevMode = 0;
  HANDLE hDevNames = 0;
  /// With PD_RETURNDC or PD_RETURNIC: the chosen printer's DC, which the caller deletes.
  HDC hDC = 0;
  DWORD Flags = 0;
  WORD nFromPage = 0;
  WORD nToPage = 0;
  WORD nMinPage = 0;
  WORD nMaxPage = 0;
  /// On entry the copies shown (0: the DEVMODE's); on return the copies chosen.
  WORD nCopies = 0;
  HINSTANCE hInstance = 0;
  LPARAM lCustData = 0;
  LPPRINTHOOKPROC lpfnPrintHook = nullptr;
  LPSETUPHOOKPROC lpfnSetupHook = nullptr;
  const char* lpPrintTemplateName = nullptr;
  const char* lpSetupTemplateName = nullptr;
  HANDLE hPrintTemplate = 0;
  HANDLE hSetupTemplate = 0;
};

constexpr DWORD PD_ALLPAGES = 0x0, PD_SELECTION = 0x1, PD_PAGENUMS = 0x2, PD_NOSELECTION = 0x4, PD_NOPAGENUMS = 0x8,
                PD_COLLATE = 0x10, PD_PRINTTOFILE = 0x20, PD_PRINTSETUP = 0x40, PD_NOWARNING = 0x80,
                PD_RETURNDC = 0x100, PD_RETURNIC = 0x200, PD_RETURNDEFAULT = 0x400, PD_SHOWHELP = 0x800,
                PD_ENABLEPRINTHOOK = 0x1000, PD_ENABLESETUPHOOK = 0x2000, PD_ENABLEPRINTTEMPLATE = 0x4000,
                PD_ENABLESETUPTEMPLATE = 0x8000, PD_ENABLEPRINTTEMPLATEHANDLE = 0x10000,
                PD_ENABLESETUPTEMPLATEHANDLE = 0x20000, PD_USEDEVMODECOPIES = 0x40000,
                PD_USEDEVMODECOPIESANDCOLLATE = 0x40000, PD_DISABLEPRINTTOFILE = 0x80000, PD_HIDEPRINTTOFILE = 0x100000,
                PD_NONETWORKBUTTON = 0x200000;

/// Runs the print dialog, or with PD_PRINTSETUP the printer setup dialog; with PD_RETURNDEFAULT only fills the
/// blocks (which must be 0) with the default printer. Each hook that its flag enables is the procedure of its
/// dialog's window and gets WM_INITDIALOG with the record; the print dialog's Setup button (psh1) runs the setup
/// dialog with the setup hook. FALSE when cancelled (CommDlgExtendedError 0) or failed.
BOOL PrintDlg(PRINTDLG* pd);
}  // namespace win

/// The dialog behind PrintDlg, in either of its kinds.
class TPrintRecordDialog : public TCommonDialog {
  ZYK_CLASS(TPrintRecordDialog, TCommonDialog)

 public:
  static win::BOOL RunRecord(win::PRINTDLG* pd);

 protected:
  void BuildDialog(TForm& form) override;
  bool AcceptResult() override;

 private:
  /// Runs this dialog on the record; the printer and settings start from `choice_`.
  bool Run();
  void BuildPrint(TForm& form);
  void BuildSetup(TForm& form);
  void ShowPrinter();
  void ChoosePrinter(int index);
  void RunSetup();
  bool TakePages();

  win::PRINTDLG* record_ = nullptr;
  bool setup_ = false;
  TPrinterChoice choice_;
  std::vector<TPrinterChoice> printers_;
  // The print dialog's answers:
  win::DWORD flags_ = 0;
  int from_ = 0, to_ = 0, copies_ = 1;
  TDialogList* printerList_ = nullptr;
  TDialogList* paperList_ = nullptr;
  TDialogStatic* where_ = nullptr;
  TCheckBox* toFile_ = nullptr;
  TCheckBox* collate_ = nullptr;
  TDialogRadio* all_ = nullptr;
  TDialogRadio* pages_ = nullptr;
  TDialogRadio* selection_ = nullptr;
  TDialogRadio* specific_ = nullptr;
  TDialogRadio* landscape_ = nullptr;
  TCustomEdit* fromEdit_ = nullptr;
  TCustomEdit* toEdit_ = nullptr;
  TCustomEdit* copiesEdit_ = nullptr;
};

}  // namespace zyk
