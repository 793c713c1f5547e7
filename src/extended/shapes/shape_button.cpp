#include <zyk/extended/shapes/shape_button.h>

#include <algorithm>
#include <vector>

#include <zyk/controls/base/custom_control.h>
#include <zyk/extended/shapes/shape_control.h>
#include <zyk/foundation/base/strings.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/shapes/shape_draw.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKShapeButtonColor)
void TZYKShapeButtonColor::Describe(ClassBuilder<TZYKShapeButtonColor>& c) {
  using C = TZYKShapeButtonColor;
  c.Indexed("Disabled", kDisabled, &C::GetColor, &C::SetColor).Default(clBtnFace);
  c.Indexed("Down", kDown, &C::GetColor, &C::SetColor).Default(clBtnFace);
  c.Indexed("MouseOver", kMouseOver, &C::GetColor, &C::SetColor).Default(clBtnFace);
  c.Indexed("OptionSet", kOptionSet, &C::GetColor, &C::SetColor).Default(clBtnFace);
  c.Indexed("Up", kUp, &C::GetColor, &C::SetColor).Default(clBtnFace);
}

void TZYKShapeButtonColor::SetColor(int index, TColor value) {
  if (index < 0 || index > 4 || colors_[index] == value) return;
  colors_[index] = value;
  Change();
}

void TZYKShapeButtonColor::Assign(TPersistent* source) {
  auto* other = Cast<TZYKShapeButtonColor>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  if (other == this) return;
  std::copy(std::begin(other->colors_), std::end(other->colors_), std::begin(colors_));
  Change();
}

ZYK_CLASS_DEFINITION(TZYKCustomShapeButton)
void TZYKCustomShapeButton::Describe(ClassBuilder<TZYKCustomShapeButton>& c) {
  using B = TZYKCustomShapeButton;
  c.Published("Shape", &B::Shape, &B::SetShape);
  c.Published("Style", &B::Style, &B::SetShapeStyle).Default(sbsShadow);
  c.Published("Mode", &B::Mode, &B::SetMode).Default(sbmShapeFast);
  c.Published("Colors", &B::Colors, &B::SetColors);
  c.Published("ShapeFill", &B::ShapeFill, &B::SetShapeFill);
  c.Published("ShapeFillImageList", &B::ShapeFillImageList, &B::SetBtnFaceImageList).StoredIf(&B::HasControl);
  c.Indexed("ShapeFillImageIndex", 0, &B::GetBtnFaceIndex, &B::SetBtnFaceIndex).Default(0);
  c.Indexed("ShapeFillListIndex", 1, &B::GetBtnFaceIndex, &B::SetBtnFaceIndex).Default(0);
  c.Publish({"AllowAllUp", "AllowMouseOver", "AllowTransparency", "GroupIndex", "Pressed", "DropDownMenu",
             "DropDownIndent", "DropDownRight", "MouseOver", "Transparent"});
  c.Redeclare("AllowMouseOver").Default(true);
  c.Redeclare("AllowTransparency").Default(true);
}

void TZYKShapeButton::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKShapeButton)
void TZYKShapeButton::Describe(ClassBuilder<TZYKShapeButton>&) {}

ZYK_CLASS_DEFINITION(TZYKShapeLabelButton)
void TZYKShapeLabelButton::Describe(ClassBuilder<TZYKShapeLabelButton>& c) {
  c.Redeclare("Mode").Default(sbmShapeFill);
}
void TZYKShapeLabelButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetMode(sbmShapeFill);
}

ZYK_CLASS_DEFINITION(TZYK3DShapeButton)
void TZYK3DShapeButton::Describe(ClassBuilder<TZYK3DShapeButton>& c) { c.Redeclare("Style").Default(sbs3D); }
void TZYK3DShapeButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetShapeStyle(sbs3D);
}

ZYK_CLASS_DEFINITION(TZYK3DShapeLabelButton)
void TZYK3DShapeLabelButton::Describe(ClassBuilder<TZYK3DShapeLabelButton>& c) {
  c.Redeclare("Style").Default(sbs3D);
  c.Redeclare("Mode").Default(sbmShapeFill);
}
void TZYK3DShapeLabelButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetShapeStyle(sbs3D);
  SetMode(sbmShapeFill);
}

void TZYKCustomShapeButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(TControlStyle{csCaptureMouse, csDoubleClicks, csReplicatable});
  SetAllowMouseOver(true);
  SetAllowTransparency(true);
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKCustomShapeButton::GetChange);
  face_ = MakeOwned<TBitmap>();
  outline_ = MakeOwned<TZYKPointList>();
  faceLink_.Reset(New<TZYKChangeLink>());
  faceLink_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomShapeButton::GetIMLFaceChange);
  colors_ = MakeOwned<TZYKShapeButtonColor>();
  colors_->OnChange = changed;
  shapeFill_ = MakeOwned<TZYKShapeFill>();
  shapeFill_->OnChange = changed;
  shape_ = MakeOwned<TZYKShape>();
  shape_->Brush().SetColor(clBtnFace);
  shape_->OnChange = changed;
  GetChange(nullptr);
}

void TZYKCustomShapeButton::Destroy() {
  if (shape_) shape_->OnChange = nullptr;
  if (colors_) colors_->OnChange = nullptr;
  if (shapeFill_) shapeFill_->OnChange = nullptr;
  if (faceLink_) faceLink_->OnChange = nullptr;
  faceLink_.Reset();  // leaves the face list's links
  faceList_ = nullptr;
  hitRegion_.Reset();
  shape_.Reset();
  colors_.Reset();
  shapeFill_.Reset();
  face_.Reset();
  outline_.Reset();
  Inherited::Destroy();
}

void TZYKCustomShapeButton::Loaded() {
  Inherited::Loaded();
  if (shape_->Shape() == stRectangle) GetChange(nullptr);
}

void TZYKCustomShapeButton::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      std::string(IDS_INTERNAL) + "Btn", [this](TReader& reader) { SetBtnFaceImageList(ZYKReadGlobalIdent(reader)); },
      [this](TWriter& writer) { ZYKWriteGlobalIdent(writer, faceList_); }, ZYKIsGlobalIdent(faceList_));
  // Older files may hold it; it has no meaning for the button any more.
  filer.DefineProperty(
      "CaptionClip", [](TReader& reader) { reader.ReadBoolean(); }, nullptr, false);
}

void TZYKCustomShapeButton::SetShapeStyle(TZYKShapeButtonStyle value) {
  if (value == style_) return;
  style_ = value;
  GetChange(nullptr);
}

void TZYKCustomShapeButton::SetMode(TZYKShapeButtonMode value) {
  if (value == mode_) return;
  mode_ = value;
  if (mode_ == sbmShapeFast) face_.Reset(New<TBitmap>());
  GetChange(nullptr);
}

void TZYKCustomShapeButton::SetBtnFaceImageList(TZYKCustomImageList* value) {
  if (faceList_) faceList_->UnRegisterChanges(faceLink_.Get());
  faceList_ = value;
  if (faceList_) {
    faceList_->RegisterChanges(faceLink_.Get());
    faceList_->FreeNotification(this);
  }
  GetIMLFaceChange(nullptr);
}

void TZYKCustomShapeButton::SetBtnFaceIndex(int index, int32_t value) {
  if (index < 0 || index > 1 || value < 0 || value == faceIndex_[index]) return;
  faceIndex_[index] = value;
  if (faceList_) GetIMLFaceChange(nullptr);
}

bool TZYKCustomShapeButton::IMLFaceEmpty() const {
  return !faceList_ || !faceList_->IsValidItem(faceIndex_[1], faceIndex_[0]);
}

void TZYKCustomShapeButton::GetIMLFaceChange(TObject* sender) {
  if (!shapeFill_) return;
  if (!IMLFaceEmpty())
    faceList_->GetBitmapItem(faceIndex_[1], faceIndex_[0], &shapeFill_->ListBitmap());
  else
    shapeFill_->SetListBitmap(nullptr);
  GetChange(sender);
}

void TZYKCustomShapeButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && faceList_ && component == faceList_) SetBtnFaceImageList(nullptr);
}

void TZYKCustomShapeButton::BoundsChange(TZYKBoundsChangeStates state) {
  Inherited::BoundsChange(state);
  if (state.Contains(bcSize)) GetChange(nullptr);
}

