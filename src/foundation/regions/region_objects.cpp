/*
 * Turns a shape setting into a system region, hands that to a window and paints the matching
 * border. SetRegion needs a region built first by CreateRegion or CreateSpecialRectRgn, and
 * FreeRegion takes it back. region_ and windowOwns_ belong together: they tell who must delete the
 * handle, and it is checked before any deletion. Edits to the border come back through the
 * OnChange handler bound in Create.
 */
#include <zyk/foundation/regions/region_objects.h>

#include <vector>

#include <zyk/foundation/regions/region_builders.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/painting/nonclient.h>

namespace zyk {

// Border.

ZYK_CLASS_DEFINITION(TZYKRegionBorder)
void TZYKRegionBorder::Describe(ClassBuilder<TZYKRegionBorder>& c) {
  // The defaults here must equal the values a new border starts with, as a property at its default
  // is left out of the form file.
  c.Published("Style", &TZYKRegionBorder::Style, &TZYKRegionBorder::SetBorderStyle).Default(rbSingle);
  c.Indexed("LightColor", 0, &TZYKRegionBorder::GetColor, &TZYKRegionBorder::SetColor).Default(clBtnHighlight);
  c.Indexed("ShadowColor", 1, &TZYKRegionBorder::GetColor, &TZYKRegionBorder::SetColor).Default(clBtnShadow);
  c.Indexed("SingleColor", 2, &TZYKRegionBorder::GetColor, &TZYKRegionBorder::SetColor).Default(clBlack);
}

void TZYKRegionBorder::Create() {
  Inherited::Create();
  colors_[0] = clBtnHighlight;
  colors_[1] = clBtnShadow;
  colors_[2] = clBlack;
}

void TZYKRegionBorder::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* s = dynamic_cast<TZYKRegionBorder*>(source)) {
    style_ = s->style_;
    for (int i = 0; i < 3; ++i) colors_[i] = s->colors_[i];
    Change();
    return;
  }
  Inherited::Assign(source);
}

void TZYKRegionBorder::SetBorderStyle(TZYKRegionBorderStyle value) {
  if (value == style_) return;
  style_ = value;
  Change();
}

void TZYKRegionBorder::SetColor(int index, TColor value) {
  // Other indexes are ignored here, whereas GetColor reads its index unchecked.
  if (index < 0 || index > 2 || colors_[index] == value) return;
  colors_[index] = value;
  Change();
}

// Region.

ZYK_CLASS_DEFINITION(TZYKRegion)
void TZYKRegion::Describe(ClassBuilder<TZYKRegion>& c) {
  c.Published("Shape", &TZYKRegion::Shape, &TZYKRegion::SetRegionShape).Default(rsRoundRect);
  c.Published("Mask", &TZYKRegion::Mask, &TZYKRegion::SetMask);
  c.Indexed("RoundX", 0, &TZYKRegion::GetInteger, &TZYKRegion::SetInteger).Default(20);
  c.Indexed("RoundY", 1, &TZYKRegion::GetInteger, &TZYKRegion::SetInteger).Default(20);
}

void TZYKBorderRegion::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKBorderRegion)
void TZYKBorderRegion::Describe(ClassBuilder<TZYKBorderRegion>& c) {
  c.Published("Border", &TZYKRegion::Border, &TZYKRegion::SetBorder);
}

void TZYKRegion::Create() {
  Inherited::Create();
  control_ = nullptr;
  round_[0] = round_[1] = 20;
  border_.Reset(New<TZYKRegionBorder>());
  border_->OnChange = TNotifyEvent::Bind(this, &TZYKRegion::GetChange);
  mask_.Reset(New<TZYKRegionMask>());
  mask_->OnChange = TNotifyEvent::Bind(this, &TZYKRegion::GetChange);
}

