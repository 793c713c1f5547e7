// The base of the dialog components whose forms are built in code on every run: the settings they share (caption,
// custom button, hints, placement, opening effect, styled caption) and the common run that shows the built form.
// A dialog keeps no form between runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include <zyk/controls/components/container_component.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

class TButton;
class TZYKFormStyler;
class TZYKCustomFormFill;
class TZYKBack;

class TZYKBaseDialog : public TZYKContainerComponent {
  ZYK_CLASS(TZYKBaseDialog, TZYKContainerComponent)

 public:
  void Create(TComponent* owner) override;
  /// Runs the dialog with no target control; true when the user confirmed. False here.
  virtual bool Execute();

  /// Caption of the dialog's form; empty means the dialog's own.
  const std::string& CaptionTitle() const { return captionTitle_; }
  void SetCaptionTitle(const std::string& value) { captionTitle_ = value; }
  /// Caption of an extra button; empty hides it.
  const std::string& CustomButton() const { return customButton_; }
  void SetCustomButton(const std::string& value) { customButton_ = value; }
  TZYKDlgEffect Effect() const { return effect_; }
  void SetEffect(TZYKDlgEffect value) { effect_ = value; }
  /// One hint a line, for the dialog's controls in the order each dialog fixes.
  TStrings* Hints() const { return hints_.Get(); }
  void SetHints(TStrings* value) { hints_->Assign(value); }
  bool ShowHints() const { return showHints_; }
  void SetShowHints(bool value) { showHints_ = value; }
  /// A caption styler paints the form's caption bar.
  bool CaptionFill() const { return captionFill_; }
  void SetCaptionFill(bool value) { captionFill_ = value; }
  /// Gradient steps of the caption styler, applied with CaptionFill only.
  uint8_t Colors() const { return colors_; }
  void SetColors(uint8_t value) { colors_ = value; }
  TZYKDlgPosition Position() const { return position_; }
  void SetPosition(TZYKDlgPosition value) { position_ = value; }
  /// The rectangle the form is placed in when no target control is given.
  TZYKDlgPosRel RelatePos() const { return relatePos_; }
  void SetRelatePos(TZYKDlgPosRel value) { relatePos_ = value; }

  /// Fired with the built form before it is placed and shown; may change anything on it.
  TNotifyEvent OnCustomize;
  /// The custom button's click.
  TNotifyEvent OnCustomClick;

 protected:
  void Destroy() override;

  /// What every dialog builds around its own controls: the form, the hidden custom button, a disabled caption
  /// styler and a disabled back fill, all on the form.
  struct Frame {
    Owned<TForm> form;
    TButton* custom = nullptr;
    TZYKFormStyler* styler = nullptr;
    TZYKBack* back = nullptr;
  };
  /// The form (owned by `formOwner`, or by nobody) in the dialogs' font of `fontHeight`; with `plainStyler` the
  /// styler gets fsAdjustRect, fsUseDefaultFont and fsUseFormCaption only.
  Frame MakeFrame(TComponent* formOwner, int fontHeight, bool plainStyler);
  /// With ShowHints and at least one line, the form shows hints and line i becomes the hint of each control of
  /// entry i of `order`; lines beyond the order are ignored.
  void ApplyHints(TForm& form, std::initializer_list<std::initializer_list<TControl*>> order);
  /// Caption, custom button, OnCustomize, placement over `target` (or by RelatePos), effect, styler and back fill,
  /// then the form shown modally; answers its modal result.
  int BaseExecute(TForm* form, TControl* target, TButton* custom, TZYKFormStyler* styler, TZYKCustomFormFill* fill,
                  const std::string& defaultCaption);
  /// The rectangle BaseExecute places the form in.
  TRect TargetRect(TControl* target) const;

 private:
  std::string captionTitle_;
  std::string customButton_;
  TZYKDlgEffect effect_ = deNone;
  Owned<TStringList> hints_;
  bool showHints_ = true;
  bool captionFill_ = false;
  uint8_t colors_ = 32;
  TZYKDlgPosition position_ = bpCenter;
  TZYKDlgPosRel relatePos_ = brScreen;
};

}  // namespace zyk
