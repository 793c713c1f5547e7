#include <zyk/platform/vcl/controls/control_canvas.h>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TControlCanvas)
void TControlCanvas::Describe(ClassBuilder<TControlCanvas>&) {}

void TControlCanvas::Create(TControl* control) {
  Inherited::Create();
  control_ = control;
}

void TControlCanvas::Destroy() {
  FreeHandle();
  Inherited::Destroy();
}

void TControlCanvas::CreateHandle() {
  FreeHandle();
  // A windowed control draws on its own window; a windowless one on its parent's, moved and clipped to it.
  auto* windowed = Cast<TWinControl>(control_);
  TWinControl* host = windowed ? windowed : control_->Parent();
  if (!host || !host->HandleAllocated()) {
    // No window yet: measuring and drawing go to a context that shows nothing.
    memoryDc_ = MakeBox<gdi::MemoryDC>();
    SetHandle(memoryDc_->Get());
    return;
  }
  windowDc_ = MakeBox<user::TakenDC>(host->Handle());
  const win::HDC dc = windowDc_->Get();
  if (!windowed) {
    win::SetViewportOrgEx(dc, control_->Left(), control_->Top(), nullptr);
    win::IntersectClipRect(dc, 0, 0, control_->Width(), control_->Height());
  }
  SetHandle(dc);
}

void TControlCanvas::FreeHandle() {
  if (!memoryDc_ && !windowDc_) return;
  SetHandle(0);
  windowDc_.Reset();
  memoryDc_.Reset();
}

void TControlCanvas::PaintOn(win::HDC dc, FunctionRef<void()> paint) {
  FreeHandle();
  Lock();
  SetHandle(dc);
  ScopeExit release([this] {
    SetHandle(0);
    Unlock();
  });
  paint();
}

}  // namespace zyk
