#include <zyk/forms/fills/form_fill.h>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {
/// A canvas on a context it does not own, let go at the end whatever happens.
struct CanvasOn {
  explicit CanvasOn(win::HDC dc) : canvas(New<TCanvas>()) { canvas->SetHandle(dc); }
  ~CanvasOn() { canvas->SetHandle(0); }
  Owned<TCanvas> canvas;
};
}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomFormFill)
void TZYKCustomFormFill::Describe(ClassBuilder<TZYKCustomFormFill>& c) {
  c.Property("About", &TZYKCustomFormFill::about_).NotStored();
  c.Property("DefaultFill", &TZYKCustomFormFill::DefaultFill, &TZYKCustomFormFill::SetDefaultFill).Default(true);
  c.Property("Enabled", &TZYKCustomFormFill::Enabled, &TZYKCustomFormFill::SetEnabled).Default(true);
  c.Property("ImageList", &TZYKCustomFormFill::ImageList, &TZYKCustomFormFill::SetImageList)
      .StoredIf(&TZYKCustomFormFill::HasImageList);
  c.Indexed("ImageIndex", 0, &TZYKCustomFormFill::GetIndex, &TZYKCustomFormFill::SetIndex).Default(0);
  c.Indexed("ListIndex", 1, &TZYKCustomFormFill::GetIndex, &TZYKCustomFormFill::SetIndex).Default(0);
  c.Property("PaintMode", &TZYKCustomFormFill::PaintMode, &TZYKCustomFormFill::SetPaintMode).Default(pcControl);
  c.Published("OnPaint", &TZYKCustomFormFill::OnPaint);
}

void TZYKCustomFormFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  images_.Reset(new TZYKImageListLink(*this, [this](TObject* sender) { GetIMLChange(sender); }));
}

void TZYKCustomFormFill::Destroy() {
  images_.Reset();
  Inherited::Destroy();
}

void TZYKCustomFormFill::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  images_->DefineProperties(filer);
}

void TZYKCustomFormFill::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (images_) images_->Notification(component, operation);
}

void TZYKCustomFormFill::SetImageList(TZYKCustomImageList* value) {
  images_->SetList(value);
  if (!value) GetIMLChange(nullptr);
}

void TZYKCustomFormFill::SetIndex(int index, int value) { images_->SetIndex(index, value); }

void TZYKCustomFormFill::SetPaintMode(TZYKPaintMode value) {
  if (value == paintMode_) return;
  paintMode_ = value;
  GetChange(this);
}

void TZYKCustomFormFill::Invalidate() {
  if (const win::HWND window = HookedWindow()) win::InvalidateRect(window, nullptr, true);
}

void TZYKCustomFormFill::GetIMLChange(TObject*) { Invalidate(); }

void TZYKCustomFormFill::GetChange(TObject*) {
  if (!Enabled() || ComponentState().Contains(csDesigning)) return;
  changed_ = true;
  Invalidate();
}

void TZYKCustomFormFill::Init() {
  if (!Enabled()) return;
  Inherited::Init();
  if (!ComponentState().Contains(csLoading)) Invalidate();
}

void TZYKCustomFormFill::RestoreState() {
  if (!ComponentState().Contains(csDestroying)) Invalidate();
}

TRect TZYKCustomFormFill::ClientArea() const {
  TCustomForm* form = GetOwnerForm();
  return form ? Rect(0, 0, form->ClientWidth(), form->ClientHeight()) : TRect{};
}

bool TZYKCustomFormFill::PaintClientArea(win::HDC dc) {
  TCustomForm* form = GetOwnerForm();
  if (!form || ComponentState().Contains(csLoading) || paintMode_ != pcOwnerDraw || !OnPaint) return false;
  CanvasOn on(dc);
  if (defaultFill_) {
    on.canvas->Brush().SetStyle(bsSolid);
    on.canvas->Brush().SetColor(form->Color());
    on.canvas->FillRect(ClientArea());
  }
  OnPaint(this, on.canvas.Get(), ClientArea());
  return true;
}

