// Where the message and input dialogs put their parts, from the sizes of what they show.
#include <gtest/gtest.h>

#include <zyk/platform/dialogs/detail/input_query_places.h>
#include <zyk/platform/dialogs/detail/message_dialog_places.h>

namespace zyk {
namespace {

struct MessageCase {
  const char* what;
  TSize text;
  bool icon;
  int buttons, buttonWidth;
  TRect icon_, text_, firstButton;
  int step, clientWidth, clientHeight;
};

TEST(MessageDialogPlaces, TheTextStandsBesideTheIconAndTheButtonsAreCentredUnderBoth) {
  const MessageCase cases[] = {
      // The buttons are wider than icon and text: they set the width, the body is as tall as the icon.
      {"narrow text", {100, 26}, true, 2, 75, {16, 13, 48, 45}, {64, 13, 164, 39}, {16, 61, 91, 86}, 81, 188, 99},
      // Without an icon the text starts at the margin and a wide text sets the width.
      {"wide text", {300, 13}, false, 3, 80, {}, {16, 13, 316, 26}, {40, 42, 120, 67}, 86, 332, 80},
      // A text taller than the icon pushes the buttons down.
      {"tall text", {120, 60}, true, 1, 75, {16, 13, 48, 45}, {64, 13, 184, 73}, {62, 89, 137, 114}, 81, 200, 127},
  };
  for (const MessageCase& c : cases) {
    const TMessageDialogPlaces places = MessageDialogPlaces(c.text, c.icon, c.buttons, c.buttonWidth);
    EXPECT_EQ(places.icon, c.icon_) << c.what;
    EXPECT_EQ(places.text, c.text_) << c.what;
    EXPECT_EQ(places.firstButton, c.firstButton) << c.what;
    EXPECT_EQ(places.buttonStep, c.step) << c.what;
    EXPECT_EQ(places.clientWidth, c.clientWidth) << c.what;
    EXPECT_EQ(places.clientHeight, c.clientHeight) << c.what;
  }
}

TEST(InputQueryPlaces, TheEditIsAsWideAsThePromptButNeverNarrowerThanTheButtons) {
  // A short prompt: the edit keeps the width of two buttons and a gap, 164 within its margins.
  TInputQueryPlaces places = InputQueryPlaces(Rect(8, 8, 40, 21), 21, 75, 25);
  EXPECT_EQ(places.edit, Rect(8, 27, 188, 48));
  EXPECT_EQ(places.buttonTop, 63);
  EXPECT_EQ(places.clientWidth, 196);
  EXPECT_EQ(places.clientHeight, 96);
  // OK and Cancel stand 8 apart about the middle.
  EXPECT_EQ(places.okLeft, 19);
  EXPECT_EQ(places.cancelLeft, 102);
  // A long prompt widens the edit and the dialog; the buttons stay centred.
  places = InputQueryPlaces(Rect(8, 8, 308, 21), 21, 75, 25);
  EXPECT_EQ(places.edit, Rect(8, 27, 324, 48));
  EXPECT_EQ(places.clientWidth, 332);
  EXPECT_EQ(places.okLeft, 87);
  EXPECT_EQ(places.cancelLeft, 170);
}

}  // namespace
}  // namespace zyk
