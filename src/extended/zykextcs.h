// The extended graphic controls.
#pragma once

#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/edges/draw_edge.h>
