// The form display: pages switched with a veto, their places, their windows given up and made again, the
// single embedded form, and forms freed by the application behind the display's back. With it the routines that
// make and destroy any windowed control's window.
#include <gtest/gtest.h>

#include <zyk/controls/base/handle_access.h>
#include <zyk/controls/panels/form_display.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {
namespace {

// Drives a panel that shows other forms inside itself, either as a list of pages with at most one
// shown or as a single embedded form. SetUp places the display on a host form and makes three
// named pages that belong to the application, not to the host. Pages enter the list through
// AddForm and are switched by index or by step, while Execute, SetForm and SetFormName serve the
// single form. Since the display or a test may free a page, `alive` tracks each one weakly, and
// TearDown frees the host first and then the pages that are left.
class FormDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    host = New<TForm>(Application);
    host->SetBounds(20, 20, 500, 400);
    display = New<TZYKFormDisplay>(host);
    display->SetParent(host);
    display->SetBounds(10, 10, 404, 304);
    for (int i = 0; i < 3; ++i) {
      pages[i] = New<TForm>(Application);
      // The name is what SetFormName looks a form up by and what FormName returns.
      pages[i]->SetName("Page" + std::to_string(i));
      pages[i]->SetBounds(0, 0, 200, 100);
      alive[i] = pages[i];
    }
    display->OnChange = [this](TObject*) { ++changes; };
    ui.Show(host);
  }
  void TearDown() override {
    host->Free();
    for (Weak<TForm>& page : alive)
      if (page) page->Free();
  }
  // Adds the pages in index order; with `activateFirst` page 0 is shown at once, otherwise none
  // is.
  void AddAll(bool activateFirst = false) {
    for (int i = 0; i < 3; ++i) display->AddForm(pages[i], activateFirst && i == 0);
  }
  TestUi ui;
  TForm* host = nullptr;
  TZYKFormDisplay* display = nullptr;
  TForm* pages[3] = {};
  Weak<TForm> alive[3];
  int changes = 0;
};

TEST_F(FormDisplay, PagesAreShownOneAtATimeAndSteppedWithoutWrapping) {
  AddAll();
  EXPECT_EQ(display->Count(), 3);
  EXPECT_EQ(display->ActiveFormIndex(), -1);
  for (TForm* page : pages) {
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(page->Parent(), display);
    EXPECT_EQ(page->BorderStyle(), bsNone);
  }
  display->SelectNextForm(true);  // no page shown: nothing to step from
  EXPECT_EQ(display->ActiveFormIndex(), -1);
  display->SetActiveFormIndex(0);
  ui.Pump();
  EXPECT_TRUE(pages[0]->Visible());
  EXPECT_EQ(pages[0]->Align(), alClient);
  EXPECT_EQ(pages[0]->BoundsRect(), display->BeveledRect());
  display->SelectNextForm(false);
  EXPECT_EQ(display->ActiveForm(), pages[0]);
  display->SelectNextForm(true);
  display->SelectNextForm(true);
  EXPECT_EQ(display->ActiveForm(), pages[2]);
  EXPECT_FALSE(pages[0]->Visible());
  EXPECT_FALSE(pages[1]->Visible());
  display->SelectNextForm(true);
  EXPECT_EQ(display->ActiveForm(), pages[2]);
  // One change each for pages 0, 1 and 2; the steps refused at both ends and the one taken with no
  // page shown count nothing.
  EXPECT_EQ(changes, 3);
  // Finding a neighbour does not switch to it, and both a null start and an index past the end
  // give null.
  EXPECT_EQ(display->FindNextForm(pages[1], false), pages[0]);
  EXPECT_EQ(display->FindNextForm(nullptr, true), nullptr);
  EXPECT_EQ(display->Forms(3), nullptr);
  display->SetActiveFormIndex(7);  // beyond the list: ignored
  EXPECT_EQ(display->ActiveForm(), pages[2]);
}

