/*
 * Paints shapes either straight onto the control's canvas or with an off-screen fill picture that
 * is kept between paints. Property setters and the owned bevel, brush, caption, shadow, fill and
 * teeth report to one change handler, which refreshes the outline, drops the fill picture and asks
 * for a repaint. A resize merely raises a flag, and the next paint recalculates before it draws.
 * The fill picture is absent, empty or built, and an empty one tells the paint to build it. The
 * repeated shape replaces the paint: it draws one tile and lays it out as a grid.
 */
#include <zyk/extended/shapes/shape_control.h>

#include <algorithm>
#include <cmath>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/shapes/shape_draw.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

uint16_t ZYKTileMode2DSF(TZYKTileMode mode) {
  switch (mode) {
    case tmCenter:
      return kBmpCenter;
    case tmStretch:
      return kBmpStretch;
    case tmTile:
      return kBmpTile;
    default:
      return 0;
  }
}

ZYK_CLASS_DEFINITION(TZYKBaseShape)
void TZYKBaseShape::Describe(ClassBuilder<TZYKBaseShape>& c) {
  using S = TZYKBaseShape;
  c.Published("Bevel", &S::Bevel, &S::SetBevel);
  c.Published("Brush", &S::Brush, &S::SetBrush);
  c.Published("BrushBackColor", &S::BrushBackColor, &S::SetBrushBackColor).Default(clBtnFace);
  c.Published("Caption", &S::Caption, &S::SetCaption);
  c.Published("RoundPercent", &S::RoundPercent, &S::SetRoundPercent).Default(TZYKPercent{33});
  c.Published("Shadow", &S::Shadow, &S::SetShadow);
  c.Published("Shape", &S::Shape, &S::SetShape).Default(stRectangle);
  c.Published("Square", &S::Square, &S::SetSquare).Default(false);
  c.Published("ShapeFill", &S::ShapeFill, &S::SetShapeFill);
  c.Publish("Transparent").Default(true);
  c.Publish({"About",       "Align",        "Color",       "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
             "ShowHint",    "Visible",      "OnClick",     "OnDblClick",  "OnDragDrop", "OnDragOver",     "OnEndDrag",
             "OnMouseDown", "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp",  "OnStartDrag"});
  // These three are declared here without being published. TZYKShapeControl publishes all of them,
  // TZYKRepeatedShape just CaptionClip.
  c.Property("CaptionClip", &S::CaptionClip, &S::SetCaptionClip).Default(false);
  c.Property("Mode", &S::Mode, &S::SetMode).Default(scmShapeFast);
  c.Property("Teeth", &S::Teeth, &S::SetTeeth);
}

void TZYKShapeControl::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKShapeControl)
void TZYKShapeControl::Describe(ClassBuilder<TZYKShapeControl>& c) {
  c.Publish({"Mode", "Teeth", "ImageList", "ImageIndex", "ListIndex", "CaptionClip"});
}

ZYK_CLASS_DEFINITION(TZYKShapeLabel)
void TZYKShapeLabel::Describe(ClassBuilder<TZYKShapeLabel>& c) { c.Redeclare("Mode").Default(scmShapeFill); }
// Describe merely declares the default, so the constructor has to set the same mode itself. The
// two values must be changed together. The two teeth classes below follow the same rule.
void TZYKShapeLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetMode(scmShapeFill);
}

ZYK_CLASS_DEFINITION(TZYKTeethShape)
void TZYKTeethShape::Describe(ClassBuilder<TZYKTeethShape>& c) { c.Redeclare("Mode").Default(scmTeethFast); }
void TZYKTeethShape::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetMode(scmTeethFast);
}

ZYK_CLASS_DEFINITION(TZYKTeethShapeLabel)
void TZYKTeethShapeLabel::Describe(ClassBuilder<TZYKTeethShapeLabel>& c) { c.Redeclare("Mode").Default(scmTeethFill); }
void TZYKTeethShapeLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetMode(scmTeethFill);
}

