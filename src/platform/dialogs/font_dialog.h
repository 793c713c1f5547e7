// The font dialog: a face, a style and a size chosen from lists or typed, effects and a colour, with a sample.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

class TDialogList;
class TDialogStatic;
class TCustomEdit;
class TCheckBox;

namespace win {
/// Asks a running font dialog for its current choice: lParam a LOGFONT to fill.
constexpr UINT WM_CHOOSEFONT_GETLOGFONT = 0x0400 + 1;

using LPCFHOOKPROC = UINT_PTR (*)(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
/// What ChooseFont runs with and gives back.
struct CHOOSEFONT {
  DWORD lStructSize = sizeof(CHOOSEFONT);
  HWND hwndOwner = 0;
  /// The printer's context, for CF_PRINTERFONTS and CF_BOTH.
  HDC hDC = 0;
  /// With CF_INITTOLOGFONTSTRUCT the font chosen first; on return the chosen one.
  LOGFONT* lpLogFont = nullptr;
  /// On return: the size in tenths of a point.
  int iPointSize = 0;
  DWORD Flags = 0;
  /// With CF_EFFECTS the colour chosen first; on return the chosen one.
  COLORREF rgbColors = 0;
  LPARAM lCustData = 0;
  LPCFHOOKPROC lpfnHook = nullptr;
  const char* lpTemplateName = nullptr;
  HINSTANCE hInstance = 0;
  /// With CF_USESTYLE: a buffer of LF_FACESIZE bytes that receives the style's name.
  char* lpszStyle = nullptr;
  WORD nFontType = 0;
  /// With CF_LIMITSIZE the sizes allowed, in points.
  int nSizeMin = 0;
  int nSizeMax = 0;
};
constexpr DWORD CF_SCREENFONTS = 0x1, CF_PRINTERFONTS = 0x2, CF_BOTH = 0x3, CF_SHOWHELP = 0x4, CF_ENABLEHOOK = 0x8,
                CF_ENABLETEMPLATE = 0x10, CF_ENABLETEMPLATEHANDLE = 0x20, CF_INITTOLOGFONTSTRUCT = 0x40,
                CF_USESTYLE = 0x80, CF_EFFECTS = 0x100, CF_APPLY = 0x200, CF_ANSIONLY = 0x400,
                CF_SCRIPTSONLY = CF_ANSIONLY, CF_NOVECTORFONTS = 0x800, CF_NOOEMFONTS = 0x800,
                CF_NOSIMULATIONS = 0x1000, CF_LIMITSIZE = 0x2000, CF_FIXEDPITCHONLY = 0x4000, CF_WYSIWYG = 0x8000,
                CF_FORCEFONTEXIST = 0x10000, CF_SCALABLEONLY = 0x20000, CF_TTONLY = 0x40000, CF_NOFACESEL = 0x80000,
                CF_NOSTYLESEL = 0x100000, CF_NOSIZESEL = 0x200000, CF_SELECTSCRIPT = 0x400000,
                CF_NOSCRIPTSEL = 0x800000, CF_NOVERTFONTS = 0x1000000;
constexpr WORD BOLD_FONTTYPE = 0x100, ITALIC_FONTTYPE = 0x200, REGULAR_FONTTYPE = 0x400, SCREEN_FONTTYPE = 0x2000,
               PRINTER_FONTTYPE = 0x4000;
/// Runs the font dialog modally; with CF_ENABLEHOOK the hook is the dialog window's own procedure and gets
/// WM_INITDIALOG with the record. The Apply button (CF_APPLY, $402) tells only the hook. FALSE when cancelled
/// (CommDlgExtendedError 0) or failed (CDERR_STRUCTSIZE, CDERR_INITIALIZATION without a LOGFONT, CDERR_NOHOOK,
/// CDERR_FINDRESFAILURE for a template).
BOOL ChooseFont(CHOOSEFONT* cf);
}  // namespace win

ZYK_ENUM(TFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist, fdNoFaceSel,
         fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp, fdWysiwyg, fdLimitSize,
         fdScalableOnly, fdApplyButton)
using TFontDialogOptions = Set<TFontDialogOption>;
ZYK_ENUM(TFontDialogDevice, fdScreen, fdPrinter, fdBoth)

using TFDApplyEvent = Event<void(TObject* sender, win::HWND dialog)>;

/// The face names installed, sorted, as the dialog lists them under its options.
std::vector<std::string> FontFaces(TFontDialogOptions options);

class TFontDialog : public TCommonDialog {
  ZYK_CLASS(TFontDialog, TCommonDialog)

 public:
  void Create(TComponent* owner) override;

  /// The font on entry and after a confirmed run (name, size, style and colour).
  TFont& Font() const { return *font_; }
  void SetFont(TFont* value) { font_->Assign(value); }
  TFontDialogDevice Device() const { return device_; }
  void SetDevice(TFontDialogDevice value) { device_ = value; }
  TFontDialogOptions Options() const { return options_; }
  void SetOptions(TFontDialogOptions value) { options_ = value; }
  /// Points; with fdLimitSize a size outside them is refused. A maximum below the minimum sets no limit.
  int MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int value) { minFontSize_ = value; }
  int MaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(int value) { maxFontSize_ = value; }

  bool Execute() override;
  /// Runs the dialog as ChooseFont asks.
  static win::BOOL RunRecord(win::CHOOSEFONT* cf);

  /// The Apply button (shown with fdApplyButton): Font already holds the dialog's choice.
  TFDApplyEvent OnApply;

 protected:
  void Destroy() override;
  void BuildDialog(TForm& form) override;
  bool DialogMessage(TMessage& message) override;
  bool AcceptResult() override;

 private:
  /// Reads the dialog's choice; false (and a message) when it cannot stand.
  bool ReadChoice(TFont& into, bool complain);
  void UpdateSample();
  void Chosen(int id);
  void EditTyped(TCustomEdit* edit, TDialogList* list);
  /// Lists the scripts of the face in the box, keeping the one chosen where the face has it too.
  void FillScripts();
  /// The steps of building the dialog on its layout.
  void FindParts(TForm& form);
  void TakeApplyButton(TForm& form);
  void WireParts();
  void FillLists();
  void ShowFont();

  Owned<TFont> font_;
  TFontDialogDevice device_ = fdScreen;
  TFontDialogOptions options_{fdEffects};
  int minFontSize_ = 0;
  int maxFontSize_ = 0;
  // While running:
  TCustomEdit* faceEdit_ = nullptr;
  TCustomEdit* styleEdit_ = nullptr;
  TCustomEdit* sizeEdit_ = nullptr;
  TDialogList* faces_ = nullptr;
  TDialogList* styles_ = nullptr;
  TDialogList* sizes_ = nullptr;
  TDialogList* colors_ = nullptr;
  TDialogList* scripts_ = nullptr;
  TCheckBox* strikeOut_ = nullptr;
  TCheckBox* underline_ = nullptr;
  TDialogStatic* sample_ = nullptr;
  std::string scriptsOf_;     // the face the script list is of
  bool recordApply_ = false;  // run by a record: Apply tells only the hook
  Owned<TFont> sampleFont_;
  bool filling_ = false;
};

}  // namespace zyk
