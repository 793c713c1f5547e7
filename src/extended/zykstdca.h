// The spin edit.
#pragma once

#include <zyk/extended/edits/spin_edit.h>
