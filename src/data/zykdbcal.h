// The data-aware calendar.
#pragma once

#include <zyk/data/editing/db_calendar.h>
