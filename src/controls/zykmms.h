// The cell-bitmap 3D buttons and the strip of cells they draw from.
#pragma once

#include <zyk/controls/buttons/clip.h>
#include <zyk/controls/buttons/three_d_button.h>
