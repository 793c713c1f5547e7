// The track bar.
#pragma once

#include <zyk/extended/bars/track_bar.h>
