// The common run of the dialogs built in code, through the calendar dialog: caption, custom button, OnCustomize,
// hints in the dialog's order, placement in the target rectangle, the styled caption and the back picture.
#include <gtest/gtest.h>

#include <string>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/dialogs/calendar_dialog.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {
namespace {

// Runs the calendar dialog modally and reads the properties of its form from inside the run, to
// check what a dialog passes on to the form it shows. A case sets the dialog up, hands Run a
// function that copies what it needs into locals, and compares these once Execute() has returned.
// The same dialog object is run several times with settings changed in between, so settings made
// before an earlier run still apply in the later ones.
class BaseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { dialog = New<TZYKCalendarDlg>(Application); }
  /// Runs the dialog, hands its form to `look` and closes it with Cancel.
  template <class F>
  void Run(F look) {
    // The answer is queued before Execute(), which does not return until the form closes; the
    // Cancel click after look is what ends the run.
    ui.AnswerModal([&](TCustomForm& form) {
      look(form);
      ui.Click(ButtonCaptioned(form, "Cancel"));
    });
    dialog->Execute();
  }
  TestUi ui;
  LibraryApplication library;
  TZYKCalendarDlg* dialog = nullptr;
};

TEST_F(BaseDialogTest, CaptionAndCustomButton) {
  std::string caption;
  // Starts as the opposite of what is expected, so a look that never ran would fail the check.
  bool customShown = true;
  int clicks = 0;
  dialog->OnCustomClick = [&](TObject*) { ++clicks; };
  Run([&](TCustomForm& form) {
    caption = form.Caption();
    // The custom button is the first button made on the form. It exists even when hidden, so it is
    // found by position and not by caption.
    customShown = ComponentsOf<TButton>(form).at(0)->Visible();
  });
  EXPECT_EQ(caption, "Calendar...");
  EXPECT_FALSE(customShown) << "no caption: hidden, whatever OnCustomClick";

  dialog->SetCaptionTitle(" ");
  dialog->SetCustomButton("Extra");
  TObject* customized = nullptr;
  dialog->OnCustomize = [&](TObject* sender) { customized = sender; };
  // Kept for its address alone, to compare with the sender of OnCustomize; it is not followed
  // after the run.
  TCustomForm* shown = nullptr;
  Run([&](TCustomForm& form) {
    shown = &form;
    caption = form.Caption();
    ui.Click(ButtonCaptioned(form, "Extra"));
  });
  EXPECT_EQ(caption, " ") << "one blank is a caption";
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(customized, shown);
}

TEST_F(BaseDialogTest, HintsGoToTheControlsInTheDialogsOrderOnlyWithShowHints) {
  dialog->Hints()->Add("Take it");
  dialog->Hints()->Add("Leave it");
  std::string ok, cancel;
  bool formShows = false;
  auto look = [&](TCustomForm& form) {
    ok = ButtonCaptioned(form, "OK")->Hint();
    cancel = ButtonCaptioned(form, "Cancel")->Hint();
    formShows = form.ShowHint();
  };
  Run(look);
  EXPECT_EQ(ok, "Take it");
  EXPECT_EQ(cancel, "Leave it");
  EXPECT_TRUE(formShows);
  // Both hint lines are still in the list, so the empty hint in the next run comes from ShowHints
  // alone.
  dialog->SetShowHints(false);
  Run(look);
  EXPECT_EQ(ok, "");
  EXPECT_FALSE(formShows);
}

TEST_F(BaseDialogTest, TheFormIsPlacedInItsTargetAndKeptOnTheScreen) {
  const int w = Screen->Width(), h = Screen->Height();
  struct Case {
    TZYKDlgPosition position;
    bool right, bottom;
  } const cases[] = {{bpTopLeft, false, false}, {bpBottomRight, true, true}, {bpCustom, false, false}};
  // Without a control the target is the whole screen. Bottom right means Left is the screen width
  // less the form's own width; bpCustom with no place set lands at 0, 0 like bpTopLeft.
  for (const Case& c : cases) {
    dialog->SetPosition(c.position);
    TRect bounds;
    Run([&](TCustomForm& form) { bounds = form.BoundsRect(); });
    EXPECT_EQ(bounds.Left, c.right ? w - bounds.Width() : 0) << c.position;
    EXPECT_EQ(bounds.Top, c.bottom ? h - bounds.Height() : 0) << c.position;
  }
  // Over a control near the screen's corner: centred on it it would leave the screen, so it ends where the control
  // does.
  auto* owner = New<TForm>(Application);
  // The right edge is w - 100 + 90 = w - 10 and the bottom h - 80 + 70 = h - 10. The middle is 55
  // pixels from the right of the screen, so a dialog wider than 110 centred there would stick out.
  owner->SetBounds(w - 100, h - 80, 90, 70);
  owner->Show();
  dialog->SetPosition(bpCenter);
  TRect bounds;
  ui.AnswerModal([&](TCustomForm& form) {
    bounds = form.BoundsRect();
    ui.Click(ButtonCaptioned(form, "Cancel"));
  });
  dialog->ExecuteEnh(owner);
  EXPECT_EQ(bounds.Right, w - 10);
  EXPECT_EQ(bounds.Bottom, h - 10);
}

TEST_F(BaseDialogTest, CaptionFillAndTheBackPicture) {
  bool stylerOn = true, fillOn = true;
  TZYKColorCount colors = 0;
  auto look = [&](TCustomForm& form) {
    TZYKFormStyler* styler = ComponentsOf<TZYKFormStyler>(form).at(0);
    stylerOn = styler->Enabled();
    colors = styler->Colors();
    fillOn = ComponentsOf<TZYKBack>(form).at(0)->Enabled();
  };
  dialog->SetColors(64);
  Run(look);
  EXPECT_FALSE(stylerOn);
  EXPECT_EQ(colors, 32) << "Colors applies with CaptionFill only";
  EXPECT_FALSE(fillOn);

  auto* pictures = New<TZYKBitmapList>(Application);
  // An entry without a bitmap is enough to give the list an index 0, which the back picture must
  // then report.
  pictures->Add(nullptr);
  dialog->SetImageList(pictures);
  dialog->SetCaptionFill(true);
  int listIndex = -1;
  Run([&](TCustomForm& form) {
    look(form);
    listIndex = ComponentsOf<TZYKBack>(form).at(0)->GetIndex(1);
    Look(ui, "calendar_with_styled_caption");
  });
  EXPECT_TRUE(stylerOn);
  EXPECT_EQ(colors, 64);
  EXPECT_TRUE(fillOn);
  EXPECT_EQ(listIndex, 0);
}

}  // namespace
}  // namespace zyk
