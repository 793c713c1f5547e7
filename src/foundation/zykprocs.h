// The general routines: compression, rectangles and numbers, coded strings,
// strings, paths and bits.
#pragma once

#include <zyk/foundation/compress/lzrw1kh.h>