TEST_F(FormDisplay, AVetoKeepsThePageAndNoneHidesItWithoutChange) {
  // Page 0 is shown before OnChanging is set, so `asked` holds just the two requests below; the
  // counter is cleared for the same reason.
  AddAll(true);
  std::vector<TCustomForm*> asked;
  display->OnChanging = [&](TObject*, TCustomForm* next, bool& cancel) {
    asked.push_back(next);
    cancel = next == pages[2];
  };
  changes = 0;
  display->SetActiveFormIndex(2);
  EXPECT_EQ(display->ActiveFormIndex(), 0);
  EXPECT_TRUE(pages[0]->Visible());
  // Hiding the page also asks the handler, with null as the next form, so a handler must not
  // assume a form.
  display->SetActiveFormIndex(-1);
  EXPECT_EQ(display->ActiveFormIndex(), -1);
  EXPECT_FALSE(pages[0]->Visible());
  EXPECT_EQ(asked, (std::vector<TCustomForm*>{pages[2], nullptr}));
  EXPECT_EQ(changes, 0);
}

TEST_F(FormDisplay, APositionedPageTakesItsClientSizeAtThatPlace) {
  display->SetPosition(fdpCenter);
  display->AddForm(pages[0], true);
  const TRect inner = display->BeveledRect();
  // Half of the spare room goes on each side: with an inner width of 400 the page would run from
  // 100 to 300 past the inner left edge.
  EXPECT_EQ(pages[0]->BoundsRect(),
            Rect(inner.Left + (inner.Width() - 200) / 2, inner.Top + (inner.Height() - 100) / 2,
                 inner.Left + (inner.Width() + 200) / 2, inner.Top + (inner.Height() + 100) / 2));
  display->SetBounds(10, 10, 204, 104);  // the page stays centred as the display shrinks
  ui.Pump();
  EXPECT_EQ(pages[0]->Left(), display->BeveledRect().Left + (display->BeveledRect().Width() - 200) / 2);
  display->SetPosition(fdpBottomRight);
  EXPECT_EQ(pages[0]->BoundsRect().BottomRight(), display->BeveledRect().BottomRight());
  display->SetPosition(fdpClient);
  EXPECT_EQ(pages[0]->BoundsRect(), display->BeveledRect());
}

TEST_F(FormDisplay, RemovingPagesKeepsTheShownOneIndexed) {
  AddAll();
  display->SetActiveFormIndex(2);
  // With false the page leaves the list but stays alive, and the shown page's index drops from 2
  // to 1.
  display->RemoveForm(pages[0], false);  // before the shown page
  EXPECT_EQ(display->ActiveFormIndex(), 1);
  EXPECT_EQ(display->ActiveForm(), pages[2]);
  // The next call frees the page, so its end is seen through a weak reference, not the raw
  // pointer. No neighbour takes its place: the index goes to -1.
  Weak<TForm> shown(pages[2]);
  display->RemoveForm(pages[2], true);
  EXPECT_FALSE(shown);
  EXPECT_EQ(display->ActiveFormIndex(), -1);
  EXPECT_EQ(display->Count(), 1);
  display->MoveForm(pages[1], 0);
  EXPECT_EQ(display->GetFormIndex(pages[1]), 0);
}

TEST_F(FormDisplay, SavedResourcesAreMadeAgainWhenAPageShows) {
  // Set before the pages are added, so that those not shown have no window from the start.
  display->SetSaveResources(true);
  AddAll(true);
  EXPECT_TRUE(pages[0]->HandleAllocated());
  EXPECT_FALSE(pages[1]->HandleAllocated());
  display->SetActiveFormIndex(1);
  // HandleAllocated only looks, whereas Handle() would make the missing window and spoil the
  // check; that is why Handle() is used below on the shown page alone.
  EXPECT_FALSE(pages[0]->HandleAllocated());
  EXPECT_TRUE(pages[1]->HandleAllocated());
  EXPECT_EQ(win::GetParent(pages[1]->Handle()), display->Handle());
  // The window made again must be a child window of the display, not a top-level one.
  EXPECT_EQ(win::GetWindowLong(pages[1]->Handle(), win::GWL_STYLE) & win::WS_CHILD, win::WS_CHILD);
}

