/*
 * Gives the owning form a shaped window and paints its background. Changes to the region, the fill
 * or the image list arrive at GetChange, which rebuilds the window region through ReRegion;
 * loading and WM_SIZE lead there too. WndProc handles the form's messages: it makes empty client
 * area act as a caption and sends background erasing to PaintBorder. That method leaves the fill
 * in back_, from which BackDrawArea serves transparent controls. Once the window has the region it
 * owns it, and region_ records this for Destroy.
 */
#include <zyk/foundation/regions/form_shape.h>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFormShape)
void TZYKFormShape::Describe(ClassBuilder<TZYKFormShape>& c) {
  c.Published("About", &TZYKFormShape::about_);
  // Off, the shape is neither applied after loading nor rebuilt; the hook stays as it was.
  c.Published("Enabled", &TZYKFormShape::Enabled, &TZYKFormShape::SetEnabled).Default(true);
  c.Published("Region", &TZYKFormShape::Region, &TZYKFormShape::SetRegion);
  c.Indexed("ShowFormCaption", 0, &TZYKFormShape::GetBoolean, &TZYKFormShape::SetBoolean).Default(true);
  c.Indexed("FormDragable", 1, &TZYKFormShape::GetBoolean, &TZYKFormShape::SetBoolean).Default(true);
  c.Indexed("UseRgnBitmap", 2, &TZYKFormShape::GetBoolean, &TZYKFormShape::SetBoolean).Default(true);
  c.Published("FillObject", &TZYKFormShape::FillObject, &TZYKFormShape::SetFillObject);
  c.Published("ImageList", &TZYKFormShape::ImageList, &TZYKFormShape::SetImageList)
      .StoredIf(&TZYKFormShape::HasControl);
  c.Indexed("ListIndex", 0, &TZYKFormShape::GetInteger, &TZYKFormShape::SetInteger).Default(0);
  c.Indexed("ImageIndex", 1, &TZYKFormShape::GetInteger, &TZYKFormShape::SetInteger).Default(0);
}

void TZYKFormShape::Create(TComponent* owner) {
  Inherited::Create(owner);
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKFormShape::GetChange);
  region_.Reset(New<TZYKBorderRegion>());
  region_->SetControl(Cast<TWinControl>(owner));
  region_->OnChange = changed;
  flags_[0] = flags_[1] = flags_[2] = true;
  fill_.Reset(New<TZYKFillObject>());
  fill_->OnChange = changed;
  back_.Reset(New<TBitmap>());
  // Changes in the linked list take the same route as those of the region and the fill.
  images_ = std::make_unique<TZYKImageListLink>(*this, [this](TObject* sender) { GetChange(sender); });
  // A form holds one form shape.
  if (Designing() && ZYKCheckForSameClass(owner, StaticClass(), false)) throw ZYKEOneInstError(ClassName(), 0);
}

void TZYKFormShape::Destroy() {
  images_.reset();
  back_.Reset();
  // The handlers are cleared before the objects are released, so a late change cannot call
  // GetChange on a component that is being torn down.
  if (fill_) fill_->OnChange = nullptr;
  fill_.Reset();
  if (region_) {
    region_->OnChange = nullptr;
    region_->SetControl(nullptr);
    // Only a region never handed to the window (one built at design time) is still ours.
    if (!region_->WindowOwnsRegion() && region_->RegionHandle()) win::DeleteObject(region_->RegionHandle());
  }
  region_.Reset();
  windowRegion_ = 0;
  Inherited::Destroy();
}

void TZYKFormShape::Loaded() {
  Inherited::Loaded();
  if (Enabled()) ReRegion();
}

void TZYKFormShape::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  images_->DefineProperties(filer);
}

void TZYKFormShape::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  ReRegion();
}

void TZYKFormShape::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // The link exists only from late in Create until early in Destroy, and the inherited parts of
  // both run outside that span; hence the test.
  if (images_) images_->Notification(component, operation);
}

void TZYKFormShape::SetBoolean(int index, bool value) {
  if (index < 0 || index > 2 || flags_[index] == value) return;
  flags_[index] = value;
  // The caption flag alters only the region. The bitmap flag also alters what is painted, so it
  // goes through GetChange, which rebuilds as well. The drag flag is read at each hit test and
  // needs neither.
  if (index == 0) ReRegion();
  if (index == 2) GetChange(this);
}

void TZYKFormShape::SetInteger(int index, int32_t value) {
  // The link keeps the image index in slot 0 and the list index in slot 1, the reverse of the
  // property indices; 1 - index converts. Other indices are ignored.
  if (index >= 0 && index <= 1) images_->SetIndexSilently(1 - index, value);
}

