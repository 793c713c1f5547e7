// The spin button: one to four arrow buttons in one face that repeat their clicks while held.
#pragma once

#include <zyk/controls/spin/spin_button.h>
