// The library's message box: a non-visual component that builds, on each call, a form of the library's own
// controls (styled caption, background picture, message text with a glyph, a row of buttons with their own
// captions and hints) and shows it modally. The box created last is the one the message functions use.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include <zyk/controls/components/container_component.h>
#include <zyk/foundation/containers/wave_list.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/box.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

class TZYKMessageBoxDlg : public TZYKContainerComponent {
  ZYK_CLASS(TZYKMessageBoxDlg, TZYKContainerComponent)

 public:
  /// Registers the new box with the application object: the box made last is the registered one.
  void Create(TComponent* owner) override;

  /// Builds the form, shows it modally and frees it; answers its modal result. An empty title means CaptionTitle,
  /// else the application's title; no buttons means the Buttons property, a type of -1 the DlgType property;
  /// `defaultButton` counts the buttons made, in the fixed order OK, Cancel, Abort, Retry, Yes, No, Ignore, All,
  /// Help. The message goes through Format with `args`: a text that is not a format for them raises EConvertError
  /// before anything shows. `helpContext`, `x` and `y` are not used: the box is placed by Position and RelatePos.
  int Execute(const std::string& title, const std::string& msg, std::initializer_list<TVarRec> args,
              TMsgDlgButtons buttons, int dlgType, int32_t helpContext, int x, int y, int defaultButton);
  int Execute(const std::string& title, const std::string& msg, std::span<const TVarRec> args, TMsgDlgButtons buttons,
              int dlgType, int32_t helpContext, int x, int y, int defaultButton);

  // The message routines through this box, with an empty title. Those without arguments of their own show a text
  // that is no format for one integer exactly as it stands.
  /// Answers mrOk whatever closed the box.
  int ShowMessage(const std::string& msg);
  int ShowMessageFmt(const std::string& msg, std::initializer_list<TVarRec> args);
  int MessageDlg(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpContext);
  int MessageDlgPos(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpContext, int x,
                    int y);
  /// The window system's flags (button group, icon, default button) translated; answers IDOK ... IDNO, or 0 for a
  /// result without such an answer (mrAll). Other flags are ignored.
  int MessageBox(const std::string& text, const std::string& caption, int32_t flags);

  TZYK3DCaption* MessageFont3D() const { return messageFont3D_.Get(); }
  void SetMessageFont3D(TZYK3DCaption* value) { messageFont3D_->Assign(value); }
  TZYK3DCaption* CaptionFont3D() const { return captionFont3D_.Get(); }
  void SetCaptionFont3D(TZYK3DCaption* value) { captionFont3D_->Assign(value); }
  TZYKGlyphTextLayout* MessageAlignment() const { return messageAlignment_.Get(); }
  void SetMessageAlignment(TZYKGlyphTextLayout* value) { messageAlignment_->Assign(value); }
  TFont* MessageFont() const { return messageFont_.Get(); }
  void SetMessageFont(TFont* value) { messageFont_->Assign(value); }
  TFont* CaptionFont() const { return captionFont_.Get(); }
  void SetCaptionFont(TFont* value) { captionFont_->Assign(value); }
  TFont* ButtonFont() const { return buttonFont_.Get(); }
  void SetButtonFont(TFont* value) { buttonFont_->Assign(value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  const std::string& CaptionTitle() const { return captionTitle_; }
  void SetCaptionTitle(const std::string& value) { captionTitle_ = value; }
  TAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TAlignment value) { captionAlignment_ = value; }
  /// Captions in place of the standard ones, by the position of the button made.
  TStrings* ButtonTitles() const { return buttonTitles_.Get(); }
  void SetButtonTitles(TStrings* value) { buttonTitles_->Assign(value); }
  /// Line 0 the message's hint, line k + 1 that of the k-th button made.
  TStrings* Hints() const { return hints_.Get(); }
  void SetHints(TStrings* value) { hints_->Assign(value); }
  TZYKCustomImageList* CustomGlyphImageList() const;
  void SetCustomGlyphImageList(TZYKCustomImageList* value);
  /// 0 CustomGlyphImageIndex, 1 CustomGlyphListIndex; a negative or unchanged value is ignored.
  int32_t GetGlyphIndex(int index) const;
  void SetGlyphIndex(int index, int32_t value);
  bool CustomGlyph() const { return customGlyph_; }
  void SetCustomGlyph(bool value) { customGlyph_ = value; }
  TMsgDlgButtons Buttons() const { return buttons_; }
  void SetButtons(TMsgDlgButtons value) { buttons_ = value; }
  /// 0 BoxLeft, 1 BoxTop, 2 BoxWidth, 3 BoxHeight.
  int32_t GetBox(int index) const { return box_[index]; }
  void SetBox(int index, int32_t value) { box_[index] = value; }
  TZYKNormalButtonStyle ButtonStyle() const { return buttonStyle_; }
  void SetButtonStyle(TZYKNormalButtonStyle value) { buttonStyle_ = value; }
  bool ShowHints() const { return showHints_; }
  void SetShowHints(bool value) { showHints_ = value; }
  TZYKDlgPosition Position() const { return position_; }
  void SetPosition(TZYKDlgPosition value) { position_ = value; }
  TZYKDlgPosRel RelatePos() const { return relatePos_; }
  void SetRelatePos(TZYKDlgPosRel value) { relatePos_ = value; }
  bool PlayWave() const { return playWave_; }
  void SetPlayWave(bool value) { playWave_ = value; }
  /// The caption styler paints the caption.
  bool CaptionFill() const { return captionFill_; }
  void SetCaptionFill(bool value) { captionFill_ = value; }
  /// Gradient steps of the caption styler.
  int32_t Colors() const { return colors_; }
  void SetColors(int32_t value) { colors_ = value; }
  TMsgDlgType DlgType() const { return dlgType_; }
  void SetDlgType(TMsgDlgType value) { dlgType_ = value; }
  TZYKWaveList* WaveList() const { return waveList_; }
  void SetWaveList(TZYKWaveList* value);
  int32_t WaveIndex() const { return waveIndex_; }
  void SetWaveIndex(int32_t value);

  /// Fired by the Help button, which does not close the box.
  TNotifyEvent OnHelpClick;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool GlyphListStored() const;

  Owned<TZYK3DCaption> captionFont3D_;
  Owned<TZYK3DCaption> messageFont3D_;
  Owned<TFont> buttonFont_;
  Owned<TFont> captionFont_;
  Owned<TFont> messageFont_;
  Owned<TZYKGlyphTextLayout> messageAlignment_;
  bool captionFill_ = false;
  bool playWave_ = false;
  bool showHints_ = false;
  bool customGlyph_ = false;
  std::string captionTitle_;
  Box<TZYKImageListLink> glyph_;
  Owned<TStringList> hints_;
  Owned<TStringList> buttonTitles_;
  TZYKWaveList* waveList_ = nullptr;
  TMsgDlgType dlgType_ = mtCustom;
  TMsgDlgButtons buttons_{mbOK};
  int32_t colors_ = 32;
  int32_t waveIndex_ = 0;
  int32_t box_[4] = {0, 0, 0, 0};
  TColor color_ = clBtnFace;
  TZYKDlgPosition position_ = bpCenter;
  TZYKNormalButtonStyle buttonStyle_ = nbsAutoDetect;
  TZYKDlgPosRel relatePos_ = brScreen;
  Owned<TZYKChangeLink> waveLink_;
  TAlignment captionAlignment_ = taLeftJustify;
};

}  // namespace zyk
