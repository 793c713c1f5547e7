/*
 * Draws on a device context while selecting the pen, brush and font as late as possible. state_
 * records which of them the context currently holds; RequiredState compares it with what a call
 * needs and selects just the difference, and a change to one of the objects clears its flag
 * through Deselect. Drawing methods share one order: Changing, RequiredState, the GDI call,
 * Changed. Because the state is settled after Changing, a pen or brush altered by an OnChanging
 * handler still takes effect in the same call.
 */
#include <zyk/platform/vcl/graphics/canvas.h>

#include <mutex>
#include <vector>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/graphic.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TCanvas)
void TCanvas::Describe(ClassBuilder<TCanvas>&) {}

namespace {
// Converts point by point, so nothing depends on TPoint and POINT having the same layout.
std::vector<win::POINT> ToPoints(std::span<const TPoint> points) { return {points.begin(), points.end()}; }
}  // namespace

struct TCanvas::Mutex {
  // Recursive, so a thread that holds the lock may call Lock again; each Lock needs its own
  // Unlock.
  std::recursive_mutex mutex;
};

void TCanvas::Create() {
  Inherited::Create();
  lock_.Reset(new Mutex);
  pen_ = MakeOwned<TPen>();
  brush_ = MakeOwned<TBrush>();
  font_ = MakeOwned<TFont>();
  // A change of an object only marks it for selecting again at the next use.
  pen_->OnChange = [this](TObject*) { Deselect(csPenValid); };
  brush_->OnChange = [this](TObject*) { Deselect(csBrushValid); };
  font_->OnChange = [this](TObject*) { Deselect(csFontValid); };
}

void TCanvas::Destroy() {
  // Done while pen, brush and font still exist: the context gets stock objects back before the
  // canvas's own go away.
  SetHandle(0);
  Inherited::Destroy();
}

void TCanvas::CreateHandle() { throw EInvalidOperation("Canvas does not allow drawing"); }

win::HDC TCanvas::Handle() {
  RequiredState({csHandleValid, csFontValid, csPenValid, csBrushValid});
  return dc_;
}

void TCanvas::SetHandle(win::HDC dc) {
  if (dc == dc_) return;
  // The outgoing context is only rid of the canvas's objects, not deleted. The new one starts with
  // just csHandleValid, so pen, brush and font are selected into it at their first use.
  if (dc_) DeselectHandles();
  dc_ = dc;
  state_ = dc ? TCanvasState{csHandleValid} : TCanvasState{};
}

namespace {

/// What takes an object's place in the DC when the canvas lets it go: stock objects, which are never deleted, so
/// that the canvas's own may be.
struct StockStandIn {
  TCanvasStateItem selected;
  int stock;
};
constexpr StockStandIn kStandIns[] = {
    {csPenValid, win::BLACK_PEN}, {csBrushValid, win::WHITE_BRUSH}, {csFontValid, win::SYSTEM_FONT}};

}  // namespace

void TCanvas::Deselect(TCanvasStateItem selected) {
  if (!state_.Contains(selected)) return;
  state_ -= selected;
  if (!dc_) return;
  for (const StockStandIn& s : kStandIns)
    if (s.selected == selected) win::SelectObject(dc_, win::GetStockObject(s.stock));
}

void TCanvas::DeselectHandles() {
  if (!dc_) return;
  for (const StockStandIn& s : kStandIns) Deselect(s.selected);
}

// With handle and font valid and handle, pen and brush required, only pen and brush are selected.
// The handle comes first because the Select methods work on dc_.
void TCanvas::RequiredState(TCanvasState required) {
  const TCanvasState needed = required - state_;
  if (needed.Empty()) return;
  if (needed.Contains(csHandleValid)) {
    CreateHandle();
    // dc_ is private, so an override of CreateHandle delivers its context through SetHandle; this
    // catches one that returned without doing so.
    if (!dc_) throw EInvalidOperation("Canvas does not allow drawing");
    state_ += csHandleValid;
  }
  if (needed.Contains(csFontValid)) SelectFont();
  if (needed.Contains(csPenValid)) SelectPen();
  if (needed.Contains(csBrushValid)) SelectBrush();
}

void TCanvas::SelectFont() {
  win::SelectObject(dc_, font_->Handle());
  // The text colour belongs to the context and not to the font handle, so it has to be set along
  // with it.
  win::SetTextColor(dc_, ColorToRGB(font_->Color()));
  state_ += csFontValid;
}

