// The wizard: paged by its buttons through left-out pages, vetoes and refusals to its end, finished with or
// without a cancel button, its layout, pages inserted, removed and freed while in use, and the form file with its
// pages and what they hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/extended/wizard/assist.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {
namespace {

// Builds a form with one wizard and pages through it by real clicks, direct calls and property
// access. Pages belong to the form as components and join the wizard separately, so a page can be
// removed, moved to another wizard or freed while the wizard lives on. The handlers write to one
// journal in the test UI, which gives the order of events across pages and wizard. A newly joined
// page becomes the active one, so tests that need the first page call InitPages or set the page
// themselves. Geometry and focus are read after the message loop has been pumped.
class Assist : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form file test creates these classes by name when it reads the text back, which needs
    // them registered.
    RegisterClasses<TForm, TZYKAssist, TZYKAssistPage, TLabel>();
    form = New<TForm>(Application);
    form->SetName("WizardForm");
    form->SetBounds(40, 40, 420, 330);
    wizard = New<TZYKAssist>(form);
    wizard->SetName("Wizard");
    wizard->SetParent(form);
    ui.Show(form);
  }
  void TearDown() override {
    // The form owns the wizard and the pages made for it, so freeing it ends them all, including
    // pages that were taken out of the wizard.
    if (form) form->Free();
  }
  // The page joins the wizard before its handlers are set, so its own first showing is not
  // journalled. Adding a second page does journal that the first one goes, which is why a test
  // that compares the journal clears it after the setup.
  TZYKAssistPage* AddPage(const std::string& name) {
    auto* page = New<TZYKAssistPage>(form);
    page->SetName(name);
    page->SetAssistControl(wizard);
    page->OnBeforeShowPage = ui.Record(name + " shows");
    page->OnAfterShowPage = ui.Record(name + " goes");
    return page;
  }
  TZYKButton* Button(TZYKInternalButtons which) { return wizard->GetButton(which); }
  std::string Caption(TZYKInternalButtons which) { return std::string(Button(which)->Caption()); }
  // Goes the way of the mouse, so a disabled button takes no press, and then lets posted work run
  // before the test looks at the result.
  void Press(TZYKInternalButtons which) {
    ui.Click(Button(which));
    ui.Pump();
  }
  std::string Active() { return wizard->ActivePage() ? wizard->ActivePage()->Name() : "none"; }
  void Picture(const std::string& name) {
    // Pictures are written just when the environment variable names a directory; an ordinary run
    // leaves no files.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKAssist* wizard = nullptr;
};

TEST_F(Assist, WithoutPagesBackAndNextAreOffAndNextFinishes) {
  // With no pages there is no later page to go to, so Next reads as Finish, yet it stays off
  // because there is nothing to finish.
  wizard->InitPages();
  EXPECT_FALSE(Button(btnPrev)->Enabled());
  EXPECT_FALSE(Button(btnNext)->Enabled());
  EXPECT_EQ(Caption(btnNext), "&Finish");
  // Made in code at run time, the other buttons are captioned when asked (a form file asks when loaded).
  EXPECT_EQ(Caption(btnPrev), "");
  EXPECT_EQ(Caption(btnCancel), "");
  wizard->AssignBtnCaptions();
  EXPECT_EQ(Caption(btnPrev), "< &Back");
  EXPECT_EQ(Caption(btnCancel), "Cancel");
  // While designed, a new wizard shows the captions of its tags at once.
  auto* designed = New<TForm>(Application);
  // Designing has to be switched on before the wizard is made, because the captions are looked at
  // straight after its construction.
  designed->SetDesigning(true);
  auto* shown = New<TZYKAssist>(designed);
  EXPECT_EQ(std::string(shown->GetButton(btnPrev)->Caption()), "< &Back");
  EXPECT_EQ(std::string(shown->GetButton(btnNext)->Caption()), "Ne&xt >");
  EXPECT_EQ(std::string(shown->GetButton(btnCancel)->Caption()), "Cancel");
  designed->Free();
  EXPECT_FALSE(Button(btnCustom)->Visible());
  EXPECT_FALSE(Button(btnhelp)->Visible());
  EXPECT_TRUE(Button(btnNext)->Default());
  EXPECT_TRUE(Button(btnCancel)->Cancel());
  EXPECT_EQ(Button(btnCancel)->ModalResult(), mrCancel);
}

