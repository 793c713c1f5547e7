// Custom colour lists; fonts, points and rectangles as settings texts;
// splitting delimited text; divisors; the parent-chain test of controls;
// placing windows, waiting, and the exploding-rectangle form effects.
#pragma once

#include <zyk/foundation/controls/is_child.h>
#include <zyk/foundation/settings/custom_colors.h>
#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/settings/value_text.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/foundation/windows/explode.h>
#include <zyk/foundation/windows/positioning.h>
