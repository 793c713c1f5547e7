// Where the input dialog's parts stand: worked out from the prompt's size, as the prompt is the program's.
#pragma once

#include <zyk/platform/rtl/geometry.h>

namespace zyk {

struct TInputQueryPlaces {
  TRect edit;
  int buttonTop = 0;
  int okLeft = 0;
  int cancelLeft = 0;
  int clientWidth = 0;
  int clientHeight = 0;
};

/// The edit under the prompt (at `prompt`, autosized), as wide as the prompt and never narrower than two
/// buttons and a gap; the buttons centred under the edit; the client area around them.
TInputQueryPlaces InputQueryPlaces(TRect prompt, int editHeight, int buttonWidth, int buttonHeight);

}  // namespace zyk