TEST_F(Assist, TheButtonsStandInTheirRowUnderTheEtchedLine) {
  form->SetClientHeight(300);
  form->SetClientWidth(400);
  ui.Pump();
  // The rows expected below are worked out from a client height of 300, so the test stops here if
  // the wizard does not fill the form.
  ASSERT_EQ(wizard->ClientHeight(), 300);
  const TRect cancel = Button(btnCancel)->BoundsRect(), next = Button(btnNext)->BoundsRect(),
              back = Button(btnPrev)->BoundsRect();
  // The buttons are BtnHeight - 1 high; Back and Next touch, Cancel stands a gap apart.
  EXPECT_EQ(cancel, Rect(400 - 6 - 75, 266, 400 - 6, 290));
  // From the right: Cancel spans 319 to 394, a gap of 8 follows, Next spans 236 to 311 and Back
  // 161 to 236.
  EXPECT_EQ(next, Rect(cancel.Left - 8 - 75, 266, cancel.Left - 8, 290));
  EXPECT_EQ(back, Rect(next.Left - 75, 266, next.Left, 290));
  // A button that is not in the set is parked left of the client area with no height, and its
  // place in the row is not kept free.
  EXPECT_EQ(Button(btnhelp)->BoundsRect(), Rect(-20, 0, 0, 0));
  // The etched line covers rows 252 and 253 below a page area that ends at 251.
  auto* page = AddPage("Only");
  ui.Pump();
  EXPECT_EQ(page->BoundsRect(), Rect(2, 2, 398, 251));
  // Row 255 lies just below the line and gives the plain face colour that the line's two rows are
  // compared with. Those rows must also differ from each other, or the line would look flat.
  const TColor face = ui.Pixel(wizard, {200, 255});
  EXPECT_NE(ui.Pixel(wizard, {200, 252}), face);
  EXPECT_NE(ui.Pixel(wizard, {200, 253}), face);
  EXPECT_NE(ui.Pixel(wizard, {200, 252}), ui.Pixel(wizard, {200, 253}));
  EXPECT_EQ(ui.Pixel(wizard, {2, 252}), face);  // the line is 4 pixels shorter at each end
  wizard->SetButtons(TZYKAssistButtons{abCustom, abHelp});
  ui.Pump();
  EXPECT_EQ(Button(btnCancel)->BoundsRect(), Rect(-20, 0, 0, 0));
  // Without Cancel the row closes up: Next takes the right margin and ends at 394. Help and Custom
  // then follow to the left of Back, each a gap of 8 away.
  EXPECT_EQ(Button(btnNext)->BoundsRect().Right, 400 - 6);
  EXPECT_EQ(Button(btnhelp)->BoundsRect().Right, Button(btnPrev)->BoundsRect().Left - 8);
  EXPECT_EQ(Button(btnCustom)->BoundsRect().Right, Button(btnhelp)->BoundsRect().Left - 8);
  Picture("assist_layout");
}

