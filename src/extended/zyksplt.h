// The splitter panel with its bars and panes.
#pragma once

#include <zyk/extended/splitters/splitter_bars.h>
#include <zyk/extended/splitters/splitter_panel.h>