void TZYKCustomShapeButton::GetChange(TObject*) {
  if (!shape_ || !outline_ || !shapeFill_ || !colors_) return;  // still being made
  const TRect r = ClientRect();
  if (mode_ == sbmShapeFill) {
    if (r.Right <= 0 || r.Bottom <= 0) return;
    face_->SetSize(r.Right, r.Bottom);
    TCanvas& canvas = face_->Canvas();
    switch (shapeFill_->Style()) {
      case sfBitmap:
      case sfBitmapList: {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(Color());
        canvas.FillRect(r);
        TBitmap* picture = shapeFill_->GetBitmap();
        TRect drawn;
        if (picture && !picture->Empty())
          ZYKBmpDraw(canvas, r, picture, ZYKTileMode2DSF(shapeFill_->TileMode()), clBlack, drawn);
        break;
      }
      case sfGradient:
        shapeFill_->Gradient().PaintGradient(canvas, r);
        break;
      default:
        break;
    }
  }
  ZYKShapeCalc(r, shape_->Shape(), nullptr, shape_->Square(), &shape_->Brush(), shape_->RoundPercent(),
               &shape_->Bevel(), style_ == sbsShadow ? &shape_->Shadow() : nullptr, *outline_);
  BuildHitRegion();
  if (Transparent() && mode_ == sbmShapeFill)
    PaintNow();
  else
    Invalidate();
}

void TZYKCustomShapeButton::BuildHitRegion() {
  hitRegion_.Reset();
  ++hitBuilds_;
  const int d = style_ == sbsShadow && shape_->Shadow().Style() != hssNone ? shape_->Shadow().Depth() : 0;
  const int half = outline_->Count() / 2;
  if (half < 2) return;
  std::vector<win::POINT> points(static_cast<size_t>(half));
  for (int i = 0; i < half; ++i) {
    const TPoint p = outline_->GetPoint(i);
    points[static_cast<size_t>(i)] = win::POINT{p.X, p.Y};
  }
  const win::POINT a = points[0], b = points[1];
  win::HRGN region = 0;
  switch (shape_->Shape()) {
    case stEllipse:
      region = win::CreateEllipticRgn(a.X, a.Y, b.X, b.Y);
      break;
    case stRectangle:
      region = win::CreateRectRgn(a.X, a.Y, b.X, b.Y);
      break;
    case stRoundRect: {
      const int corner = std::min(Width() - d, Height() - d) * shape_->RoundPercent() / 100;
      region = win::CreateRoundRectRgn(a.X, a.Y, b.X, b.Y, corner, corner);
      break;
    }
    default:
      region = win::CreatePolygonRgn(points.data(), half, win::WINDING);
      break;
  }
  if (!region) return;
  win::OffsetRgn(region, -d, -d);
  hitRegion_ = gdi::OwnedObject(region);
}

bool TZYKCustomShapeButton::VerifyTransparency(int x, int y) {
  if (!hitRegion_) return true;
  return win::PtInRegion(static_cast<win::HRGN>(hitRegion_.Get()), x, y) != 0;
}

bool TZYKCustomShapeButton::PressedState() const {
  const TZYKButtonState s = State();
  return s == bsOptionSet || s == bsDown || s == bsDropDownOpen || s == bsDisabledDown;
}

bool TZYKCustomShapeButton::Pressed3() const {
  const TZYKButtonState s = State();
  return s == bsOptionSet || s == bsDown || s == bsDropDownOpen;
}

TColor TZYKCustomShapeButton::StateColor() const {
  switch (State()) {
    case bsUp:
      return colors_->Up();
    case bsDisabledUp:
    case bsDisabledDown:
      return colors_->Disabled();
    case bsMouseOver:
      return colors_->MouseOver();
    case bsOptionSet:
    case bsDropDownOpen:
      return colors_->OptionSet();
    case bsDown:
      return colors_->Down();
    default:
      return clWhite;
  }
}

bool TZYKCustomShapeButton::BackBehind(TCanvas& canvas) {
  if (!CheckOptimized()) return false;
  auto* parent = Cast<TZYKCustomControl>(Parent());
  return parent && parent->BackDrawArea(canvas, ClientRect(), BackMapPoint(Left(), Top()), 0);
}

