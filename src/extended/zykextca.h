// The track bar and the form tab control.
#pragma once

#include <zyk/extended/bars/track_bar.h>
#include <zyk/extended/tabs/form_tab_control.h>
