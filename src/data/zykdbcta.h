// The data-aware LED label, fill meter, shape controls, graphic label, check box and button groups.
#pragma once

#include <zyk/data/buttons/db_button_groups.h>
#include <zyk/data/buttons/db_check_box.h>
#include <zyk/data/labels/db_graphic_label.h>
#include <zyk/data/labels/db_led_label.h>
#include <zyk/data/meters/db_progress.h>
#include <zyk/data/shapes/db_shape_control.h>
