/*
 * Tiles an image-list item into an off-screen bitmap and paints the panel from that copy.
 * CreateBack builds or drops the bitmap after a change of the image list, on WM_SIZE and, in the
 * designer, after loading. Painting goes through FillControl to BackDrawArea, which copies just
 * the part asked for. Callers that need the picture behind them use BackBitmapCheck and
 * BackBitmap; a transparent panel without a picture passes these requests to its parent control or
 * to the form's shape component. While the panel is loading, painting and change handling are
 * skipped.
 */
#include <zyk/controls/panels/parent_panel.h>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

/// Draws the item tiled over the whole destination.
constexpr uint16_t kTile = 0x0020;

bool Loading(const TComponent& c) { return c.ComponentState().Contains(csLoading); }

/// The form shape of the control's parent form, the form's window not asked for; nullptr without one.
TZYKFormShape* FormShapeOf(const TControl& control) {
  // ZYKCheckForFormShape gives an index into the form's components, negative when there is none,
  // so it is used only after both tests.
  auto* form = Cast<TForm>(control.Parent());
  const int index = ZYKCheckForFormShape(&control);
  return form && index >= 0 ? Cast<TZYKFormShape>(form->Components(index)) : nullptr;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKCustomParentPanel)
void TZYKCustomParentPanel::Describe(ClassBuilder<TZYKCustomParentPanel>& c) {
  c.Property("QuickDraw", &TZYKCustomParentPanel::QuickDraw).Default(false);
}

void TZYKBackPanel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKBackPanel)
void TZYKBackPanel::Describe(ClassBuilder<TZYKBackPanel>& c) {
  c.Publish({"About",          "Align",       "Bevel",       "Color",      "DragCursor", "DragMode",    "Enabled",
             "Font",           "ImageList",   "ImageIndex",  "ListIndex",  "Locked",     "ParentColor", "ParentFont",
             "ParentShowHint", "PopupMenu",   "QuickDraw",   "ShowHint",   "TabOrder",   "TabStop",     "Transparent",
             "Visible",        "OnClick",     "OnDblClick",  "OnDragDrop", "OnDragOver", "OnEndDrag",   "OnEnter",
             "OnExit",         "OnMouseDown", "OnMouseMove", "OnMouseUp",  "OnResize",   "OnStartDrag"});
  // Its own clBtnFace: a new one follows no parent colour, and its form file says so.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKCustomParentPanel::Create(TComponent* owner) {
  Inherited::Create(owner);
  QuickDraw = false;
}

void TZYKCustomParentPanel::Destroy() {
  back_.Reset();
  Inherited::Destroy();
}

void TZYKCustomParentPanel::Loaded() {
  Inherited::Loaded();
  if (ComponentState().Contains(csDesigning)) CreateBack(true);
}

win::HPALETTE TZYKCustomParentPanel::GetPalette() { return IMLEmpty() ? 0 : ImageList()->Palette(ListIndex()); }

void TZYKCustomParentPanel::CreateBack(bool force) {
  // A transparent panel must not keep a picture, because back_ is tested first everywhere and
  // would hide the parent's background.
  if (IMLEmpty() || Transparent()) {
    back_.Reset();
    RepaintOnChange = true;
    return;
  }
  if (!back_) back_.Reset(New<TBitmap>());
  // Right and bottom edges lie outside, so a picture of exactly the client size is made again.
  if (!force && ZYKRectinRect(ClientRect(), Rect(0, 0, back_->Width(), back_->Height()))) return;
  // The bitmap takes the panel's outer size. Tiling starts at the top left, so a larger picture
  // stays usable after shrinking: 200 by 100 is kept for a client area of 150 by 80, but made
  // again for 150 by 100, where the bottom edges meet.
  back_->SetSize(Width(), Height());
  uint16_t flags = kTile;
  if (ZYKPaletteWanted()) flags |= kBmpPalette;
  ImageList()->ClipDraw(back_->Canvas(), Rect(0, 0, back_->Width(), back_->Height()), flags, 0, TColor{0}, ListIndex(),
                        ImageIndex());
}

