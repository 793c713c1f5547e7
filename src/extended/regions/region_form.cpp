#include <zyk/extended/regions/region_form.h>

#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKRegionForm)
void TZYKRegionForm::Describe(ClassBuilder<TZYKRegionForm>& c) {
  c.Published("Region", &TZYKRegionForm::Region, &TZYKRegionForm::SetRegion);
}

void TZYKRegionForm::Create(TComponent* owner) {
  region_ = MakeOwned<TZYKBorderRegion>();
  region_->SetControl(this);
  // Nothing repaints on a change: the next paint builds the region anew.
  region_->OnChange = TNotifyEvent::Bind(this, &TZYKRegionForm::RegionChanged);
  Inherited::Create(owner);
}

void TZYKRegionForm::Destroy() {
  if (region_) {
    region_->OnChange = nullptr;
    region_->SetControl(nullptr);
  }
  region_.Reset();
  Inherited::Destroy();
}

void TZYKRegionForm::SetRegion(TZYKBorderRegion* value) {
  region_->Assign(value);
  dirty_ = true;
}

void TZYKRegionForm::ApplyRegion() {
  if (!region_ || !HandleAllocated() || ComponentState().Contains(csDestroying)) return;
  const TPoint size{ClientWidth(), ClientHeight()};
  // Applying a region makes the window paint again: only a new size or a changed region is applied.
  if (!dirty_ && size == applied_) return;
  dirty_ = false;
  applied_ = size;
  region_->CreateRegion(ClientRect());
  const win::HRGN region = region_->RegionHandle();
  if (!region) return;
  // The window's region counts from its outer corner: the client area's shape sits where the client area is.
  win::RECT outer{};
  win::GetWindowRect(Handle(), &outer);
  const TPoint origin = ClientToScreen(TPoint{0, 0});
  win::OffsetRgn(region, origin.X - outer.Left, origin.Y - outer.Top);
  region_->SetRegion();
}

void TZYKRegionForm::PaintWindow(win::HDC dc) {
  ApplyRegion();
  Inherited::PaintWindow(dc);
  Owned<TCanvas> canvas(New<TCanvas>());
  canvas->SetHandle(dc);
  region_->PaintRegionShape(*canvas, ZYKExpandRect(ClientRect(), -2));
  canvas->SetHandle(0);
}

void TZYKRegionForm::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg != win::WM_NCHITTEST || message.Result != win::HTCLIENT) return;
  // The shape has no caption: an empty spot of the client area moves the form.
  win::POINT p{static_cast<int16_t>(win::LOWORD(message.LParam)), static_cast<int16_t>(win::HIWORD(message.LParam))};
  win::ScreenToClient(Handle(), &p);
  if (!ControlAtPos(p, false)) message.Result = win::HTCAPTION;
}

}  // namespace zyk
