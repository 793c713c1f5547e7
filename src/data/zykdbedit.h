// The data-aware edit.
#pragma once

#include <zyk/data/editing/db_edit.h>
