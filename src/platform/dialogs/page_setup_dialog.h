// The page setup dialog: paper, orientation and margins, with a sample page that shows them and that a program
// may paint part by part through its paint hook.
#pragma once

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/print_devices.h>

namespace zyk {

class TDialogList;
class TDialogRadio;
class TCustomEdit;
class TPageSample;

namespace win {
using LPPAGESETUPHOOK = LPCCHOOKPROC;
using LPPAGEPAINTHOOK = LPCCHOOKPROC;

struct PAGESETUPDLG {
  DWORD lStructSize = sizeof(PAGESETUPDLG);
  HWND hwndOwner = 0;
  /// As PRINTDLG's: blocks to start from (or 0), new ones on OK.
  HANDLE hDevMode = 0;
  HANDLE hDevNames = 0;
  DWORD Flags = 0;
  /// The paper's size and the margins in thousandths of an inch (PSD_INTHOUSANDTHSOFINCHES) or hundredths of a
  /// millimetre (PSD_INHUNDREDTHSOFMILLIMETERS); kept up to date while the dialog runs.
  POINT ptPaperSize{};
  RECT rtMinMargin{};
  RECT rtMargin{};
  HINSTANCE hInstance = 0;
  LPARAM lCustData = 0;
  LPPAGESETUPHOOK lpfnPageSetupHook = nullptr;
  LPPAGEPAINTHOOK lpfnPagePaintHook = nullptr;
  const char* lpPageSetupTemplateName = nullptr;
  HANDLE hPageSetupTemplate = 0;
};

constexpr DWORD PSD_DEFAULTMINMARGINS = 0x0, PSD_MINMARGINS = 0x1, PSD_MARGINS = 0x2, PSD_INTHOUSANDTHSOFINCHES = 0x4,
                PSD_INHUNDREDTHSOFMILLIMETERS = 0x8, PSD_DISABLEMARGINS = 0x10, PSD_DISABLEPRINTER = 0x20,
                PSD_NOWARNING = 0x80, PSD_DISABLEORIENTATION = 0x100, PSD_DISABLEPAPER = 0x200,
                PSD_RETURNDEFAULT = 0x400, PSD_SHOWHELP = 0x800, PSD_ENABLEPAGESETUPHOOK = 0x2000,
                PSD_ENABLEPAGESETUPTEMPLATE = 0x8000, PSD_ENABLEPAGESETUPTEMPLATEHANDLE = 0x20000,
                PSD_ENABLEPAGEPAINTHOOK = 0x40000, PSD_DISABLEPAGEPAINTING = 0x80000, PSD_NONETWORKBUTTON = 0x200000;
/// To the paint hook, with the sample page's window: first the record (wParam the paper in its low word, 1 in the
/// high word for landscape), then each part with the DC in wParam and its rectangle at lParam. A non-zero answer
/// means the hook painted that part (to the first: the whole sample) and the dialog leaves it.
constexpr UINT WM_PSD_PAGESETUPDLG = 0x0400, WM_PSD_FULLPAGERECT = 0x0401, WM_PSD_MINMARGINRECT = 0x0402,
               WM_PSD_MARGINRECT = 0x0403, WM_PSD_GREEKTEXTRECT = 0x0404, WM_PSD_ENVSTAMPRECT = 0x0405,
               WM_PSD_YAFULLPAGERECT = 0x0406;

/// Runs the page setup dialog; its hook is the procedure of the dialog's window (WM_INITDIALOG with the record),
/// and never gets the paint hook's messages. The Printer button (psh3) tells the hook first, which vetoes the
/// printer setup dialog by answering non-zero. FALSE when cancelled (the record as it was) or failed.
BOOL PageSetupDlg(PAGESETUPDLG* psd);
}  // namespace win

class TPageSetupRecordDialog : public TCommonDialog {
  ZYK_CLASS(TPageSetupRecordDialog, TCommonDialog)

 public:
  static win::BOOL RunRecord(win::PAGESETUPDLG* psd);

 protected:
  void BuildDialog(TForm& form) override;
  bool AcceptResult() override;
  bool HookSees(win::UINT msg) const override;

 private:
  /// The paper's size in the record's units.
  TPoint PaperSize() const;
  /// Record units from tenths of a millimetre.
  int Units(int tenthsOfMm) const;
  std::string Shown(int value) const;
  bool Read(TCustomEdit* edit, int& value) const;
  void Changed();
  void PaintSample();
  void ChangePrinter();
  void ShowPaper();

  win::PAGESETUPDLG* record_ = nullptr;
  bool millimetres_ = false;
  TPrinterChoice choice_;
  TPageSample* sample_ = nullptr;
  TDialogList* paperList_ = nullptr;
  TDialogRadio* landscape_ = nullptr;
  TDialogRadio* portrait_ = nullptr;
  TCustomEdit* margins_[4] = {};  // left, top, right, bottom
  bool filling_ = false;
};

}  // namespace zyk
