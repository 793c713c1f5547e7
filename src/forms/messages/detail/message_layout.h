// The message box's geometry and its reading of the window system's message-box flags: plain functions of values.
#pragma once

#include <cstdint>

#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/geometry.h>

namespace zyk {

inline constexpr int kMessageButtonWidth = 75;
/// From one button's left edge to the next one's.
inline constexpr int kMessageButtonStep = 80;
inline constexpr int kMessageButtonPanelHeight = 40;

struct TMessageBoxLayout {
  int width = 0;   ///< of the form, frame included
  int height = 0;  ///< of the form, frame included
  int panelTop = 0;
  int firstButtonLeft = 0;
  int buttonCount = 0;
};

/// The screen the box is measured against.
TSize MessageScreenSize();
/// A message line wraps only where it would not fit on the screen.
int MessageWrapWidth(TSize screen);
/// The form around a message label of the given size and the buttons asked for; the label's part of the height
/// is cut where the form would grow taller than the screen.
TMessageBoxLayout MessageBoxLayout(TSize label, TMsgDlgButtons buttons, TSize screen);

struct TMessageBoxFlags {
  TMsgDlgButtons buttons;
  int type = -1;  ///< a TMsgDlgType
  int defaultButton = 0;
};
/// The button group, icon and default button of MB_ flags; an unknown icon means `fallback`.
TMessageBoxFlags TranslateMessageBoxFlags(int32_t flags, TMsgDlgType fallback);
/// IDOK ... IDNO for the modal results that have one, else 0.
int MessageBoxAnswer(int modalResult);

}  // namespace zyk
