// The month calendar, its cell styles and special dates, and date offsets.
#pragma once

#include <zyk/extended/calendar/calendar.h>
#include <zyk/extended/calendar/date_offset.h>
