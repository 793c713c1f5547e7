// The tray icon in the headless notification area: shown on activation with its tip, mouse events in their order,
// the menu on a right press, the owner form hidden on minimise and (with NoClose) on close, the animation through
// the image list's frames with its timers, and a desktop without a notification area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/forms/tray/tray_icon.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/menus/menus.h>

#include "support/library_application.h"

namespace zyk {
namespace {

using Kind = user::DisplayEvent::Kind;

class TrayIconTest : public ::testing::Test {
 protected:
  // The icon is made but not yet in the notification area; tests that need it there call Show()
  // after setting it up.
  void SetUp() override {
    form = ui.Show(New<TForm>(Application));
    tray = New<TZYKTrayIcon>(form);
  }
  // Freeing the form also frees the components it owns, so a test that frees it early must put
  // another in its place.
  void TearDown() override { form->Free(); }
  display::HeadlessDisplay& Desktop() { return ui.Driver().Display(); }
  /// Activates a tray icon made in code: off and on again.
  void Show() {
    // A new icon already reads as active, so the step through false makes the next call a real
    // change.
    tray->SetActive(false);
    tray->SetActive(true);
  }
  // Looks at the first icon of the area, or gives nullptr when there is none. The pointer leads
  // into the desktop's own container, so it is fetched again after each change.
  const display::HeadlessDisplay::TrayIcon* Shown() {
    const auto& icons = Desktop().TrayIcons();
    return icons.empty() ? nullptr : &icons.begin()->second;
  }
  // Needs an icon in the area, as it addresses the first one without a check. The pump then
  // delivers the event to the handlers before the caller looks at the results.
  void Mouse(Kind kind, int button, bool doubleClick = false) {
    ASSERT_TRUE(Desktop().TrayMouse(Desktop().TrayIcons().begin()->first, kind, button, doubleClick));
    ui.Pump();
  }
  // Builds one list item with a 16 by 16 frame per colour, so a single pixel is enough to tell
  // which frame is showing.
  TZYKImageList* ListOf(std::vector<TColor> colours) {
    auto* list = New<TZYKImageList>(form);
    list->Add(nullptr);
    for (TColor colour : colours) {
      Owned<TBitmap> image(New<TBitmap>());
      image->SetSize(16, 16);
      image->Canvas().Brush().SetColor(colour);
      image->Canvas().FillRect({0, 0, 16, 16});
      list->Items(0)->Add(image.Get(), nullptr);
    }
    return list;
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKTrayIcon* tray = nullptr;
};

TEST_F(TrayIconTest, MadeInCodeItReadsActiveButShowsOnlyOnceSwitchedOffAndOn) {
  EXPECT_TRUE(tray->Active());
  EXPECT_EQ(Shown(), nullptr);
  // Of the 100 characters the area keeps 63.
  tray->SetHint(std::string(100, 'h'));
  Show();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->tip, std::string(63, 'h'));
  // Activation switches this off, so that an application living in the tray does not bring up its
  // main form.
  EXPECT_FALSE(Application->ShowMainForm);
  tray->SetHint("Zähler " + std::string(55, 'x') + "é");  // the 63rd byte is half of é
  EXPECT_EQ(Shown()->tip, "Zähler " + std::string(55, 'x'));
  tray->SetActive(false);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(Application->ShowMainForm) << "deactivation does not bring it back";
}

TEST_F(TrayIconTest, TheMouseFiresTheEventsInTheirOrderAtTheCursor) {
  std::vector<std::string> journal;
  tray->OnClick = [&](TObject*) { journal.push_back("click"); };
  tray->OnDblClick = [&](TObject*) { journal.push_back("dblclick"); };
  tray->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    EXPECT_EQ(sender, tray);
    journal.push_back("down " + std::to_string(button) + (shift.Contains(ssDouble) ? " double" : "") + " at " +
                      std::to_string(x) + "," + std::to_string(y));
  };
  tray->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
    journal.push_back("up " + std::to_string(button));
  };
  tray->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { journal.push_back("move"); };
  Show();
  // The icon events carry no position of their own here; the handlers are expected to report the
  // cursor's, so it is moved first.
  ui.Driver().MoveTo({1200, 1000});
  ui.Pump();
  Mouse(Kind::MouseMove, 0);
  Mouse(Kind::ButtonDown, 1);
  Mouse(Kind::ButtonUp, 1);
  Mouse(Kind::ButtonDown, 1, true);
  // The desktop numbers buttons 1 left, 2 right, 3 middle, while the handlers get 0, 1 and 2 in
  // that order, so this release is logged as "up 2". A release fires OnClick ahead of OnMouseUp,
  // and does so for the middle button too.
  Mouse(Kind::ButtonUp, 3);
  Mouse(Kind::ButtonDown, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"move", "down 0 at 1200,1000", "click", "up 0", "dblclick",
                                               "down 0 double at 1200,1000", "click", "up 2", "down 1 at 1200,1000"}))
      << "a right press without a menu fires only OnMouseDown";
}

