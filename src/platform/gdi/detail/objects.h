// The objects behind GDI handles, and the table that hands them out.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/gdi/detail/region_data.h>
#include <zyk/platform/gdi/text/font.h>

namespace zyk::gdi::detail {

using win::BOOL;
using win::FALSE;
using win::TRUE;

/// Numbered as the OBJ_ types; Icon has none of its own.
enum class Kind : uint8_t {
  None = 0,
  Pen = 1,
  Brush = 2,
  DC = 3,
  Palette = 5,
  Font = 6,
  Bitmap = 7,
  Region = 8,
  Icon = 15
};

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  Kind kind;
  bool stock = false;
};

struct PenObject : Object {
  PenObject() : Object(Kind::Pen) {}
  int style = win::PS_SOLID;
  int width = 1;
  win::COLORREF color = 0;
};

struct BrushObject : Object {
  BrushObject() : Object(Kind::Brush) {}
  win::UINT style = win::BS_SOLID;
  win::COLORREF color = 0;
  int hatch = 0;
  std::shared_ptr<const Surface> pattern;  ///< a copy of the pattern bitmap
  bool monoPattern = false;                ///< paints 0 in the text colour, 1 in the background colour
};

struct PaletteObject : Object {
  PaletteObject() : Object(Kind::Palette) {}
  std::vector<win::PALETTEENTRY> entries;
};

struct FontFace;  // the resolved face and its glyph cache (text room part)

struct FontObject : Object {
  FontObject() : Object(Kind::Font) {}
  win::LOGFONT lf;
  std::shared_ptr<FontFace> face;  ///< resolved on first use
};

struct BitmapObject : Object {
  BitmapObject(int w, int h) : Object(Kind::Bitmap), surface(w, h) { surface.SetDamageTracking(false); }
  Surface surface;
  int bitsPixel = 32;  ///< as reported; the pixels are 32-bit colour, or black/white when mono
  bool mono = false;
  bool dib = false;  ///< a DIB section: surface.Bits() are the caller's bits
  win::BITMAPINFOHEADER dibHeader;
  std::vector<win::RGBQUAD> dibColors;
  int selectedIn = 0;  ///< DCs it is selected into
};

struct RegionObject : Object {
  RegionObject() : Object(Kind::Region) {}
  Region region;
  /// Rectangles ORed in but not yet merged: a run of CombineRgn(r, r, rect, RGN_OR) costs one merge in all.
  std::vector<pixman_box32_t> pending;
  /// Merges what is pending; every use but that append goes through it.
  void Flush();
};

struct IconObject : Object {
  IconObject() : Object(Kind::Icon) {}
  bool isIcon = true;
  TPoint hotspot;
  std::shared_ptr<BitmapObject> mask;  ///< monochrome; twice as high when there is no colour part
  std::shared_ptr<BitmapObject> color;
};

/// What SaveDC keeps and ResetDC sets back.
struct DCState {
  win::HPEN pen = 0;
  std::shared_ptr<PenObject> penObj;
  win::HBRUSH brush = 0;
  std::shared_ptr<BrushObject> brushObj;
  win::HFONT font = 0;
  std::shared_ptr<FontObject> fontObj;
  win::HPALETTE palette = 0;
  std::shared_ptr<PaletteObject> paletteObj;
  win::HBITMAP bitmap = 0;
  std::shared_ptr<BitmapObject> bitmapObj;
  win::COLORREF textColor = 0;
  win::COLORREF bkColor = 0xFFFFFF;
  win::COLORREF dcBrushColor = 0xFFFFFF;
  win::COLORREF dcPenColor = 0;
  int bkMode = 2;        // OPAQUE
  int rop2 = 13;         // R2_COPYPEN
  int polyFillMode = 1;  // ALTERNATE
  int stretchMode = 1;   // BLACKONWHITE
  int mapMode = 1;       // MM_TEXT
  int arcDirection = 1;  // AD_COUNTERCLOCKWISE
  win::UINT textAlign = 0;
  int charExtra = 0;
  TPoint viewportOrg, windowOrg, brushOrg, position;
  /// The application's clip in device coordinates: none, one rectangle or a region (at most one of the two is
  /// set). A rectangle stays one, so that saving, restoring and clipping to a control's bounds copy no region.
  std::optional<TRect> clipRect;
  std::optional<Region> clip;

