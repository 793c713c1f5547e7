// The hider of the designer's icons of non-visual components.
#pragma once

#include <zyk/forms/designing/hide_non_vc.h>
