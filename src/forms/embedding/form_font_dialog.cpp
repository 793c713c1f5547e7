#include "form_font_dialog.h"

#include <algorithm>
#include <cstring>

#include <zyk/platform/dialogs/font_dialog.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {

namespace {

/// The dialog's flag of each option, in the options' order.
constexpr win::DWORD kOptionFlags[] = {
    win::CF_ANSIONLY,       win::CF_TTONLY,     win::CF_EFFECTS,       win::CF_FIXEDPITCHONLY,
    win::CF_FORCEFONTEXIST, win::CF_NOFACESEL,  win::CF_NOOEMFONTS,    win::CF_NOSIMULATIONS,
    win::CF_NOSIZESEL,      win::CF_NOSTYLESEL, win::CF_NOVECTORFONTS, win::CF_SHOWHELP,
    win::CF_WYSIWYG,        win::CF_LIMITSIZE,  win::CF_SCALABLEONLY,  win::CF_APPLY};
static_assert(std::size(kOptionFlags) == static_cast<size_t>(TZYKFormFontDialogOption::fdApplyButton) + 1);
constexpr win::DWORD kDeviceFlags[] = {win::CF_SCREENFONTS, win::CF_PRINTERFONTS, win::CF_BOTH};

/// Posted for each change of the choice, so that it is read once the list has committed it.
win::UINT FontChangedMessage() {
  static const win::UINT msg = win::RegisterWindowMessage("ZYK.FormFontDialog.FontChanged");
  return msg;
}

/// The font dialog whose dialog is open; its hook has no other way to it.
TZYKFormFontDialog* runningFontDialog = nullptr;

}  // namespace

void TZYKFormFontDialog::Describe(ClassBuilder<TZYKFormFontDialog>& c) {
  c.Published("Font", &TZYKFormFontDialog::Font, &TZYKFormFontDialog::SetFont);
  c.Published("Device", &TZYKFormFontDialog::Device, &TZYKFormFontDialog::SetDevice)
      .Default(TZYKFormFontDialogDevice::fdScreen);
  c.Published("MinFontSize", &TZYKFormFontDialog::MinFontSize, &TZYKFormFontDialog::SetMinFontSize).Default(0);
  c.Published("MaxFontSize", &TZYKFormFontDialog::MaxFontSize, &TZYKFormFontDialog::SetMaxFontSize).Default(0);
  c.Published("SampleCaption", &TZYKFormFontDialog::SampleCaption, &TZYKFormFontDialog::SetSampleCaption);
  c.Published("Options", &TZYKFormFontDialog::Options, &TZYKFormFontDialog::SetOptions)
      .Default(TZYKFormFontDialogOptions{TZYKFormFontDialogOption::fdEffects});
  c.Published("OnApply", &TZYKFormFontDialog::OnApply);
  c.Published("OnFontChange", &TZYKFormFontDialog::OnFontChange);
}

void TZYKFormFontDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  font_.Reset(New<TFont>());
  sampleCaption_ = "AaBbYyZz";
  options_ = TZYKFormFontDialogOptions{TZYKFormFontDialogOption::fdEffects};
  const TSize size = ZYKDefaultDialogSize(TZYKDialogKind::Font);
  SetBounds(0, 0, size.cx, size.cy);
  SetDesignBitmapName("TZYKFORMFONTDIALOG.DESIGN.BITMAP");
  FontChangedMessage();
}

void TZYKFormFontDialog::Destroy() {
  if (runningFontDialog == this) runningFontDialog = nullptr;
  font_.Reset();
  Inherited::Destroy();
}

void TZYKFormFontDialog::ValidateBounds() {
  const TSize size = ZYKDefaultDialogSize(TZYKDialogKind::Font);
  if (Left() != 0 || Top() != 0 || Width() != size.cx || Height() != size.cy) SetBounds(0, 0, size.cx, size.cy);
}

void TZYKFormFontDialog::SetFont(TFont* value) {
  font_->Assign(value);
  if (OnFontChange) OnFontChange(this);
}

void TZYKFormFontDialog::SetSampleCaption(const std::string& value) {
  if (const win::HWND dialog = DialogHandle()) {
    win::SetDlgItemText(dialog, win::stc5, value.c_str());
    if (const win::HWND sample = win::GetDlgItem(dialog, win::stc5)) {
      TRect r;
      win::GetWindowRect(sample, &r);
      win::MapWindowPoints(0, dialog, reinterpret_cast<win::POINT*>(&r), 2);
      win::InvalidateRect(dialog, &r, win::FALSE);
    }
  }
  sampleCaption_ = value;
}