TEST_F(TrayIconTest, ARightPressOpensTheMenuAfterOnPopUpWithTheIconAsItsComponent) {
  auto* menu = New<TPopupMenu>(form);
  // The menu owns its item, so freeing the menu below ends both.
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("Restore");
  menu->Items()->Add(item);
  std::vector<std::string> journal;
  tray->SetPopUpMenu(menu);
  tray->OnPopUp = [&](TObject*) { journal.push_back("popup"); };
  item->OnClick = [&](TObject*) {
    journal.push_back("chosen");
    // Checked inside the handler, while the menu still belongs to this opening.
    EXPECT_EQ(menu->PopupComponent(), tray);
  };
  Show();
  // The answer is prepared before the press, since the menu opens while the press is being
  // handled.
  ui.AnswerMenu({"Restore"});
  Mouse(Kind::ButtonDown, 2);
  ui.Pump();
  EXPECT_EQ(ui.MenuProblem(), "");
  EXPECT_EQ(journal, (std::vector<std::string>{"popup", "chosen"}));
  // The icon has to drop its reference when the menu ends, or a later right press would open a
  // freed menu.
  menu->Free();
  EXPECT_EQ(tray->PopUpMenu(), nullptr);
}

TEST_F(TrayIconTest, MinimiseHidesTheFormAndCloseDoesSoWithNoCloseWhileActive) {
  Show();
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  EXPECT_FALSE(form->Visible());
  // The form is shown again before each further command, so each check starts from a visible form.
  form->Show();
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  EXPECT_FALSE(form->Visible()) << "closing without NoClose closes the form";
  form->Show();
  tray->NoClose = true;
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  EXPECT_FALSE(form->Visible());
  form->Show();
  tray->SetActive(false);
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  EXPECT_FALSE(form->Visible()) << "inactive, NoClose lets the form close";
  form->Show();
  // Visible() stays true for a minimised form, which is what separates plain minimising from
  // hiding in the tray.
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  EXPECT_TRUE(form->Visible()) << "inactive, minimising only minimises";
}

TEST_F(TrayIconTest, WithoutANotificationAreaActivationFailsAndNothingHides) {
  // Set before activation, because the attempt to add the icon is what must fail.
  Desktop().SetTrayAvailable(false);
  Show();
  EXPECT_FALSE(tray->Active()) << "the failure is reported";
  // A failed activation must leave the main form alone, as there would be no icon to bring it back
  // with.
  EXPECT_TRUE(Application->ShowMainForm);
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  EXPECT_TRUE(form->Visible());
}

