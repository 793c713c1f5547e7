#include "wiring.h"

namespace zyk::gallery {

void WireTimeAndLines(TForm&) {}

}  // namespace zyk::gallery