void TCanvas::SelectPen() {
  win::SelectObject(dc_, pen_->Handle());
  // The pen's mode is likewise a setting of the context, which selecting the pen handle alone
  // would not bring across.
  win::SetROP2(dc_, PenModeToRop2(pen_->Mode()));
  state_ += csPenValid;
}

void TCanvas::SelectBrush() {
  win::SelectObject(dc_, brush_->Handle());
  // For the other styles the background becomes the complement of the brush colour: 0x0000FF gives
  // 0xFFFF00, with the mask keeping the top byte zero.
  if (brush_->Style() == bsSolid) {
    win::SetBkColor(dc_, ColorToRGB(brush_->Color()));
    win::SetBkMode(dc_, win::OPAQUE);
  } else {
    // A clear or hatched brush leaves what lies below: text and hatch gaps are transparent.
    win::SetBkColor(dc_, ~ColorToRGB(brush_->Color()) & 0xFFFFFF);
    win::SetBkMode(dc_, win::TRANSPARENT);
  }
  state_ += csBrushValid;
}

// Keeps the context and its csHandleValid flag; only pen, brush and font are selected again.
void TCanvas::Refresh() { DeselectHandles(); }

void TCanvas::Changing() { OnChanging(this); }
void TCanvas::Changed() { OnChange(this); }

void TCanvas::Lock() {
  lock_->mutex.lock();
  // Counted after locking and, in Unlock, before unlocking, so that lockCount_ changes only while
  // the mutex is held.
  ++lockCount_;
}
void TCanvas::Unlock() {
  --lockCount_;
  lock_->mutex.unlock();
}
bool TCanvas::TryLock() {
  if (!lock_->mutex.try_lock()) return false;
  ++lockCount_;
  return true;
}

TPoint TCanvas::PenPos() {
  RequiredState({csHandleValid});
  win::POINT p;
  win::GetCurrentPositionEx(dc_, &p);
  return p;
}

TRect TCanvas::ClipRect() {
  RequiredState({csHandleValid});
  win::RECT r;
  win::GetClipBox(dc_, &r);
  return r;
}

TColor TCanvas::Pixels(int x, int y) {
  RequiredState({csHandleValid});
  // GetPixel reports failure as 0xFFFFFFFF, which the signed cast turns into -1.
  return static_cast<TColor>(static_cast<int32_t>(win::GetPixel(dc_, x, y)));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  Changing();
  RequiredState({csHandleValid, csPenValid});
  win::SetPixel(dc_, x, y, ColorToRGB(color));
  Changed();
}

// Raises no change events, as no pixel is touched.
void TCanvas::MoveTo(int x, int y) {
  RequiredState({csHandleValid});
  win::MoveToEx(dc_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  win::LineTo(dc_, x, y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  const auto p = ToPoints(points);
  win::Polyline(dc_, p.data(), static_cast<int>(p.size()));
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  const auto p = ToPoints(points);
  win::Polygon(dc_, p.data(), static_cast<int>(p.size()));
  Changed();
}

// The first point is the start, and each curve takes three more: two control points and its end.
// Four points make one curve, seven make two.
void TCanvas::PolyBezier(std::span<const TPoint> points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  const auto p = ToPoints(points);
  win::PolyBezier(dc_, p.data(), static_cast<win::DWORD>(p.size()));
  Changed();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  win::Rectangle(dc_, left, top, right, bottom);
  Changed();
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  win::RoundRect(dc_, left, top, right, bottom, cornerWidth, cornerHeight);
  Changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  win::Ellipse(dc_, left, top, right, bottom);
  Changed();
}

// The two points need not lie on the ellipse: the rays from its centre through them mark where the
// arc starts and ends. Chord and Pie read them the same way.
void TCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  win::Arc(dc_, left, top, right, bottom, x1, y1, x2, y2);
  Changed();
}

void TCanvas::Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  win::Chord(dc_, left, top, right, bottom, x1, y1, x2, y2);
  Changed();
}

void TCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  win::Pie(dc_, left, top, right, bottom, x1, y1, x2, y2);
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  Changing();
  // The brush is passed to the call explicitly, but csBrushValid is still needed for the
  // background colour and mode that hatch gaps are drawn with.
  RequiredState({csHandleValid, csBrushValid});
  win::FillRect(dc_, &r, brush_->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  win::FrameRect(dc_, &r, brush_->Handle());
  Changed();
}

void TCanvas::DrawFocusRect(const TRect& r) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  win::DrawFocusRect(dc_, &r);
  Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  constexpr win::UINT kBorder = 0, kSurface = 1;  // FLOODFILLBORDER, FLOODFILLSURFACE
  // With fsSurface the fill spreads over pixels of the given colour; with fsBorder it spreads
  // until it meets that colour.
  win::ExtFloodFill(dc_, x, y, ColorToRGB(color), style == fsSurface ? kSurface : kBorder);
  Changed();
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  // Leaves before Changing, so a missing or empty graphic raises no events.
  if (!graphic || graphic->Empty()) return;
  Changing();
  RequiredState({csHandleValid});
  graphic->Draw(*this, Bounds(x, y, graphic->Width(), graphic->Height()));
  Changed();
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  RequiredState({csHandleValid});
  graphic->Draw(*this, r);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  Changing();
  // Text and background colours matter when one side is monochrome, since GDI maps its black and
  // white through them, and copy modes with a pattern use the brush. The source is prepared too,
  // as a copy from colour to monochrome goes by the source's background colour.
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  source.RequiredState({csHandleValid, csFontValid, csBrushValid});
  win::StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), source.dc_, sourceRect.Left, sourceRect.Top,
                  sourceRect.Width(), sourceRect.Height(), static_cast<win::DWORD>(copyMode_));
  Changed();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color) {
  if (!bitmap || bitmap->Empty()) return;
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  const int w = source.Width(), h = source.Height();
  // A mask of the pixels that have the colour, then: brush there, the bitmap elsewhere.
  Owned<TBitmap> mask(New<TBitmap>());
  mask->SetMonochrome(true);
  mask->SetSize(w, h);
  TCanvas& bc = bitmap->Canvas();
  win::HDC bdc = bc.Handle();
  // Copying to a monochrome bitmap turns pixels equal to the source's background colour white and
  // all others black, which makes the mask.
  const win::COLORREF oldBk = win::SetBkColor(bdc, ColorToRGB(color));
  win::BitBlt(mask->Canvas().Handle(), 0, 0, w, h, bdc, source.Left, source.Top, win::SRCCOPY);
  win::SetBkColor(bdc, oldBk);
  // Black and white must be set for the mask to arrive unchanged on a colour surface. Both colours
  // are put back afterwards because the state flags still count font and brush as valid, so no
  // later call would restore them.
  const win::COLORREF oldText = win::SetTextColor(dc_, 0);
  const win::COLORREF oldBack = win::SetBkColor(dc_, 0xFFFFFF);
  win::StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), bdc, source.Left, source.Top, w, h,
                  win::SRCCOPY);
  win::StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), mask->Canvas().Handle(), 0, 0, w, h,
                  0x00E20746);  // DSPDxax: the brush where the mask is white
  win::SetTextColor(dc_, oldText);
  win::SetBkColor(dc_, oldBack);
  Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  win::ExtTextOut(dc_, x, y, 0, nullptr, text.data(), static_cast<win::UINT>(text.size()), nullptr);
  // Moves the pen to the end of the text, so that more can follow: text 30 wide drawn at x = 10
  // leaves it at 40. TextRect doesn't move it.
  win::MoveToEx(dc_, x + TextWidth(text), y, nullptr);
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  // ETO_OPAQUE fills the rectangle with the context's background colour, which SelectBrush has set
  // to the brush colour when the brush is solid. A clear brush leaves the ground as it is.
  const win::UINT options = win::ETO_CLIPPED | (brush_->Style() != bsClear ? win::ETO_OPAQUE : 0);
  win::ExtTextOut(dc_, x, y, options, &r, text.data(), static_cast<win::UINT>(text.size()), nullptr);
  Changed();
}

TSize TCanvas::TextExtent(std::string_view text) {
  // Measuring needs a context with the font selected, so it may create one, and on a canvas that
  // can't it raises just as drawing does.
  RequiredState({csHandleValid, csFontValid});
  win::SIZE size;
  win::GetTextExtentPoint32(dc_, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

}  // namespace zyk
