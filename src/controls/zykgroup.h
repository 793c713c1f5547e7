// The check box, the radio button, their owner-drawn base and the button groups.
#pragma once

#include <zyk/controls/buttons/button_control.h>
#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/checks/radio_button.h>
#include <zyk/controls/groups/button_group.h>
#include <zyk/controls/groups/check_group.h>
#include <zyk/controls/groups/radio_group.h>
