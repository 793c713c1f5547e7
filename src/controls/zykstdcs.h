// The labels: the label base, the simple (link) label, the custom and dock labels, and the glyph label.
#pragma once

#include <zyk/controls/labels/base_label.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/labels/dock_label.h>
#include <zyk/controls/labels/glyph_label.h>
#include <zyk/controls/labels/simple_label.h>
