#include <zyk/forms/messages/message_box.h>

#include <algorithm>

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/glyph_label.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/forms/messages/detail/message_layout.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/icon.h>

namespace zyk {

namespace {

struct BoxButton {
  TMsgDlgBtn kind;
  TModalResult result;
  const ResString& caption;
};

// The order in which the buttons are made, left to right; DefaultButton, ButtonTitles and Hints count in it.
const BoxButton kBoxButtons[] = {
    {mbOK, mrOk, SOKButton},
    {mbCancel, mrCancel, SCancelButton},
    {mbAbort, mrAbort, SAbortButton},
    {mbRetry, mrRetry, SRetryButton},
    {mbYes, mrYes, SYesButton},
    {mbNo, mrNo, SNoButton},
    {mbIgnore, mrIgnore, SIgnoreButton},
    {mbAll, mrAll, SAllButton},
    {mbHelp, mrNone, SHelpButton},
};

/// The system icon of each message type; mtCustom has none.
win::UINT_PTR TypeIcon(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return win::IDI_EXCLAMATION;
    case mtError:
      return win::IDI_HAND;
    case mtInformation:
      return win::IDI_ASTERISK;
    case mtConfirmation:
      return win::IDI_QUESTION;
    case mtCustom:
      break;
  }
  return 0;
}

std::string LineOr(const TStrings& lines, int index) {
  return index >= 0 && index < lines.Count() ? lines[index] : std::string();
}

/// The message as Format shows it with one integer argument; a text that is no format for that shows as it stands.
std::string ShownAsFormat(const std::string& msg) {
  try {
    (void)Format(msg, {0});
    return msg;
  } catch (const EConvertError&) {
    std::string escaped;
    escaped.reserve(msg.size() + 8);
    for (char c : msg) {
      escaped += c;
      if (c == '%') escaped += '%';
    }
    return escaped;
  }
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKMessageBoxDlg)
void TZYKMessageBoxDlg::Describe(ClassBuilder<TZYKMessageBoxDlg>& c) {
  using T = TZYKMessageBoxDlg;
  c.Published("MessageFont3D", &T::MessageFont3D, &T::SetMessageFont3D);
  c.Published("CaptionFont3D", &T::CaptionFont3D, &T::SetCaptionFont3D);
  c.Published("MessageAlignment", &T::MessageAlignment, &T::SetMessageAlignment);
  c.Published("MessageFont", &T::MessageFont, &T::SetMessageFont);
  c.Published("CaptionFont", &T::CaptionFont, &T::SetCaptionFont);
  c.Published("Color", &T::Color, &T::SetColor).Default(clBtnFace);
  c.Published("ButtonFont", &T::ButtonFont, &T::SetButtonFont);
  c.Published("CaptionTitle", &T::CaptionTitle, &T::SetCaptionTitle);
  c.Published("CaptionAlignment", &T::CaptionAlignment, &T::SetCaptionAlignment).Default(taLeftJustify);
  c.Published("ButtonTitles", &T::ButtonTitles, &T::SetButtonTitles);
  c.Published("Hints", &T::Hints, &T::SetHints);
  c.Published("CustomGlyphImageList", &T::CustomGlyphImageList, &T::SetCustomGlyphImageList)
      .StoredIf(&T::GlyphListStored);
  c.Indexed("CustomGlyphListIndex", 1, &T::GetGlyphIndex, &T::SetGlyphIndex, true).NoDefault();
  c.Indexed("CustomGlyphImageIndex", 0, &T::GetGlyphIndex, &T::SetGlyphIndex, true).NoDefault();
  c.Published("CustomGlyph", &T::CustomGlyph, &T::SetCustomGlyph).Default(false);
  c.Published("Buttons", &T::Buttons, &T::SetButtons).Default(TMsgDlgButtons{mbOK});
  c.Indexed("BoxLeft", 0, &T::GetBox, &T::SetBox, true).Default(0);
  c.Indexed("BoxTop", 1, &T::GetBox, &T::SetBox, true).Default(0);
  c.Indexed("BoxWidth", 2, &T::GetBox, &T::SetBox, true).Default(0);
  c.Indexed("BoxHeight", 3, &T::GetBox, &T::SetBox, true).Default(0);
  c.Published("ButtonStyle", &T::ButtonStyle, &T::SetButtonStyle).Default(nbsAutoDetect);
  c.Published("ShowHints", &T::ShowHints, &T::SetShowHints).Default(false);
  c.Published("Position", &T::Position, &T::SetPosition).Default(bpCenter);
  c.Published("RelatePos", &T::RelatePos, &T::SetRelatePos).Default(brScreen);
  c.Published("PlayWave", &T::PlayWave, &T::SetPlayWave).Default(false);
  c.Published("CaptionFill", &T::CaptionFill, &T::SetCaptionFill).Default(false);
  c.Published("Colors", &T::Colors, &T::SetColors).Default(32);
  c.Published("DlgType", &T::DlgType, &T::SetDlgType).Default(mtCustom);
  c.Publish({"ImageList", "ListIndex", "ImageIndex"});
  c.Published("WaveList", &T::WaveList, &T::SetWaveList);
  c.Published("WaveIndex", &T::WaveIndex, &T::SetWaveIndex).Default(0);
  c.Publish({"About"});
  c.Published("OnHelpClick", &T::OnHelpClick);
}

void TZYKMessageBoxDlg::Create(TComponent* owner) {
  Inherited::Create(owner);
  if (!ZYKApplication) InitializeUnit(ZYKClassUnit);  // the application object keeps the registration
  ZYKApplication->MessageBoxComponent = this;
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKMessageBoxDlg::GetChange);
  captionFont3D_.Reset(New<TZYK3DCaption>());
  messageFont3D_.Reset(New<TZYK3DCaption>());
  buttonFont_.Reset(New<TFont>());
  captionFont_.Reset(New<TFont>());
  messageFont_.Reset(New<TFont>());
  messageAlignment_.Reset(New<TZYKGlyphTextLayout>());
  hints_.Reset(New<TStringList>());
  buttonTitles_.Reset(New<TStringList>());
  for (TPersistent* part :
       {static_cast<TPersistent*>(captionFont3D_.Get()), static_cast<TPersistent*>(messageFont3D_.Get()),
        static_cast<TPersistent*>(messageAlignment_.Get())})
    static_cast<TZYKObject*>(part)->OnChange = changed;
  for (TFont* font : {buttonFont_.Get(), captionFont_.Get(), messageFont_.Get()}) font->OnChange = changed;
  hints_->OnChange = changed;
  buttonTitles_->OnChange = changed;
  waveLink_.Reset(New<TZYKChangeLink>());
  waveLink_->OnChange = changed;
  glyph_ = MakeBox<TZYKImageListLink>(*this, changed);
}

