// The sectioned button bar, its sections and items, and its popup menu.
#pragma once

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/extended/button_bar/button_bar_popup_menu.h>
#include <zyk/extended/button_bar/button_bar_sections.h>
