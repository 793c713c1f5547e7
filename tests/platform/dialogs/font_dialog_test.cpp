// The font dialog: faces, styles and sizes typed or picked, effects and colour, limits, Apply and the hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/font_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {
namespace {

// Ids of the combo boxes in which a choice was completed, in order. It is global because the hook
// is a plain function; SetUp empties it.
std::vector<int> selEndOk;

// The high word of wParam holds the notification and the low word the control's id. Returning 0
// leaves the message to the dialog.
win::UINT_PTR FontHook(win::HWND, win::UINT msg, win::WPARAM wParam, win::LPARAM) {
  if (msg == win::WM_COMMAND && ((wParam >> 16) & 0xFFFF) == win::CBN_SELENDOK)
    selEndOk.push_back(static_cast<int>(wParam & 0xFFFF));
  return 0;
}

// Gives every test a font dialog that starts at Liberation Sans, size 10. As the dialog is modal,
// a test queues its script before Execute(), and the script works on the controls through their
// ids or component names.
class FontDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    selEndOk.clear();
    dialog = New<TFontDialog>(Application);
    dialog->Font().SetName("Liberation Sans");
    dialog->Font().SetSize(10);
  }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TDialogList* List(int id) { return Cast<TDialogList>(dialog->DlgItem(id)); }
  // Scrolls the row into view and clicks its middle. TopIndex is read back after being set,
  // because a list may not be able to scroll a row near its end to the top. The text need only be
  // the start of a row, and the first match counts.
  void Pick(int id, const std::string& text) {
    TDialogList* list = List(id);
    const int row = list->IndexStartingWith(text);
    ASSERT_GE(row, 0) << text;
    list->SetTopIndex(row);
    ui.Click(list, TPoint{20, 2 + (row - list->TopIndex()) * list->ItemHeight() + list->ItemHeight() / 2});
  }
  // Selects the old text first, so that what is typed replaces it.
  void TypeInto(const char* name, const std::string& text, TCustomForm& form) {
    auto* edit = Cast<TEdit>(form.FindComponent(name));
    edit->SetFocus();
    edit->SelectAll();
    ui.Type(text);
  }
  TestUi ui;
  TFontDialog* dialog = nullptr;
};

TEST_F(FontDialogs, TheInstalledFacesAreListedOnceAndInOrder) {
  const std::vector<std::string> faces = FontFaces({});
  ASSERT_FALSE(faces.empty());
  EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
  // Looking at neighbours is enough to find duplicates, because the list has just been shown to be
  // sorted.
  EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end());
  EXPECT_NE(std::find(faces.begin(), faces.end(), "Liberation Mono"), faces.end());
  const std::vector<std::string> fixed = FontFaces({fdFixedPitchOnly});
  EXPECT_NE(std::find(fixed.begin(), fixed.end(), "Liberation Mono"), fixed.end());
  // A proportional face must be missing, which shows that the option filters the list.
  EXPECT_EQ(std::find(fixed.begin(), fixed.end(), "Liberation Sans"), fixed.end());
}

