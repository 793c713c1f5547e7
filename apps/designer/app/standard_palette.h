// The palette of the class library's own standard controls, for a designer built without the library's design
// module.
#pragma once

namespace zyk::designer {

void RegisterStandardPalette();

}  // namespace zyk::designer