void TZYKBaseShape::Create(TComponent* owner) {
  Inherited::Create(owner);
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKBaseShape::GetChange);
  bevel_ = MakeOwned<TZYKSimpleBevel>();
  brush_ = MakeOwned<TBrush>();
  caption_ = MakeOwned<TZYKCaption>();
  shadow_ = MakeOwned<TZYKShadow>();
  shapeFill_ = MakeOwned<TZYKShapeFill>();
  teeth_ = MakeOwned<TZYKTeeth>();
  outline_ = MakeOwned<TZYKPointList>();
  // Set before the handlers are attached, so this first alignment causes no change call.
  caption_->SetAlignment(agCenter);
  bevel_->OnChange = changed;
  brush_->OnChange = changed;
  caption_->OnChange = changed;
  shadow_->OnChange = changed;
  shapeFill_->OnChange = changed;
  teeth_->OnChange = changed;
  // No outline has been computed yet. The flag makes the first paint do it, when the size is
  // known.
  recalc_ = true;
}

void TZYKBaseShape::Destroy() {
  // The handlers are detached before anything is freed, so a part that reports a change while it
  // goes away cannot call back into a half-destroyed control. The brush is handled apart from this
  // list.
  for (TZYKObject* o : {static_cast<TZYKObject*>(bevel_.Get()), static_cast<TZYKObject*>(caption_.Get()),
                        static_cast<TZYKObject*>(shadow_.Get()), static_cast<TZYKObject*>(shapeFill_.Get()),
                        static_cast<TZYKObject*>(teeth_.Get())})
    if (o) o->OnChange = nullptr;
  if (brush_) brush_->OnChange = nullptr;
  fillBitmap_.Reset();
  bevel_.Reset();
  brush_.Reset();
  caption_.Reset();
  shadow_.Reset();
  shapeFill_.Reset();
  teeth_.Reset();
  outline_.Reset();
  Inherited::Destroy();
}

void TZYKBaseShape::SetBrushBackColor(TColor value) {
  if (value == brushBackColor_) return;
  brushBackColor_ = value;
  GetChange(nullptr);
}

void TZYKBaseShape::SetCaptionClip(bool value) {
  if (value == captionClip_) return;
  captionClip_ = value;
  GetChange(nullptr);
}

void TZYKBaseShape::SetRoundPercent(TZYKPercent value) {
  if (value == roundPercent_) return;
  roundPercent_ = value;
  GetChange(nullptr);
}

void TZYKBaseShape::SetShape(TZYKShapeType value) {
  if (value == shape_) return;
  shape_ = value;
  GetChange(nullptr);
}

void TZYKBaseShape::SetSquare(bool value) {
  if (value == square_) return;
  square_ = value;
  GetChange(nullptr);
}

void TZYKBaseShape::SetMode(TZYKShapeControlMode value) {
  if (value == mode_) return;
  mode_ = value;
  // A borrowed pointer to teeth_, or nullptr outside the Teeth modes. The drawing code tests this
  // pointer and not the mode, so it has to be current before GetChange computes the outline.
  activeTeeth_ = mode_ == scmTeethFast || mode_ == scmTeethFill ? teeth_.Get() : nullptr;
  GetChange(nullptr);
}

win::HPALETTE TZYKBaseShape::GetPalette() { return FillMode() ? shapeFill_->GetPalette() : 0; }

std::string TZYKBaseShape::GetLabelText() { return caption_->Caption(); }

TRect TZYKBaseShape::GetGradientRect() { return ClientRect(); }

void TZYKBaseShape::CalcOutline(const TRect& r) {
  ZYKShapeCalc(r, shape_, activeTeeth_, square_, brush_.Get(), roundPercent_, bevel_.Get(), shadow_.Get(), *outline_);
}

void TZYKBaseShape::GetChange(TObject* sender) {
  if (!outline_ || !teeth_) return;  // still being made
  activeTeeth_ = mode_ == scmTeethFast || mode_ == scmTeethFill ? teeth_.Get() : nullptr;
  // A caption does not affect the geometry, so its changes keep the outline. The setters pass
  // nullptr as sender and therefore take the full path.
  if (!Cast<TZYKCaption>(sender)) CalcOutline(ClientRect());
  ResetFillBitmap();
  if (!Loading()) InvalidateControl();
}