void TZYKCustomShapeButton::Paint() {
  if (ComponentState().Contains(csLoading) || Width() <= 0 || Height() <= 0) return;
  const int d = shape_->Shadow().Depth(), bw = shape_->Bevel().Width();
  const bool pressed = PressedState();
  Owned<TZYKSimpleBevel> bevel3D;
  Owned<TZYKShadow> flatShadow;
  TZYKSimpleBevel* bevel = &shape_->Bevel();
  TZYKShadow* shadow = nullptr;
  if (style_ == sbs3D) {
    bevel3D = MakeOwned<TZYKSimpleBevel>();
    bevel3D->SetColor(0, shape_->Bevel().LightColor());
    bevel3D->SetColor(1, shape_->Bevel().ShadowColor());
    bevel3D->SetWidth(shape_->Bevel().Width());
    bevel3D->SetStyle(pressed ? sbInset : sbOffset);
    bevel = bevel3D.Get();
  } else if (pressed) {
    flatShadow = MakeOwned<TZYKShadow>();
    flatShadow->SetColor(shape_->Shadow().Color());
    flatShadow->SetStyle(shape_->Shadow().Style());
    flatShadow->SetDepth(0);
    shadow = flatShadow.Get();
  } else {
    shadow = &shape_->Shadow();
  }
  TRect text = Rect(bw, bw, Width() - bw - d, Height() - bw - d);
  if (Pressed3()) {
    const int shift = style_ == sbs3D ? 2 : d;
    win::OffsetRect(&text, shift, shift);
  }
  if (mode_ == sbmShapeFast)
    PaintFast(*bevel, shadow, text);
  else
    PaintFill(*bevel, shadow, text);
}

void TZYKCustomShapeButton::PaintFast(TZYKSimpleBevel& bevel, TZYKShadow* shadow, const TRect& text) {
  TCanvas& canvas = Canvas();
  if (!Transparent())
    FillControl();
  else
    BackBehind(canvas);
  Owned<TBrush> brush(New<TBrush>());
  if (State() != bsDragOver) brush->SetColor(StateColor());
  ZYKShapeDraw(ClientRect(), canvas, shape_->Shape(), nullptr, outline_.Get(), shape_->Square(), brush.Get(),
               shape_->RoundPercent(), bevel, shadow, nullptr, Color(), Color());
  DrawGlyphAndText(canvas, text);
}

void TZYKCustomShapeButton::PaintFill(TZYKSimpleBevel& bevel, TZYKShadow* shadow, const TRect& text) {
  const TRect client = ClientRect();
  TBitmap* face = face_.Get();
  Owned<TBitmap> moved;
  if (PressedState()) {
    moved = MakeOwned<TBitmap>();
    moved->SetSize(client.Right, client.Bottom);
    const int shift = style_ == sbs3D ? 2 : shape_->Shadow().Depth();
    moved->Canvas().Draw(shift, shift, face_.Get());
    face = moved.Get();
  }
  Owned<TBitmap> composed(New<TBitmap>());
  composed->SetSize(client.Right, client.Bottom);
  TCanvas& canvas = composed->Canvas();
  const bool optimized = BackBehind(canvas);
  if (!optimized) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client);
  }
  Owned<TBrush> own(New<TBrush>());
  TBrush* brush = &shape_->Brush();
  TBitmap* picture = nullptr;
  switch (shapeFill_->Style()) {
    case sfBitmap:
    case sfBitmapList:
    case sfGradient:
      picture = face;
      break;
    case sfNone:
      own->SetStyle(bsClear);
      brush = own.Get();
      break;
    case sfBrushBitmap:
      own->SetBitmap(&shapeFill_->Bitmap());
      brush = own.Get();
      break;
    default:
      break;
  }
  ZYKShapeDraw(client, canvas, shape_->Shape(), nullptr, outline_.Get(), shape_->Square(), brush,
               shape_->RoundPercent(), bevel, shadow, picture, Color(), Color());
  DrawGlyphAndText(canvas, text);
  TRect drawn;
  if (optimized || !Transparent())
    Canvas().Draw(0, 0, composed.Get());
  else
    ZYKBmpDrawExt(Canvas(), client, &canvas, client, kBmpTransparent | kBmpPalette, Color(), GetPalette(), nullptr,
                  drawn);
}

}  // namespace zyk