bool TZYKFormFontDialog::Execute() {
  SetForm(GetParentForm(this));
  RescaleParent();
  win::LOGFONT lf;
  win::GetObject(font_->Handle(), sizeof lf, &lf);
  win::CHOOSEFONT cf;
  cf.hwndOwner = Application ? Application->Handle() : 0;
  cf.hDC = device_ != TZYKFormFontDialogDevice::fdScreen && Printer() ? Printer()->Handle() : 0;
  cf.lpLogFont = &lf;
  // The Apply button is always there.
  cf.Flags = kDeviceFlags[std::min<size_t>(static_cast<size_t>(device_), std::size(kDeviceFlags) - 1)] |
             win::CF_INITTOLOGFONTSTRUCT | win::CF_ENABLEHOOK | win::CF_APPLY;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options_.Contains(static_cast<TZYKFormFontDialogOption>(i))) cf.Flags |= kOptionFlags[i];
  cf.rgbColors = ColorToRGB(font_->Color());
  cf.lCustData = 0;
  cf.lpfnHook = &FontHookProc;
  cf.nSizeMin = minFontSize_;
  cf.nSizeMax = maxFontSize_;
  if (cf.nSizeMax < cf.nSizeMin) cf.Flags &= ~win::CF_LIMITSIZE;
  Ctl3DFlag() = Ctl3D();
  TZYKFormFontDialog* const outer = runningFontDialog;
  runningFontDialog = this;
  struct Restore {
    TZYKFormFontDialog* outer;
    ~Restore() { runningFontDialog = outer; }
  } restore{outer};
  Weak<TZYKFormFontDialog> self(this);
  if (TaskModalDialog(&win::ChooseFont, cf) == 0 || !self) return false;  // freed with its form during the run
  UpdateFromLogFont(lf);
  font_->SetColor(static_cast<TColor>(cf.rgbColors));
  return true;
}

void TZYKFormFontDialog::UpdateFromLogFont(const win::LOGFONT& lf) {
  font_->SetName(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)));
  font_->SetHeight(lf.lfHeight);
  font_->SetCharset(lf.lfCharSet);
  TFontStyles style;
  if (lf.lfWeight > 400) style += fsBold;
  if (lf.lfItalic) style += fsItalic;
  if (lf.lfUnderline) style += fsUnderline;
  if (lf.lfStrikeOut) style += fsStrikeOut;
  font_->SetStyle(style);
  if (const win::HWND dialog = DialogHandle()) {
    const win::HWND colors = win::GetDlgItem(dialog, win::cmb4);
    const auto index = colors ? win::SendMessage(colors, win::CB_GETCURSEL, 0, 0) : -1;
    if (index != -1)
      font_->SetColor(
          static_cast<TColor>(win::SendMessage(colors, win::CB_GETITEMDATA, static_cast<win::WPARAM>(index), 0)));
  }
}

void TZYKFormFontDialog::ReadChoice(win::HWND dialog) {
  win::LOGFONT lf;
  win::SendMessage(dialog, win::WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<win::LPARAM>(&lf));
  UpdateFromLogFont(lf);
}

void TZYKFormFontDialog::Apply() {
  if (OnApply) OnApply(this);
}

void TZYKFormFontDialog::DoApply(win::HWND dialog) {
  try {
    ReadChoice(dialog);
    Apply();
  } catch (...) {
    if (Application) Application->HandleException(this);
  }
}

win::UINT_PTR TZYKFormFontDialog::FontHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_COMMAND && win::LOWORD(wParam) == win::psh3 && win::HIWORD(wParam) == win::BN_CLICKED) {
    if (runningFontDialog) runningFontDialog->DoApply(hwnd);
    return 1;
  }
  const win::UINT_PTR answer = DialogHookProc(hwnd, msg, wParam, lParam);
  if (msg == win::WM_INITDIALOG) CenterDialogWindow(hwnd);
  return answer;
}

void TZYKFormFontDialog::DialogWndProc(TMessage& message) {
  if (message.Msg == win::WM_COMMAND) {
    const int id = win::LOWORD(message.WParam);
    const bool list = id >= win::cmb1 && id <= win::cmb5 && win::HIWORD(message.WParam) == win::CBN_SELENDOK;
    if (list || id == win::chx1 || id == win::chx2) win::PostMessage(DialogHandle(), FontChangedMessage(), 0, 0);
  } else if (message.Msg == FontChangedMessage() && DialogHandle()) {
    ReadChoice(DialogHandle());
    if (OnFontChange) OnFontChange(this);
  }
  Inherited::DialogWndProc(message);
}

void TZYKFormFontDialog::DoShow() {
  SetParentWnd(DialogHandle());
  SetSampleCaption(sampleCaption_);
  Inherited::DoShow();
}

ZYK_CLASS_DEFINITION(TZYKFormFontDialog)

}  // namespace zyk
