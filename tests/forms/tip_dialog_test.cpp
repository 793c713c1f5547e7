// The tip of the day: its order (each tip once, back and forth through the history, nothing drawn when no tip is
// left, also after a handler shortened the list), the start mode, the empty list, the buttons' states, the help
// button and the start check box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/controls/labels/simple_label.h>
#include <zyk/forms/dialogs/tip_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {
namespace {

/// A fixed sequence of draws, cycling.
struct Draws {
  // An empty list makes each draw 0. Otherwise range must be above zero, as it is the divisor.
  std::vector<int32_t> values;
  size_t next = 0;
  // The value is reduced to the range asked for: 99 with a range of 7 gives 1. The position keeps
  // growing and is wrapped by the number of values, so {3, 1} yields 3, 1, 3 and so on before the
  // reduction.
  int32_t operator()(int32_t range) { return values.empty() ? 0 : values[next++ % values.size()] % range; }
};

TEST(TipOrder, ShowsEveryTipOnceThenWalksTheHistoryBothWays) {
  // The sequence of zeros is the hard case: drawing again until an unseen tip came up would loop
  // forever on it. The large values check draws that need reducing.
  for (const std::vector<int32_t>& draws : {std::vector<int32_t>{0}, {3, 1, 4, 1, 5}, {99, 98, 97}}) {
    TZYKTipOrder order;
    order.Reset();
    Draws random{draws};
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) shown.push_back(order.Next(7, FunctionRef<int32_t(int32_t)>(random)));
    // The copy is sorted and compared with 0 to 6, which fails on a missing tip as well as on a
    // repeated one; shown keeps the real order for the walk below.
    std::vector<int> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(order.CanGoForward(7));
    EXPECT_EQ(order.Next(7, FunctionRef<int32_t(int32_t)>(random)), -1) << "nothing left: nothing drawn";
    // The walk starts at index 5 because shown[6] is the current tip. It also proves that the
    // failed Next above left the position alone.
    for (int i = 5; i >= 0; --i) EXPECT_EQ(order.Previous(), shown[static_cast<size_t>(i)]);
    EXPECT_FALSE(order.CanGoBack());
    // Stepping back from the first tip gives -1 and stays there, so the loop below begins with
    // shown[1].
    EXPECT_EQ(order.Previous(), -1);
    // Going forward again repeats the recorded order and draws nothing new until the end of the
    // history.
    for (int i = 1; i < 7; ++i)
      EXPECT_EQ(order.Next(7, FunctionRef<int32_t(int32_t)>(random)), shown[static_cast<size_t>(i)]);
  }
}

TEST(TipOrder, AListShortenedOrLengthenedMeanwhileNeverHangs) {
  TZYKTipOrder order;
  order.Reset();
  Draws random{{0}};
  auto next = [&](int count) { return order.Next(count, FunctionRef<int32_t(int32_t)>(random)); };
  // The declarators are evaluated from left to right, so first is the tip drawn first.
  const int first = next(10), second = next(10);
  ASSERT_NE(first, second);
  // Shortened to two tips: each is shown once in all, then nothing is drawn, where a rejection loop would never
  // end.
  std::set<int> seen;
  // A tip drawn from the list of ten counts as seen if it still exists in the list of two, that
  // is, if its index is 0 or 1.
  for (int tip : {first, second})
    if (tip < 2) seen.insert(tip);
  // The insertion reports false for a tip already in the set, so a repeat fails here, and -1 ends
  // the loop.
  for (int tip; (tip = next(2)) != -1;) EXPECT_TRUE(seen.insert(tip).second) << tip;
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
  EXPECT_EQ(next(2), -1);
  // A tip added later joins those left.
  EXPECT_EQ(next(3), 2);
  EXPECT_EQ(next(3), -1);
}

class TipDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The title becomes part of the dialog's caption, which a later test expects as "Tips&Tricks
    // Ledger...".
    Application->SetTitle("Ledger");
    tips = New<TZYKTipDlg>(Application);
    for (const char* t : {"First tip", "Second tip", "Third tip"}) tips->Tips()->Add(t);
  }
  /// The tip the running form shows.
  static std::string ShownTip(TCustomForm& form) {
    // The tip is the second label in component order. A form with fewer labels, such as a plain
    // warning, yields an empty string instead of an access past the end.
    std::vector<TLabel*> labels = ComponentsOf<TLabel>(form);
    return labels.size() >= 2 ? std::string(labels[1]->Caption()) : std::string();
  }
  // Members are destroyed in reverse order, so the library object ends before the test desktop
  // does.
  TestUi ui;
  LibraryApplication library;
  TZYKTipDlg* tips = nullptr;
};

TEST_F(TipDialogTest, StartModeShowsNothingUnlessAskedAndAnEmptyListOnlyWarns) {
  int shown = 0;
  std::string warning;
  // The answer counts the windows that open, which lets the test tell a silent refusal from a
  // warning: both make the call return false.
  ui.AnswerAlways([&](TCustomForm& form) {
    ++shown;
    for (TLabel* label : ComponentsOf<TLabel>(form)) warning = label->Caption();
    form.Close();
  });
  tips->SetMode(moStart);
  EXPECT_FALSE(tips->Execute());
  EXPECT_EQ(shown, 0);
  tips->Tips()->Clear();
  // With the start option on, the empty list is the one remaining reason for refusing.
  tips->SetShowAtStart(true);
  EXPECT_FALSE(tips->ExecuteEnh(nullptr, moNormal));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(warning, "No Tips available - Dialog will not be displayed...");
  EXPECT_EQ(tips->Mode(), moStart) << "the warning comes before the mode is taken";
}

