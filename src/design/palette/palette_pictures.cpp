/*
 * Forwards to the resource registration, keeping its header out of callers' includes.
 */
#include <zyk/design/palette/palette_pictures.h>

#include <zyk/resources/palette_pictures.h>

namespace zyk {

void RegisterPalettePictures() { resources::Registerpalette_pictures(); }

}  // namespace zyk
