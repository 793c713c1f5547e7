// The buttons: the graphic button base and the standard glyphs.
#pragma once

#include <zyk/controls/buttons/glyph_kind.h>
#include <zyk/controls/buttons/graphic_button.h>