TEST_F(FontDialogs, TheChoiceBecomesTheFontOnlyWhenConfirmed) {
  dialog->SetHook(&FontHook);
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(Cast<TEdit>(form.FindComponent("FaceEdit"))->Text(), "Liberation Sans");
    // The full list of sizes when no limit is set; the test of limits compares against the same
    // 16.
    EXPECT_EQ(List(win::cmb3)->Count(), 16);
    // The buttons stand in a column inside the dialog.
    EXPECT_EQ(dialog->DlgItem(win::IDCANCEL)->Left(), dialog->DlgItem(win::IDOK)->Left());
    EXPECT_LE(dialog->DlgItem(win::IDCANCEL)->BoundsRect().Right, form.ClientWidth());
    Pick(win::cmb1, "Liberation Serif");
    Pick(win::cmb2, "Bold Italic");
    // Typed rather than picked, so the size box adds no entry to selEndOk.
    TypeInto("SizeEdit", "15", form);
    ui.Click(dialog->DlgItem(win::chx2));  // underline
    Pick(win::cmb4, "Red");
    // The sample shows the choice at once.
    auto* sample = Cast<TControl>(dialog->DlgItem(win::stc5));
    EXPECT_EQ(std::string(sample->Font().Name()), "Liberation Serif");
    EXPECT_EQ(sample->Font().Size(), 15);
    win::LOGFONT lf;
    // The message answers with the choice as it stands in the open dialog, before anything is
    // confirmed.
    EXPECT_EQ(win::SendMessage(dialog->Handle(), win::WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<win::LPARAM>(&lf)),
              1);
    EXPECT_STREQ(lf.lfFaceName, "Liberation Serif");
    EXPECT_EQ(lf.lfWeight, win::FW_BOLD);
    EXPECT_EQ(lf.lfUnderline, 1);
    ui.Pump();
    Look("font_dialog");
    EXPECT_EQ(std::string(dialog->Font().Name()), "Liberation Sans");  // not before OK
    ui.Click(Cast<TButton>(dialog->DlgItem(win::IDOK)));
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(std::string(dialog->Font().Name()), "Liberation Serif");
  EXPECT_EQ(dialog->Font().Size(), 15);
  // Bold and italic come from the style list and underline from its check box; the result joins
  // them in one set.
  EXPECT_EQ(dialog->Font().Style(), (TFontStyles{fsBold, fsItalic, fsUnderline}));
  EXPECT_EQ(dialog->Font().Color(), clRed);
  // One entry for each of the three picks, in order. This is compared before the second dialog,
  // whose pick is reported to the hook as well.
  EXPECT_EQ(selEndOk, (std::vector<int>{win::cmb1, win::cmb2, win::cmb4}));
  // Escape must drop the newly picked face and leave the font confirmed the first time.
  ui.AnswerModal([&](TCustomForm& form) {
    Pick(win::cmb1, "Liberation Mono");
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(std::string(dialog->Font().Name()), "Liberation Serif");
}

TEST_F(FontDialogs, SizesOutsideTheLimitsAreRefusedUnlessTheLimitsAreBackwards) {
  dialog->SetOptions({fdLimitSize});
  dialog->SetMinFontSize(8);
  dialog->SetMaxFontSize(12);
  int warnings = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    // Both ends count: 8, 9, 10, 11 and 12 make five rows.
    EXPECT_EQ(List(win::cmb3)->Count(), 5);               // 8 to 12
    EXPECT_FALSE(dialog->DlgItem(win::grp1)->Visible());  // no effects without fdEffects
    TypeInto("SizeEdit", "20", form);
    // The warning is a modal dialog of its own, opened by the Enter below, so its answer has to be
    // queued before that key is sent.
    ui.AnswerModal([&](TCustomForm&) {
      ++warnings;
      ui.Key(win::VK_RETURN);
    });
    ui.Key(win::VK_RETURN);
    // After the warning the font dialog is still open and another size can be typed.
    EXPECT_TRUE(form.Visible());
    TypeInto("SizeEdit", "12", form);
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(dialog->Execute());
  // The size 20 was refused once; 12, the maximum itself, passed without a warning.
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(dialog->Font().Size(), 12);
  // A maximum below the minimum is no limit at all.
  dialog->SetMinFontSize(12);
  // With a minimum of 12 and a maximum of 8 no size could pass. The limits are ignored instead:
  // all 16 sizes are listed again and 30 is accepted, although fdLimitSize is still set.
  dialog->SetMaxFontSize(8);
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(List(win::cmb3)->Count(), 16);
    TypeInto("SizeEdit", "30", form);
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Font().Size(), 30);
}

TEST_F(FontDialogs, ApplyHandsTheCurrentChoiceOverWhileTheDialogStaysOpen) {
  dialog->SetOptions({fdEffects, fdApplyButton});
  std::string applied;
  // When this runs the dialog's Font() already holds the current choice, which the handler reads
  // just as a program would after OK.
  dialog->OnApply = [&](TObject*, win::HWND wnd) {
    EXPECT_EQ(wnd, dialog->Handle());
    applied = dialog->Font().Name();
  };
  ui.AnswerModal([&](TCustomForm& form) {
    Pick(win::cmb1, "Liberation Mono");
    ui.Click(Cast<TButton>(dialog->DlgItem(win::psh3)));
    EXPECT_TRUE(form.Visible());
    ui.Key(win::VK_ESCAPE);
  });
  // Escape still makes Execute() return false, although the choice was handed over through Apply
  // before that.
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(applied, "Liberation Mono");
}

}  // namespace
}  // namespace zyk
