// The multimedia components: the high-resolution timer with its worker, the tick sources of animated components,
// and the wave component.
#pragma once

#include <zyk/controls/sound/wave_comp.h>
#include <zyk/controls/timers/hi_timer.h>
#include <zyk/controls/timers/tick_source.h>
