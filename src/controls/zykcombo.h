// The combo box base of the library.
#pragma once

#include <zyk/controls/combo/custom_combo_box.h>
