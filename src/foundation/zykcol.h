// The base of the library's collections.
#pragma once

#include <zyk/foundation/lists/collection.h>
