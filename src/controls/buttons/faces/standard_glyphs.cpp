#include <zyk/controls/buttons/faces/standard_glyphs.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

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

/// The picture read from its resource with the given colours. Every check box and radio button of a form asks
/// for the same few pictures, so the last ones read are kept, each under the colours it was read with: a change of
/// the system's colours reads the picture afresh.
std::shared_ptr<const bmp::Image> DecodedPicture(TZYKStandardGlyph kind, bool flat, TColor background) {
  struct Kept {
    TZYKStandardGlyph kind;
    bool flat;
    std::array<uint32_t, 9> colours;
    std::shared_ptr<const bmp::Image> image;
  };
  static std::mutex lock;
  static std::array<Kept, 8> kept{};
  static size_t used = 0, next = 0;

  const std::array<uint32_t, 9> colours = {Rgb(background),     Rgb(clBtnFace),    Rgb(clBtnShadow),
                                           Rgb(clBtnHighlight), Rgb(cl3DDkShadow), Rgb(cl3DLight),
                                           Rgb(clWindow),       Rgb(clWindowText), Rgb(clGrayText)};
  const std::lock_guard<std::mutex> guard(lock);
  for (size_t i = 0; i < used; ++i)
    if (kept[i].kind == kind && kept[i].flat == flat && kept[i].colours == colours) return kept[i].image;

  resources::RegisterControlsResources();  // again is harmless
  const std::span<const uint8_t> bytes = LoadResource(PictureName(kind, flat), RT_BITMAP);
  const xpm::Symbol symbols[] = {
      {"Background", colours[0]},      {"ButtonFace", colours[1]}, {"ButtonShadow", colours[2]},
      {"ButtonHighlight", colours[3]}, {"DarkShadow", colours[4]}, {"Light", colours[5]},
      {"Window", colours[6]},          {"WindowText", colours[7]}, {"GrayText", colours[8]},
  };
  auto image = std::make_shared<const bmp::Image>(
      xpm::Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), symbols));
  Kept& slot = kept[next];
  next = (next + 1) % kept.size();
  if (used < kept.size()) ++used;
  slot = Kept{kind, flat, colours, image};
  return image;
}

/// The picture, in the system's colours of the moment and `background` where it leaves the cells free.
void LoadPicture(TBitmap& bitmap, TZYKStandardGlyph kind, bool flat, TColor background) {
  const std::shared_ptr<const bmp::Image> image = DecodedPicture(kind, flat, background);
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(image->width, image->height);
  for (int y = 0; y < image->height; ++y)
    if (uint32_t* row = bitmap.ScanLine(y))
      std::memcpy(row, image->pixels.data() + static_cast<size_t>(y) * image->width, sizeof(uint32_t) * image->width);
}

}  // namespace

void ZYKStandardGlyphStrip(TBitmap& strip, TZYKStandardGlyph kind, int size, bool flat, TColor background) {
  if (size == kZYKStandardGlyphSize) {
    LoadPicture(strip, kind, flat, background);
    return;
  }
  strip.SetSize(0, 0);
  if (size <= 0) return;
  Owned<TBitmap> drawn(New<TBitmap>());
  LoadPicture(*drawn, kind, flat, background);
  const int cells = drawn->Width() / kZYKStandardGlyphSize;
  strip.SetSize(cells * size, size);
  for (int n = 0; n < cells; ++n)
    strip.Canvas().CopyRect(Rect(n * size, 0, (n + 1) * size, size), drawn->Canvas(),
                            Rect(n * kZYKStandardGlyphSize, 0, (n + 1) * kZYKStandardGlyphSize, kZYKStandardGlyphSize));
}

}  // namespace zyk
