/*
 * Creates, copies, draws and frees icons and cursors, which share one object type made of a mask,
 * an optional colour bitmap, a hotspot and a stock flag. Without a colour bitmap the mask is
 * double height, and reading and drawing halve it. Bitmaps are copied when an icon is created from
 * them or queried, while drawing lends the icon's own bitmaps to the handle table for the length
 * of the call. Built-in images are made on first request, cached in static arrays and marked
 * stock, so destroying them leaves the cached handle valid.
 */
#include <zyk/platform/gdi/bitmaps/icon.h>

#include <algorithm>
#include <array>
#include <cstring>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/painted_icon.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/detail/raster.h>
#include <zyk/platform/gdi/detail/stock_cursors.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/shapes.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>

namespace zyk::gdi::detail {

namespace {

// Copies the pixels into a new bitmap object that has no handle yet; a caller that wants one
// passes the result to AddObject.
std::shared_ptr<BitmapObject> CopyOf(const BitmapObject& b) {
  auto copy = std::make_shared<BitmapObject>(b.surface.Width(), b.surface.Height());
  copy->mono = b.mono;
  copy->bitsPixel = b.bitsPixel;
  for (int y = 0; y < b.surface.Height(); ++y) {
    std::memcpy(copy->surface.Row(y), b.surface.Row(y), static_cast<size_t>(b.surface.Width()) * 4);
  }
  return copy;
}

IconObject* FindIcon(win::HICON h) { return FindAs<IconObject>(h, Kind::Icon); }

/// Builds a cursor from its text picture.
win::HCURSOR CursorFrom(const CursorPicture& p) {
  int width = 0;
  for (int y = 0; y < p.height; ++y) width = std::max<int>(width, static_cast<int>(std::strlen(p.rows[y])));
  constexpr int kSize = 32;
  auto mask = std::make_shared<BitmapObject>(kSize, kSize * 2);  // AND above XOR
  mask->mono = true;
  mask->bitsPixel = 1;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixels to the right of or below the picture count as blanks, so small pictures are padded
      // with see-through pixels to the full square.
      const char c = y < p.height && x < static_cast<int>(std::strlen(p.rows[y])) ? p.rows[y][x] : ' ';
      // A blank gives AND 1, XOR 0 and keeps the screen; '.' gives 0, 1 for white; 'x' gives 1, 1
      // and inverts; other characters give 0, 0 for black.
      const bool andBit = c == ' ' || c == 'x', xorBit = c == '.' || c == 'x';
      mask->surface.Row(y)[x] = andBit ? 0xFFFFFF : 0;
      mask->surface.Row(y + kSize)[x] = xorBit ? 0xFFFFFF : 0;
    }
  }
  auto icon = std::make_shared<IconObject>();
  icon->stock = true;
  icon->isIcon = false;
  icon->hotspot = {p.hotX, p.hotY};
  // The colour part stays unset, which is what tells DrawIconEx and GetIconImage to look for the
  // XOR bits in the lower half of this mask.
  icon->mask = mask;
  return AddObject(icon);
}

constexpr int kMessageIconSize = 32;

/// The outline of a message icon, filled: a triangle, a window or a circle.
void DrawMessageIconShape(win::HDC target, win::UINT_PTR id, win::COLORREF fill, win::COLORREF edge) {
  using namespace win;
  OwnedObject brush(CreateSolidBrush(fill));
  OwnedObject pen(CreatePen(PS_SOLID, 1, edge));
  // Declared after the brush and pen so that, destroyed in reverse order, the selections end
  // before the objects they refer to are freed.
  SelectedObject brushSelected(target, brush.Get());
  SelectedObject penSelected(target, pen.Get());
  if (id == IDI_EXCLAMATION) {
    const POINT tri[] = {{15, 1}, {30, 29}, {1, 29}};
    Polygon(target, tri, 3);
  } else if (id == IDI_APPLICATION || id == IDI_WINLOGO) {
    Rectangle(target, 2, 4, 30, 28);
  } else {
    Ellipse(target, 1, 1, 31, 31);
  }
}

/// What stands inside the outline: a title bar, a white cross, or a letter.
void DrawMessageIconMark(win::HDC dc, win::UINT_PTR id) {
  using namespace win;
  if (id == IDI_APPLICATION || id == IDI_WINLOGO) {
    RECT title{3, 5, 29, 10};
    FillRect(dc, &title, GetSysColorBrush(COLOR_ACTIVECAPTION));
  } else if (id == IDI_HAND) {
    OwnedObject white(CreatePen(PS_SOLID, 3, RGB(255, 255, 255)));
    SelectedObject penSelected(dc, white.Get());
    // The strokes span 10 to 21 both ways, centred on 15.5, the middle of pixels 0 to 31.
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, 21, 21);
    MoveToEx(dc, 21, 10, nullptr);
    LineTo(dc, 10, 21);
  } else {
    const char* mark = id == IDI_QUESTION ? "?" : id == IDI_EXCLAMATION ? "!" : "i";
    LOGFONT lf;
    // A negative height asks for the size of the characters themselves, 22 pixels, without the
    // font's internal leading.
    lf.lfHeight = -22;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, id == IDI_ASTERISK ? "Times New Roman" : "Arial");
    OwnedObject font(CreateFontIndirect(&lf));
    SelectedObject fontSelected(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, id == IDI_EXCLAMATION ? RGB(0, 0, 0) : RGB(0, 0, 255));
    // The exclamation mark starts 3 pixels lower than the other letters, where the triangle is
    // wide enough to hold it.
    RECT r{0, id == IDI_EXCLAMATION ? 6 : 3, kMessageIconSize, kMessageIconSize};
    DrawText(dc, mark, -1, &r, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
}

