#include <zyk/platform/vcl/controls/control_canvas.h>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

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
    memoryDc_.emplace();
    SetHandle(*memoryDc_);
    return;
  }
  const win::HDC dc = windowDc_.emplace(host->Handle()).Get();
  if (!windowed) {
    win::SetViewportOrgEx(dc, control_->Left(), control_->Top(), nullptr);
    win::IntersectClipRect(dc, 0, 0, control_->Width(), control_->Height());
  }
  SetHandle(dc);
}

void TControlCanvas::FreeHandle() {
  if (!memoryDc_ && !windowDc_) return;
  SetHandle(0);
  windowDc_.reset();
  memoryDc_.reset();
}

void TControlCanvas::PaintOn(win::HDC dc, const std::function<void()>& paint) {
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
