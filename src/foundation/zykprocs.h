// The general routines: compression, rectangles, points and numbers, coded
// strings, strings, paths, bits, the busy wait and the system menu.
#pragma once

#include <zyk/foundation/compress/lzrw1kh.h>
#include <zyk/foundation/files/path_routines.h>
#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/foundation/numbers/bit_routines.h>
#include <zyk/foundation/numbers/number_routines.h>
#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/foundation/timing/delay.h>
#include <zyk/foundation/windows/system_menu.h>