void TZYKMessageBoxDlg::Destroy() {
  // Any box that goes ends the registration, the registered one or not.
  if (ZYKApplication) ZYKApplication->MessageBoxComponent = nullptr;
  if (waveList_ && waveLink_) waveList_->UnRegisterChanges(waveLink_.Get());
  waveList_ = nullptr;
  glyph_.Reset();
  waveLink_.Reset();
  for (TStringList* list : {hints_.Get(), buttonTitles_.Get()})
    if (list) list->OnChange = nullptr;
  Inherited::Destroy();
}

void TZYKMessageBoxDlg::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  glyph_->DefineProperties(filer, "Glyph");  // "GlyphInternal": the custom glyph's list when it is a global one
}

void TZYKMessageBoxDlg::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (glyph_) glyph_->Notification(component, operation);
  if (component == waveList_) waveList_ = nullptr;
}

TZYKCustomImageList* TZYKMessageBoxDlg::CustomGlyphImageList() const { return glyph_->List(); }

bool TZYKMessageBoxDlg::GlyphListStored() const { return glyph_->HasControl(); }

void TZYKMessageBoxDlg::SetCustomGlyphImageList(TZYKCustomImageList* value) { glyph_->SetList(value); }

int32_t TZYKMessageBoxDlg::GetGlyphIndex(int index) const { return glyph_->Index(index); }