void TZYKFormShape::ReRegion() {
  // Nothing without a form to shape, or while the form or this component goes.
  TCustomForm* form = GetOwnerForm();
  if (!form || form->ComponentState().Contains(csDestroying) || ComponentState().Contains(csDestroying) || !region_)
    return;
  const bool designing = Designing();
  const TFormBorderStyle style = form->BorderStyle();
  const bool sizeable = style == bsSizeable || style == bsSizeToolWin;
  // fx and fy are the frame's thickness and ch the caption's height; together they give the client
  // area's offset within the window. A borderless form has none of them at run time.
  int fx = win::GetSystemMetrics(sizeable ? win::SM_CXFRAME : win::SM_CXDLGFRAME);
  int fy = win::GetSystemMetrics(sizeable ? win::SM_CYFRAME : win::SM_CYDLGFRAME);
  int ch = 0;
  if (style == bsSingle || style == bsSizeable || style == bsDialog) ch = win::GetSystemMetrics(win::SM_CYCAPTION);
  if (style == bsToolWindow || style == bsSizeToolWin) ch = win::GetSystemMetrics(win::SM_CYSMCAPTION);
  if (style == bsNone && !designing) fx = fy = 0;
  const TRect r = ZYKExpandRect(form->ClientRect(), 1);
  const win::HWND handle = form->HandleAllocated() ? form->Handle() : 0;
  const auto windowStyle = handle ? static_cast<uint32_t>(win::GetWindowLong(handle, win::GWL_STYLE)) : 0u;
  if (windowStyle & win::WS_MAXIMIZE) {
    region_->CreateSpecialRectRgn(Rect(0, 0, form->Width(), fy + ch));
    windowRegion_ = region_->RegionHandle();
  } else {
    region_->CreateRegion(r);
    windowRegion_ = region_->RegionHandle();
    if (windowRegion_) {
      // The region was built in client coordinates, but SetWindowRgn counts from the window's
      // corner. With a frame of 4 and a caption of 19, client point (0, 0) moves to (4, 23).
      win::OffsetRgn(windowRegion_, fx, fy + ch);
      const gdi::OwnedObject strip(win::CreateRectRgn(0, 0, form->Width(), fy + ch));
      // The strip is the full-width band of top frame and caption. It is added to the shape to
      // keep the caption visible, or cut away to hide it; at design time it always stays.
      const bool keepBand = (flags_[0] && style != bsNone) || designing;
      win::CombineRgn(windowRegion_, windowRegion_, strip.Get(), keepBand ? win::RGN_OR : win::RGN_DIFF);
    }
  }
  if (!designing && handle) {
    // A null region here removes any earlier one and makes the window rectangular again.
    win::SetWindowRgn(handle, windowRegion_, win::TRUE);
    // After this the system owns the handle and Destroy must not delete it. At design time the
    // region is never handed over, so it stays with this component.
    if (windowRegion_) region_->SetWindowOwnsRegion(true);
  }
  // A bitmap shape takes the picture's size; an empty picture leaves the form as it is.
  TBitmap& face = region_->Mask().BorderBmp();
  if (region_->Shape() == rsBitmap && !face.Empty()) {
    form->SetWidth(face.Width());
    // The caption comes on top of the picture: one of 200 by 150 with a caption of 19 makes the
    // form 200 by 169. Resizing can bring WM_SIZE and so enter ReRegion again.
    form->SetHeight(face.Height() + ch);
  }
}

