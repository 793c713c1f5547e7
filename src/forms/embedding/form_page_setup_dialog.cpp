#include "form_page_setup_dialog.h"

#include <zyk/forms/embedding/default_bounds.h>
#include <zyk/forms/embedding/printer_handles.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// The page setup dialog last run: the paint hook's window is the sample page, which carries no property.
TZYKFormPageSetupDialog* runningPageSetupDialog = nullptr;
constexpr const char* kPageSetupProp = "ZYK.FormPageSetupDialog";

}  // namespace

win::DWORD ZYKPageSetupFlags(TZYKPageSetupOptions options) {
  static constexpr struct {
    TZYKPageSetupOption option;
    win::DWORD flag;
  } kFlags[] = {{poDisableMargins, win::PSD_DISABLEMARGINS},
                {poDisableOrientation, win::PSD_DISABLEORIENTATION},
                {poDisablePagePainting, win::PSD_DISABLEPAGEPAINTING},
                {poDisablePaper, win::PSD_DISABLEPAPER},
                {poDisablePrinter, win::PSD_DISABLEPRINTER},
                {poNoWarning, win::PSD_NOWARNING},
                {poShowHelp, win::PSD_SHOWHELP}};
  win::DWORD flags = 0;
  for (const auto& f : kFlags)
    if (options.Contains(f.option)) flags |= f.flag;
  // Without the default minimum margins the dialog keeps to the component's own.
  if (!options.Contains(poDefaultMinMargins)) flags |= win::PSD_MINMARGINS;
  return flags;
}

void TZYKFormPageSetupDialog::Describe(ClassBuilder<TZYKFormPageSetupDialog>& c) {
  using T = TZYKFormPageSetupDialog;
  c.Published("Options", &T::Options, &T::SetOptions).Default(TZYKPageSetupOptions{poDefaultMinMargins, poShowHelp});
  c.Published("Measurements", &T::Measurements, &T::SetMeasurements).Default(pmInches);
  c.Published("OnPrinter", &T::OnPrinter);
  c.Published("OnPaintPage", &T::OnPaintPage);
}

void TZYKFormPageSetupDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  ValidateBounds();
  SetDesignBitmapName("TZYKFORMPAGESETUPDIALOG.DESIGN.BITMAP");
}

void TZYKFormPageSetupDialog::ValidateBounds() { ZYKForceDialogBounds(*this, TZYKDialogKind::PageSetup, true); }

bool TZYKFormPageSetupDialog::Execute() { return DoExecute(&win::PageSetupDlg); }

bool TZYKFormPageSetupDialog::DoExecute(win::BOOL (*function)(win::PAGESETUPDLG*)) {
  runningPageSetupDialog = this;
  SetForm(GetParentForm(this));
  RescaleParent();
  win::PAGESETUPDLG psd;
  // The dialog paints its own sample unless asked not to; the program's painter has the first word on each part.
  psd.Flags = win::PSD_MARGINS | win::PSD_ENABLEPAGESETUPHOOK | ZYKPageSetupFlags(options_) |
              win::PSD_ENABLEPAGEPAINTHOOK |
              (measurements_ == pmMillimeters ? win::PSD_INHUNDREDTHSOFMILLIMETERS : win::PSD_INTHOUSANDTHSOFINCHES);
  psd.lpfnPageSetupHook = &PageSetupHookProc;
  psd.lpfnPagePaintHook = &PageSetupHookProc;
  psd.hwndOwner = Application->Handle();
  win::HANDLE devMode = 0;
  ZYKGetPrinterHandles(devMode, psd.hDevNames);
  psd.hDevMode = ZYKCopyGlobalData(devMode);
  Ctl3DFlag() = Ctl3D();
  psd.lCustData = 0;
  psd.ptPaperSize = paperSize_;
  psd.rtMinMargin = minMargins_;
  psd.rtMargin = margins_;
  const TPoint keptPaper = paperSize_;
  const TRect keptMargins = margins_, keptMinMargins = minMargins_;
  const TZYKMeasurements keptMeasurements = measurements_;
  const Weak<TZYKFormPageSetupDialog> alive(this);
  const bool confirmed = TaskModalDialog(function, psd) != 0;
  if (!alive) {
    for (const win::HANDLE block : {psd.hDevMode, psd.hDevNames})
      if (block) win::GlobalFree(block);
    return false;
  }
  if (confirmed) {
    paperSize_ = psd.ptPaperSize;
    minMargins_ = psd.rtMinMargin;
    margins_ = psd.rtMargin;
    ZYKSetPrinterHandles(psd.hDevMode, psd.hDevNames);
  } else {
    paperSize_ = keptPaper;
    margins_ = keptMargins;
    minMargins_ = keptMinMargins;
    measurements_ = keptMeasurements;
    if (psd.hDevMode) win::GlobalFree(psd.hDevMode);
    if (psd.hDevNames) win::GlobalFree(psd.hDevNames);
  }
  return confirmed;
}

