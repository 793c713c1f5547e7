// The library's string resources.
#pragma once

#include <zyk/foundation/resources/library_strings.h>
