// Icons drawn in code: an image and a mask painted side by side and joined into one icon.
#pragma once

#include <functional>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::gdi {

/// Paints an icon of `width` x `height`. `paint` draws the image onto black and the mask onto white (black where
/// the icon covers); when it returns false no icon is made and the result is 0. The caller owns the icon.
win::HICON PaintIcon(int width, int height, const std::function<bool(win::HDC image, win::HDC mask)>& paint);

}  // namespace zyk::gdi
