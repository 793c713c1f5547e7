// The colour dialog that hosts the application's form: always fully opened, pinned to the form's top left, the
// form's own controls to the right of and below it. It reports the colour as the red, green and blue boxes are
// typed into, and keeps the sixteen custom colours as name=value lines.
#pragma once

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

ZYK_ENUM_CLASS(TZYKFormColorDialogOption, cdShowHelp, cdSolidColor, cdAnyColor)
using TZYKFormColorDialogOptions = Set<TZYKFormColorDialogOption>;

class TZYKFormColorDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormColorDialog, TZYKFormCommonDialog)

 public:
  void Create(TComponent* owner) override;
  /// Raises EConvertError, before the dialog opens, for a custom colour that is not hexadecimal.
  bool Execute() override;

  TColor Color() const { return color_; }
  /// While the dialog runs, it selects the colour too.
  void SetColor(TColor value);
  TZYKFormColorDialogOptions Options() const { return options_; }
  void SetOptions(TZYKFormColorDialogOptions value) { options_ = value; }
  /// Sixteen lines "ColorA=RRGGBB" to "ColorP=..."; FFFFFFFF for a slot without a colour.
  TStrings* CustomColors() const { return customColors_.Get(); }
  void SetCustomColors(TStrings* value) { customColors_->Assign(value); }

  /// Takes the colour the red, green and blue boxes of the running dialog make, then tells OnColorChange.
  void UpdateColor();

  /// After each change of the red, green or blue box; the colour changes only when all three hold numbers.
  TNotifyEvent OnColorChange;

 protected:
  void Destroy() override;
  void ValidateBounds() override;
  void DoShow() override;
  void DialogWndProc(TMessage& message) override;

 private:
  static win::UINT_PTR ColorHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

  TColor color_ = clBlack;
  TZYKFormColorDialogOptions options_;
  Owned<TStringList> customColors_;
};

}  // namespace zyk
