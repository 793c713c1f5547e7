// The image controls and the frame animation.
#pragma once

#include <zyk/controls/animation/ani_ctrl.h>
#include <zyk/controls/images/base_image.h>
#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/images/list_image.h>
