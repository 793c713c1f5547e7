// Custom colour lists, settings texts and list parsing: points and rectangles as text, splitting
// delimited text, divisors.
#pragma once

#include <zyk/foundation/settings/custom_colors.h>
#include <zyk/foundation/settings/value_text.h>
#include <zyk/foundation/text/list_parsing.h>
