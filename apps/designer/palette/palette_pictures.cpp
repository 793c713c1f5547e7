/*
 * Makes a class's picture from its bitmap resource or, when that is absent or fails to load, by
 * drawing initials in a frame. PalettePicture() hands the caller a new bitmap of its own each
 * time.
 */
#include "palette/palette_pictures.h"

#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk::designer {

namespace {

std::string ResourceName(const ClassInfo* cls) { return UpperCase(cls->Name()); }

/// A framed grey square with the first two capitals of the name after its "T".
void DrawFallback(TBitmap& bitmap, const ClassInfo* cls) {
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clBtnFace);
  canvas.Pen().SetColor(clGray);
  canvas.Rectangle(0, 0, kPalettePictureSize, kPalettePictureSize);
  std::string initials;
  const std::string_view name = cls->Name();
  // A leading T is skipped unless it is the whole name: TTabControl gives "TC", TButton just "B".
  for (size_t i = name.size() > 1 && name[0] == 'T' ? 1 : 0; i < name.size() && initials.size() < 2; ++i)
    if (name[i] >= 'A' && name[i] <= 'Z') initials += name[i];
  // With no capital found, the second character stands in: "Tedit" gives "e".
  if (initials.empty() && name.size() > 1) initials = name.substr(1, 1);
  canvas.Font().SetSize(7);
  canvas.Font().SetColor(clNavy);
  const TSize extent = canvas.TextExtent(initials);
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut((kPalettePictureSize - extent.cx) / 2, (kPalettePictureSize - extent.cy) / 2, initials);
}

}  // namespace

bool HasPalettePicture(const ClassInfo* cls) { return cls && FindResource(ResourceName(cls), RT_BITMAP) != nullptr; }

Owned<TBitmap> PalettePicture(const ClassInfo* cls) {
  Owned<TBitmap> bitmap(New<TBitmap>());
  if (HasPalettePicture(cls)) {
    try {
      bitmap->LoadFromResourceName(0, ResourceName(cls));
      return bitmap;
    } catch (const std::exception&) {
      // A damaged picture gets the plain one.
    }
  }
  // Reached without a resource, after a failed load, or with a null class, which gets a bitmap of
  // the usual size with nothing drawn on it.
  bitmap->SetSize(kPalettePictureSize, kPalettePictureSize);
  if (cls) DrawFallback(*bitmap, cls);
  return bitmap;
}

}  // namespace zyk::designer