TEST_F(FormDisplay, AFormThatKeepsItsParentHasOnlyItsWindowMoved) {
  display->SetUseResForms(true);
  display->SetPosition(fdpTopRight);
  display->AddForm(pages[0], true);
  // Parent stays null in this mode, so the embedding can be seen only in the parent of the window
  // itself.
  EXPECT_EQ(pages[0]->Parent(), nullptr);
  EXPECT_EQ(win::GetParent(pages[0]->Handle()), display->Handle());
  EXPECT_EQ(pages[0]->BoundsRect().TopLeft(), TPoint(display->BeveledRect().Right - 200, display->BeveledRect().Top));
  display->SetPosition(fdpClient);
  EXPECT_EQ(pages[0]->BoundsRect(), display->BeveledRect());
  display->SetActiveFormIndex(-1);
  EXPECT_FALSE(pages[0]->Visible());
}

TEST_F(FormDisplay, TheSingleFormIsEmbeddedReplacedAndUnloaded) {
  EXPECT_THROW(display->Execute(nullptr), Exception);
  EXPECT_TRUE(display->Execute(pages[0]));
  // False means that the form is already the embedded one; nothing is loaded again.
  EXPECT_FALSE(display->Execute(pages[0]));
  EXPECT_EQ(display->FormName(), "Page0");
  EXPECT_EQ(pages[0]->BoundsRect(), display->BeveledRect());
  EXPECT_TRUE(pages[0]->Visible());
  Weak<TForm> first(pages[0]);
  // Replacing the single form frees the one before it, unlike switching pages, which only hides.
  display->SetFormName("Page1");  // by the name of one of the application's forms
  EXPECT_FALSE(first);
  EXPECT_EQ(display->Form(), pages[1]);
  // An unknown name leaves the current form in place.
  display->SetFormName("NoSuchForm");
  EXPECT_EQ(display->Form(), pages[1]);
  // Hide lets the form go without freeing it, so pages[1] can still be read; the blank name
  // further down does free its form.
  display->Hide();
  EXPECT_EQ(display->Form(), nullptr);
  EXPECT_FALSE(pages[1]->Visible());
  display->SetForm(pages[2]);
  Weak<TForm> third(pages[2]);
  display->SetFormName("  ");
  EXPECT_FALSE(third);
  EXPECT_EQ(display->FormName(), "");
}

TEST_F(FormDisplay, FormsFreedElsewhereAreLetGo) {
  AddAll();
  display->SetActiveFormIndex(2);
  pages[0]->Free();  // before the shown page
  EXPECT_EQ(display->Count(), 2);
  EXPECT_EQ(display->ActiveForm(), pages[2]);
  pages[2]->Free();  // the shown page
  EXPECT_EQ(display->ActiveFormIndex(), -1);
  // Resizing and stepping would reach for the shown page, so they follow its release to prove that
  // no pointer to it is kept.
  display->SetBounds(0, 0, 300, 200);
  display->SelectNextForm(true);
  // The page is still in the list when it becomes the single form too, so freeing it must clear
  // both places.
  display->Execute(pages[1]);
  pages[1]->Free();
  EXPECT_EQ(display->Form(), nullptr);
  EXPECT_EQ(display->FormName(), "");
  display->SetBounds(0, 0, 320, 220);  // nothing left to place
  display->UnLoad();                   // nor to free again
  ui.Pump();
}

TEST(WindowHandles, AreMadeAndDestroyedFromOutside) {
  TestUi ui;
  // Both routines take null and do nothing.
  ZYKCreateHandle(nullptr);
  ZYKFreeResources(nullptr);
  auto* form = New<TForm>(Application);
  auto* panel = New<TZYKFormDisplay>(form);
  panel->SetParent(form);
  // The form is never shown, so its window and the panel's come from this call.
  ZYKCreateHandle(form);
  EXPECT_TRUE(form->HandleAllocated());
  EXPECT_TRUE(panel->HandleAllocated());
  // Only the windows go, the child's with the form's; the objects stay, and the form is still
  // there to be freed.
  ZYKFreeResources(form);
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_FALSE(panel->HandleAllocated());
  form->Free();
}

}  // namespace
}  // namespace zyk
