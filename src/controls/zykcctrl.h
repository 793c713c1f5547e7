// The windowed control base of the library, its control messages and the form-shape lookup.
#pragma once

#include <zyk/controls/base/control_messages.h>
#include <zyk/controls/base/custom_control.h>
