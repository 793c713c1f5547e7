// The caption styler: a gradient caption over the frame's, in each paint mode, active and inactive; the form's
// text kept aside when asked; the paint events; what repaints and what does not.
#include <gtest/gtest.h>

#include <string>

#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/windows/nc_metrics.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

// The fixture shows a captioned form with the styler switched on, and the tests judge the result
// by reading pixels from the caption on the screen. Areas finds where the caption and its text
// lie, and At reads a colour there.
class FormStylerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 400, 200);
    form->SetCaption(TCaption("Styled"));
    styler = New<TZYKFormStyler>(form);
    // Going off first makes the next line a real change from off to on, at a time when the form
    // already has its bounds and caption.
    styler->SetEnabled(false);
    styler->SetEnabled(true);
    ui.Show(form);
  }
  /// The caption bar and its text area on the screen.
  void Areas(TRect& caption, TRect& text) const {
    uint16_t flags = 1;
    ZYKNCCalcDrawingArea(form->Handle(), caption, text, flags);
    win::RECT w;
    win::GetWindowRect(form->Handle(), &w);
    // The areas come back relative to the window's corner, so the window's screen position is
    // added. With the form at 100, 100, an area starting at 4, 4 would lie at 104, 104 on the
    // screen.
    caption = Bounds(caption.Left + w.Left, caption.Top + w.Top, caption.Width(), caption.Height());
    text = Bounds(text.Left + w.Left, text.Top + w.Top, text.Width(), text.Height());
  }
  // The caption lies above the client area, so the converted point has a negative y. ColorToRGB
  // brings system colours and plain ones to the same form, so that results can be compared.
  uint32_t At(TPoint screen) const { return ColorToRGB(ui.Pixel(form, form->ScreenToClient(screen))); }
  /// The caption's colours along its middle, from the end of the text area back to its start.
  bool GradientShows(TColor end) const {
    TRect c, t;
    Areas(c, t);
    const int y = c.Top + c.Height() / 2;
    return At({c.Right - 2, y}) != At({t.Left + 2, y}) && At({t.Left + 2, y}) != ColorToRGB(end);
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKFormStyler* styler = nullptr;
};

TEST_F(FormStylerTest, AnActiveFormShowsAGradientFromBlackAndItsInactiveCaptionIsLeftAlone) {
  TRect c, t;
  Areas(c, t);
  const int y = c.Top + c.Height() / 2;
  ui.SavePicture("/tmp/r1-styler-active.png");
  // Adding the three channels gives a rough brightness from 0 to 765 that doesn't depend on their
  // order.
  const auto sum = [](uint32_t rgb) { return (rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF); };
  const int x = t.Left + 120;  // past the text
  EXPECT_LT(sum(At({x, y})), sum(At({c.Right - 2, y}))) << "darker towards the start";
  EXPECT_EQ(At({c.Right - 2, y}), ColorToRGB(clActiveCaption)) << "the caption colour at the end";

  // Showing a second form takes the activation away from the styled one, whose caption is then
  // read at the same point as before.
  auto* other = New<TForm>(Application);
  other->SetBounds(600, 500, 100, 100);
  ui.Show(other);
  const uint32_t inactive = ColorToRGB(clInactiveCaption);
  ui.SavePicture("/tmp/r1-styler-inactive.png");
  EXPECT_EQ(At({x, y}), inactive) << "the frame's own inactive caption";
  styler->SetOptions(styler->Options() + TZYKFormStyleOptions{fsInactiveGradient});
  ui.Pump();
  EXPECT_NE(At({x, y}), inactive) << "styled while inactive too";
  other->Free();
}

