/*
 * Turns a paint message that carries a device context into a Paint call on an owned canvas.
 */
#include <zyk/platform/vcl/controls/graphic_control.h>

#include <zyk/platform/user/messages/messages.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TGraphicControl)
void TGraphicControl::Describe(ClassBuilder<TGraphicControl>&) {}

void TGraphicControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  canvas_ = MakeOwned<TControlCanvas>(this);
}

void TGraphicControl::Destroy() {
  canvas_.Reset();
  Inherited::Destroy();
}

void TGraphicControl::Dispatch(TMessage& message) {
  // A WM_PAINT whose WParam is 0 brings no context to lend and falls through to
  // Inherited::Dispatch.
  if (message.Msg == win::WM_PAINT && message.WParam) {
    canvas_->PaintOn(static_cast<win::HDC>(message.WParam), [this] { Paint(); });
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
