// Captions: the accelerator after a single "&", and text drawn etched when its control is disabled.
#pragma once

#include <string_view>

#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

/// Whether `key` (any case) is the caption's accelerator; "&&" stands for a plain ampersand.
bool IsAccel(char32_t key, std::string_view caption);

/// Draws the text with DrawText's flags in the canvas's font, over what is there; etched when not enabled.
void DrawCaption(TCanvas& canvas, std::string_view text, TRect rect, win::UINT flags, bool enabled);

}  // namespace zyk
