// The form add-ons.
#pragma once

#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/forms/hooks/hook_component.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/forms/sysmenu/sys_menu.h>