TEST_F(Assist, ClicksPageThroughVetoesRefusalsAndLeftOutPagesToTheEnd) {
  TZYKAssistPage* one = AddPage("One");
  TZYKAssistPage* two = AddPage("Two");
  TZYKAssistPage* three = AddPage("Three");
  TZYKAssistPage* four = AddPage("Four");
  auto* label = New<TLabel>(form);
  label->SetParent(three);
  label->SetCaption(TCaption("Page three"));
  // The page stays in the wizard's list but paging passes over it in both directions.
  two->SetIncluded(false);
  bool refuse = true;
  // The page's own OnCompleted answers whether it may be left forwards. The flag is captured by
  // reference, so the test can change the answer later.
  three->OnCompleted = [&](TObject*, bool& cancel) { cancel = refuse; };
  int vetoes = 1;
  // The question is journalled before it is answered, so a vetoed change still leaves its "to"
  // entry. The counter makes the first move to Four fail and the second succeed.
  wizard->OnChanging = [&](TObject*, TZYKAssistPage* to, bool& cancel) {
    ui.Journal().push_back("to " + to->Name());
    if (to == four && vetoes > 0) {
      --vetoes;
      cancel = true;
    }
  };
  wizard->OnChange = ui.Record("changed");
  wizard->InitPages();
  // Adding the pages and InitPages have already journalled page changes, which would stand before
  // the ones compared below.
  ui.Journal().clear();
  ui.Pump();
  ASSERT_EQ(Active(), "One");
  EXPECT_FALSE(Button(btnPrev)->Enabled());
  EXPECT_TRUE(one->Visible());

  Press(btnNext);  // past the page left out
  EXPECT_EQ(Active(), "Three");
  EXPECT_FALSE(two->Visible());
  EXPECT_FALSE(one->Visible());
  EXPECT_TRUE(Button(btnPrev)->Enabled());
  // The wizard asks first, then tells the old page that it goes, then the new one that it shows,
  // and reports the change last.
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"to Three", "One goes", "Three shows", "changed"}));
  // The page refuses to be left forwards: Next is off, and a press does nothing.
  EXPECT_FALSE(Button(btnNext)->Enabled());
  ui.Journal().clear();
  // Click is called directly because a mouse press would not reach a disabled button; the refusal
  // has to hold on this way too. The journal stays empty, as the later comparison with a lone "to
  // Four" proves.
  wizard->GetButton(btnNext)->Click();
  EXPECT_EQ(Active(), "Three");
  refuse = false;
  // Makes the wizard ask the page again, so that Next follows the new answer without a page
  // change.
  wizard->VerifyNext();
  EXPECT_TRUE(Button(btnNext)->Enabled());
  // The change is vetoed once: the page stays, shown, and nothing else is told.
  Press(btnNext);
  EXPECT_EQ(Active(), "Three");
  EXPECT_TRUE(three->Visible());
  EXPECT_FALSE(four->Visible());
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"to Four"});
  Press(btnNext);
  EXPECT_EQ(Active(), "Four");
  EXPECT_EQ(Caption(btnNext), "&Finish");
  Picture("assist_last_page");
  // Back skips the left-out page too.
  Press(btnPrev);
  EXPECT_EQ(Active(), "Three");
  Press(btnPrev);
  EXPECT_EQ(Active(), "One");
  // Goes from One to Four in one step, without stopping at Three.
  wizard->LastPage();
  EXPECT_EQ(Active(), "Four");
}

