#include <zyk/platform/dialogs/dialog_static.h>

#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/graphics/messages.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDialogStatic)
void TDialogStatic::Describe(ClassBuilder<TDialogStatic>& c) {
  c.Publish({"Caption", "Font", "ParentFont", "Visible"});
  c.Published("FocusControl", &TDialogStatic::FocusControl, &TDialogStatic::SetFocusControl);
  c.Published("Centered", &TDialogStatic::Centered, &TDialogStatic::SetCentered).Default(false);
}

void TDialogStatic::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(Left(), Top(), 80, 13);
}

void TDialogStatic::SetFocusControl(TWinControl* value) {
  if (focusControl_ == value) return;
  if (focusControl_) focusControl_->RemoveFreeNotification(this);
  focusControl_ = value;
  if (focusControl_) focusControl_->FreeNotification(this);
}

void TDialogStatic::SetCentered(bool value) {
  if (centered_ == value) return;
  centered_ = value;
  Invalidate();
}

void TDialogStatic::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(ClientRect());
  canvas.SetFont(&Font());
  const win::UINT flags = centered_ ? win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE | win::DT_NOPREFIX
                                    : win::DT_LEFT | win::DT_WORDBREAK;
  DrawCaption(canvas, Caption(), ClientRect(), flags, Enabled());
}

void TDialogStatic::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      break;
    case win::WM_SETTEXT:
      // A text set from outside (SetDlgItemText) shows at once, as a static control's does.
      Inherited::Dispatch(message);
      Invalidate();
      return;
    case CM_DIALOGCHAR:
      if (focusControl_ && Enabled() && IsAccel(static_cast<char32_t>(message.WParam), Caption()) &&
          focusControl_->CanFocus()) {
        message.Result = 1;
        focusControl_->SetFocus();
      }
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TDialogStatic::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

}  // namespace zyk