void TZYKRegion::Destroy() {
  userData_.reset();
  userSize_ = 0;
  control_ = nullptr;
  // The handlers are unhooked before the release, so that nothing the mask or border does while
  // going calls into a region that is half destroyed.
  if (mask_) mask_->OnChange = nullptr;
  mask_.Reset();
  if (border_) border_->OnChange = nullptr;
  border_.Reset();
  Inherited::Destroy();
}

void TZYKRegion::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* s = dynamic_cast<TZYKRegion*>(source)) {
    // The border's own change is held back: the copy is told as one.
    const bool wasUpdating = Updating();
    BeginUpdate();
    // Only settings are copied. The handle and the control stay with their own objects, since two
    // owners of one handle would delete it twice.
    shape_ = s->shape_;
    round_[0] = s->round_[0];
    round_[1] = s->round_[1];
    border_->Assign(s->border_.Get());
    mask_->Assign(s->mask_.Get());
    // Endupdate is called only if no update was running on entry, so one opened by the caller is
    // not closed here.
    if (!wasUpdating) Endupdate(true);
    return;
  }
  Inherited::Assign(source);
}

void TZYKRegion::SetRegionShape(TZYKRegionShape value) {
  if (value == shape_) return;
  shape_ = value;
  Change();
}

void TZYKRegion::SetInteger(int index, int32_t value) {
  if (index < 0 || index > 1 || round_[index] == value) return;
  round_[index] = value;
  if (shape_ == rsRoundRect) Change();
}

bool TZYKRegion::DropRegion() {
  if (control_ && control_->ComponentState().Contains(csDestroying)) return false;
  // A handle the window owns is only forgotten, since deleting it would pull the region from under
  // the window. The window keeps its old shape until SetRegion hands it a new one.
  if (region_ && !windowOwns_) win::DeleteObject(region_);
  region_ = 0;
  windowOwns_ = false;
  return true;
}

void TZYKRegion::CreateRegion(const TRect& r) {
  // region_ is 0 after this, and stays 0 where a stored shape has no data or the system can't
  // build the region; SetRegion then does nothing.
  if (!DropRegion()) return;
  const int l = r.Left, t = r.Top, rt = r.Right, b = r.Bottom;
  switch (shape_) {
    case rsRect:
      region_ = win::CreateRectRgn(l, t, rt, b);
      break;
    case rsRoundRect:
      region_ = win::CreateRoundRectRgn(l, t, rt, b, round_[0], round_[1]);
      break;
    case rsBitmap:
      // The stored region keeps the coordinates it was captured in. Only bytes the buffer holds are read.
      if (mask_->HasData())
        region_ = win::ExtCreateRegion(nullptr, static_cast<win::DWORD>(mask_->RegionDataSize()),
                                       reinterpret_cast<const win::RGNDATA*>(mask_->RegionData()));
      break;
    case rsElliptic:
      region_ = win::CreateEllipticRgn(l, t, rt, b);
      break;
    case rsStar:
      region_ = ZYKCreateStarRgn(r);
      break;
    case rsRoundShield:
      region_ = ZYKCreateRoundShieldRgn(r);
      break;
    case rsSharpShield:
      region_ = ZYKCreateSharpShieldRgn(r);
      break;
    case rsDiamond:
      region_ = ZYKCreateDiamondRgn(r);
      break;
    case rsOctagon:
      region_ = ZYKCreateOctagonRgn(r);
      break;
    case rsComb:
      region_ = ZYKCreateCombRgn(r);
      break;
    case rsHalfRound:
      // The ellipse is centred on the top edge: t = 0 and b = 40 give a box from -40 to 40, so the
      // upper half lies above the rectangle. The sum is made in 64 bits because 2 * t may not fit
      // an int.
      region_ = win::CreateEllipticRgn(l, static_cast<int>(2 * int64_t{t} - b), rt, b);
      break;
    case rsUserRegion:
      if (userSize_ != 0)
        region_ = win::ExtCreateRegion(nullptr, userSize_, reinterpret_cast<const win::RGNDATA*>(userData_.get()));
      break;
  }
}

