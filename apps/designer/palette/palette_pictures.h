// The 24 x 24 picture of a class on the palette and on its icon: the bitmap resource named by the class name in
// upper case, or a plain picture of the class's initials where the program has none.
#pragma once

#include <zyk/platform/rtl/objects/object.h>

namespace zyk {
class TBitmap;
}

namespace zyk::designer {

constexpr int kPalettePictureSize = 24;

/// The class's picture, made anew; never fails.
Owned<TBitmap> PalettePicture(const ClassInfo* cls);
/// True when the program has a bitmap resource for the class.
bool HasPalettePicture(const ClassInfo* cls);

}  // namespace zyk::designer
