// The drawing layer: device contexts, objects, bitmaps, regions, shapes and text.
#pragma once

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/bitmaps/image_list.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/gdi/shapes/shapes.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>
