// A picture of what the screen shows of the designer's windows, as a PNG file.
#pragma once

#include <string>

namespace zyk::designer {

/// Writes the screen's area from (0, 0) to (width, height) as a PNG; false when it cannot be written.
bool SaveScreenPicture(const std::string& path, int width, int height);

}  // namespace zyk::designer
