// The pictures of this module's resources that the combo boxes draw.
#pragma once

#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

/// The font-type marks: 28 x 10, a TrueType sign left and a printer right, on olive (their transparent colour).
constexpr int kFontSymbolsResource = 16547;
/// The CD drive, 32 x 32 on white.
constexpr int kCdDriveResource = 16900;

/// Loads one of them into `bitmap`.
void LoadModulePicture(TBitmap& bitmap, int id);

}  // namespace zyk