/// Draws one of the message icons with the layer's own shapes and text.
win::HICON MessageIcon(win::UINT_PTR id) {
  using namespace win;
  HICON icon = PaintIcon(kMessageIconSize, kMessageIconSize, [id](HDC image, HDC mask) {
    // The same outline in both: black (opaque) in the mask.
    DrawMessageIconShape(mask, id, RGB(0, 0, 0), RGB(0, 0, 0));
    const COLORREF fill = id == IDI_HAND          ? RGB(255, 0, 0)
                          : id == IDI_EXCLAMATION ? RGB(255, 255, 0)
                                                  : RGB(255, 255, 255);
    DrawMessageIconShape(image, id, fill, RGB(0, 0, 0));
    // Drawn after the shape, which would otherwise cover it. The mask needs no mark, because the
    // filled outline already makes that area opaque.
    DrawMessageIconMark(image, id);
    return true;
  });
  // Set once the handle exists, so that DestroyIcon leaves the shared icon in place for later
  // LoadIcon calls.
  if (IconObject* i = FindIcon(icon)) i->stock = true;
  return icon;
}

}  // namespace

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info) return 0;
  BitmapObject* mask = FindBitmap(info->hbmMask);
  BitmapObject* color = FindBitmap(info->hbmColor);
  // The mask is required. A missing colour bitmap is allowed, but a colour handle that finds no
  // bitmap fails the call.
  if (!mask || (info->hbmColor && !color)) return 0;
  auto icon = std::make_shared<IconObject>();
  icon->isIcon = info->fIcon;
  icon->hotspot = {static_cast<int32_t>(info->xHotspot), static_cast<int32_t>(info->yHotspot)};
  // Copied, so the caller keeps its own bitmaps and may change or delete them without affecting
  // the icon.
  icon->mask = CopyOf(*mask);
  if (!icon->mask->mono) {  // a colour mask: white stays see-through
    for (int y = 0; y < icon->mask->surface.Height(); ++y) {
      uint32_t* row = icon->mask->surface.Row(y);
      // Converts the private copy in place; the caller's bitmap keeps its colours.
      for (int x = 0; x < icon->mask->surface.Width(); ++x) row[x] = ToMonoPixel(row[x]);
    }
    icon->mask->mono = true;
    icon->mask->bitsPixel = 1;
  }
  if (color) icon->color = CopyOf(*color);
  return AddObject(icon);
}

BOOL GetIconImage(HICON h, IconImage* image) {
  IconObject* icon = FindIcon(h);
  if (!icon || !image) return FALSE;
  const gdi::Surface& mask = icon->mask->surface;
  const gdi::Surface* color = icon->color ? &icon->color->surface : nullptr;
  // Without a colour part the mask holds the AND bits above the XOR bits.
  const int width = mask.Width(), height = color ? mask.Height() : mask.Height() / 2;
  image->width = width;
  image->height = height;
  image->hotSpot = icon->hotspot;
  // Everything starts as 0, fully transparent, so the loop writes just the pixels that show.
  image->argb.assign(static_cast<size_t>(width) * static_cast<size_t>(std::max(height, 0)), 0);
  for (int y = 0; y < height; ++y) {
    const uint32_t* andRow = mask.Row(y);
    // A colour bitmap shorter than the mask has no row here; the null pointer makes the missing
    // paint count as black.
    const uint32_t* xorRow = color ? (y < color->Height() ? color->Row(y) : nullptr) : mask.Row(y + height);
    uint32_t* out = image->argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      // A set AND bit lets the screen through. With AND 0 and paint 0x00FF00 the result is
      // 0xFF00FF00; with AND 1 and paint 0 it stays 0.
      const bool see = (andRow[x] & 0xFFFFFF) != 0;
      const uint32_t paint = xorRow && (!color || x < color->Width()) ? xorRow[x] & 0xFFFFFF : 0;
      if (!see) {
        out[x] = 0xFF000000u | paint;
      } else if (paint != 0) {
        out[x] = 0xFF000000u;  // inverts the screen where the display can: black here
      }
    }
  }
  return TRUE;
}

BOOL GetIconInfo(HICON h, ICONINFO* info) {
  IconObject* icon = FindIcon(h);
  if (!icon || !info) return FALSE;
  info->fIcon = icon->isIcon;
  info->xHotspot = static_cast<DWORD>(icon->hotspot.X);
  info->yHotspot = static_cast<DWORD>(icon->hotspot.Y);
  // Both handles refer to fresh copies that belong to the caller, who must delete them; the icon
  // itself is unaffected.
  info->hbmMask = AddObject(CopyOf(*icon->mask));
  info->hbmColor = icon->color ? AddObject(CopyOf(*icon->color)) : 0;
  return TRUE;
}

