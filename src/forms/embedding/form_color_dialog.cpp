/*
 * Runs the system colour dialog for a component on a form and follows the colour while the dialog
 * is open. Execute copies the properties into CHOOSECOLOR, runs the dialog and, on success, copies
 * the results back. Typing in a colour box travels from ColorHookProc through a posted message to
 * DialogWndProc and on to UpdateColor, which sets color_ and fires OnColorChange. SetColor goes
 * the other way and sends a new colour to the open dialog.
 */
#include "form_color_dialog.h"

#include <array>

#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

/// The dialog's flag of each option, in the options' order.
constexpr win::DWORD kOptionFlags[] = {win::CC_SHOWHELP, win::CC_SOLIDCOLOR, win::CC_ANYCOLOR};

// The system gives the same number for the same string, which is how the dialog recognises the
// message that SetColor sends; one registration is enough.
win::UINT SetRGBMessage() {
  static const win::UINT msg = win::RegisterWindowMessage(win::SETRGBSTRING);
  return msg;
}

/// Posted for each change of a colour box, so that a burst of them is read once.
win::UINT ColorChangedMessage() {
  static const win::UINT msg = win::RegisterWindowMessage("ZYK.FormColorDialog.ColorChanged");
  return msg;
}

}  // namespace

void TZYKFormColorDialog::Describe(ClassBuilder<TZYKFormColorDialog>& c) {
  c.Published("Color", &TZYKFormColorDialog::Color, &TZYKFormColorDialog::SetColor).Default(0);
  // Stored against the default the constructor gives, so that False survives a form file.
  c.Published("Ctl3D", &TZYKFormCommonDialog::Ctl3D, &TZYKFormCommonDialog::SetCtl3D).Default(true);
  c.Published("CustomColors", &TZYKFormColorDialog::CustomColors, &TZYKFormColorDialog::SetCustomColors);
  c.Published("Options", &TZYKFormColorDialog::Options, &TZYKFormColorDialog::SetOptions)
      .Default(TZYKFormColorDialogOptions{});
  c.Published("OnColorChange", &TZYKFormColorDialog::OnColorChange);
}

void TZYKFormColorDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  color_ = clBlack;
  customColors_.Reset(New<TStringList>());
  const TSize size = ZYKDefaultDialogSize(TZYKDialogKind::Color);
  SetBounds(0, 0, size.cx, size.cy);
  SetDesignBitmapName("TZYKFORMCOLORDIALOG.DESIGN.BITMAP");
  SetRGBMessage();
  ColorChangedMessage();
}

void TZYKFormColorDialog::Destroy() {
  customColors_.Reset();
  Inherited::Destroy();
}

void TZYKFormColorDialog::ValidateBounds() {
  const TSize size = ZYKDefaultDialogSize(TZYKDialogKind::Color);
  if (Left() != 0 || Top() != 0 || Width() != size.cx || Height() != size.cy) SetBounds(0, 0, size.cx, size.cy);
}

// Without an open dialog just the field changes, and the next Execute starts from it.
void TZYKFormColorDialog::SetColor(TColor value) {
  if (DialogHandle())
    win::SendMessage(DialogHandle(), SetRGBMessage(), 0, static_cast<win::LPARAM>(static_cast<std::uint32_t>(value)));
  color_ = value;
}

