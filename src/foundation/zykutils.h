// Custom colour lists; fonts, points and rectangles as settings texts;
// splitting delimited text; divisors.
#pragma once

#include <zyk/foundation/settings/custom_colors.h>
#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/settings/value_text.h>
#include <zyk/foundation/text/list_parsing.h>