void TZYKMessageBoxDlg::SetGlyphIndex(int index, int32_t value) { glyph_->SetIndex(index, value); }

void TZYKMessageBoxDlg::SetWaveList(TZYKWaveList* value) {
  if (waveList_) waveList_->UnRegisterChanges(waveLink_.Get());
  waveList_ = value;
  if (waveList_) {
    waveList_->RegisterChanges(waveLink_.Get());
    waveList_->FreeNotification(this);
  }
  GetChange(nullptr);
}

void TZYKMessageBoxDlg::SetWaveIndex(int32_t value) {
  if (value < 0 || value == waveIndex_) return;
  waveIndex_ = value;
  if (waveList_) GetChange(nullptr);
}

int TZYKMessageBoxDlg::Execute(const std::string& title, const std::string& msg, std::initializer_list<TVarRec> args,
                               TMsgDlgButtons buttons, int dlgType, int32_t helpContext, int x, int y,
                               int defaultButton) {
  return Execute(title, msg, std::span<const TVarRec>(args.begin(), args.size()), buttons, dlgType, helpContext, x, y,
                 defaultButton);
}

int TZYKMessageBoxDlg::Execute(const std::string& title, const std::string& msg, std::span<const TVarRec> args,
                               TMsgDlgButtons buttons, int dlgType, int32_t, int, int, int defaultButton) {
  const std::string text = Format(msg, args);  // a bad format raises before anything is made
  std::string caption = title;
  if (caption.empty()) caption = captionTitle_;
  if (caption.empty() && Application) caption = Application->Title();
  if (buttons.Empty()) buttons = buttons_;
  const TMsgDlgType type = dlgType >= mtWarning && dlgType <= mtCustom ? static_cast<TMsgDlgType>(dlgType) : dlgType_;

  Owned<TForm> form(New<TForm>(nullptr));
  form->SetVisible(false);
  form->SetColor(color_);
  form->SetBorderStyle(bsDialog);
  form->SetScaled(false);
  form->SetShowHint(showHints_);
  form->SetCaption(caption);
  const TSize screen = MessageScreenSize();
  form->SetBounds(0, 0, screen.cx, screen.cy);

  auto* styler = New<TZYKFormStyler>(form.Get());
  styler->SetEnabled(false);
  styler->SetOptions({fsAdjustRect, fsUseDefaultFont, fsUseFormCaption});
  styler->SetColors(static_cast<TZYKColorCount>(std::clamp<int32_t>(colors_, 2, 236)));
  styler->SetFont(captionFont_.Get());
  styler->SetFont3D(captionFont3D_.Get());
  styler->SetAlignment(captionAlignment_);

  auto* back = New<TZYKBackPanel>(form.Get());
  back->SetParent(form.Get());
  back->SetParentColor(true);
  back->SetAlign(alClient);
  back->SetImageList(ImageList());
  back->SetIndex(1, ListIndex());
  back->SetIndex(0, ImageIndex());

  auto* label = New<TZYKGlyphLabel>(form.Get());
  label->SetParent(back);
  label->SetFont(messageFont_.Get());
  label->SetFont3D(messageFont3D_.Get());
  label->SetTransparent(true);
  label->SetMultiLine(true);
  label->SetShowHint(showHints_);
  label->SetHint(LineOr(*hints_, 0));
  label->SetGlyphText(messageAlignment_.Get());
  if (customGlyph_) {
    label->SetImageList(glyph_->List());
    label->SetIndex(1, glyph_->Index(1));
    label->SetIndex(0, glyph_->Index(0));
  } else {
    auto* glyphs = New<TZYKBitmapList>(form.Get());
    glyphs->Insert(0, nullptr);
    Owned<TBitmap> picture(New<TBitmap>());
    if (const win::UINT_PTR icon = TypeIcon(type)) {
      Owned<TIcon> system(New<TIcon>());
      system->SetHandle(win::LoadIcon(0, icon));
      ZYKIcon2Bitmap(picture.Get(), system.Get(), form->Color());
      system->ReleaseHandle();  // the system's shared icon
    }
    glyphs->Items(0)->SetBitmap(picture.Get());
    label->SetImageList(glyphs);
  }
  // Measured at its own size, wrapping only where a line would not fit on the screen.
  label->SetAutoSize(false);
  label->SetBounds(0, 0, MessageWrapWidth(screen), 0);
  label->SetCaption(text);
  label->SetAutoSize(true);
  const TMessageBoxLayout layout = MessageBoxLayout(TSize{label->Width(), label->Height()}, buttons, screen);
  label->SetAlign(alClient);
  label->SetAutoSize(false);

  if (!buttons.Empty() && layout.buttonCount > 0) {
    auto* panel = New<TZYKSimplePanel>(form.Get());
    panel->SetParent(back);
    panel->SetParentColor(true);
    panel->SetTransparent(true);
    panel->SetAlign(alBottom);
    panel->SetBounds(0, layout.panelTop, layout.width, kMessageButtonPanelHeight);
    int k = 0, left = layout.firstButtonLeft;
    for (const BoxButton& b : kBoxButtons) {
      if (!buttons.Contains(b.kind)) continue;
      auto* button = New<TZYKButton>(form.Get());
      button->SetParent(panel);
      if (k == defaultButton) {
        button->SetDefault(true);
        form->SetActiveControl(button);
      }
      if (b.kind == mbHelp) button->OnClick = [this](TObject* sender) { OnHelpClick(sender); };
      button->SetCaption(k < buttonTitles_->Count() ? (*buttonTitles_)[k] : std::string(b.caption));
      button->SetHint(LineOr(*hints_, k + 1));
      button->SetShowHint(showHints_);
      button->SetFont(buttonFont_.Get());
      button->SetColor(clBtnFace);
      button->SetModalResult(b.result);
      button->SetStyle(buttonStyle_);
      button->SetBounds(left, 5, kMessageButtonWidth, button->Height());
      left += kMessageButtonStep;
      ++k;
    }
  }

  form->SetHeight(box_[3] != 0 ? box_[3] + 20 : layout.height);
  form->SetWidth(box_[2] != 0 ? box_[2] + 4 : layout.width);

  TRect target{0, 0, screen.cx, screen.cy};
  if (!ComponentState().Contains(csDesigning)) ZYKDlgGetTargetRect(relatePos_, target);
  if (position_ == bpCustom) {
    target.Left += box_[0];
    target.Top += box_[1];
  }
  ZYKPositionWindow(form->Handle(), target, position_, false);

  styler->SetEnabled(captionFill_);
  styler->SetOptions(styler->Options() + TZYKFormStyleOptions{fsCheckSystemGradient});

  if (playWave_ && waveList_ && waveIndex_ < waveList_->Count())
    if (TZYKWave* wave = waveList_->Items(waveIndex_)->Wave()) wave->Play();

  return form->ShowModal();
}

