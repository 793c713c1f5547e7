// Where the message dialog's parts stand: worked out from the size its text needs and from its buttons.
#pragma once

#include <zyk/platform/rtl/geometry.h>

namespace zyk {

struct TMessageDialogPlaces {
  TRect icon;  ///< empty for a dialog without one
  TRect text;
  /// The first button; the others follow it to the right, `buttonStep` apart.
  TRect firstButton;
  int buttonStep = 0;
  int clientWidth = 0;
  int clientHeight = 0;
};

/// The icon (when `icon`) at the top left, the text beside it, and under both the row of `buttonCount` buttons
/// of `buttonWidth`, centred in a client area as wide as the wider of the two and its margins.
TMessageDialogPlaces MessageDialogPlaces(TSize textSize, bool icon, int buttonCount, int buttonWidth);

}  // namespace zyk
