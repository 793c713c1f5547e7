// The root of the library's non-visual components.
#pragma once

#include <zyk/foundation/base/change_object.h>
