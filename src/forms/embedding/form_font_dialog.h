// The font dialog that hosts the application's form: pinned to the form's top left, it edits an owned font,
// always offers its Apply button, tells of every change of the choice while it is open, and lets the program set
// the text of its sample box.
#pragma once

#include <string>

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

namespace win {
struct LOGFONT;
}

ZYK_ENUM_CLASS(TZYKFormFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist,
               fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp,
               fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton)
using TZYKFormFontDialogOptions = Set<TZYKFormFontDialogOption>;
ZYK_ENUM_CLASS(TZYKFormFontDialogDevice, fdScreen, fdPrinter, fdBoth)
using TZYKFormDialogApplyEvent = Event<void(TObject* sender)>;

class TZYKFormFontDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormFontDialog, TZYKFormCommonDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;

  TFont* Font() const { return font_.Get(); }
  /// Copies the font, then tells OnFontChange.
  void SetFont(TFont* value);
  TZYKFormFontDialogDevice Device() const { return device_; }
  void SetDevice(TZYKFormFontDialogDevice value) { device_ = value; }
  TZYKFormFontDialogOptions Options() const { return options_; }
  void SetOptions(TZYKFormFontDialogOptions value) { options_ = value; }
  /// Points, for fdLimitSize; a maximum below the minimum sets no limit.
  int MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int value) { minFontSize_ = value; }
  int MaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(int value) { maxFontSize_ = value; }
  const std::string& SampleCaption() const { return sampleCaption_; }
  /// While the dialog runs, the sample box shows the text at once.
  void SetSampleCaption(const std::string& value);

  /// Takes the choice of a LOGFONT into Font; while the dialog runs, its colour too.
  void UpdateFromLogFont(const win::LOGFONT& lf);

  /// The Apply button: Font already holds the dialog's choice.
  TZYKFormDialogApplyEvent OnApply;
  /// Each change of the choice in the dialog, and each assignment of Font.
  TNotifyEvent OnFontChange;

 protected:
  void Destroy() override;
  void ValidateBounds() override;
  void DoShow() override;
  void DialogWndProc(TMessage& message) override;
  virtual void Apply();
  /// Reads the dialog's choice into Font and tells Apply; what that raises is shown, and the dialog stays open.
  void DoApply(win::HWND dialog);

 private:
  static win::UINT_PTR FontHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void ReadChoice(win::HWND dialog);

  Owned<TFont> font_;
  std::string sampleCaption_;
  TZYKFormFontDialogDevice device_ = TZYKFormFontDialogDevice::fdScreen;
  TZYKFormFontDialogOptions options_{TZYKFormFontDialogOption::fdEffects};
  int minFontSize_ = 0, maxFontSize_ = 0;
};

}  // namespace zyk
