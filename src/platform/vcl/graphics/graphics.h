// The graphics unit: colours, fonts, pens, brushes, canvases, bitmaps, icons and pictures.
#pragma once

#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>
#include <zyk/platform/vcl/graphics/graphic.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/graphics/pen.h>
#include <zyk/platform/vcl/graphics/picture.h>
