// Shared small declarations of the library.
#pragma once

#include <zyk/foundation/base/strings.h>
