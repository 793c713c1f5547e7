// The designer's window: the palette of the registered pages, placing from it, closing with changes, and the
// settings that a restart applies.
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>

#include "app/main_window.h"
#include "designer_fixture.h"
#include "object_inspector.h"
#include "palette/palette_bar.h"

namespace zyk::designer {
namespace {

// Follows one form from placing to closing. The fixture's own session is closed first, as the
// window brings its own, reached through Work().
TEST_F(DesignerTest, ThePaletteShowsThePagesInOrderAndPlacesWhatIsClickedWhereTheFormIsClicked) {
  session.Close();
  auto* window = ui.Show(New<TDesignerWindow>(Application));
  TPaletteBar& palette = window->Palette();
  ASSERT_EQ(palette.PageIndex(), 0);
  std::vector<std::string> hints;
  for (TPaletteButton* b : palette.Buttons()) hints.push_back(b->Hint());
  EXPECT_EQ(hints, (std::vector<std::string>{"TLabel", "TButton", "TEdit", "TPanel"}));
  palette.SetPageIndex(1);
  EXPECT_EQ(palette.Buttons().size(), 3u);
  palette.SetPageIndex(0);
  // Button 1 of the page is TButton. The click only chooses it; the next click, on the form,
  // places it with its corner at that point and clears the choice.
  ui.Click(palette.Buttons()[1]);
  FormDesigner& d = window->Work().Designer();
  ui.Pump();
  ui.Click(&d.DesignedForm(), TPoint{40, 30});
  auto* button = Cast<TButton>(d.GetComponent("Button1"));
  ASSERT_NE(button, nullptr);
  // The inspector beside it shows the new button's rows.
  ASSERT_EQ(window->Inspector().Selection().Count(), 1);
  EXPECT_EQ(window->Inspector().Selection().Items(0), button);
  EXPECT_EQ((TPoint{button->Left(), button->Top()}), (TPoint{40, 30}));
  EXPECT_EQ(palette.Chosen(), nullptr);
  // The star in the caption marks changes that are not saved, and these are what make closing ask.
  EXPECT_NE(window->Caption().find("*"), std::string::npos);
  // Closing with changes asks, also from the form's own close box: Cancel keeps everything, No lets it go.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  win::SendMessage(d.DesignedForm().Handle(), win::WM_CLOSE, 0, 0);
  ui.Pump();
  EXPECT_TRUE(window->Work().HasForm());
  EXPECT_TRUE(win::IsWindowVisible(d.DesignedForm().Handle()));
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  // CloseForm tells by its result whether the form went: false after Cancel, true after No.
  EXPECT_FALSE(window->CloseForm());
  EXPECT_TRUE(window->Work().HasForm());
  ui.AnswerModal([&](TCustomForm& form) { form.SetModalResult(mrNo); });
  EXPECT_TRUE(window->CloseForm());
  EXPECT_FALSE(window->Work().HasForm());
  window->Free();
}

TEST_F(DesignerTest, AComponentIsInsertedByItsClassNameAndAnUnknownNameIsToldWithoutHarm) {
  session.Close();
  auto* window = ui.Show(New<TDesignerWindow>(Application));
  window->InsertComponent("TPanel");
  EXPECT_NE(window->Work().Designer().GetComponent("Panel1"), nullptr);
  std::string told;
  ui.AnswerModal([&](TCustomForm& form) {
    // The text is taken from the box's label if it has one named Message, else from its caption.
    told = form.FindComponent("Message") ? Cast<TLabel>(form.FindComponent("Message"))->Caption() : form.Caption();
    form.SetModalResult(mrOk);
  });
  window->InsertComponent("TNoSuchThing");
  EXPECT_NE(told.find("TNoSuchThing"), std::string::npos) << told;
  // Panel1 is the only component, so the unknown name added nothing.
  EXPECT_EQ(window->Work().Designer().DesignedForm().ComponentCount(), 1);
  window->Free();
}

// Opening a form replaces the designer, so it is fetched again after OpenForm, and the inspector
// must point to the new one.
TEST_F(DesignerTest, AnotherFormOpenedTakesTheInspectorWithIt) {
  session.Close();
  auto* window = ui.Show(New<TDesignerWindow>(Application));
  window->Work().Designer().Place(TButton::StaticClass(), nullptr, {1, 1});
  const std::string path = TempFile("second.txt");
  // Saving first leaves no changes, so opening has nothing to ask about.
  ASSERT_TRUE(window->SaveFormAs(path));
  ASSERT_TRUE(window->OpenForm(path));
  FormDesigner& d = window->Work().Designer();
  EXPECT_EQ(window->Inspector().Designer(), &d);
  d.SelectComponent(d.GetComponent("Button1"));
  ASSERT_EQ(window->Inspector().Selection().Count(), 1);
  EXPECT_EQ(window->Inspector().Selection().Items(0), d.GetComponent("Button1"));
  window->Free();
}

// The second window stands for the restart: it is made after the first is freed and must come up
// with the first one's place, palette page, file and format.
TEST_F(DesignerTest, ARestartAppliesTheSettings) {
  session.Close();
  auto* first = ui.Show(New<TDesignerWindow>(Application));
  first->SetBounds(70, 80, 640, 150);
  first->Palette().SetPageIndex(1);
  // Forms saved binary from now on, by the File menu's check mark.
  ui.ChooseMenu(first, {"File", "Save as text"});
  EXPECT_TRUE(ui.MenuProblem().empty()) << ui.MenuProblem();
  const std::string path = TempFile("last.txt");
  first->Work().Designer().Place(TButton::StaticClass(), nullptr, {1, 1});
  ASSERT_TRUE(first->SaveFormAs(path));
  first->Free();
  auto* second = ui.Show(New<TDesignerWindow>(Application));
  // SetBounds takes a width and a height, the rectangle holds edges: 70 + 640 = 710 and 80 + 150 =
  // 230.
  EXPECT_EQ(second->BoundsRect(), (TRect{70, 80, 710, 230}));
  EXPECT_EQ(second->Palette().PageIndex(), 1);
  EXPECT_EQ(second->Work().FileName(), path);
  EXPECT_NE(second->Work().Designer().GetComponent("Button1"), nullptr);
  EXPECT_FALSE(second->CurrentSettings().saveAsText);
  // The file's bytes decide, not its name: it ends in .txt and still holds a binary form.
  EXPECT_TRUE(IsBinaryForm(ReadFileBytes(path)));
  second->Free();
}

}  // namespace
}  // namespace zyk::designer