// Refreshes the fill's list picture from the image list before the inherited handler runs, so that
// whatever follows there finds the new picture. With an empty list the old picture is taken out of
// the fill.
void TZYKBaseShape::GetIMLChange(TObject* sender) {
  if (!IMLEmpty())
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &shapeFill_->ListBitmap());
  else
    shapeFill_->SetListBitmap(nullptr);
  Inherited::GetIMLChange(sender);
}

void TZYKBaseShape::BoundsChange(TZYKBoundsChangeStates state) {
  Inherited::BoundsChange(state);
  // A pure move changes neither outline nor fill. Any other state, including a move combined with
  // something else, marks both as stale, and the work itself waits for Paint.
  if (state != TZYKBoundsChangeStates{bcPos}) recalc_ = true;
}

// The new bitmap is left without a size on purpose: the paint code takes Empty() as the sign that
// BuildFillBitmap still has to run.
void TZYKBaseShape::ResetFillBitmap() {
  fillBitmap_.Reset();
  if (FillMode()) fillBitmap_.Reset(New<TBitmap>());
}

// Takes the strip off the side the teeth point to. With tdRight and a teeth width of 8, a
// rectangle from 0 to 100 ends at 92; with tdLeft it would start at 8.
TRect TZYKBaseShape::LessTeeth(TRect r) const {
  if (!activeTeeth_) return r;
  switch (activeTeeth_->Direction()) {
    case tdRight:
      r.Right -= activeTeeth_->Width();
      break;
    case tdDown:
      r.Bottom -= activeTeeth_->Height();
      break;
    case tdLeft:
      r.Left += activeTeeth_->Width();
      break;
    case tdUp:
      r.Top += activeTeeth_->Height();
      break;
  }
  return r;
}

