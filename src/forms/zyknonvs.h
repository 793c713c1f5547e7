// The process starter.
#pragma once

#include <zyk/forms/process/starter.h>