TEST_F(TipDialogTest, NextAndPreviousWalkThroughEveryTipOnceByMouseAndKeys) {
  std::vector<std::string> forward, back;
  // Both flags start as the opposite of what is expected, so the test also fails if the dialog
  // never opens.
  bool nextAtEnd = true, previousAtStart = true;
  std::string caption;
  ui.AnswerModal([&](TCustomForm& form) {
    caption = form.Caption();
    TButton* next = ButtonCaptioned(form, "&Next Tip");
    TButton* previous = ButtonCaptioned(form, "&Previous Tip");
    forward.push_back(ShownTip(form));
    previousAtStart = previous->Enabled();
    ui.Click(next);
    forward.push_back(ShownTip(form));
    // Alt is held around the letter to make it an accelerator and released at once, so the clicks
    // that follow are plain ones.
    ui.KeyDown(win::VK_LMENU);
    ui.Type("n");  // the accelerator
    ui.KeyUp(win::VK_LMENU);
    forward.push_back(ShownTip(form));
    nextAtEnd = next->Enabled();
    ui.Click(previous);
    back.push_back(ShownTip(form));
    ui.Click(previous);
    back.push_back(ShownTip(form));
    Look(ui, "tip_of_the_day");
    ui.Key(win::VK_ESCAPE);  // OK is also the cancel button
  });
  EXPECT_TRUE(tips->Execute());
  EXPECT_EQ(caption, "Tips&Tricks Ledger...");
  std::vector<std::string> sorted = forward;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"First tip", "Second tip", "Third tip"}));
  EXPECT_FALSE(previousAtStart);
  EXPECT_FALSE(nextAtEnd);
  // The dialog stood on forward[2], so two steps back show forward[1] and then forward[0].
  EXPECT_EQ(back, (std::vector<std::string>{forward[1], forward[0]}));

  // One tip: neither way.
  tips->Tips()->Clear();
  tips->Tips()->Add("Only");
  bool anyEnabled = true;
  ui.AnswerModal([&](TCustomForm& form) {
    anyEnabled = ButtonCaptioned(form, "&Next Tip")->Enabled() || ButtonCaptioned(form, "&Previous Tip")->Enabled();
    ui.Key(win::VK_RETURN);
  });
  tips->Execute();
  EXPECT_FALSE(anyEnabled);
}

TEST_F(TipDialogTest, AHandlerThatShortensTheListLeavesNothingToDrawAndTheButtonsFollow) {
  // With the three from SetUp there are 23 tips, so many are still unseen when the handler cuts
  // the list to one.
  for (int i = 0; i < 20; ++i) tips->Tips()->Add("More " + std::to_string(i));
  tips->SetCustomButton("Fewer");
  tips->OnCustomClick = [&](TObject*) {
    while (tips->Tips()->Count() > 1) tips->Tips()->Delete(tips->Tips()->Count() - 1);
  };
  bool nextEnabled = true;
  std::string after;
  ui.AnswerModal([&](TCustomForm& form) {
    TButton* next = ButtonCaptioned(form, "&Next Tip");
    ui.Click(next);
    ui.Click(ButtonCaptioned(form, "Fewer"));
    // The handler is called directly, so the step runs whatever the button's enabled state is
    // after the list was cut.
    next->OnClick(next);  // the step the button runs, though every tip left has been shown
    nextEnabled = next->Enabled();
    after = ShownTip(form);
    ui.Click(ButtonCaptioned(form, "OK"));
  });
  EXPECT_TRUE(tips->Execute());
  EXPECT_FALSE(nextEnabled);
  // The label must still hold some text: a step with nothing to draw may not blank it.
  EXPECT_FALSE(after.empty());
}

TEST_F(TipDialogTest, HelpButtonAndTheStartCheckBox) {
  int asked = 0;
  Application->OnHelp = [&](uint16_t, intptr_t data, bool& callHelp) {
    asked = static_cast<int>(data);
    // Clearing callHelp keeps the request from going on to a help viewer, so the test just records
    // the context number.
    callHelp = false;
    return true;
  };
  tips->SetCaptionHelp("More help");
  bool helpShown = true;
  ui.AnswerModal([&](TCustomForm& form) {
    // A button that is absent and one that is hidden both count as no help button; the first
    // operand also guards the call on a null pointer.
    helpShown = ButtonCaptioned(form, "More help") && ButtonCaptioned(form, "More help")->Visible();
    ui.Key(win::VK_RETURN);
  });
  tips->Execute();
  EXPECT_FALSE(helpShown) << "no help context: no help button";

  tips->SetHelpContext(42);
  ui.AnswerModal([&](TCustomForm& form) {
    TButton* help = ButtonCaptioned(form, "More help");
    ASSERT_TRUE(help && help->Visible());
    ui.Click(help);
    // A click on the text toggles the box; the state comes back however the form closed.
    ui.Click(ComponentsOf<TZYKSimpleLabel>(form)[0]);
    ui.Key(win::VK_ESCAPE);
  });
  tips->Execute();
  EXPECT_EQ(asked, 42);
  EXPECT_TRUE(tips->ShowAtStart());
  ui.AnswerModal([&](TCustomForm& form) {
    // The box opens ticked from the previous run, so one click clears it, and the new state is
    // kept although Execute returns false.
    ui.Click(ComponentsOf<TCheckBox>(form)[0]);
    form.Close();
  });
  EXPECT_FALSE(tips->Execute()) << "closed by the close box";
  EXPECT_FALSE(tips->ShowAtStart());
}

}  // namespace
}  // namespace zyk
