// The sixteen-segment LED renderer and the LED label.
#pragma once

#include <zyk/controls/leds/led.h>
#include <zyk/controls/leds/led_label.h>