TEST_F(FormStylerTest, ItsOwnCaptionLeavesOneSpaceForEveryoneElseAndComesBackWhenSwitchedOff) {
  styler->SetOptions(styler->Options() - TZYKFormStyleOptions{fsUseFormCaption});
  styler->SetEnabled(false);
  styler->SetEnabled(true);  // takes the text over
  EXPECT_EQ(std::string(form->Caption()), " ");
  EXPECT_EQ(styler->Caption(), "Styled");
  EXPECT_EQ(win::GetWindowText(form->Handle()), " ");
  EXPECT_EQ(win::SendMessage(form->Handle(), win::WM_GETTEXTLENGTH, 0, 0), 1);
  // The buffer starts with 'x' so that the test can tell a written terminator from an untouched
  // byte. The returned length leaves the terminator out and is therefore 0.
  char one[1] = {'x'};
  EXPECT_EQ(win::SendMessage(form->Handle(), win::WM_GETTEXT, 1, reinterpret_cast<win::LPARAM>(one)), 0);
  EXPECT_EQ(one[0], '\0') << "a buffer of one character holds the terminating zero alone";
  styler->SetEnabled(false);
  EXPECT_EQ(std::string(form->Caption()), "Styled");
}

TEST_F(FormStylerTest, OwnerDrawHandsTheAreasToTheEventsAndWithoutThemPaintsNothing) {
  styler->SetPaintMode(pcNone);
  ui.Pump();
  TRect c, t;
  Areas(c, t);
  const int y = c.Top + c.Height() / 2;
  // This colour, read with painting off, is the baseline for owner draw without handlers.
  const uint32_t plain = At({t.Left + 3, y});
  styler->SetPaintMode(pcOwnerDraw);
  ui.Pump();
  EXPECT_EQ(At({t.Left + 3, y}), plain) << "no events: the frame's caption stays";

  TRect painted, captioned;
  styler->OnPaint = [&](TObject*, TCanvas* canvas, TRect dest) {
    painted = dest;
    canvas->Brush().SetColor(clGreen);
    canvas->FillRect(Rect(0, 0, 2000, 2000));  // clipped to the caption
  };
  styler->OnCaptionPaint = [&](TObject*, TCanvas*, TRect dest) { captioned = dest; };
  // The paint is forced so that the handlers just assigned run before their rectangles are
  // examined.
  styler->ForceNCPaint();
  ui.Pump();
  EXPECT_EQ(At({t.Left + 3, y}), ColorToRGB(clGreen));
  EXPECT_NE(At({c.Left + 2, c.Bottom + 2}), ColorToRGB(clGreen)) << "nothing below the caption";
  EXPECT_GT(painted.Width(), 0);
  EXPECT_GT(captioned.Width(), 0);
  EXPECT_LE(captioned.Width(), painted.Width());

  // Steps change the control paint only.
  int paints = 0;
  styler->OnPaint = [&](TObject*, TCanvas*, TRect) { ++paints; };
  // No pump is needed before the check: in control mode the same call repaints before it returns,
  // as the last test shows, so a count of 0 here means that no such repaint took place.
  styler->SetColors(2);
  EXPECT_EQ(paints, 0);
}

TEST_F(FormStylerTest, TheSystemFontIgnoresFontChangesAndItsOwnFontRepaints) {
  int paints = 0;
  styler->SetOptions(styler->Options() + TZYKFormStyleOptions{fsDrawCaptionEvent});
  styler->OnCaptionPaint = [&](TObject*, TCanvas*, TRect) { ++paints; };
  // Changing the options may itself have painted, so the count starts again right before the step
  // under test.
  paints = 0;
  styler->Font()->SetSize(14);
  EXPECT_EQ(paints, 0);
  styler->SetOptions(styler->Options() - TZYKFormStyleOptions{fsUseDefaultFont});
  paints = 0;
  styler->Font()->SetSize(16);
  // Exactly one paint is expected, and without a pump, so the font change must repaint at once and
  // not twice.
  EXPECT_EQ(paints, 1);
  styler->SetColors(2);
  EXPECT_EQ(paints, 2) << "a new number of steps repaints in control mode";
}

}  // namespace
}  // namespace zyk
