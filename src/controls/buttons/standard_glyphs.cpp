#include <zyk/controls/buttons/standard_glyphs.h>

#include <cstring>
#include <vector>

#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/vcl/graphics/xpm_file.h>
#include <zyk/resources/ControlsResources.h>

namespace zyk {

namespace {

uint32_t Rgb(TColor color) {
  const win::COLORREF c = ColorToRGB(color);  // 0x00BBGGRR
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

std::string_view PictureName(TZYKStandardGlyph kind, bool flat) {
  if (kind == TZYKStandardGlyph::CheckBox) return flat ? "ZYKCHECKBOXFLAT" : "ZYKCHECKBOX";
  return flat ? "ZYKRADIOBUTTONFLAT" : "ZYKRADIOBUTTON";
}

/// The picture, in the system's colours of the moment and `background` where it leaves the cells free.
void LoadPicture(TBitmap& bitmap, TZYKStandardGlyph kind, bool flat, TColor background) {
  resources::RegisterControlsResources();  // again is harmless
  const std::span<const uint8_t> bytes = LoadResource(PictureName(kind, flat), RT_BITMAP);
  const xpm::Symbol symbols[] = {
      {"Background", Rgb(background)},    {"ButtonFace", Rgb(clBtnFace)},
      {"ButtonShadow", Rgb(clBtnShadow)}, {"ButtonHighlight", Rgb(clBtnHighlight)},
      {"DarkShadow", Rgb(cl3DDkShadow)},  {"Light", Rgb(cl3DLight)},
      {"Window", Rgb(clWindow)},          {"WindowText", Rgb(clWindowText)},
      {"GrayText", Rgb(clGrayText)},
  };
  const bmp::Image image =
      xpm::Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), symbols);
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    if (uint32_t* row = bitmap.ScanLine(y))
      std::memcpy(row, image.pixels.data() + static_cast<size_t>(y) * image.width, sizeof(uint32_t) * image.width);
}

/// Makes the strip anew: the picture read, then scaled to `size`.
void MakeStrip(TBitmap& strip, TZYKStandardGlyph kind, int size, bool flat, TColor background) {
  if (size == kZYKStandardGlyphSize) {
    LoadPicture(strip, kind, flat, background);
    return;
  }
  Owned<TBitmap> drawn(New<TBitmap>());
  LoadPicture(*drawn, kind, flat, background);
  const int cells = drawn->Width() / kZYKStandardGlyphSize;
  strip.SetSize(cells * size, size);
  for (int n = 0; n < cells; ++n)
    strip.Canvas().CopyRect(Rect(n * size, 0, (n + 1) * size, size), drawn->Canvas(),
                            Rect(n * kZYKStandardGlyphSize, 0, (n + 1) * kZYKStandardGlyphSize, kZYKStandardGlyphSize));
}

/// The strips made so far, each once, in the system colours they were made in: every control takes a copy of the
/// one it needs, and all are made again when those colours change.
struct StripCache {
  struct Entry {
    TZYKStandardGlyph kind;
    bool flat;
    int size;
    uint32_t background;
    Owned<TBitmap> strip;
  };
  std::vector<uint32_t> colours;
  std::vector<Entry> entries;
};

StripCache& Cache() {
  static StripCache* cache = new StripCache();  // kept to the end of the program, as the strips may be asked then
  return *cache;
}

std::vector<uint32_t> SystemColours() {
  std::vector<uint32_t> out;
  for (const TColor c :
       {clBtnFace, clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight, clWindow, clWindowText, clGrayText})
    out.push_back(Rgb(c));
  return out;
}

}  // namespace

void ZYKStandardGlyphStrip(TBitmap& strip, TZYKStandardGlyph kind, int size, bool flat, TColor background) {
  if (size <= 0) {
    strip.SetSize(0, 0);
    return;
  }
  StripCache& cache = Cache();
  std::vector<uint32_t> colours = SystemColours();
  if (colours != cache.colours) {
    cache.entries.clear();
    cache.colours = std::move(colours);
  }
  const uint32_t back = Rgb(background);
  for (const StripCache::Entry& e : cache.entries)
    if (e.kind == kind && e.flat == flat && e.size == size && e.background == back) {
      strip.Assign(e.strip.Get());
      return;
    }
  Owned<TBitmap> made(New<TBitmap>());
  MakeStrip(*made, kind, size, flat, background);
  strip.Assign(made.Get());
  cache.entries.push_back({kind, flat, size, back, std::move(made)});
}

}  // namespace zyk
