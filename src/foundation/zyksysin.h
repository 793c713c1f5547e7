// System information, its catalogue of items with labels, and the non-client metrics of windows.
#pragma once

#include <zyk/foundation/system/info_items.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/foundation/windows/nc_metrics.h>
