// The drawing layer: device contexts, objects, bitmaps, regions, shapes and text.
#pragma once

#include <zyk/platform/gdi/bitmap.h>
#include <zyk/platform/gdi/blit.h>
#include <zyk/platform/gdi/dc.h>
#include <zyk/platform/gdi/draw_text.h>
#include <zyk/platform/gdi/edge.h>
#include <zyk/platform/gdi/font.h>
#include <zyk/platform/gdi/icon.h>
#include <zyk/platform/gdi/image_list.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/gdi/palette.h>
#include <zyk/platform/gdi/rect.h>
#include <zyk/platform/gdi/region.h>
#include <zyk/platform/gdi/shapes.h>
#include <zyk/platform/gdi/surface.h>
#include <zyk/platform/gdi/sys_colors.h>
#include <zyk/platform/gdi/text.h>