int TZYKMessageBoxDlg::ShowMessage(const std::string& msg) {
  Execute("", ShownAsFormat(msg), {0}, {mbOK}, dlgType_, -1, -1, -1, 0);
  return mrOk;
}

int TZYKMessageBoxDlg::ShowMessageFmt(const std::string& msg, std::initializer_list<TVarRec> args) {
  return Execute("", msg, args, {mbOK}, dlgType_, -1, -1, -1, 0);
}

int TZYKMessageBoxDlg::MessageDlg(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                  int32_t helpContext) {
  return Execute("", ShownAsFormat(msg), {0}, buttons, dlgType, helpContext, -1, -1, 0);
}

int TZYKMessageBoxDlg::MessageDlgPos(const std::string& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                     int32_t helpContext, int x, int y) {
  return Execute("", ShownAsFormat(msg), {0}, buttons, dlgType, helpContext, x, y, 0);
}

int TZYKMessageBoxDlg::MessageBox(const std::string& text, const std::string& caption, int32_t flags) {
  const TMessageBoxFlags translated = TranslateMessageBoxFlags(flags, dlgType_);
  const int result = Execute(caption, ShownAsFormat(text), {0}, translated.buttons, translated.type, -1, -1, -1,
                             translated.defaultButton);
  return MessageBoxAnswer(result);
}

}  // namespace zyk
