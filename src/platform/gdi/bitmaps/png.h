// Saving pixels as PNG files: for tests and for looking at what was drawn.
#pragma once

#include <string>

#include <zyk/platform/gdi/dc/surface.h>

namespace zyk::gdi {

/// Writes the surface as an 8-bit RGB PNG; false when the file cannot be written.
bool SavePng(const Surface& surface, const std::string& path);
/// The same for a bitmap handle (monochrome ones come out black and white).
bool SaveBitmapPng(win::HBITMAP bitmap, const std::string& path);

}  // namespace zyk::gdi
