// Custom colour lists; fonts, points and rectangles as settings texts;
// splitting delimited text; divisors; the parent-chain test of controls;
// placing windows, waiting, and the exploding-rectangle form effects; frames, bitmaps, patterns, gradients,
// text and button faces.
#pragma once

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/bitmaps/bmp_save.h>
#include <zyk/foundation/graphics/align_rect.h>
#include <zyk/foundation/graphics/button_face.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/foundation/text/text_drawing.h>

#include <zyk/foundation/controls/is_child.h>
#include <zyk/foundation/settings/custom_colors.h>
#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/settings/value_text.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/foundation/windows/explode.h>
#include <zyk/foundation/windows/positioning.h>
