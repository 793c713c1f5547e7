// The drawing vocabulary and the graphic value objects.
#pragma once

#include <zyk/foundation/graphics/drawing_types.h>