HICON CopyIcon(HICON h) {
  IconObject* icon = FindIcon(h);
  if (!icon) return 0;
  // Copies the object but shares its mask and colour bitmaps, which stay alive until the last icon
  // using them goes.
  auto copy = std::make_shared<IconObject>(*icon);
  // A copy of a stock icon is an ordinary one, so DestroyIcon really removes it.
  copy->stock = false;
  return AddObject(copy);
}

BOOL DestroyIcon(HICON h) {
  IconObject* icon = FindIcon(h);
  if (!icon) return FALSE;
  // Reports success without removing anything, since the handle is still held in the static
  // caches.
  if (icon->stock) return TRUE;
  return RemoveObject(h) ? TRUE : FALSE;
}

BOOL DestroyCursor(HCURSOR cursor) { return DestroyIcon(cursor); }

BOOL DrawIconEx(HDC h, int x, int y, HICON hicon, int width, int height, UINT, HBRUSH background, UINT flags) {
  DCObject* dc = FindDC(h);
  IconObject* icon = FindIcon(hicon);
  if (!dc || !icon) return FALSE;
  const int iw = icon->mask->surface.Width();
  const int ih = icon->color ? icon->mask->surface.Height() : icon->mask->surface.Height() / 2;
  // A zero size means 32 with DI_DEFAULTSIZE and otherwise the icon's own size; width and height
  // are decided separately.
  if (width == 0) width = (flags & DI_DEFAULTSIZE) ? 32 : iw;
  if (height == 0) height = (flags & DI_DEFAULTSIZE) ? 32 : ih;
  // Painted onto the target first, so that it shows through the icon's transparent pixels.
  if (background) {
    RECT r{x, y, x + width, y + height};
    FillRect(h, &r, background);
  }
  // Monochrome sources convert through the text and background colours: black and white here.
  const COLORREF text = SetTextColor(h, RGB(0, 0, 0)), back = SetBkColor(h, RGB(255, 255, 255));
  gdi::MemoryDC src;
  // StretchBlt needs a DC with a selected bitmap, so the shared mask gets a temporary handle.
  // Removing it later leaves the icon's own reference in place.
  const HBITMAP maskHandle = AddObject(icon->mask);
  {
    // The inner scope ends the selection before RemoveObject takes the handle away.
    gdi::SelectedObject maskSelected(src, maskHandle);
    // The mask must go first: AND with white keeps the screen pixel and AND with black clears it.
    // XOR then adds the image: a cleared pixel with 0xFF0000 becomes red, and a kept one with 0 is
    // unchanged.
    if (flags & DI_MASK) StretchBlt(h, x, y, width, height, src, 0, 0, iw, ih, SRCAND);
    if (flags & DI_IMAGE) {
      if (icon->color) {
        const HBITMAP colorHandle = AddObject(icon->color);
        {
          gdi::SelectedObject colorSelected(src, colorHandle);
          StretchBlt(h, x, y, width, height, src, 0, 0, iw, ih, (flags & DI_MASK) ? SRCINVERT : SRCCOPY);
        }
        RemoveObject(colorHandle);
      } else {
        // Starting at row ih picks the XOR half of the double-height mask. Without DI_MASK nothing
        // was cleared beforehand, so the image is copied instead of combined.
        StretchBlt(h, x, y, width, height, src, 0, ih, iw, ih, (flags & DI_MASK) ? SRCINVERT : SRCCOPY);
      }
    }
  }
  RemoveObject(maskHandle);
  SetTextColor(h, text);
  SetBkColor(h, back);
  return TRUE;
}

// Zero sizes without DI_DEFAULTSIZE draw the icon at its own size.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, 0, DI_NORMAL); }

HICON LoadIcon(HINSTANCE instance, UINT_PTR name) {
  if (instance != 0 || name < IDI_APPLICATION || name > IDI_WINLOGO) return 0;
  static std::array<HICON, 6> icons{};
  // The range check above keeps the index between 0 and 5, matching the array's six slots.
  HICON& icon = icons[name - IDI_APPLICATION];
  // An empty slot finds no icon, so the first request draws it; later requests return the same
  // handle.
  if (!FindIcon(icon)) icon = MessageIcon(name);
  return icon;
}

HCURSOR LoadStockCursor(HINSTANCE instance, UINT_PTR name) {
  if (instance != 0) return 0;
  const CursorPicture* picture = StockCursor(name);
  if (!picture) return 0;
  static std::array<HCURSOR, 32> cursors{};
  // The slot is the picture's distance from the arrow's, so the pictures must lie in one array.
  // One placed before the arrow would give a negative distance, which wraps to a huge size_t and
  // is refused below.
  const size_t slot = static_cast<size_t>(picture - StockCursor(IDC_ARROW));
  if (slot >= cursors.size()) return 0;
  if (!FindIcon(cursors[slot])) cursors[slot] = CursorFrom(*picture);
  return cursors[slot];
}

}  // namespace zyk::win
