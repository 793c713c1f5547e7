// The scroll bar of the library's own parts and the settings object that configures several at once.
#pragma once

#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/controls/scrollbars/scroll_bar_object.h>