void TZYKBaseShape::BuildFillBitmap() {
  // A virtual call. In the repeated shape it also recomputes the stored tile size, so it is more
  // than a query there.
  TRect r = GetGradientRect();
  // Never more than the control covers, whatever sizes a repeated shape was given.
  r = Rect(0, 0, std::min(r.Width(), Width()), std::min(r.Height(), Height()));
  // Leaving here keeps the kept picture empty, so the next paint tries again.
  if (r.Right <= 0 || r.Bottom <= 0) return;
  // Made aside and kept when done: a caption that corrects its own font while drawing tells a change, which
  // drops the kept picture.
  Owned<TBitmap> made(New<TBitmap>());
  made->SetSize(r.Right, r.Bottom);
  TCanvas& canvas = made->Canvas();
  switch (shapeFill_->Style()) {
    case sfBrush:
      // For this style the picture holds the complete shape drawn with Brush, not just a plain
      // area of fill.
      ZYKShapeDraw(ClientRect(), canvas, shape_, activeTeeth_, outline_.Get(), square_, brush_.Get(), roundPercent_,
                   *bevel_, shadow_.Get(), nullptr, Color(), brushBackColor_);
      break;
    case sfBitmap:
    case sfBitmapList: {
      // The ground is painted first, so a missing picture, or one that does not cover the whole
      // area, leaves the control's colour around it.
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
  if (captionClip_) DrawCaption(canvas, LessTeeth(r));
  fillBitmap_ = std::move(made);
}

void TZYKBaseShape::DrawCaption(TCanvas& canvas, const TRect& r) {
  const int bw = bevel_->Width();
  // A shadow that is switched off takes no room, even when its Depth still holds a value.
  const int depth = shadow_->Style() == hssNone ? 0 : shadow_->Depth();
  // With a 100 by 40 rectangle at the origin, a bevel of 2 and a shadow depth of 4, the text area
  // runs from 2,2 to 94,34: the bevel counts on all sides, the shadow at the right and bottom.
  TRect t = Rect(r.Left + bw, r.Top + bw, r.Right - bw - depth, r.Bottom - bw - depth);
  t = Rect(bw, bw, bw + t.Width(), bw + t.Height());
  const TZYKDrawTextStyles styles = Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled};
  caption_->DrawCaption(canvas, GetLabelText(), t, styles, Color(), 0);
}

void TZYKBaseShape::Paint() {
  if (Loading()) return;
  // Several size changes between two paints cost one calculation here. The fill picture goes with
  // the outline because it was made for the old size.
  if (recalc_) {
    CalcOutline(Rect(0, 0, Width(), Height()));
    ResetFillBitmap();
    recalc_ = false;
  }
  if (Width() <= 0 || Height() <= 0) return;
  if (FillMode())
    PaintFill();
  else
    PaintFast();
}

void TZYKBaseShape::PaintFast() {
  if (!Transparent()) FillControl();
  // The fast modes never use the picture, so its memory is given back.
  fillBitmap_.Reset();
  ZYKShapeDraw(ClientRect(), Canvas(), shape_, activeTeeth_, outline_.Get(), square_, brush_.Get(), roundPercent_,
               *bevel_, shadow_.Get(), nullptr, Color(), brushBackColor_);
  DrawCaption(Canvas(), ClientRect());
}

void TZYKBaseShape::PaintFill() {
  if (!fillBitmap_) fillBitmap_.Reset(New<TBitmap>());
  // Built at the first paint after a change and reused by later ones until GetChange or a resize
  // drops it.
  if (fillBitmap_->Empty()) BuildFillBitmap();
  const TZYKFillStyle style = shapeFill_->Style();
  if (style == sfNone || style == sfBrushBitmap) {
    if (!Transparent()) FillControl();
    // A temporary brush carries the clear style or the pattern. Changing the published Brush
    // instead would alter the user's setting and report a change from within a paint.
    Owned<TBrush> brush(New<TBrush>());
    if (style == sfNone)
      brush->SetStyle(bsClear);
    else
      brush->SetBitmap(&shapeFill_->Bitmap());
    ZYKShapeDraw(ClientRect(), Canvas(), shape_, activeTeeth_, outline_.Get(), square_, brush.Get(), roundPercent_,
                 *bevel_, shadow_.Get(), nullptr, Color(), brushBackColor_);
  } else {
    // A system colour is resolved to its RGB value first, because the transparent copy below has
    // to match the colour of actual pixels.
    const TColor back = static_cast<TColor>(ColorToRGB(Color()));
    Owned<TBitmap> composed(New<TBitmap>());
    // The shape is composed on a ground of the key colour. The copy at the end leaves out the
    // pixels of that colour, so whatever lies behind the control shows around the shape.
    ZYKBmpCreateFromRect(composed.Get(), ClientRect(), back);
    if (!Transparent()) FillControl();
    ZYKShapeDraw(ClientRect(), composed->Canvas(), shape_, activeTeeth_, outline_.Get(), square_, brush_.Get(),
                 roundPercent_, *bevel_, shadow_.Get(), fillBitmap_.Get(), back, brushBackColor_);
    TRect drawn;
    ZYKBmpDraw(Canvas(), ClientRect(), composed.Get(), kBmpTransparent, back, drawn);
  }
  // An unclipped caption comes last and lies over the shape. With CaptionClip, BuildFillBitmap has
  // already drawn it into the fill picture.
  if (!captionClip_) DrawCaption(Canvas(), LessTeeth(ClientRect()));
}

// The repeated shape.

ZYK_CLASS_DEFINITION(TZYKRepeatedShape)
void TZYKRepeatedShape::Describe(ClassBuilder<TZYKRepeatedShape>& c) {
  using R = TZYKRepeatedShape;
  // The index constants are positions in values_. The defaults given here have to match the values
  // set in Create.
  c.Indexed("ShapeWidth", kShapeWidth, &R::GetInteger, &R::SetInteger).Default(0);
  c.Indexed("ShapeHeight", kShapeHeight, &R::GetInteger, &R::SetInteger).Default(0);
  c.Indexed("HorOffset", kHorOffset, &R::GetInteger, &R::SetInteger).Default(0);
  c.Indexed("VerOffset", kVerOffset, &R::GetInteger, &R::SetInteger).Default(0);
  c.Indexed("HorCount", kHorCount, &R::GetInteger, &R::SetInteger).Default(5);
  c.Indexed("VerCount", kVerCount, &R::GetInteger, &R::SetInteger).Default(5);
  c.Published("SetPerCount", &R::SetPerCount, &R::SetSetPerCount).Default(true);
  c.Publish("CaptionClip");
}

void TZYKRepeatedShape::Create(TComponent* owner) {
  Inherited::Create(owner);
  setPerCount_ = true;
  values_[kShapeWidth] = values_[kShapeHeight] = values_[kHorOffset] = values_[kVerOffset] = 0;
  values_[kHorCount] = values_[kVerCount] = 5;
  // A Fill mode makes the inherited change handling provide the empty picture that Paint expects.
  // It comes last, when the counts and offsets already have their values.
  SetMode(scmShapeFill);
}

void TZYKRepeatedShape::SetInteger(int index, int32_t value) {
  // An index outside 0 to 5 is ignored. While SetPerCount is on, a width or height set here lasts
  // until the next TileSize, which overwrites it.
  if (index < 0 || index > 5 || values_[index] == value) return;
  values_[index] = value;
  GetChange(this);
}

void TZYKRepeatedShape::SetSetPerCount(bool value) {
  if (value == setPerCount_) return;
  setPerCount_ = value;
  GetChange(this);
}

win::HPALETTE TZYKRepeatedShape::GetPalette() { return ShapeFill().GetPalette(); }

// Writes values_ directly instead of going through SetInteger. It runs during a paint, and a
// change report there would drop the picture and ask for another paint.
void TZYKRepeatedShape::TileSize(bool rounded) {
  if (!setPerCount_) return;
  // Counts below 1 leave the stored sizes: the paint then draws nothing.
  if (HorCount() < 1 || VerCount() < 1) return;
  const auto size = [rounded](int extent, int count, int offset) {
    // The tiles and the gaps between them share the extent. For a width of 112, 5 tiles and an
    // offset of 2, this gives (112 - 8) / 5 = 20.8, which is 21 rounded and 20 truncated. A
    // negative offset makes the tiles larger, so that they overlap.
    const double q = static_cast<double>(extent - (count - 1) * static_cast<double>(offset)) / count;
    return static_cast<int32_t>(rounded ? std::nearbyint(q) : std::trunc(q));
  };
  values_[kShapeWidth] = size(Width(), HorCount(), HorOffset());
  values_[kShapeHeight] = size(Height(), VerCount(), VerOffset());
}

TRect TZYKRepeatedShape::GetGradientRect() {
  TileSize(true);
  return Rect(0, 0, ShapeWidth(), ShapeHeight());
}

void TZYKRepeatedShape::DrawTile(TBitmap& tile, int width, int height) {
  const TRect r = Rect(0, 0, width, height);
  TCanvas& canvas = tile.Canvas();
  Owned<TZYKPointList> outline(New<TZYKPointList>());
  if (r.Right <= 0 || r.Bottom <= 0) return;
  // The shared outline fits the whole control, so a tile needs its own. Passing nullptr for the
  // teeth keeps it smooth-edged.
  ZYKShapeCalc(r, Shape(), nullptr, Square(), &Brush(), RoundPercent(), &Bevel(), &Shadow(), *outline);
  const TZYKFillStyle style = ShapeFill().Style();
  Owned<TBrush> own(New<TBrush>());
  TBrush* brush = &Brush();
  TBitmap* picture = nullptr;
  if (style == sfNone) {
    own->SetStyle(bsClear);
    brush = own.Get();
  } else if (style == sfBrushBitmap) {
    own->SetBitmap(&ShapeFill().Bitmap());
    brush = own.Get();
  } else if (style == sfBitmap || style == sfBitmapList || style == sfGradient) {
    // An empty picture is passed on as none. With sfBrush no picture is used either, and Brush
    // fills the tile directly.
    picture = fillBitmap_ && !fillBitmap_->Empty() ? fillBitmap_.Get() : nullptr;
  }
  ZYKShapeDraw(r, canvas, Shape(), nullptr, outline.Get(), Square(), brush, RoundPercent(), Bevel(), &Shadow(), picture,
               Color(), BrushBackColor());
}

void TZYKRepeatedShape::Paint() {
  if (Loading()) return;
  // The outline is not recomputed here, because DrawTile makes one for each paint.
  if (recalc_) {
    ResetFillBitmap();
    recalc_ = false;
  }
  if (!fillBitmap_) fillBitmap_.Reset(New<TBitmap>());
  if (fillBitmap_->Empty()) BuildFillBitmap();
  if (!Transparent()) FillControl();
  // Must follow BuildFillBitmap, which leaves the rounded size in values_. The tiles are placed
  // with the truncated size, so that they do not add up to more than the control.
  TileSize(false);
  // A tile larger than the control shows only its part inside it.
  const int sw = std::min(ShapeWidth(), Width()), sh = std::min(ShapeHeight(), Height());
  // Also guards the divisions by sw and sh below. The background has been painted by now, so an
  // opaque control still shows its colour.
  if (sw < 1 || sh < 1 || (setPerCount_ && (HorCount() < 1 || VerCount() < 1))) return;
  // Added in 64 bits, since size and offset may both be large. An offset that cancels the tile
  // size would give a step of 0 and is turned away.
  const int64_t fullX = static_cast<int64_t>(ShapeWidth()) + HorOffset(),
                fullY = static_cast<int64_t>(ShapeHeight()) + VerOffset();
  if (fullX < 1 || fullY < 1) return;
  // A step beyond the control is cut to one pixel more than its size: at width 100 it becomes 101,
  // and 100 / 101 + 1 leaves a single column.
  const int stepX = static_cast<int>(std::min<int64_t>(fullX, Width() + 1)),
            stepY = static_cast<int>(std::min<int64_t>(fullY, Height() + 1));
  // With a width of 100, tiles of 28 and an offset of 2, 100 / 28 gives 3 columns. An opaque
  // control adds one for the remainder, and the limit 100 / 30 + 1 = 4 allows it, so tiles start
  // at 0, 30, 60 and 90.
  int nx = setPerCount_ ? HorCount() : Width() / sw;
  int ny = setPerCount_ ? VerCount() : Height() / sh;
  if (!setPerCount_ && !Transparent()) ++nx, ++ny;
  // No more tiles than can show.
  nx = std::min(nx, Width() / stepX + 1);
  ny = std::min(ny, Height() / stepY + 1);
  Owned<TBitmap> tile(New<TBitmap>());
  const TColor back = Color();
  // A transparent tile includes its gap, filled with the key colour, so that it can be repeated
  // without spacing. An opaque tile has just the shape's size, and the gaps keep the background
  // painted above.
  if (Transparent())
    ZYKBmpCreateFromRect(tile.Get(), Rect(0, 0, stepX, stepY), back);
  else
    ZYKBmpCreateFromRect(tile.Get(), Rect(0, 0, sw, sh), back);
  DrawTile(*tile, sw, sh);
  TCanvas& canvas = Canvas();
  TRect drawn;
  if (!Transparent()) {
    for (int row = 0; row < ny; ++row)
      for (int col = 0; col < nx; ++col) canvas.Draw(col * stepX, row * stepY, tile.Get());
  } else if (setPerCount_) {
    for (int row = 0; row < ny; ++row)
      for (int col = 0; col < nx; ++col)
        ZYKBmpDraw(canvas, Rect(col * stepX, row * stepY, (col + 1) * stepX, (row + 1) * stepY), tile.Get(),
                   kBmpTransparent, back, drawn);
  } else {
    // The painter repeats the tile over the whole client area by itself, so nx and ny play no part
    // here.
    ZYKBmpDraw(canvas, ClientRect(), tile.Get(), kBmpTransparent | kBmpTile, back, drawn);
  }
  // Drawn once across the whole control. A clipped caption belongs to the fill picture and so
  // repeats with the tiles that use it.
  if (!CaptionClip()) DrawCaption(canvas, ClientRect());
}

}  // namespace zyk