bool TZYKFormColorDialog::Execute() {
  SetForm(GetParentForm(this));
  RescaleParent();
  // The slots are kept as names with hex values: the text 0000FF is read as $0000FF, or 255, which
  // is pure red because a COLORREF holds red in its low byte. A slot without an entry gets
  // kNoCustomColor.
  std::array<win::COLORREF, 16> custom{};
  for (int i = 0; i < 16; ++i) {
    const std::string name = CustomColorName(i);
    custom[static_cast<size_t>(i)] =
        customColors_->IndexOfName(name) < 0
            ? kNoCustomColor
            : static_cast<win::COLORREF>(StrToInt64("$" + customColors_->Values(name)) & 0xFFFFFFFF);
  }
  win::CHOOSECOLOR cc;
  cc.hwndOwner = Application ? Application->Handle() : 0;
  cc.rgbResult = ColorToRGB(color_);
  // The dialog reads the 16 colours from this array and writes the user's changes back into it, so
  // it has to outlive the call.
  cc.lpCustColors = custom.data();
  cc.Flags = win::CC_RGBINIT | win::CC_FULLOPEN | win::CC_ENABLEHOOK;
  // The option's ordinal is the index, so a change to the order of the enumeration needs the same
  // change in kOptionFlags.
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options_.Contains(static_cast<TZYKFormColorDialogOption>(i))) cc.Flags |= kOptionFlags[i];
  cc.lCustData = 0;
  cc.lpfnHook = &ColorHookProc;
  Ctl3DFlag() = Ctl3D();
  Weak<TZYKFormColorDialog> self(this);
  if (TaskModalDialog(&win::ChooseColor, cc) == 0 || !self) return false;  // freed with its form during the run
  color_ = static_cast<TColor>(cc.rgbResult);
  for (int i = 0; i < 16; ++i)
    customColors_->SetValues(CustomColorName(i), IntToHex(custom[static_cast<size_t>(i)], 6));
  return true;
}

win::UINT_PTR TZYKFormColorDialog::ColorHookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                                 win::LPARAM lParam) {
  // The notice carries its code in the high word of wParam and the control's number in the low
  // word. Posting lets the edit box finish its update first, and the notice itself still goes on
  // to DialogHookProc.
  if (msg == win::WM_COMMAND && win::HIWORD(wParam) == win::EN_UPDATE && win::LOWORD(wParam) >= win::COLOR_RED &&
      win::LOWORD(wParam) <= win::COLOR_BLUE)
    win::PostMessage(hwnd, ColorChangedMessage(), 0, 0);
  return DialogHookProc(hwnd, msg, wParam, lParam);
}

void TZYKFormColorDialog::DialogWndProc(TMessage& message) {
  if (message.Msg != ColorChangedMessage()) {
    Inherited::DialogWndProc(message);
    return;
  }
  // The notices of a burst of typing are read as one.
  win::MSG queued;
  // Both filter bounds name the same message, so other queued input stays in place.
  while (win::PeekMessage(&queued, DialogHandle(), ColorChangedMessage(), ColorChangedMessage(), win::PM_REMOVE)) {
  }
  UpdateColor();
  message.Result = 0;
}

// Boxes showing 255, 128 and 0 give 0x0080FF. When one is empty or not a number, the loop stops
// and color_ keeps its value, but OnColorChange is still fired.
void TZYKFormColorDialog::UpdateColor() {
  if (DialogHandle()) {
    std::int32_t channel[3] = {};
    bool numbers = true;
    for (int i = 0; i < 3 && numbers; ++i) {
      char text[10] = {};
      win::GetDlgItemText(DialogHandle(), win::COLOR_RED + i, text, sizeof text);
      numbers = TryStrToInt(text, channel[i]);
    }
    if (numbers)
      color_ = static_cast<TColor>((channel[0] & 0xFF) | (channel[1] & 0xFF) << 8 | (channel[2] & 0xFF) << 16);
  }
  // What the handler raises stays with it: the dialog goes on.
  try {
    if (OnColorChange) OnColorChange(this);
  } catch (...) {
  }
}

void TZYKFormColorDialog::DoShow() {
  SetParentWnd(DialogHandle());
  // Both items are hidden before the inherited DoShow runs; one that the dialog does not have is
  // skipped.
  for (int id : {win::COLOR_MIX, win::COLOR_SOLID})
    if (const win::HWND item = win::GetDlgItem(DialogHandle(), id)) win::ShowWindow(item, win::SW_HIDE);
  Inherited::DoShow();
}

ZYK_CLASS_DEFINITION(TZYKFormColorDialog)

}  // namespace zyk
