// The system menu component: text entries placed by position and reported by index, standard entries removed and
// given back, the items of a popup menu with their submenus, check marks and enabled states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/forms/sysmenu/sys_menu.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/menu_item.h>

namespace zyk {

/// A form whose system menu takes the items of its popup menu.
class TMenuForm : public TForm {
  ZYK_LOCAL_CLASS(TMenuForm, TForm)
};

void TMenuForm::Describe(ClassBuilder<TMenuForm>&) {}

/// A form whose system menu entries go to the application window's menu as well.
class TAppMenuForm : public TForm {
  ZYK_LOCAL_CLASS(TAppMenuForm, TForm)
};

void TAppMenuForm::Describe(ClassBuilder<TAppMenuForm>&) {}

namespace {

// A new form is shown before each test, so Handle() stands for a real window whose system menu can
// be counted and read.
class SysMenuTest : public ::testing::Test {
 protected:
  // The layout texts of the later tests name these classes, so they are registered once, before
  // the first test of the suite builds a form.
  static void SetUpTestSuite() { RegisterClasses<TMenuForm, TAppMenuForm, TZYKSysMenu, TPopupMenu, TMenuItem>(); }
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 300, 200);
    ui.Show(form);
  }
  // Fills a menu with text lines and installs it on the fixture's form. The default insertFrom of
  // -1 puts the lines after the standard entries, while 0 puts them at the top.
  TZYKSysMenu* Make(std::vector<std::string> lines, int insertFrom = -1) {
    auto* menu = New<TZYKSysMenu>(form);
    for (const std::string& line : lines) menu->Items()->Add(line);
    menu->SetInsertFrom(insertFrom);
    menu->SetEnabled(false);
    menu->SetEnabled(true);  // switched on at run time: installed
    return menu;
  }
  // Passing false asks for the menu now in use; true would reset it to the default one. The handle
  // is fetched anew on each call, so nothing here depends on one taken before an update or a
  // removal.
  win::HMENU System() const { return win::GetSystemMenu(form->Handle(), false); }
  // Lists the captions from top to bottom. A separator has identifier 0 and is written as "-",
  // which lets two states of the menu be compared with a single vector comparison.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < win::GetMenuItemCount(System()); ++i) {
      const win::UINT id = win::GetMenuItemID(System(), i);
      texts.push_back(id == 0 ? "-" : win::GetMenuString(System(), static_cast<win::UINT>(i), win::MF_BYPOSITION));
    }
    return texts;
  }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(SysMenuTest, TextEntriesComeAfterTheStandardOnesAndAreReportedByIndex) {
  // Taken before the component exists: the counts and positions below are relative to it, whatever
  // number of standard entries the form has.
  const int standard = win::GetMenuItemCount(System());
  auto* menu = Make({"First", "-", "Second"});
  ASSERT_EQ(win::GetMenuItemCount(System()), standard + 3);
  // An entry's command is its index plus one, as 0 is what a separator reports. "First" at index 0
  // gets 1, the separator at index 1 still uses up its number, and "Second" at index 2 gets 3.
  EXPECT_EQ(win::GetMenuItemID(System(), standard), 1u);
  EXPECT_EQ(win::GetMenuItemID(System(), standard + 1), 0u);
  EXPECT_EQ(win::GetMenuItemID(System(), standard + 2), 3u);
  int index = -1;
  std::string caption;
  menu->OnClick = [&](TObject*, int i, const std::string& c) { index = i, caption = c; };
  // Command 3 is turned back into index 2, the place of "Second" in the lines with the separator
  // counted.
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, 3, 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(caption, "Second");
  // Reset to a value no entry has, so that a handler call for the next command would show. Command
  // 9 would mean index 8, beyond the three lines.
  index = -1;
  win::SendMessage(form->Handle(), win::WM_SYSCOMMAND, 9, 0);
  EXPECT_EQ(index, -1) << "outside the entries: only passed on";
  EXPECT_EQ(menu->MenuString(2), "Second");
  EXPECT_EQ(menu->MenuString(3), "");

  EXPECT_TRUE(menu->GetEnabled(0));
  // This greys a single entry, whereas SetEnabled below installs or removes the whole set.
  menu->SetEnabledEntry(0, false);
  EXPECT_FALSE(menu->GetEnabled(0));
  menu->SetChecked(2, true);
  EXPECT_TRUE(menu->GetChecked(2));

  // A change of the lines is announced and waits for UpdateMenu.
  int changes = 0;
  menu->OnChange = [&](TObject*) { ++changes; };
  menu->Items()->Add("Third");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(win::GetMenuItemCount(System()), standard + 3);
  menu->UpdateMenu();
  EXPECT_EQ(win::GetMenuItemCount(System()), standard + 4);

  // Switching off takes out all four lines, including the one added after installation, and leaves
  // the standard count.
  menu->SetEnabled(false);
  EXPECT_EQ(win::GetMenuItemCount(System()), standard);
  EXPECT_FALSE(menu->GetEnabled(0)) << "nothing installed";
}

