/*
 * Keeps the table behind every GDI handle and builds the stock objects, selects objects into
 * device contexts and creates pens and brushes. A handle names a slot plus the generation it was
 * issued in, so removing an object makes its old handles stale at once. Device contexts hold both
 * the handle and a shared pointer to what is selected, which lets a deleted pen, brush or font go
 * on drawing. Bitmaps are counted in selectedIn instead, and the places here that change a DC's
 * bitmap must keep that count balanced. Stock objects are made together on first use, and the
 * default DC states are built from them.
 */
#include <zyk/platform/gdi/dc/objects.h>

#include <algorithm>
#include <array>
#include <cstring>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/detail/objects.h>

namespace zyk::gdi::detail {

// Constant initialisation makes the table usable from other static constructors, before main runs.
constinit HandleTable handleTable;

// The handle packs the kind into the top byte, the generation into bits 32 to 55 and the slot
// index plus one into the low half. Kind 1 in slot 0 with generation 1 gives 0x0100000100000001.
// The plus one keeps the low half from being 0. The object must not be null.
win::HANDLE AddObject(std::shared_ptr<Object> object) {
  HandleTable& t = handleTable;
  uint32_t index;
  if (!t.freeList.empty()) {
    // The slot freed last is reused first; its generation was already raised by RemoveObject, so
    // the new handle differs from the old one.
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  // The kind is copied into the slot before the move on the next line empties `object`.
  slot.kind = object->kind;
  slot.object = std::move(object);
  return (uint64_t{static_cast<uint8_t>(slot.kind)} << 56) | (uint64_t{slot.generation} << 32) | (uint64_t{index} + 1);
}

// Drops the table's reference; the object itself lives on while a DC state still shares it.
// Returns false when the handle no longer matches its slot.
bool RemoveObject(win::HANDLE h) {
  Slot* s = SlotOf(h);
  if (!s) return false;
  s->object.reset();
  s->kind = Kind::None;
  s->generation = (s->generation + 1) & kGenerationMask;
  // Generation 0 is skipped when the counter wraps round.
  if (s->generation == 0) s->generation = 1;
  // Undoes the plus one that AddObject put into the low half of the handle.
  handleTable.freeList.push_back(static_cast<uint32_t>((h & 0xFFFFFFFF) - 1));
  return true;
}

namespace {

// Starts as all zeros; a zero in the WHITE_BRUSH entry tells GetStockObject that nothing has been
// made yet.
std::array<win::HGDIOBJ, 20>& StockTable() {
  static std::array<win::HGDIOBJ, 20> table{};
  return table;
}

template <class T>
win::HGDIOBJ AddStock(std::shared_ptr<T> object) {
  // The flag makes DeleteObject leave the object alone, keeps SetPaletteEntries from changing it
  // and lets a stock bitmap be selected into several DCs at once.
  object->stock = true;
  return AddObject(std::move(object));
}

win::HGDIOBJ MakeStockBrush(win::UINT style, win::COLORREF color) {
  auto b = std::make_shared<BrushObject>();
  b->style = style;
  b->color = color;
  return AddStock(b);
}

win::HGDIOBJ MakeStockPen(int style, win::COLORREF color) {
  auto p = std::make_shared<PenObject>();
  p->style = style;
  p->color = color;
  return AddStock(p);
}

win::HGDIOBJ MakeStockFont(const char* face, int height, int weight, win::BYTE pitch) {
  auto f = std::make_shared<FontObject>();
  f->lf.lfHeight = height;
  f->lf.lfWeight = weight;
  f->lf.lfPitchAndFamily = pitch;
  // Copies at most LF_FACESIZE - 1 characters, so the last byte of the name is not written here.
  std::strncpy(f->lf.lfFaceName, face, win::LF_FACESIZE - 1);
  return AddStock(f);
}

// Must not call GetStockObject: until the first entry is stored, that would start the making over
// again.
void MakeStockObjects(std::array<win::HGDIOBJ, 20>& s) {
  s[win::WHITE_BRUSH] = MakeStockBrush(win::BS_SOLID, 0xFFFFFF);
  s[win::LTGRAY_BRUSH] = MakeStockBrush(win::BS_SOLID, 0xC0C0C0);
  s[win::GRAY_BRUSH] = MakeStockBrush(win::BS_SOLID, 0x808080);
  s[win::DKGRAY_BRUSH] = MakeStockBrush(win::BS_SOLID, 0x404040);
  s[win::BLACK_BRUSH] = MakeStockBrush(win::BS_SOLID, 0);
  s[win::NULL_BRUSH] = MakeStockBrush(win::BS_NULL, 0);
  s[win::WHITE_PEN] = MakeStockPen(win::PS_SOLID, 0xFFFFFF);
  s[win::BLACK_PEN] = MakeStockPen(win::PS_SOLID, 0);
  s[win::NULL_PEN] = MakeStockPen(win::PS_NULL, 0);
  s[win::OEM_FIXED_FONT] = MakeStockFont("Courier New", 12, win::FW_NORMAL, win::FIXED_PITCH | win::FF_MODERN);
  s[win::ANSI_FIXED_FONT] = MakeStockFont("Courier New", 13, win::FW_NORMAL, win::FIXED_PITCH | win::FF_MODERN);
  s[win::ANSI_VAR_FONT] = MakeStockFont("MS Sans Serif", 13, win::FW_NORMAL, win::VARIABLE_PITCH | win::FF_SWISS);
  s[win::SYSTEM_FONT] = MakeStockFont("System", 16, win::FW_BOLD, win::VARIABLE_PITCH | win::FF_SWISS);
  s[win::DEVICE_DEFAULT_FONT] = MakeStockFont("System", 16, win::FW_BOLD, win::VARIABLE_PITCH | win::FF_SWISS);
  auto pal = std::make_shared<PaletteObject>();
  // COLORREF holds red in the low byte, so 0x0000FF is pure red and becomes the entry {255, 0, 0,
  // 0}.
  static constexpr win::COLORREF kVga[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                             0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                             0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  for (win::COLORREF c : kVga) pal->entries.push_back({win::GetRValue(c), win::GetGValue(c), win::GetBValue(c), 0});
  s[win::DEFAULT_PALETTE] = AddStock(pal);
  s[win::SYSTEM_FIXED_FONT] = MakeStockFont("Courier New", 16, win::FW_NORMAL, win::FIXED_PITCH | win::FF_MODERN);
  // In a LOGFONT a negative height asks for a character height, a positive one for the height of
  // the whole cell.
  s[win::DEFAULT_GUI_FONT] = MakeStockFont("MS Sans Serif", -11, win::FW_NORMAL, win::VARIABLE_PITCH | win::FF_SWISS);
  s[win::DC_BRUSH] = MakeStockBrush(win::BS_SOLID, 0xFFFFFF);
  s[win::DC_PEN] = MakeStockPen(win::PS_SOLID, 0);
  auto bmp = std::make_shared<BitmapObject>(1, 1);
  bmp->mono = true;
  bmp->bitsPixel = 1;
  s[9] = AddStock(bmp);  // slot 9 has no stock number of its own: the default bitmap of memory DCs
}

/// The stock 1x1 monochrome bitmap of a new memory DC.
win::HBITMAP StockBitmap() {
  // Called for its side effect of filling the table; slot 9 is then read directly, because
  // GetStockObject refuses that index.
  win::GetStockObject(0);
  return StockTable()[9];
}

}  // namespace

// The states carry shared pointers next to the handles, so a copy is ready to draw with. Copying
// one does not count its bitmap as selected; AssignState does that.
const DCState& DefaultState(bool memory) {
  // Made once: a new DC copies them instead of looking up each stock object again.
  static const DCState window = [] {
    DCState s;
    s.pen = win::GetStockObject(win::BLACK_PEN);
    s.penObj = FindSharedAs<PenObject>(s.pen, Kind::Pen);
    s.brush = win::GetStockObject(win::WHITE_BRUSH);
    s.brushObj = FindSharedAs<BrushObject>(s.brush, Kind::Brush);
    s.font = win::GetStockObject(win::SYSTEM_FONT);
    s.fontObj = FindSharedAs<FontObject>(s.font, Kind::Font);
    s.palette = win::GetStockObject(win::DEFAULT_PALETTE);
    s.paletteObj = FindSharedAs<PaletteObject>(s.palette, Kind::Palette);
    return s;
  }();
  static const DCState withBitmap = [] {
    // Builds on `window`, which therefore has to be initialised first; only the bitmap differs.
    DCState s = window;
    s.bitmap = StockBitmap();
    s.bitmapObj = FindSharedAs<BitmapObject>(s.bitmap, Kind::Bitmap);
    return s;
  }();
  return memory ? withBitmap : window;
}

// Replaces the whole state of a DC and keeps the bitmap counts right. The old bitmap is released
// before the assignment, while its pointer is still there; if old and new are the same bitmap, the
// count ends where it began.
void AssignState(DCObject& dc, DCState state) {
  if (dc.state.bitmapObj) --dc.state.bitmapObj->selectedIn;
  if (state.bitmapObj) ++state.bitmapObj->selectedIn;
  dc.state = std::move(state);
  // A memory DC draws on whatever bitmap its state selects, so the surface follows it. Other DCs
  // keep the surface they have.
  if (dc.memory) {
    Surface* surface = dc.state.bitmapObj ? &dc.state.bitmapObj->surface : nullptr;
    if (surface != dc.surface) dc.InvalidateArea();
    dc.surface = surface;
  }
  // The new state may bring another application clip even when the surface stays the same.
  dc.InvalidateClip();
}

// Works out the drawable region in surface coordinates, in two cached steps: `area` is the surface
// cut down to the visible region, and `clip` is `area` cut down to the application's clip. The
// result is a reference to one of these members, so it changes with later calls. A changed origin
// or visible region is not noticed here; whoever changes them must invalidate.
const Region& DCObject::Clip() {
  const TPoint size = surface ? TPoint{surface->Width(), surface->Height()} : TPoint{};
  // Comparing the size also catches a surface that was resized or replaced without an
  // invalidation. A new area makes the cached clip useless too.
  if (areaDirty || size != areaSurfaceSize) {
    areaDirty = false;
    clipDirty = true;
    areaSurfaceSize = size;
    area = Region(TRect{0, 0, size.X, size.Y});
    if (visible) area.Intersect(*visible);
  }
  if (!state.HasClip()) return area;
  if (!clipDirty) return clip;
  clipDirty = false;
  // A clip that is a single rectangle needs no temporary region. With the origin at (10, 20), the
  // rectangle (0, 0, 50, 50) becomes (10, 20, 60, 70).
  if (state.clipRect) {
    const TRect& r = *state.clipRect;
    // 64-bit sums cannot overflow for extreme rectangles; ClampCoord then brings them back to
    // coordinates.
    const int64_t dx = origin.X, dy = origin.Y;
    clip.SetIntersection(
        area, {ClampCoord(r.Left + dx), ClampCoord(r.Top + dy), ClampCoord(r.Right + dx), ClampCoord(r.Bottom + dy)});
  } else {
    // Moves a copy, since the state's clip stays relative to the DC origin.
    Region c = *state.clip;
    c.Offset(origin.X, origin.Y);
    clip = area;
    clip.Intersect(c);
  }
  return clip;
}

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

HGDIOBJ GetStockObject(int index) {
  auto& table = StockTable();
  // The table is filled before the index is checked, so even a call with a bad index makes the
  // stock objects.
  if (!table[WHITE_BRUSH]) MakeStockObjects(table);
  if (index < 0 || index >= static_cast<int>(table.size()) || index == 9) return 0;
  return table[static_cast<size_t>(index)];
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DCObject* d = FindDC(dc);
  if (!d) return 0;
  DCState& s = d->state;
  // Selecting again what is selected changes nothing (a handle deleted meanwhile still fails).
  if ((object == s.pen || object == s.brush || object == s.font) && Find(object)) return object;
  // Takes shared ownership, which the DC state then keeps, so that DeleteObject cannot pull the
  // object away while it is selected.
  std::shared_ptr<Object> obj = FindShared(object);
  if (!obj) return 0;
  HGDIOBJ old = 0;
  switch (KindOf(object)) {  // the handle tells the kind: the object itself need not be read

    case Kind::Pen:
      old = s.pen;
      s.pen = object;
      s.penObj = std::static_pointer_cast<PenObject>(std::move(obj));
      return old;
    case Kind::Brush:
      old = s.brush;
      s.brush = object;
      s.brushObj = std::static_pointer_cast<BrushObject>(std::move(obj));
      return old;
    case Kind::Font:
      old = s.font;
      s.font = object;
      s.fontObj = std::static_pointer_cast<FontObject>(std::move(obj));
      return old;
    case Kind::Bitmap: {
      // Only a memory DC can change its bitmap; the surface of any other DC is not chosen through
      // its state.
      if (!d->memory) return 0;
      auto bmp = std::static_pointer_cast<BitmapObject>(obj);
      if (bmp->selectedIn > 0 && bmp != s.bitmapObj && !bmp->stock) return 0;  // in another DC
      old = s.bitmap;
      // Releasing before counting keeps the balance right when the same bitmap is selected again.
      if (s.bitmapObj) --s.bitmapObj->selectedIn;
      ++bmp->selectedIn;
      s.bitmap = object;
      s.bitmapObj = bmp;
      d->surface = &bmp->surface;
      // The drawable area depends on the size of the surface that was just swapped.
      d->InvalidateArea();
      return old;
    }
    case Kind::Region:
      // For regions the result is a complexity number, not a handle; ERROR is 0 and so matches the
      // failure value of the other kinds.
      return static_cast<HGDIOBJ>(SelectClipRgn(dc, object));
    default:
      return 0;
  }
}

// The order of the checks matters: stock objects report success without being touched, while DCs
// and selected bitmaps are refused. What passes loses its handle at once, though its memory may be
// shared a little longer by a DC.
BOOL DeleteObject(HGDIOBJ object) {
  Object* obj = Find(object);
  if (!obj) return FALSE;
  if (obj->stock) return TRUE;
  if (obj->kind == Kind::DC) return FALSE;
  if (obj->kind == Kind::Bitmap && static_cast<BitmapObject*>(obj)->selectedIn > 0) return FALSE;
  return RemoveObject(object) ? TRUE : FALSE;
}

namespace {
// Returns the bytes copied, or the full size when there is no buffer. A smaller `size` cuts the
// description short, and zero or a negative one copies nothing.
int CopyOut(const void* data, int need, int size, void* buffer) {
  if (!buffer) return need;
  const int n = std::min(need, size);
  if (n <= 0) return 0;
  std::memcpy(buffer, data, static_cast<size_t>(n));
  return n;
}
}  // namespace

int GetObject(HGDIOBJ object, int size, void* buffer) {
  Object* obj = Find(object);
  if (!obj) return 0;
  switch (obj->kind) {
    case Kind::Pen: {
      auto* p = static_cast<PenObject*>(obj);
      LOGPEN lp{static_cast<UINT>(p->style), {p->width, 0}, p->color};
      return CopyOut(&lp, sizeof lp, size, buffer);
    }
    case Kind::Brush: {
      auto* b = static_cast<BrushObject*>(obj);
      LOGBRUSH lb{b->style, b->color, static_cast<UINT_PTR>(b->hatch)};
      return CopyOut(&lb, sizeof lb, size, buffer);
    }
    case Kind::Font: {
      auto* f = static_cast<FontObject*>(obj);
      return CopyOut(&f->lf, sizeof f->lf, size, buffer);
    }
    case Kind::Palette: {
      // A palette describes itself by its number of entries alone; GetPaletteEntries gives the
      // colours.
      auto count = static_cast<WORD>(static_cast<PaletteObject*>(obj)->entries.size());
      return CopyOut(&count, sizeof count, size, buffer);
    }
    case Kind::Bitmap: {
      auto* b = static_cast<BitmapObject*>(obj);
      DIBSECTION ds;
      ds.dsBm.bmWidth = b->surface.Width();
      ds.dsBm.bmHeight = b->surface.Height();
      ds.dsBm.bmBitsPixel = static_cast<WORD>(b->bitsPixel);
      // Rows of a plain bitmap are rounded up to 16 bits, those of a DIB below to 32. One
      // monochrome pixel gives (1 + 15) / 16 * 2 = 2 bytes here and (1 + 31) / 32 * 4 = 4 there.
      ds.dsBm.bmWidthBytes = ((ds.dsBm.bmWidth * b->bitsPixel + 15) / 16) * 2;
      if (b->dib) {
        ds.dsBm.bmWidthBytes = ((ds.dsBm.bmWidth * b->bitsPixel + 31) / 32) * 4;
        ds.dsBm.bmBits = b->surface.Bits();
        ds.dsBmih = b->dibHeader;
        // A caller whose size is too small for a DIBSECTION gets the BITMAP part, with the pixel
        // pointer filled in. The size decides this even when there is no buffer.
        if (size >= static_cast<int>(sizeof(DIBSECTION))) return CopyOut(&ds, sizeof ds, size, buffer);
      }
      return CopyOut(&ds.dsBm, sizeof ds.dsBm, size, buffer);
    }
    default:
      return 0;
  }
}

DWORD GetObjectType(HGDIOBJ object) {
  Object* obj = Find(object);
  if (!obj || obj->kind == Kind::Icon) return 0;
  if (obj->kind == Kind::DC) return static_cast<DCObject*>(obj)->memory ? OBJ_MEMDC : OBJ_DC;
  // The kind is handed out as the type number, so the values of Kind have to agree with the OBJ_
  // constants.
  return static_cast<DWORD>(obj->kind);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  DCObject* d = FindDC(dc);
  if (!d) return 0;
  switch (type) {
    case OBJ_PEN:
      return d->state.pen;
    case OBJ_BRUSH:
      return d->state.brush;
    case OBJ_FONT:
      return d->state.font;
    case OBJ_PAL:
      return d->state.palette;
    case OBJ_BITMAP:
      return d->state.bitmap;
    default:
      return 0;
  }
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Flags above the low four bits are dropped. Of the 16 values left, 7 to 15 are no known style
  // and fail.
  const int kind = style & PS_STYLE_MASK;
  if (kind > PS_INSIDEFRAME) return 0;
  auto p = std::make_shared<PenObject>();
  p->style = kind;
  p->width = std::clamp(width, 0, 0x7FFF);
  p->color = color;
  return AddObject(p);
}

HPEN CreatePenIndirect(const LOGPEN& pen) {
  return CreatePen(static_cast<int>(pen.lopnStyle), pen.lopnWidth.X, pen.lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto b = std::make_shared<BrushObject>();
  b->color = color;
  return AddObject(b);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
  auto b = std::make_shared<BrushObject>();
  b->style = BS_HATCHED;
  b->hatch = hatch;
  b->color = color;
  return AddObject(b);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  BitmapObject* bmp = FindBitmap(bitmap);
  if (!bmp || bmp->surface.Width() == 0 || bmp->surface.Height() == 0) return 0;
  auto b = std::make_shared<BrushObject>();
  b->style = BS_PATTERN;
  // The brush owns its own copy of the pixels, so the bitmap may be changed or deleted afterwards.
  auto copy = std::make_shared<gdi::Surface>(bmp->surface.Width(), bmp->surface.Height());
  for (int y = 0; y < copy->Height(); ++y) {
    // Surfaces hold 4 bytes per pixel whatever depth the bitmap reports.
    std::memcpy(copy->Row(y), bmp->surface.Row(y), static_cast<size_t>(copy->Width()) * 4);
  }
  copy->SetDamageTracking(false);
  b->pattern = std::move(copy);
  b->monoPattern = bmp->mono;
  return AddObject(b);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH& brush) {
  switch (brush.lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(brush.lbColor);
    case BS_NULL:
      // Hands out the shared stock brush instead of a new one; passing it to DeleteObject later
      // does no harm.
      return GetStockObject(NULL_BRUSH);
    case BS_HATCHED:
      return CreateHatchBrush(static_cast<int>(brush.lbHatch), brush.lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8:
      // For pattern styles lbHatch carries a bitmap handle, not a hatch number.
      return CreatePatternBrush(static_cast<HBITMAP>(brush.lbHatch));
    default:
      return 0;
  }
}

}  // namespace zyk::win
