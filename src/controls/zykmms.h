// The multimedia components: the high-resolution timer with its worker, the tick sources of animated components,
// the wave component, and the cell-bitmap 3D buttons with the strip of cells they draw from.
#pragma once

#include <zyk/controls/buttons/faces/clip.h>
#include <zyk/controls/buttons/three_d_button.h>
#include <zyk/controls/sound/wave_comp.h>
#include <zyk/controls/timers/hi_timer.h>
#include <zyk/controls/timers/tick_source.h>
