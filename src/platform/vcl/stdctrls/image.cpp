/*
 * Shows one owned picture and passes changes of it through PictureChanged, which brings
 * transparency and size into line before the repaint. SetAutoSize and SetTransparent call it as
 * well, while SetCenter and SetStretch affect only DestRect and just invalidate. Canvas() gives
 * the picture's own bitmap to draw on and hides the inherited canvas, which Paint uses for the
 * screen.
 */
#include <zyk/platform/vcl/stdctrls/image.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TImage)
void TImage::Describe(ClassBuilder<TImage>& c) {
  c.Publish({"Align", "Enabled", "ParentShowHint", "Hint", "ShowHint", "Visible", "OnClick", "OnDblClick",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  c.Published("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(false);
  c.Published("Center", &TImage::Center, &TImage::SetCenter).Default(false);
  c.Published("Picture", &TImage::Picture, &TImage::SetPicture);
  c.Published("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
  c.Published("Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(false);
}

void TImage::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  picture_ = MakeOwned<TPicture>();
  picture_->OnChange = TNotifyEvent::Bind(this, &TImage::PictureChanged);
  SetBounds(0, 0, 105, 105);
}

void TImage::Destroy() {
  picture_.Reset();
  Inherited::Destroy();
}

TCanvas& TImage::Canvas() {
  if (!picture_->Graphic()) {
    // The bitmap takes the control's size at this moment; resizing the control later does not
    // resize it.
    TBitmap& bitmap = picture_->Bitmap();
    bitmap.SetSize(Width(), Height());
  }
  auto* bitmap = Cast<TBitmap>(picture_->Graphic());
  if (!bitmap) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
  return bitmap->Canvas();
}

void TImage::PictureChanged(TObject*) {
  if (TGraphic* g = picture_->Graphic()) {
    // Setting the flag may fire the picture's OnChange and lead back here; the comparison ends
    // that round trip.
    if (g->Transparent() != transparent_) g->SetTransparent(transparent_);
    // A graphic without a size is passed over, so the control does not shrink to nothing.
    if (autoSize_ && g->Width() > 0 && g->Height() > 0) SetBounds(Left(), Top(), g->Width(), g->Height());
  }
  Invalidate();
}

void TImage::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  PictureChanged(picture_.Get());
}

void TImage::SetCenter(bool value) {
  if (value == center_) return;
  center_ = value;
  Invalidate();
}

void TImage::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  Invalidate();
}

void TImage::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  PictureChanged(picture_.Get());
}

TRect TImage::DestRect() const {
  // Stretch wins over Center. Centring a picture 140 wide in a control 100 wide gives a left edge
  // of -20, cutting both sides equally.
  if (stretch_) return Rect(0, 0, Width(), Height());
  const int w = picture_->Width(), h = picture_->Height();
  if (center_) return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
  return Rect(0, 0, w, h);
}

void TImage::Paint() {
  TGraphic* g = picture_->Graphic();
  if (!g || g->Empty()) return;
  // Must name the inherited canvas: the class's own Canvas() would draw the picture onto itself.
  Inherited::Canvas().StretchDraw(DestRect(), g);
}

}  // namespace zyk
