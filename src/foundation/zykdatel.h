// The date list.
#pragma once

#include <zyk/foundation/lists/date_list.h>