void TZYKRegion::CreateSpecialRectRgn(const TRect& r) {
  if (!DropRegion()) return;
  region_ = win::CreateRectRgnIndirect(&r);
}

void TZYKRegion::SetRegion() {
  // Without a window the region stays owned here, and SetRegion can be called again once the
  // handle exists.
  if (!control_ || !control_->HandleAllocated() || !region_) return;
  win::SetWindowRgn(control_->Handle(), region_, win::TRUE);
  windowOwns_ = true;
}

void TZYKRegion::FreeRegion() {
  if (!region_) return;
  // Done before the deletion below, and skipped when there is no window. With region_ at 0 the
  // method has already returned, so a window that got no region from here is left alone.
  if (control_ && control_->HandleAllocated()) win::SetWindowRgn(control_->Handle(), 0, win::FALSE);
  if (!windowOwns_) win::DeleteObject(region_);
  region_ = 0;
  windowOwns_ = false;
}

void TZYKRegion::PaintRegionShape(TCanvas& canvas, const TRect& r) {
  canvas.Brush().SetStyle(bsClear);
  canvas.Pen().SetWidth(2);
  const TZYKRegionBorder& b = *border_;
  using Painter = void (*)(TCanvas&, const TRect&, TColor, TColor, TColor, TZYKRegionBorderStyle);
  Painter painter = nullptr;
  switch (shape_) {
    case rsRect:
      painter = ZYKFrameRectRgn;
      break;
    // Called directly because it takes the two corner sizes as well and so does not fit the
    // Painter signature.
    case rsRoundRect:
      ZYKFrameRoundRectRgn(canvas, r, b.LightColor(), b.ShadowColor(), b.SingleColor(), b.Style(), round_[0],
                           round_[1]);
      return;
    case rsElliptic:
      painter = ZYKFrameEllipticRgn;
      break;
    case rsStar:
      painter = ZYKFrameStarRgn;
      break;
    case rsRoundShield:
      painter = ZYKFrameRoundShieldRgn;
      break;
    case rsSharpShield:
      painter = ZYKFrameSharpShieldRgn;
      break;
    case rsDiamond:
      painter = ZYKFrameDiamondRgn;
      break;
    case rsOctagon:
      painter = ZYKFrameOctagonRgn;
      break;
    case rsComb:
      painter = ZYKFrameCombRgn;
      break;
    case rsHalfRound:
      painter = ZYKFrameHalfRoundRgn;
      break;
    // These shapes come as region data with no outline to trace, so no border is painted, though
    // the brush and pen have been set by now.
    case rsBitmap:
    case rsUserRegion:
      return;
  }
  if (painter) painter(canvas, r, b.LightColor(), b.ShadowColor(), b.SingleColor(), b.Style());
}

void TZYKRegion::SetUserRgn(win::HRGN region) {
  userData_.reset();
  // The first call, without a buffer, answers the bytes needed, and the second fills them. If
  // either answers 0, both members end up empty, as CreateRegion takes a userSize_ other than 0 to
  // mean that userData_ can be read. The shape is not switched: the data is used only under
  // rsUserRegion.
  userSize_ = win::GetRegionData(region, 0, nullptr);
  if (userSize_ == 0) return;
  userData_ = std::make_unique<uint8_t[]>(userSize_);
  if (win::GetRegionData(region, userSize_, reinterpret_cast<win::RGNDATA*>(userData_.get())) == 0) {
    userData_.reset();
    userSize_ = 0;
  }
}

void TZYKRegion::SetUserPolygonRgn(std::span<const TPoint> points) {
  std::vector<win::POINT> p(points.begin(), points.end());
  // The polygon is needed only until SetUserRgn has copied its data; the guard then deletes it.
  const gdi::OwnedObject polygon(win::CreatePolygonRgn(p.data(), static_cast<int>(p.size()), win::ALTERNATE));
  SetUserRgn(polygon.Get());
}

}  // namespace zyk