  bool HasClip() const { return clipRect || clip; }
  /// The application's clip as a region; `none` when there is none.
  Region ClipRegion(const Region& none) const { return clip ? *clip : (clipRect ? Region(*clipRect) : none); }
};

struct DCObject : Object {
  DCObject() : Object(Kind::DC) {}
  bool memory = false;
  int printerDpi = 0;             ///< a printer's DC: its resolution; 0 for others
  Surface* surface = nullptr;     ///< for a memory DC, the selected bitmap's
  TPoint origin;                  ///< of device (0,0) in the surface
  std::optional<Region> visible;  ///< surface coordinates
  DCState state;
  std::vector<DCState> saved;
  Region area;  ///< the surface's bounds within the visible region: where the DC may draw at all
  bool areaDirty = true;
  TPoint areaSurfaceSize;  ///< the surface's size when the area was made: a resized surface makes it again
  Region clip;             ///< the area within the application's clip, when there is one
  bool clipDirty = true;

  bool Mono() const { return memory && state.bitmapObj && state.bitmapObj->mono; }
  /// The effective clip in surface coordinates, recomputed if it is out of date.
  const Region& Clip();
  /// After a change of the application's clip or of the origin it is placed by.
  void InvalidateClip() { clipDirty = true; }
  /// After a change of the surface or of the visible region.
  void InvalidateArea() { areaDirty = clipDirty = true; }
  /// Logical to surface coordinates.
  int64_t OffsetX() const { return int64_t{origin.X} + state.viewportOrg.X - state.windowOrg.X; }
  int64_t OffsetY() const { return int64_t{origin.Y} + state.viewportOrg.Y - state.windowOrg.Y; }
};

/// One entry of the handle table; the kind is kept beside the object so that a look-up reads the slot alone.
struct Slot {
  uint32_t generation = 1;
  Kind kind = Kind::None;
  std::shared_ptr<Object> object;
};
struct HandleTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeList;
};
/// Made before any code runs and gone after all other static objects, which may still free handles as they go.
extern constinit HandleTable handleTable;
constexpr uint32_t kGenerationMask = 0xFFFFFF;

/// Handles: index + 1 in the low 32 bits, a generation above it, the kind in the top byte.
win::HANDLE AddObject(std::shared_ptr<Object> object);
/// Null for 0, a stale handle or one of another kind. Every call through a handle starts here: kept inline.
inline Slot* SlotOf(win::HANDLE h) {
  const uint64_t index = (h & 0xFFFFFFFF) - 1;  // handle 0 wraps to the largest index, which is out of range
  if (index >= handleTable.slots.size()) return nullptr;
  Slot& slot = handleTable.slots[index];
  if (slot.generation != ((h >> 32) & kGenerationMask) || static_cast<uint64_t>(slot.kind) != (h >> 56)) {
    return nullptr;
  }
  return slot.object ? &slot : nullptr;
}
inline Object* Find(win::HANDLE h) {
  Slot* s = SlotOf(h);
  return s ? s->object.get() : nullptr;
}
inline std::shared_ptr<Object> FindShared(win::HANDLE h) {
  Slot* s = SlotOf(h);
  return s ? s->object : nullptr;
}
bool RemoveObject(win::HANDLE h);
inline Kind KindOf(win::HANDLE h) { return static_cast<Kind>(h >> 56); }

template <class T>
T* FindAs(win::HANDLE h, Kind kind) {
  if (KindOf(h) != kind) return nullptr;
  return static_cast<T*>(Find(h));
}
template <class T>
std::shared_ptr<T> FindSharedAs(win::HANDLE h, Kind kind) {
  if (KindOf(h) != kind) return nullptr;
  return std::static_pointer_cast<T>(FindShared(h));
}
inline DCObject* FindDC(win::HDC h) { return FindAs<DCObject>(h, Kind::DC); }
inline BitmapObject* FindBitmap(win::HBITMAP h) { return FindAs<BitmapObject>(h, Kind::Bitmap); }
/// With pending rectangles merged.
inline RegionObject* FindRegion(win::HRGN h) {
  RegionObject* r = FindAs<RegionObject>(h, Kind::Region);
  if (r && !r->pending.empty()) r->Flush();
  return r;
}

/// The state a fresh DC starts with: the stock objects, and for a memory DC the stock bitmap.
const DCState& DefaultState(bool memory);
/// Replaces the DC's state with `state`, keeping bitmap selection counts right.
void AssignState(DCObject& dc, DCState state);

}  // namespace zyk::gdi::detail
