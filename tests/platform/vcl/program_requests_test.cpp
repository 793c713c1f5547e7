// Requests of the user's other programs, as the display hands them over: a raise on the hidden application window
// brings the program's front form forward, restored when minimised and activated; a restore restores.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {
namespace {

class ProgramRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->SetTitle("zyk asked");
    Application->Handle();
    main = Application->CreateForm<TForm>();
    main->SetCaption("main");
    main->SetBounds(10, 10, 200, 120);
    ui.Show(main);
  }
  /// The display's window that shows the layer's window of that title.
  user::DisplayWindow DisplayOf(const std::string& title) {
    display::HeadlessDisplay& d = ui.Driver().Display();
    for (user::DisplayWindow w : d.Stacking())
      if (d.Info(w)->title == title) return w;
    return 0;
  }
  void Ask(const std::string& title, user::ForeignRequest request) {
    user::DisplayEvent e;
    e.kind = user::DisplayEvent::Requested;
    e.window = DisplayOf(title);
    ASSERT_NE(e.window, 0u) << title;
    e.request = request;
    ui.Driver().Display().Inject(e);
    ui.Pump();
  }
  TestUi ui;
  TForm* main = nullptr;
};

TEST_F(ProgramRequests, ARaiseOnTheApplicationWindowRestoresAndActivatesTheMinimisedForm) {
  win::ShowWindow(main->Handle(), win::SW_MINIMIZE);
  ui.Pump();
  ASSERT_TRUE(win::IsIconic(main->Handle()));
  Ask("zyk asked", user::ForeignRequest::Raise);
  EXPECT_FALSE(win::IsIconic(main->Handle()));
  EXPECT_EQ(win::GetActiveWindow(), main->Handle());
}

TEST_F(ProgramRequests, ARaiseBringsTheFrontFormAboveTheOthersAndARestoreRestores) {
  auto* second = New<TForm>(Application);
  second->SetCaption("second");
  second->SetBounds(40, 40, 200, 120);
  ui.Show(second);
  win::SetActiveWindow(second->Handle());
  // The form asked for comes forward, over the one that was in front.
  Ask("main", user::ForeignRequest::Raise);
  EXPECT_EQ(win::GetActiveWindow(), main->Handle());
  win::HWND above = win::GetTopWindow(0);
  while (above && above != main->Handle() && above != second->Handle()) above = win::GetWindow(above, win::GW_HWNDNEXT);
  EXPECT_EQ(above, main->Handle());
  win::ShowWindow(second->Handle(), win::SW_MINIMIZE);
  ui.Pump();
  Ask("second", user::ForeignRequest::Restore);
  EXPECT_FALSE(win::IsIconic(second->Handle()));
}

}  // namespace
}  // namespace zyk
