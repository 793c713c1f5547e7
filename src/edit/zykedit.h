// The text editing controls.
#pragma once

#include <zyk/edit/browse/browse_edits.h>
#include <zyk/edit/buttons/special_buttons.h>
#include <zyk/edit/engine/base_edit.h>
#include <zyk/edit/mask/mask_edit.h>
#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>