TEST_F(TrayIconTest, AnImageListMadeAfterTheIconOnTheSameFormMayEndFirstWithTheForm) {
  // The icon comes from SetUp and the list is made here, so the form owns both and the list is the
  // younger.
  tray->SetImageList(ListOf({clRed}));
  tray->SetAnimated(true);
  Show();
  // One interval passes first, so the animation has already used the list when the form goes.
  ui.Advance(tray->Interval());
  form->Free();  // the list, made last, is freed first: the icon must not reach it afterwards
  // TearDown frees form, so it needs a live one again; tray now points to a freed icon and is not
  // used any more.
  form = ui.Show(New<TForm>(Application));
}

TEST_F(TrayIconTest, TheAnimationShowsEveryFrameInTurnAndSurvivesAShortenedOrEmptyList) {
  auto* list = ListOf({clRed, clLime, clBlue});
  tray->SetImageList(list);
  tray->SetInterval(120);
  tray->SetAnimated(true);
  EXPECT_EQ(tray->Interval(), 150) << "the pool's timer goes by multiples of 50";
  Show();
  std::vector<uint32_t> colours;
  // Four ticks over three frames show the wrap: the fourth is red again.
  for (int tick = 0; tick < 4; ++tick) {
    ui.Advance(150);
    // Index 8 * 16 + 8 = 136 is a pixel in the middle of the 16 by 16 picture, and the mask drops
    // the top byte to leave the colour.
    colours.push_back(Shown()->pixels[8 * 16 + 8] & 0xFFFFFF);
  }
  EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000}));
  // The higher index goes first, because deleting frame 1 would move frame 2 down to its place.
  list->Items(0)->Delete(2);
  list->Items(0)->Delete(1);
  // The red frame 0 was shown last, so the next would be frame 1, which no longer exists; two
  // ticks show that the sequence settles on frame 0.
  ui.Advance(150);
  ui.Advance(150);
  EXPECT_EQ(Shown()->pixels[8 * 16 + 8] & 0xFFFFFF, 0xFF0000u) << "past the end goes back to the first";
  list->Items(0)->Delete(0);
  ui.Advance(300);  // nothing to show, nothing raised
  // The icon must let go of the freed list, and the time advanced afterwards shows that its timer
  // copes without one.
  list->Free();
  EXPECT_EQ(tray->ImageList(), nullptr);
  ui.Advance(300);
}

TEST_F(TrayIconTest, PoolIntervalsRoundUpWithinSixteenBits) {
  // Intervals go up to the next multiple of 50, so 65499 gives 65500. For 65501 that would be
  // 65550, more than sixteen bits hold, so the result stops at 65500, the largest multiple that
  // fits.
  const struct {
    uint32_t interval, pooled;
  } cases[] = {{1, 50}, {50, 50}, {120, 150}, {65499, 65500}, {65501, 65500}, {65535, 65500}};
  for (const auto& c : cases) EXPECT_EQ(ZYKPoolAnimationInterval(c.interval), c.pooled) << c.interval;
  tray->SetTimerMode(tmHiTimer);
  tray->SetInterval(120);
  tray->SetAnimated(true);
  EXPECT_EQ(tray->Interval(), 120) << "the high-resolution timer keeps it";
}

TEST_F(TrayIconTest, AFormFileWithAnAnimatedActiveIconRunsOneTimerAndFreeingLeavesNone) {
  tray->SetName("Tray");
  tray->SetHint("read");
  tray->SetInterval(100);
  tray->SetAnimated(true);
  const std::string text = ComponentToText(tray);
  // The first icon is freed before the timers are counted, so its own timer cannot distort the
  // comparison.
  tray->Free();
  const int before = ZYKApplication->TimerPool()->GetCount();
  tray = New<TZYKTrayIcon>(form);
  // Reading the icon from text puts it in the area without the off and on step that one made in
  // code needs.
  TextToComponent(text, tray);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->tip, "read");
  // Interval, animation and activation all come from the text, yet together they may start just
  // one timer.
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before + 1);
  tray->Free();
  // Cleared because the object is gone; TearDown frees the form alone.
  tray = nullptr;
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
}  // namespace zyk
