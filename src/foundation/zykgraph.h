// The drawing vocabulary and the graphic value objects: bevel, layouts, gradient, transparency, captions, fill
// objects, small bar and shadow.
#pragma once

#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/foundation/graphics/gradient_object.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/foundation/graphics/shadow.h>
