/*
 * Lends PaintWindow's device context to an owned canvas while Paint runs.
 */
#include <zyk/platform/vcl/controls/custom_control.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TCustomControl)
void TCustomControl::Describe(ClassBuilder<TCustomControl>&) {}

void TCustomControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  canvas_ = MakeOwned<TControlCanvas>(this);
}

void TCustomControl::Destroy() {
  // Goes first: it may still hold a context of the window that Inherited::Destroy destroys.
  canvas_.Reset();
  Inherited::Destroy();
}

void TCustomControl::PaintWindow(win::HDC dc) {
  canvas_->PaintOn(dc, [this] { Paint(); });
}

}  // namespace zyk
