// The bases of the library's windowless controls, the panels, boxes and form display, the non-visual component
// bases, and the window handle routines.
#pragma once

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/base/handle_access.h>
#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/components/container_component.h>
#include <zyk/controls/components/ini_component.h>
#include <zyk/controls/components/unique_name.h>
#include <zyk/controls/panels/form_display.h>
#include <zyk/controls/panels/parent_panel.h>
