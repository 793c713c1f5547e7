// The page setup dialog with the application's form inside it: paper size and margins in and out, the sample page
// painted part by part by the program, the Printer button open to a veto, and the chosen printer handed to the
// program's printer object.
#pragma once

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/dialogs/page_setup_dialog.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_ENUM(TZYKPageSetupOption, poDefaultMinMargins, poDisableMargins, poDisableOrientation, poDisablePagePainting,
         poDisablePaper, poDisablePrinter, poNoWarning, poShowHelp)
using TZYKPageSetupOptions = Set<TZYKPageSetupOption>;
ZYK_ENUM(TZYKMeasurements, pmMillimeters, pmInches)
ZYK_ENUM(TZYKPaintWhat, pwFullPage, pwMinimumMargins, pwMargins, pwGreekText, pwEnvStamp, pwYAFullPage)
ZYK_ENUM(TZYKPaperType, ptPaper, ptEnvelope)
ZYK_ENUM(TZYKPaperOrientation, poPortrait, poLandscape)
ZYK_ENUM(TZYKPrinterType, ptDotMatrix, ptHPPCL)

/// Paints one part of the sample page; true when it did, so the dialog leaves that part.
using TZYKPaintPageEvent = Event<bool(TObject* sender, TZYKPaintWhat what, TCanvas& canvas, const TRect& rect)>;
/// Asked when the Printer button is pressed; clearing `showPrinters` keeps the printer dialog closed.
using TZYKOnPrinterClickEvent = Event<void(TObject* sender, bool& showPrinters)>;

/// The dialog flags of the options (poDefaultMinMargins has none; without it the minimum margins are passed).
win::DWORD ZYKPageSetupFlags(TZYKPageSetupOptions options);

class TZYKFormPageSetupDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormPageSetupDialog, TZYKFormCommonDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;
  /// Repaints the dialog's sample page while it runs.
  void RedrawPage();

  TZYKPageSetupOptions Options() const { return options_; }
  void SetOptions(TZYKPageSetupOptions value) { options_ = value; }
  TZYKMeasurements Measurements() const { return measurements_; }
  void SetMeasurements(TZYKMeasurements value) { measurements_ = value; }
  /// Paper width and height, and the margins (left, top, right, bottom), in thousandths of an inch or hundredths
  /// of a millimetre as `Measurements` says.
  TPoint PaperSize() const { return paperSize_; }
  void SetPaperSize(TPoint value) { paperSize_ = value; }
  TRect MinMargins() const { return minMargins_; }
  void SetMinMargins(TRect value) { minMargins_ = value; }
  TRect Margins() const { return margins_; }
  void SetMargins(TRect value) { margins_ = value; }

  TZYKOnPrinterClickEvent OnPrinter;
  TZYKPaintPageEvent OnPaintPage;

 protected:
  void ValidateBounds() override;
  void DoShow() override;
  /// Whether the Printer button may open the printer dialog; asks OnPrinter.
  virtual bool Printer();
  bool DoExecute(win::BOOL (*function)(win::PAGESETUPDLG*));

 private:
  bool DoPrinter();
  static win::UINT_PTR PageSetupHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  win::UINT_PTR PaintPart(TZYKPaintWhat what, win::WPARAM wParam, win::LPARAM lParam);

  TZYKPageSetupOptions options_{poDefaultMinMargins, poShowHelp};
  TPoint paperSize_{0, 0};
  TRect minMargins_{0, 0, 0, 0};
  TRect margins_{1000, 1000, 1000, 1000};
  TZYKMeasurements measurements_ = pmInches;
};

}  // namespace zyk