bool TZYKCustomParentPanel::BackBitmapCheck() {
  if (back_) return true;
  // An opaque panel without a picture ends the search here, since nothing behind it shows through.
  if (!Transparent()) return false;
  // The parent is asked only once it has a window. BackBitmap repeats this same route, so the two
  // must be changed together.
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->HandleAllocated() && parent->BackBitmapCheck();
  TZYKFormShape* shape = FormShapeOf(*this);
  return shape && shape->BackBitmapCheck();
}

TBitmap* TZYKCustomParentPanel::BackBitmap() {
  if (back_) return back_.Get();
  if (!BackBitmapCheck()) return nullptr;
  if (auto* parent = Cast<TZYKCustomControl>(Parent())) return parent->BackBitmap();
  TZYKFormShape* shape = FormShapeOf(*this);
  return shape ? shape->BackBitmap() : nullptr;
}

TPoint TZYKCustomParentPanel::BackMapPoint(TPoint p) {
  if (back_) return p;  // the picture's origin is the client origin
  return Inherited::BackMapPoint(p);
}

bool TZYKCustomParentPanel::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint p, uint16_t flags) {
  if (Loading(*this)) return false;
  if (!back_) return Inherited::BackDrawArea(canvas, dest, p, flags);
  TRect to = dest;
  // The point p counts in the coordinates of the panel's parent: (30, 25) with the panel at (10,
  // 5) reads the picture from (20, 20). FillControl passes the panel's own corner, which gives (0,
  // 0).
  TPoint from{p.X - Left(), p.Y - Top()};
  if (dest == ClientRect()) {
    // The panel's own background: only what the paint asks for.
    to = canvas.ClipRect();
    // Picture and client area share their origin, so the clip corner serves as source and target
    // alike.
    from = to.TopLeft();
  }
  if (!QuickDraw) {
    if (const win::HPALETTE palette = BackBitmapPalette()) {
      // The palette must be selected and realized on the target before the copy; on a palette
      // display the colours would otherwise be matched to the wrong entries.
      win::SelectPalette(canvas.Handle(), palette, win::FALSE);
      win::RealizePalette(canvas.Handle());
    }
  }
  // The source rectangle takes its size from the target, so the copy is never stretched.
  canvas.CopyRect(to, back_->Canvas(), Rect(from.X, from.Y, from.X + to.Width(), from.Y + to.Height()));
  return true;
}

bool TZYKCustomParentPanel::CheckOptimized() { return back_ || BackBitmapCheck(); }

void TZYKCustomParentPanel::FillControl() {
  // Anything that keeps the picture from being drawn, such as loading, falls back to the plain
  // fill of TZYKCustomControl.
  if (CheckOptimized() && BackDrawArea(Canvas(), ClientRect(), TPoint{Left(), Top()}, 0)) return;
  TZYKCustomControl::FillControl();
}

// With a linked item the panel does not count as empty even if the bevel alone would.
bool TZYKCustomParentPanel::GetEmpty() { return Inherited::GetEmpty() && IMLEmpty(); }

void TZYKCustomParentPanel::GetChange(TObject* sender) {
  if (Loading(*this)) return;
  Inherited::GetChange(sender);  // the bevel's handling
  Invalidate();                  // whatever RepaintOnChange says
}

void TZYKCustomParentPanel::GetIMLChange(TObject* sender) {
  // The picture is rebuilt before the repaint and before the children are told, so that both meet
  // the new one.
  CreateBack(true);
  GetChange(sender);
  BackChanged();
}

void TZYKCustomParentPanel::BackChanged() { NotifyChildren(CM_ZYKBACKCHANGED); }

void TZYKCustomParentPanel::Paint() {
  if (Loading(*this)) return;
  FillControl();
  if (GetEmpty()) {
    if (ComponentState().Contains(csDesigning)) DrawDashedFrame();
    return;
  }
  Bevel().PaintBevel(Canvas(), ClientRect(), true);  // the picture shows through the bevel's bands
}

void TZYKCustomParentPanel::Dispatch(TMessage& message) {
  // Runs ahead of the inherited handling, so whatever that triggers already finds a picture that
  // covers the client area.
  if (message.Msg == win::WM_SIZE && !Loading(*this)) CreateBack(false);
  Inherited::Dispatch(message);
}

}  // namespace zyk