void TZYKFormPageSetupDialog::DoShow() {
  SetParentWnd(DialogHandle());
  win::SetProp(DialogHandle(), kPageSetupProp, reinterpret_cast<win::HANDLE>(this));
  Inherited::DoShow();
  CenterDialogWindow(ParentWnd());
}

bool TZYKFormPageSetupDialog::Printer() {
  bool showPrinters = true;
  if (OnPrinter) OnPrinter(this, showPrinters);
  return showPrinters;
}

bool TZYKFormPageSetupDialog::DoPrinter() {
  try {
    return Printer();
  } catch (...) {
    Application->HandleException(this);
    return false;
  }
}

void TZYKFormPageSetupDialog::RedrawPage() {
  if (!DialogHandle()) return;
  const TRect r{Left(), Top(), Left() + Width(), Top() + Height()};
  win::InvalidateRect(DialogHandle(), &r, false);
}

win::UINT_PTR TZYKFormPageSetupDialog::PaintPart(TZYKPaintWhat what, win::WPARAM wParam, win::LPARAM lParam) {
  Owned<TCanvas> canvas = MakeOwned<TCanvas>();
  canvas->SetHandle(static_cast<win::HDC>(wParam));
  struct Release {
    TCanvas& canvas;
    ~Release() { canvas.SetHandle(0); }
  } release{*canvas};
  const auto* given = reinterpret_cast<const win::RECT*>(lParam);
  const TRect rect = given ? *given : TRect{0, 0, 0, 0};
  return OnPaintPage(this, what, *canvas, rect) ? 1 : 0;
}

win::UINT_PTR TZYKFormPageSetupDialog::PageSetupHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                                         win::LPARAM lParam) {
  auto* self = reinterpret_cast<TZYKFormPageSetupDialog*>(win::GetProp(hwnd, kPageSetupProp));
  if (!self) self = runningPageSetupDialog;
  if (!self) return DialogHookProc(hwnd, msg, wParam, lParam);
  if (msg == win::WM_COMMAND && win::LOWORD(wParam) == win::psh3 && win::HIWORD(wParam) == win::BN_CLICKED)
    return self->DoPrinter() ? 0 : 1;
  if (msg == win::WM_PSD_PAGESETUPDLG) {
    if (const auto* psd = reinterpret_cast<const win::PAGESETUPDLG*>(lParam)) {
      self->paperSize_ = psd->ptPaperSize;
      self->minMargins_ = psd->rtMinMargin;
      self->margins_ = psd->rtMargin;
      self->measurements_ = psd->Flags & win::PSD_INHUNDREDTHSOFMILLIMETERS ? pmMillimeters : pmInches;
    }
    return 0;
  }
  if (msg >= win::WM_PSD_FULLPAGERECT && msg <= win::WM_PSD_YAFULLPAGERECT && self->OnPaintPage)
    return self->PaintPart(static_cast<TZYKPaintWhat>(msg - win::WM_PSD_FULLPAGERECT), wParam, lParam);
  return DialogHookProc(hwnd, msg, wParam, lParam);
}

ZYK_CLASS_DEFINITION(TZYKFormPageSetupDialog)

}  // namespace zyk
