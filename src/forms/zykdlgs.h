// The dialog components whose forms are built in code.
#pragma once

#include <zyk/forms/dialogs/about_dialog.h>
#include <zyk/forms/dialogs/base_dialog.h>
#include <zyk/forms/dialogs/browse_dialog.h>
#include <zyk/forms/dialogs/calendar_dialog.h>
#include <zyk/forms/dialogs/dir_dialog.h>
#include <zyk/forms/dialogs/tip_dialog.h>
#include <zyk/forms/dialogs/window_list_dialog.h>