void TZYKCustomFormFill::WndProc(TMessage& message) {
  if (!Enabled()) {
    Inherited::WndProc(message);
    return;
  }
  switch (message.Msg) {
    case win::WM_ERASEBKGND:
      if (PaintClientArea(static_cast<win::HDC>(message.WParam))) {
        message.Result = 1;
        return;
      }
      break;
    case win::WM_SIZE:
      changed_ = true;
      if (HookedWindow()) win::InvalidateRect(HookedWindow(), nullptr, eraseOnResize_);
      break;
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      if (HookedWindow()) win::InvalidateRect(HookedWindow(), nullptr, false);
      break;
    case win::WM_PALETTECHANGED:
      Invalidate();
      break;
    default:
      break;
  }
  Inherited::WndProc(message);
}

ZYK_CLASS_DEFINITION(TZYKBack)
void TZYKBack::Describe(ClassBuilder<TZYKBack>&) {}

bool TZYKBack::PaintClientArea(win::HDC dc) {
  if (PaintMode() != pcControl || EmptyItem()) return Inherited::PaintClientArea(dc);
  CanvasOn on(dc);
  uint16_t flags = 0x20;  // tiled
  const bool realize =
      !(ZYKApplication && ZYKApplication->Options.Contains(aoAutoRealizePalette) && ZYKSIColorDepth() < 9);
  if (realize) flags |= 0x1000;
  ImageList()->ClipDraw(*on.canvas, ClientArea(), flags, 0, clNone, GetIndex(1), GetIndex(0));
  return true;
}

ZYK_CLASS_DEFINITION(TZYKFormFill)
void TZYKFormFill::Describe(ClassBuilder<TZYKFormFill>& c) {
  c.Published("FillObject", &TZYKFormFill::FillObject, &TZYKFormFill::SetFillObject);
}

void TZYKFormFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  fill_.Reset(New<TZYKFillObject>());
  fill_->OnChange = TNotifyEvent::Bind(this, &TZYKFormFill::GetChange);
  cache_.Reset(New<TBitmap>());
  if (ComponentState().Contains(csDesigning) && ZYKCheckForSameClass(owner, StaticClass(), false))
    throw ZYKEOneInstError(ClassName(), 0);
}

void TZYKFormFill::Destroy() {
  cache_.Reset();
  if (fill_) fill_->OnChange = nullptr;
  fill_.Reset();
  Inherited::Destroy();
}

void TZYKFormFill::Loaded() {
  Inherited::Loaded();
  UpdateEraseOnResize();
}

void TZYKFormFill::UpdateEraseOnResize() {
  if (PaintMode() == pcOwnerDraw)
    eraseOnResize_ = true;
  else if (PaintMode() == pcControl)
    eraseOnResize_ = fill_->GetMustRedraw();
}

void TZYKFormFill::GetIMLChange(TObject* sender) {
  if (!EmptyItem()) {
    ImageList()->GetBitmapItem(GetIndex(1), GetIndex(0), &fill_->ListBitmap());
  } else {
    fill_->SetListBitmap(nullptr);
  }
  GetChange(sender);
}

void TZYKFormFill::GetChange(TObject* sender) {
  if (!fill_) return;
  if (PaintMode() == pcControl && fill_->Style() != sfGradient) cache_->SetSize(0, 0);
  UpdateEraseOnResize();
  Inherited::GetChange(sender);
}

bool TZYKFormFill::PaintClientArea(win::HDC dc) {
  if (PaintMode() != pcControl || fill_->GetEmpty()) return Inherited::PaintClientArea(dc);
  TCustomForm* form = GetOwnerForm();
  if (!form) return false;
  CanvasOn on(dc);
  const TRect client = ClientArea();
  if (fill_->Style() == sfGradient) {
    if (changed_ || cache_->Width() != client.Width() || cache_->Height() != client.Height()) {
      cache_->SetSize(client.Width(), client.Height());
      fill_->FillCanvas(cache_->Canvas(), client, clBlack);
      changed_ = false;
      ++cacheBuilds_;
    }
    fill_->Gradient().SetRealPalette(*on.canvas);
    on.canvas->Draw(0, 0, cache_.Get());
    return true;
  }
  return fill_->FillCanvas(*on.canvas, Rect(0, 0, client.Right + 1, client.Bottom + 1), form->Color());
}

}  // namespace zyk
