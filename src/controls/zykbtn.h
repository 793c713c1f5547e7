// The buttons: the graphic button base and the standard glyphs, the speed, office and explorer buttons, and the
// docking speed buttons; the button-face button; the push button and the docking push button.
#pragma once

#include <zyk/controls/buttons/docking/dock_button.h>
#include <zyk/controls/buttons/docking/dock_speed_button.h>
#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/controls/buttons/graphic_button.h>
#include <zyk/controls/buttons/mm_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/speed_button.h>