TEST_F(SysMenuTest, EntriesMayStandAtTheTopAndAnInsertPositionOutOfRangeAppends) {
  auto* menu = Make({"Top", "Next"}, 0);
  const std::vector<std::string> texts = Texts();
  ASSERT_GE(texts.size(), 2u);
  // Both lines stand above the standard entries in their given order, so the second one goes in
  // below the first and not at position 0 again.
  EXPECT_EQ(texts[0], "Top");
  EXPECT_EQ(texts[1], "Next");
  // The position 16 is not kept: it reads back as -1, the value for appending.
  menu->SetInsertFrom(16);
  EXPECT_EQ(menu->InsertFrom(), -1);
}

TEST_F(SysMenuTest, UnwantedStandardEntriesGoAndComeBackAndTrimmingTwiceRemovesNoMore) {
  const std::vector<std::string> full = Texts();
  // The menu gets no lines, so any difference in the texts comes from the standard entries left
  // out of ShowEntries.
  auto* menu = New<TZYKSysMenu>(form);
  menu->SetShowEntries(defShowEntries - TZYKSysMenuEntries{smSize, smMaximize});
  menu->SetEnabled(false);
  menu->SetEnabled(true);
  const std::vector<std::string> trimmed = Texts();
  EXPECT_EQ(trimmed.size(), full.size() - 2);
  menu->UpdateMenu();
  menu->UpdateMenu();
  EXPECT_EQ(Texts(), trimmed) << "no items: trimmed again from the whole menu";
  menu->SetEnabled(false);
  // The whole list is compared, not just its size, so the two entries must return with their
  // captions at their old places.
  EXPECT_EQ(Texts(), full);
}

TEST_F(SysMenuTest, APopupMenusItemsCascadeKeepTheirStatesAndRunTheirHandlers) {
  // The layout is stored under the class name and read when New makes a TMenuForm. Beta sits one
  // level down, checked and disabled, to show that states reach a submenu as well.
  RegisterFormLayout("TMenuForm", R"(object MenuForm: TMenuForm
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object Popup: TPopupMenu
    object Alpha: TMenuItem
      Caption = 'Alpha'
    end
    object Sub: TMenuItem
      Caption = 'More'
      object Beta: TMenuItem
        Caption = 'Beta'
        Checked = True
        Enabled = False
      end
    end
  end
  object SysMenu: TZYKSysMenu
    Menu = Popup
    Mode = mmMenu
  end
end
)");
  auto* menuForm = New<TMenuForm>(Application);
  ui.Show(menuForm);
  auto* alpha = static_cast<TMenuItem*>(menuForm->FindComponent("Alpha"));
  auto* beta = static_cast<TMenuItem*>(menuForm->FindComponent("Beta"));
  auto* sysMenu = static_cast<TZYKSysMenu*>(menuForm->FindComponent("SysMenu"));
  // Unlike Make, nothing is switched off and on here: a component read from a layout is installed
  // once its form shows.
  ASSERT_TRUE(sysMenu->Installed());
  const win::HMENU system = win::GetSystemMenu(menuForm->Handle(), false);
  const int count = win::GetMenuItemCount(system);
  // Alpha and More are appended in that order, so the last position holds More, which must be a
  // submenu.
  EXPECT_TRUE(win::GetMenuState(system, static_cast<win::UINT>(count - 1), win::MF_BYPOSITION) & win::MF_POPUP);
  // Looking up by command through the top menu finds Beta inside the submenu, where a position in
  // the top menu could not reach it.
  const win::UINT state = win::GetMenuState(system, beta->Command(), win::MF_BYCOMMAND);
  EXPECT_TRUE(state & win::MF_CHECKED);
  EXPECT_TRUE(state & win::MF_GRAYED);
  int clicks = 0;
  alpha->OnClick = [&](TObject*) { ++clicks; };
  // Items of a popup menu are known by their own Command(), not by index plus one, and choosing
  // one runs that item's OnClick.
  win::SendMessage(menuForm->Handle(), win::WM_SYSCOMMAND, alpha->Command(), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sysMenu->LastItem(), alpha);
  EXPECT_EQ(menuForm->PopupMenu(), menuForm->FindComponent("Popup"));

  // Freeing the popup menu must clear the component's reference and take its entries out of the
  // system menu, since their items are gone.
  menuForm->FindComponent("Popup")->Free();
  EXPECT_EQ(sysMenu->Menu(), nullptr);
  EXPECT_FALSE(sysMenu->Installed());
  EXPECT_LT(win::GetMenuItemCount(system), count);
  menuForm->Free();
}

