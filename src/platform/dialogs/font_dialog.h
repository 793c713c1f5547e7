// The font dialog: a face, a style and a size chosen from lists or typed, effects and a colour, with a sample.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/gdi/font.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

class TDialogList;
class TCustomEdit;
class TCheckBox;
class TLabel;

namespace win {
/// Asks a running font dialog for its current choice: lParam a LOGFONT to fill.
constexpr UINT WM_CHOOSEFONT_GETLOGFONT = 0x0400 + 1;
constexpr WORD CBN_SELENDOK = 9;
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
  TCheckBox* strikeOut_ = nullptr;
  TCheckBox* underline_ = nullptr;
  TLabel* sample_ = nullptr;
  Owned<TFont> sampleFont_;
  bool filling_ = false;
};

}  // namespace zyk
