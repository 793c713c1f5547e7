// The colour dialog: basic and custom colour swatches, and a spectrum to mix any colour from.
#pragma once

#include <array>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

class TColorGrid;
class TDialogPaintBox;
class TCustomEdit;
class TButton;

namespace win {
/// Identifiers of the colour dialog's controls.
constexpr int COLOR_RAINBOW = 0x2BE, COLOR_RED = 0x2C2, COLOR_GREEN = 0x2C3, COLOR_BLUE = 0x2C4, COLOR_CURRENT = 0x2C5,
              COLOR_ADD = 0x2C8, COLOR_SOLID = 0x2C9, COLOR_MIX = 0x2CF, COLOR_BOX1 = 0x2D0, COLOR_CUSTOM1 = 0x2D1;
/// Registered name of the message (lParam: a COLORREF) that selects a colour in a running colour dialog.
constexpr const char* SETRGBSTRING = "commdlg_SetRGBColor";

/// What ChooseColor runs with and gives back.
struct CHOOSECOLOR {
  DWORD lStructSize = sizeof(CHOOSECOLOR);
  HWND hwndOwner = 0;
  HWND hInstance = 0;
  /// With CC_RGBINIT the colour selected first; on return the chosen one.
  COLORREF rgbResult = 0;
  /// Sixteen custom colours, which the dialog changes in place (also when the user cancels); $FFFFFFFF for a
  /// slot without a colour.
  COLORREF* lpCustColors = nullptr;
  DWORD Flags = 0;
  LPARAM lCustData = 0;
  LPCCHOOKPROC lpfnHook = nullptr;
  const char* lpTemplateName = nullptr;
};
constexpr DWORD CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2, CC_PREVENTFULLOPEN = 0x4, CC_SHOWHELP = 0x8, CC_ENABLEHOOK = 0x10,
                CC_ENABLETEMPLATE = 0x20, CC_ENABLETEMPLATEHANDLE = 0x40, CC_SOLIDCOLOR = 0x80, CC_ANYCOLOR = 0x100;
/// Runs the colour dialog modally; with CC_ENABLEHOOK the hook is the dialog window's own procedure and gets
/// WM_INITDIALOG with the record. FALSE when cancelled (CommDlgExtendedError 0) or failed (CDERR_STRUCTSIZE,
/// CDERR_INITIALIZATION without custom colours, CDERR_NOHOOK, CDERR_FINDRESFAILURE for a template).
BOOL ChooseColor(CHOOSECOLOR* cc);
}  // namespace win

ZYK_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor)
using TColorDialogOptions = Set<TColorDialogOption>;

/// A custom colour slot that holds no colour.
constexpr uint32_t kNoCustomColor = 0xFFFFFFFF;

class TColorDialog : public TCommonDialog {
  ZYK_CLASS(TColorDialog, TCommonDialog)

 public:
  void Create(TComponent* owner) override;

  /// The colour on entry (a system colour enters as its RGB value) and after a confirmed run.
  TColor Color() const { return color_; }
  /// While the dialog runs, also selects the colour in it.
  void SetColor(TColor value);
  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions value) { options_ = value; }
  /// Sixteen lines "ColorA=RRGGBB" ... "ColorP=..." (hexadecimal of the COLORREF, at least six digits;
  /// "FFFFFFFF" for a slot without a colour). A confirmed run writes all sixteen.
  TStrings& CustomColors() const { return *customColors_; }
  void SetCustomColors(TStrings* value) { customColors_->Assign(value); }

  /// Raises EConvertError, before the dialog opens, for a custom colour that is not hexadecimal.
  bool Execute() override;
  /// Runs the dialog as ChooseColor asks.
  static win::BOOL RunRecord(win::CHOOSECOLOR* cc);

 protected:
  void Destroy() override;
  void BuildDialog(TForm& form) override;
  bool DialogMessage(TMessage& message) override;

 private:
  bool Run();
  void Choose(win::COLORREF rgb);
  void Typed();
  void OpenFull(TForm& form);
  /// The steps of building the dialog on its layout.
  void FindParts(TForm& form);
  void WireSwatches(TForm& form);
  void WireMixing();
  void PaintSpectrum();
  void SpectrumMouse(int x, int y);

  TColor color_ = clBlack;
  TColorDialogOptions options_;
  Owned<TStringList> customColors_;
  // While running:
  win::COLORREF current_ = 0;
  std::array<uint32_t, 16> custom_{};
  int nextCustom_ = 0;
  TColorGrid* basic_ = nullptr;
  TColorGrid* customGrid_ = nullptr;
  TDialogPaintBox* spectrum_ = nullptr;
  TDialogPaintBox* sample_ = nullptr;
  std::array<TCustomEdit*, 3> values_{};
  bool choosing_ = false;
  TButton* define_ = nullptr;
};

/// The name of custom colour slot `index` (0 to 15): "ColorA" to "ColorP".
std::string CustomColorName(int index);
/// The colour at hue, saturation and luminance (each 0 to 240, as the dialog counts them).
win::COLORREF HslToRgb(int hue, int saturation, int luminance);

}  // namespace zyk