TEST_F(SysMenuTest, WithHandleAppTheApplicationWindowsMenuGetsTheEntriesAndReportsThemToo) {
  RegisterFormLayout("TAppMenuForm", R"(object AppMenuForm: TAppMenuForm
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object SysMenu: TZYKSysMenu
    HandleApp = True
    ShowEntries = [smRestore, smMinimize, smClose, smSwitch]
    Items.Strings = (
      'Alpha'
      'Beta')
  end
end
)");
  const win::HWND app = Application->Handle();
  // Counted before the form is made, because showing it adds entries to the application window's
  // menu.
  const int standard = win::GetMenuItemCount(win::GetSystemMenu(app, false));
  auto* appForm = New<TAppMenuForm>(Application);
  ui.Show(appForm);
  auto* sysMenu = static_cast<TZYKSysMenu*>(appForm->FindComponent("SysMenu"));
  ASSERT_TRUE(sysMenu->AppHooked());
  const win::HMENU appMenu = win::GetSystemMenu(app, false);
  ASSERT_EQ(win::GetMenuItemCount(appMenu), standard + 2) << "the application's own entries, all wanted, stay";
  EXPECT_EQ(win::GetMenuString(appMenu, static_cast<win::UINT>(standard + 1), win::MF_BYPOSITION), "Beta");
  // GetMenuState returns all bits set for an entry that does not exist, which tells a removed
  // Maximize from a disabled one.
  EXPECT_EQ(win::GetMenuState(win::GetSystemMenu(appForm->Handle(), false), win::SC_MAXIMIZE, win::MF_BYCOMMAND),
            0xFFFFFFFFu)
      << "the form's unwanted entry is gone";

  int index = -1;
  sysMenu->OnClick = [&](TObject*, int i, const std::string&) { index = i; };
  // Command 2 belongs to "Beta" at index 1, by the same numbering as in the form's own menu.
  win::SendMessage(app, win::WM_SYSCOMMAND, 2, 0);  // chosen from the application window's menu
  EXPECT_EQ(index, 1);
  // A check set through the component has to show in the application window's menu too, so that
  // menu is the one read here.
  sysMenu->SetChecked(1, true);
  EXPECT_TRUE(win::GetMenuState(appMenu, 2, win::MF_BYCOMMAND) & win::MF_CHECKED);

  sysMenu->SetEnabled(false);  // the application window's menu is its own again: no Move, Size or Maximize
  // The menu is fetched again after the removal instead of reusing appMenu.
  EXPECT_EQ(win::GetMenuItemCount(win::GetSystemMenu(app, false)), standard);
  appForm->Free();
}

}  // namespace
}  // namespace zyk
