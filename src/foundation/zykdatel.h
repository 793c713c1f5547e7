// The date list.
#pragma once

#include <zyk/foundation/lists/buffer.h>
#include <zyk/foundation/lists/date_list.h>
