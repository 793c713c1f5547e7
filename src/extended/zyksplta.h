// The split controls: two, three and four panes.
#pragma once

#include <zyk/extended/splitters/split_control.h>
#include <zyk/extended/splitters/split_controls.h>