TEST_F(Assist, FinishingWithACancelButtonTurnsItIntoCloseWhichEndsTheModalFormWithOk) {
  auto* dialog = New<TForm>(Application);
  dialog->SetBounds(60, 60, 400, 300);
  auto* modal = New<TZYKAssist>(dialog);
  modal->SetParent(dialog);
  auto* page = New<TZYKAssistPage>(dialog);
  page->SetAssistControl(modal);
  int asked = 0;
  modal->OnCompleted = [&](TObject*, bool&) { ++asked; };
  // ShowModal does not return until the form closes, so the steps to run inside it are handed over
  // beforehand.
  ui.AnswerModal([&](TCustomForm&) {
    modal->InitPages();
    // The wizard has a single page, which is also its last, so the first click on Next finishes.
    // The handler leaves its cancel argument alone, and that counts as consent.
    ui.Click(modal->GetButton(btnNext));
    ui.Pump();
    EXPECT_TRUE(modal->Completed());
    EXPECT_FALSE(modal->GetButton(btnPrev)->Enabled());
    EXPECT_FALSE(modal->GetButton(btnNext)->Enabled());
    EXPECT_EQ(std::string(modal->GetButton(btnNext)->Caption()), "&Finish");
    TZYKButton* close = modal->GetButton(btnCancel);
    EXPECT_EQ(std::string(close->Caption()), "&Close");
    EXPECT_TRUE(close->Default());
    // Once finished, the button must no longer act as the cancel button, and its click ends the
    // form with mrOk where it gave mrCancel before.
    EXPECT_FALSE(close->Cancel());
    ui.Click(close);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // Closing a finished wizard does not ask OnCompleted again when the cancel button serves as
  // Close.
  EXPECT_EQ(asked, 1);
  // Unfinished again: the cancel button and Next are as the page has them.
  modal->SetCompleted(false);
  EXPECT_EQ(std::string(modal->GetButton(btnCancel)->Caption()), "Cancel");
  EXPECT_EQ(modal->GetButton(btnCancel)->ModalResult(), mrCancel);
  EXPECT_FALSE(modal->GetButton(btnCancel)->Default());
  // The page is still the last one, so Next goes back to an enabled Finish and not to its forward
  // caption.
  EXPECT_EQ(std::string(modal->GetButton(btnNext)->Caption()), "&Finish");
  EXPECT_TRUE(modal->GetButton(btnNext)->Enabled());
  dialog->Free();
}

TEST_F(Assist, FinishingWithoutACancelButtonLeavesNextAsCloseThatAsksAgain) {
  // With an empty set there is no cancel button to turn into Close, so Next has to take that part
  // itself and stay enabled.
  wizard->SetButtons(TZYKAssistButtons{});
  AddPage("Only");
  wizard->InitPages();
  int asked = 0;
  // Presses one and two are allowed and the third is refused. As the finished wizard asks on each
  // press, a refusal can take the completed state away again.
  wizard->OnCompleted = [&](TObject*, bool& cancel) { cancel = ++asked == 3; };
  Press(btnNext);
  EXPECT_TRUE(wizard->Completed());
  EXPECT_EQ(Caption(btnNext), "&Close");
  EXPECT_TRUE(Button(btnNext)->Enabled());
  Press(btnNext);
  EXPECT_EQ(asked, 2);
  Press(btnNext);  // refused this time: not completed any more
  EXPECT_FALSE(wizard->Completed());
}

TEST_F(Assist, CustomStringsReplaceCaptionsWhereTheirLinesAreNotEmpty) {
  wizard->SetButtons(TZYKAssistButtons{abCustom, abCancel});
  Owned<TStringList> lines(New<TStringList>());
  // The lines stand for Custom, Help, Back, Next and Cancel in that order. The second is empty, so
  // Help keeps its standard caption even though it is not among the shown buttons.
  lines->SetText("Extra\n\n< Earlier\n\nStop\n");
  wizard->SetCustomStrings(lines.Get());
  EXPECT_EQ(Caption(btnCustom), "Extra");
  EXPECT_EQ(Caption(btnhelp), "&Help");
  EXPECT_EQ(Caption(btnPrev), "< Earlier");
  EXPECT_EQ(Caption(btnCancel), "Stop");
  int custom = 0;
  wizard->OnCustomClick = [&](TObject*) { ++custom; };
  Press(btnCustom);
  EXPECT_EQ(custom, 1);
}

TEST_F(Assist, HelpAsksTheApplicationForTheFirstContextUpFromThePage) {
  std::vector<intptr_t> asked;
  Application->OnHelp = [&](uint16_t, intptr_t data, bool& callHelp) {
    asked.push_back(data);
    // Turning callHelp off keeps the application from going on to open a help file after the
    // handler has answered.
    callHelp = false;
    return true;
  };
  wizard->SetButtons(TZYKAssistButtons{abHelp});
  Press(btnhelp);
  TZYKAssistPage* page = AddPage("Only");
  form->SetHelpContext(77);
  Press(btnhelp);
  page->SetHelpContext(12);
  Press(btnhelp);
  // The first press finds no context anywhere and asks with 0. The second passes the page, which
  // has none, and takes the form's 77. The third stops at the page's own 12, the nearer one.
  EXPECT_EQ(asked, (std::vector<intptr_t>{0, 77, 12}));
  // The application outlives this test while the handler refers to a local vector, so the handler
  // has to go before the function returns. Without it HelpContext reports that nobody answered.
  Application->OnHelp = nullptr;
  EXPECT_FALSE(Application->HelpContext(5));
}

TEST_F(Assist, ARemovedPageNeverStaysActiveWhateverOnChangingSays) {
  TZYKAssistPage* one = AddPage("One");
  TZYKAssistPage* two = AddPage("Two");
  TZYKAssistPage* three = AddPage("Three");
  wizard->SetActivePage(two);
  // The veto would hold back an ordinary page change. A removal has to go through regardless,
  // since the wizard would otherwise keep a page that is no longer in its list.
  wizard->OnChanging = [](TObject*, TZYKAssistPage*, bool& cancel) { cancel = true; };
  wizard->RemovePage(two);
  EXPECT_EQ(Active(), "Three");
  EXPECT_EQ(wizard->GetCount(), 2);
  EXPECT_EQ(two->AssistControl(), nullptr);
  // Removing a page that is not active still moves on to its neighbour.
  wizard->OnChanging = nullptr;
  wizard->RemovePage(one);
  EXPECT_EQ(Active(), "Three");
  // Putting a page back makes it active, just as adding it the first time does.
  wizard->InsertPage(one);
  EXPECT_EQ(Active(), "One");
  wizard->RemovePage(three);
  EXPECT_EQ(Active(), "One");
  wizard->RemovePage(one);
  EXPECT_EQ(Active(), "none");
  EXPECT_EQ(wizard->GetCount(), 0);
}

TEST_F(Assist, NoPageTellsTheOldOneWhileItIsStillActiveAndAPageOfNoWizardIsIgnored) {
  TZYKAssistPage* one = AddPage("One");
  std::string seen;
  // Reads the active page from inside the event, which tells whether the wizard clears it before
  // or after telling the page.
  one->OnAfterShowPage = [&](TObject*) { seen = Active(); };
  wizard->SetActivePage(nullptr);
  EXPECT_EQ(seen, "One");
  EXPECT_EQ(Active(), "none");
  EXPECT_TRUE(one->Visible());  // not hidden
  // A page of no wizard is no page of this one, given in code or through the published property.
  auto* stray = New<TZYKAssistPage>(form);
  stray->SetParent(form);
  // Reaches the setter by the property's published name, the way a form reader does, so both ways
  // in are shown to ignore a foreign page.
  const PropInfo* active = wizard->ClassType()->Properties().Find("ActivePage");
  ASSERT_NE(active, nullptr);
  active->setObject(wizard, stray);
  wizard->SetActivePage(stray);
  EXPECT_EQ(Active(), "none");
  EXPECT_EQ(stray->AssistControl(), nullptr);
  EXPECT_EQ(wizard->GetCount(), 1);
  // The same setter accepts a page of this wizard, so the stray page was ignored for what it is
  // and not because the property does nothing.
  active->setObject(wizard, one);
  EXPECT_EQ(Active(), "One");
}

TEST_F(Assist, TheShownPageFocusesItsFirstTabStopOrElseItsFirstControl) {
  TZYKAssistPage* one = AddPage("One");
  TZYKAssistPage* two = AddPage("Two");
  auto* skipped = New<TEdit>(form);
  skipped->SetParent(one);
  // The first control is no tab stop, so the focus has to pass over it to the second. Page two has
  // no tab stop at all and falls back to its first control.
  skipped->SetTabStop(false);
  auto* stop = New<TEdit>(form);
  stop->SetParent(one);
  stop->SetTop(30);
  auto* only = New<TEdit>(form);
  only->SetParent(two);
  only->SetTabStop(false);
  wizard->SetActivePage(one);
  ui.Pump();
  EXPECT_EQ(form->ActiveControl(), stop);
  // ActiveControl is what the form remembers and Focused is where the keyboard goes; both have to
  // agree.
  EXPECT_TRUE(stop->Focused());
  wizard->SetActivePage(two);
  ui.Pump();
  EXPECT_EQ(form->ActiveControl(), only);
  EXPECT_TRUE(only->Focused());
}

TEST_F(Assist, APageFreedWhileInUseLeavesItsWizardWhole) {
  TZYKAssistPage* one = AddPage("One");
  TZYKAssistPage* two = AddPage("Two");
  wizard->SetActivePage(two);
  wizard->OnChanging = [](TObject*, TZYKAssistPage*, bool& cancel) { cancel = true; };
  // The page is freed while it is active and while the handler vetoes each change, so the wizard
  // has to move to the other page without consent.
  two->Free();
  EXPECT_EQ(Active(), "One");
  EXPECT_EQ(wizard->GetCount(), 1);
  // Runs what is still queued after the page has gone, where a pointer kept to it would be used.
  ui.Pump();
  one->Free();
  EXPECT_EQ(Active(), "none");
  wizard->InitPages();
  EXPECT_FALSE(Button(btnNext)->Enabled());
  ui.Pump();
}

TEST_F(Assist, APageInsertedByADirectCallBelongsToThatWizardOnly) {
  auto* other = New<TZYKAssist>(form);
  other->SetParent(form);
  auto* page = New<TZYKAssistPage>(form);
  // InsertPage is called without SetAssistControl, so it has to set the page's link back to the
  // wizard itself.
  other->InsertPage(page);
  EXPECT_EQ(page->AssistControl(), other);
  EXPECT_EQ(other->ActivePage(), page);
  // Inserting into a second wizard takes the page out of the first, which then has neither a page
  // nor an active one. A page left in both lists would be reached after it is freed.
  wizard->InsertPage(page);
  EXPECT_EQ(page->AssistControl(), wizard);
  EXPECT_EQ(other->GetCount(), 0);
  EXPECT_EQ(other->ActivePage(), nullptr);
  EXPECT_EQ(page->PageIndex(), 0);
  page->Free();
  EXPECT_EQ(wizard->GetCount(), 0);
  EXPECT_EQ(wizard->ActivePage(), nullptr);
}

TEST_F(Assist, PageIndexMovesThePageAndKeepsTheActiveOne) {
  AddPage("One");
  AddPage("Two");
  TZYKAssistPage* three = AddPage("Three");
  EXPECT_EQ(Active(), "Three");
  // Turns One, Two, Three into Three, One, Two. The active page is kept as a page and not as a
  // position, so it is still Three.
  three->SetPageIndex(0);
  EXPECT_EQ(wizard->GetPage(0), three);
  EXPECT_EQ(wizard->GetPage(1)->Name(), "One");
  EXPECT_EQ(Active(), "Three");
  // With three pages the valid positions are 0 to 2. One past the end raises an error and is not
  // taken as the end.
  EXPECT_THROW(three->SetPageIndex(3), EListError);
  EXPECT_THROW(wizard->GetPage(-1), EListError);
}

TEST_F(Assist, TheFormFileKeepsThePagesInOrderWithWhatTheyHold) {
  for (const char* name : {"Welcome", "Options", "Done"}) {
    TZYKAssistPage* page = AddPage(name);
    auto* label = New<TLabel>(form);
    label->SetName(std::string(name) + "Label");
    label->SetParent(page);
    label->SetCaption(TCaption(std::string("This is ") + name));
  }
  // The order now differs from the order in which the pages were made, so reading them back in
  // creation order would fail.
  wizard->GetPage(2)->SetPageIndex(0);  // Done, Welcome, Options
  wizard->GetPage(1)->SetIncluded(false);
  wizard->SetActivePage(wizard->GetPage(2));
  // Switch 1 is read back below as ShowLine, and metric 3 as the width of the buttons.
  wizard->SetBool(1, false);
  wizard->SetButtons(TZYKAssistButtons{abHelp, abCancel});
  wizard->SetMetric(3, 90);
  const std::string text = ComponentToText(form);
  // The active page is written as a reference by name, so the pages need names for it to be kept.
  EXPECT_NE(text.find("ActivePage = Options"), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* again = Cast<TZYKAssist>(copy->FindComponent("Wizard"));
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->GetCount(), 3);
  EXPECT_EQ(again->GetPage(0)->Name(), "Done");
  EXPECT_EQ(again->GetPage(1)->Name(), "Welcome");
  EXPECT_FALSE(again->GetPage(1)->Included());
  EXPECT_EQ(again->GetPage(2)->Name(), "Options");
  auto* label = Cast<TLabel>(copy->FindComponent("OptionsLabel"));
  ASSERT_NE(label, nullptr);
  // The label must hang under the copy's own page; finding it by name alone would not show that
  // the nesting was kept.
  EXPECT_EQ(label->Parent(), again->GetPage(2));
  EXPECT_EQ(std::string(label->Caption()), "This is Options");
  EXPECT_FALSE(again->ShowLine());
  EXPECT_EQ(again->Buttons(), (TZYKAssistButtons{abHelp, abCancel}));
  EXPECT_EQ(again->GetButton(btnNext)->Width(), 90);
  // At run time the stored active page gives way to the first included one.
  EXPECT_EQ(again->ActivePage()->Name(), "Done");
  EXPECT_EQ(again->GetPage(0)->AssistControl(), again);
  copy->Free();
}

TEST_F(Assist, AWizardFreedBeforeItsPagesLeavesThemNothingToTouch) {
  TZYKAssistPage* one = AddPage("One");
  AddPage("Two");
  Weak<TZYKAssistPage> page(one);
  wizard->Free();
  wizard = nullptr;
  // The test allows both outcomes: the pages may go with the wizard, or outlive it with their link
  // cleared. What may not happen is a surviving page that still points to the freed wizard.
  if (page) {
    EXPECT_EQ(page->AssistControl(), nullptr);
  }
  ui.Pump();
}

}  // namespace
}  // namespace zyk
