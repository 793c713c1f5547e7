/*
 * Reports files dropped on the hooked control through OnFMDragDrop and sends every other message
 * on down the hook chain. The inherited Init hooks the control before it is told to accept files;
 * RestoreState withdraws acceptance before the inherited call unhooks it.
 */
#include <zyk/forms/hooks/fm_drop.h>

#include <zyk/forms/detail/dropped_files.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/dropped_files.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFMDrop)
void TZYKFMDrop::Describe(ClassBuilder<TZYKFMDrop>& c) {
  c.Property("About", &TZYKFMDrop::about_).NotStored();
  c.Property("CharCase", &TZYKFMDrop::CharCase, &TZYKFMDrop::SetCharCase).Default(ccNormal);
  c.Property("Control", &TZYKFMDrop::Control, &TZYKFMDrop::SetControl).StoredIf(&TZYKFMDrop::HasControl);
  c.Property("Enabled", &TZYKFMDrop::Enabled, &TZYKFMDrop::SetEnabled).Default(true);
  c.Published("OnFMDragDrop", &TZYKFMDrop::OnFMDragDrop);
}

void TZYKFMDrop::Create(TComponent* owner) {
  Inherited::Create(owner);
  charCase_ = ccNormal;
}

void TZYKFMDrop::Init() {
  Inherited::Init();
  // Tested after the inherited Init, because hooking can fail or be switched off; a control that
  // is not hooked is not asked to take files.
  if (Enabled() && Control() && !Designing() && Hooked()) win::DragAcceptFiles(Control()->Handle(), true);
}

void TZYKFMDrop::RestoreState() {
  // Freed, the component leaves the control taking files; a control without a window is not given one for this.
  if (!Designing() && !ComponentState().Contains(csDestroying) && Control() && Control()->HandleAllocated())
    win::DragAcceptFiles(Control()->Handle(), false);
  Inherited::RestoreState();
}

void TZYKFMDrop::WndProc(TMessage& message) {
  // Without a handler the drop message goes down the chain like any other, so a hook below or the
  // control itself can still take it.
  if (message.Msg == win::WM_DROPFILES && OnFMDragDrop && Hooked()) {
    forms::ReportDroppedFiles(message.WParam, charCase_, this, OnFMDragDrop);
    return;
  }
  Inherited::WndProc(message);
}

}  // namespace zyk