void TZYKFormShape::PaintBorder(win::HDC dc) {
  TCustomForm* form = GetOwnerForm();
  if (!form) return;
  if (!dc) dc = form->Canvas().Handle();
  // A temporary canvas wraps the borrowed device context, so the drawing code below is the same
  // for a message's context and the form's own.
  Owned<TCanvas> canvas(New<TCanvas>());
  canvas->SetHandle(dc);
  const TRect r = Rect(0, 0, form->ClientWidth(), form->ClientHeight());
  const bool designing = Designing();
  if (BitmapShape()) {
    if (!designing) {
      canvas->Draw(0, 0, &region_->Mask().BorderBmp());
    } else if (region_->Mask().HasData()) {
      const TZYKRegionMask& mask = region_->Mask();
      // At design time only a one-pixel outline of the mask is drawn, not the picture. The guard
      // frees the region built for it.
      const gdi::OwnedObject outline(win::ExtCreateRegion(nullptr, static_cast<win::DWORD>(mask.RegionDataSize()),
                                                          reinterpret_cast<const win::RGNDATA*>(mask.RegionData())));
      if (outline) {
        win::OffsetRgn(outline.Get(), 0, -canvas->ClipRect().Top);
        win::FrameRgn(canvas->Handle(), outline.Get(), canvas->Brush().Handle(), 1, 1);
      }
    }
  } else if (fill_->Style() != sfNone) {
    // The fill is drawn into back_ first and then copied to the form. BackDrawArea reads the same
    // bitmap, so what it copies is as recent as the last call here.
    back_->SetWidth(r.Width());
    back_->SetHeight(r.Height());
    TZYKCustomImageList* list = images_->List();
    const int32_t listIndex = images_->Index(1), imageIndex = images_->Index(0);
    // The listed picture must be in ListBitmap before FillCanvas uses it. A missing list or an
    // invalid index leaves ListBitmap as it was.
    if (fill_->Style() == sfBitmapList && list && list->IsValidItem(listIndex, imageIndex))
      list->GetBitmapItem(listIndex, imageIndex, &fill_->ListBitmap());
    fill_->FillCanvas(back_->Canvas(), r, clWhite);
    if (!designing) canvas->Draw(0, 0, back_.Get());
  }
  if (region_->Shape() != rsBitmap) region_->PaintRegionShape(*canvas, r);
  // Detaches the context before the canvas is freed, since it belongs to the caller or to the
  // form's canvas.
  canvas->SetHandle(0);
}

void TZYKFormShape::SetRegionShape(win::HRGN region) {
  region_->SetUserRgn(region);
  ReRegion();
}

void TZYKFormShape::SetPolygonShape(std::span<const TPoint> points) {
  region_->SetUserPolygonRgn(points);
  ReRegion();
}

TBitmap* TZYKFormShape::BackBitmap() {
  if (BitmapShape()) return &region_->Mask().BorderBmp();
  if (fill_->Style() != sfNone) return back_.Get();
  return nullptr;
}

// A fill counts only at run time, because at design time it is not drawn on the form; a bitmap
// shape counts in both.
bool TZYKFormShape::BackBitmapCheck() const { return BitmapShape() || (fill_->Style() != sfNone && !Designing()); }

bool TZYKFormShape::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, uint32_t) {
  if (!BackBitmapCheck()) return false;
  TBitmap* back = BackBitmap();
  if (!back) return false;
  // Copies without scaling: a `dest` of 50 by 20 with source (10, 5) takes the area from (10, 5)
  // to (60, 25).
  canvas.CopyRect(dest, back->Canvas(), Rect(source.X, source.Y, source.X + dest.Width(), source.Y + dest.Height()));
  return true;
}

void TZYKFormShape::WndProc(TMessage& message) {
  switch (message.Msg) {
    case win::WM_NCHITTEST: {
      // The inherited handling runs first because the test below changes the hit code it leaves in
      // Result.
      Inherited::WndProc(message);
      TCustomForm* form = GetOwnerForm();
      if (!flags_[1] || !form || !form->HandleAllocated()) return;
      // Screen coordinates can be negative on a monitor left of or above the main one. The signed
      // cast turns 0xFFF6 into -10 rather than 65526.
      win::POINT p{static_cast<int16_t>(win::LOWORD(message.LParam)),
                   static_cast<int16_t>(win::HIWORD(message.LParam))};
      win::ScreenToClient(form->Handle(), &p);
      // Empty client area drags the form, unless the right button is down on the frame.
      if (message.Result == win::HTCLIENT && !form->ControlAtPos(p, false) && !rightButton_)
        message.Result = win::HTCAPTION;
      return;
    }
    case win::WM_SIZE: {
      ReRegion();
      TCustomForm* form = GetOwnerForm();
      // The last argument asks for erasing, so WM_ERASEBKGND follows and the background is painted
      // at the new size.
      if (form && form->HandleAllocated()) win::InvalidateRect(form->Handle(), nullptr, win::TRUE);
      return;  // the form does not hear of it: the region is made here
    }
    case win::WM_ERASEBKGND:
      if (fill_->Style() != sfNone || region_->Shape() == rsBitmap) {
        PaintBorder(reinterpret_cast<win::HDC>(message.WParam));
        // A nonzero result tells the system that the background is done, so it is not erased over
        // the painting.
        message.Result = 1;
        return;
      }
      break;
    case win::WM_NCRBUTTONDOWN:
      Inherited::WndProc(message);
      rightButton_ = true;
      return;
    case win::WM_NCRBUTTONUP:
    // Losing the capture also ends the press, as the button-up message may then never arrive here;
    // without this, dragging would stay off.
    case win::WM_CAPTURECHANGED:
      Inherited::WndProc(message);
      rightButton_ = false;
      return;
    default:
      break;
  }
  Inherited::WndProc(message);
}

}  // namespace zyk
