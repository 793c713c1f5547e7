// An MDI frame with a menu bar: a maximised child's icon, buttons and caption in the frame, the children's menus
// merged into the frame's bar, and the window list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/display/headless/test_driver.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {
namespace {

class MdiFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = Application->CreateForm<TForm>();
    frame->SetBounds(20, 20, 640, 480);
    frame->SetCaption("Frame");
    frame->SetFormStyle(fsMDIForm);
    // File (0), View (2), Window (9) with Cascade.
    auto* bar = New<TMainMenu>(frame);
    Item(frame, "&File", bar->Items(), 0);
    Item(frame, "&View", bar->Items(), 2);
    window = Item(frame, "&Window", bar->Items(), 9);
    Item(frame, "&Cascade", window, 0)->OnClick = [this](TObject*) { frame->Cascade(); };
    frame->SetMenu(bar);
    frame->SetWindowMenu(window);
    ui.Show(frame);
  }
  TMenuItem* Item(TComponent* owner, const std::string& caption, TMenuItem* parent, uint8_t group) {
    auto* item = New<TMenuItem>(owner);
    item->SetCaption(caption);
    item->SetGroupIndex(group);
    parent->Add(item);
    return item;
  }
  TForm* Child(const std::string& caption, int left = 0) {
    auto* f = New<TForm>(Application);
    f->SetCaption(caption);
    f->SetBounds(left, 0, 200, 150);
    f->SetFormStyle(fsMDIChild);
    ui.Pump();
    return f;
  }
  /// The captions of the bar's items, or of an item's submenu, as shown.
  std::vector<std::string> Shown(win::HMENU menu) {
    std::vector<std::string> out;
    for (int i = 0; i < win::GetMenuItemCount(menu); ++i) {
      win::MENUITEMINFO info;
      info.fMask = win::MIIM_FTYPE;
      win::GetMenuItemInfo(menu, static_cast<win::UINT>(i), win::TRUE, &info);
      const bool line = info.fType & win::MFT_SEPARATOR;
      out.push_back(line ? "-" : win::GetMenuString(menu, static_cast<win::UINT>(i), win::MF_BYPOSITION));
    }
    return out;
  }
  std::vector<std::string> Bar() { return Shown(frame->Menu()->Handle()); }
  /// The title the window manager shows for the frame.
  std::string Title() {
    display::HeadlessDisplay& d = ui.Driver().Display();
    for (user::DisplayWindow w : d.Stacking())
      if (const auto* info = d.Info(w); info && info->visible && info->bounds == frame->BoundsRect())
        return info->title;
    return "(no window)";
  }
  /// The bar's first row on the screen.
  TRect BarRow() {
    win::RECT r;
    win::GetMenuItemRect(frame->Handle(), frame->Menu()->Handle(), 0, &r);
    win::RECT w;
    win::GetWindowRect(frame->Handle(), &w);
    const int f = win::GetSystemMetrics(win::SM_CXFRAME);
    return {w.Left + f, r.Top, w.Right - f, r.Bottom};
  }
  /// The maximised child's buttons sit at the right end of the bar's first row, 16 pixels wide, Close 2 pixels
  /// from the end and from Restore; Minimize touches Restore. 0 Minimize, 1 Restore, 2 Close.
  TPoint Button(int k) {
    const TRect row = BarRow();
    const int close = row.Right - 2 - 8;
    const int x = k == 2 ? close : k == 1 ? close - 18 : close - 34;
    return {x, (row.Top + row.Bottom) / 2};
  }
  /// The child's icon at the left end of the row.
  TPoint Icon() {
    const TRect row = BarRow();
    return {row.Left + 10, (row.Top + row.Bottom) / 2};
  }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }

  TestUi ui;
  TForm* frame = nullptr;
  TMenuItem* window = nullptr;
};

TEST_F(MdiFrame, AMaximisedChildShowsItsCaptionAndButtonsInTheFrame) {
  TForm* one = Child("One");
  TForm* two = Child("Two", 220);
  EXPECT_EQ(Title(), "Frame");
  const std::vector<std::string> items = Bar();
  two->SetWindowState(wsMaximized);
  ui.Pump();
  EXPECT_EQ(Title(), "Frame - [Two]");
  EXPECT_EQ(frame->Caption(), "Frame");  // the frame's own text stays
  // Another child activated is maximised in its place, and named in the caption.
  frame->Next();
  EXPECT_TRUE(win::IsZoomed(one->Handle()));
  EXPECT_EQ(Title(), "Frame - [One]");
  frame->Next();
  EXPECT_EQ(Title(), "Frame - [Two]");
  EXPECT_EQ(Bar(), items);  // the icon and buttons are no items of the program's menu
  Look("mdi_maximised");
  // The child's own caption lies outside the client window: the frame's bar shows the buttons, face coloured.
  EXPECT_EQ(ui.Pixel(two, {0, 0}), ui.Pixel(two, {1, 1}));
  const TPoint close = Button(2);
  EXPECT_EQ(TColor(ui.Driver().Pixel({close.X - 7, close.Y - 6})), TColor(0xFFFFFF));  // the raised edge's light
  // The bar's items moved right to make room for the icon.
  win::RECT first;
  win::GetMenuItemRect(frame->Handle(), frame->Menu()->Handle(), 0, &first);
  EXPECT_GE(first.Left, BarRow().Left + 20);

  // Restore by its button: the child has its caption back, the frame its own title.
  ui.Driver().Click(Button(1));
  EXPECT_FALSE(win::IsZoomed(two->Handle()));
  EXPECT_EQ(two->WindowState(), wsNormal);
  EXPECT_EQ(Title(), "Frame");
  win::GetMenuItemRect(frame->Handle(), frame->Menu()->Handle(), 0, &first);
  EXPECT_LT(first.Left, BarRow().Left + 20);

  // Minimize passes the maximised state on to the next child.
  two->SetWindowState(wsMaximized);
  ui.Pump();
  ui.Driver().Click(Button(0));
  EXPECT_TRUE(win::IsIconic(two->Handle()));
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  EXPECT_TRUE(win::IsZoomed(one->Handle()));
  EXPECT_EQ(Title(), "Frame - [One]");

  // Close: the child decides (here: it goes); the next one is maximised in its place.
  one->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  ui.Driver().Click(Button(2));
  ui.Pump();
  EXPECT_EQ(frame->MDIChildCount(), 1);
  EXPECT_EQ(frame->ActiveMDIChild(), two);
  EXPECT_TRUE(win::IsZoomed(two->Handle()));
  EXPECT_EQ(Title(), "Frame - [Two]");
  // A press on a button let go elsewhere does nothing.
  ui.Driver().MoveTo(Button(1));
  for (auto [kind, at] : {std::pair{user::DisplayEvent::ButtonDown, Button(1)},
                          std::pair{user::DisplayEvent::MouseMove, TPoint{Button(1).X, Button(1).Y + 100}},
                          std::pair{user::DisplayEvent::ButtonUp, TPoint{Button(1).X, Button(1).Y + 100}}}) {
    user::DisplayEvent e;
    e.kind = kind;
    e.point = at;
    e.button = 1;
    ui.Driver().Display().Inject(e);
  }
  ui.Pump();
  EXPECT_TRUE(win::IsZoomed(two->Handle()));
  // The caption follows the child's text.
  two->SetCaption("Renamed");
  EXPECT_EQ(Title(), "Frame - [Renamed]");
  two->Free();
  ui.Pump();
  EXPECT_EQ(Title(), "Frame");
}

TEST_F(MdiFrame, AChildMaximisedBeforeTheFrameShowsIsInItsCaptionFromTheStart) {
  frame->Hide();
  ui.Pump();
  TForm* one = Child("One");
  one->SetWindowState(wsMaximized);
  frame->Show();
  ui.Pump();
  EXPECT_EQ(Title(), "Frame - [One]");
}

TEST_F(MdiFrame, TheChildsSystemMenuOpensFromItsIconAndByAltMinus) {
  TForm* one = Child("One");
  TForm* two = Child("Two", 220);
  std::vector<std::string> seen;  // the items of the system menu that opens
  // Not maximised: a click on the child's own caption icon opens the child's menu, not the frame's.
  win::RECT r;
  win::GetWindowRect(two->Handle(), &r);
  const int f = win::GetSystemMetrics(win::SM_CXFRAME);
  ui.AnswerMenu({"Maximize"});
  ui.Driver().Click({r.Left + f + 8, r.Top + f + 8});
  ui.Pump();
  EXPECT_TRUE(win::IsZoomed(two->Handle()));
  EXPECT_FALSE(win::IsZoomed(frame->Handle()));

  // Maximised: the icon in the frame's bar opens it; Restore is the choice there.
  two->WindowProc = [&, old = two->WindowProc](TMessage& m) {
    if (m.Msg == win::WM_INITMENUPOPUP)
      for (int i = 0; i < win::GetMenuItemCount(static_cast<win::HMENU>(m.WParam)); ++i)
        seen.push_back(
            win::GetMenuString(static_cast<win::HMENU>(m.WParam), static_cast<win::UINT>(i), win::MF_BYPOSITION));
    old(m);
  };
  ui.AnswerMenu({"Restore"});
  ui.Driver().Click(Icon());
  ui.Pump();
  EXPECT_FALSE(win::IsZoomed(two->Handle()));
  EXPECT_EQ(seen, (std::vector<std::string>{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "",
                                            "&Close\tCtrl+F4", "", "Nex&t\tCtrl+F6"}));

  // Alt and minus: the active child's system menu, from the keyboard; Next goes to the other child.
  ui.AnswerMenu({"Next"});
  ui.Driver().KeyDown(win::VK_LMENU);
  ui.Driver().KeyDown(win::VK_OEM_MINUS, "-");
  ui.Driver().KeyUp(win::VK_OEM_MINUS);
  ui.Driver().KeyUp(win::VK_LMENU);
  ui.Pump();
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  EXPECT_EQ(ui.MenuProblem(), "");
}

TEST_F(MdiFrame, LeftAndRightWalkBetweenTheBarAndTheMaximisedChildsMenu) {
  Item(frame, "&New", frame->Menu()->Items()->Items(0), 0);
  TForm* one = Child("One");
  one->SetWindowState(wsMaximized);
  ui.Pump();
  std::vector<std::string> seen;  // the first item of the pop-up open at each step
  auto key = [&](int vk) {
    ui.Driver().KeyDown(vk);
    ui.Driver().KeyUp(vk);
  };
  std::deque<int> keys{win::VK_LEFT, win::VK_RIGHT, win::VK_LEFT, win::VK_LEFT, win::VK_ESCAPE};
  ui.Driver().Display().SetIdleHandler([&] {
    if (!user::MenuLoopActive() || keys.empty()) return;
    const std::vector<user::OpenMenu> open = user::OpenMenus();
    seen.push_back(open.back().bar || open.back().items.empty() ? "none" : open.back().items[0].text);
    const int vk = keys.front();
    keys.pop_front();
    key(vk);
    if (vk == win::VK_ESCAPE) key(vk);
  });
  ui.Driver().KeyDown(win::VK_LMENU);
  ui.Driver().KeyDown('F', "f");
  ui.Driver().KeyUp('F');
  ui.Driver().KeyUp(win::VK_LMENU);
  ui.Pump();
  EXPECT_EQ(seen, (std::vector<std::string>{"&New", "&Restore", "&New", "&Restore", "&Cascade"}));
  EXPECT_FALSE(user::MenuLoopActive());
  EXPECT_TRUE(win::IsZoomed(one->Handle()));
}

TEST_F(MdiFrame, TheActiveChildsMenuMergesIntoTheFrameByGroupIndex) {
  EXPECT_EQ(Bar(), (std::vector<std::string>{"&File", "&View", "&Window"}));
  TForm* doc = Child("Doc");
  // The child's File (group 0) takes the frame's place; Edit (1) goes in before View (2); Help (10) at the end.
  auto* menu = New<TMainMenu>(doc);
  TMenuItem* file = Item(doc, "&File", menu->Items(), 0);
  Item(doc, "C&lose", file, 0)->OnClick = ui.Record("close");
  TMenuItem* edit = Item(doc, "&Edit", menu->Items(), 1);
  Item(doc, "C&ut", edit, 0)->OnClick = ui.Record("cut");
  Item(doc, "&Help", menu->Items(), 10);
  doc->SetMenu(menu);
  ui.Pump();
  EXPECT_EQ(Bar(), (std::vector<std::string>{"&File", "&Edit", "&View", "&Window", "&Help"}));
  EXPECT_EQ(frame->Menu()->Merged(), menu);
  EXPECT_EQ(win::GetMenu(doc->Handle()), 0u);  // a child has no bar of its own
  ui.ChooseMenu(frame, {"Edit", "Cut"});
  ui.ChooseMenu(frame, {"File", "Close"});
  ui.Pump();
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"cut", "close"}));
  EXPECT_EQ(ui.MenuProblem(), "");
  // Short cuts of both work while the focus is in the child.
  Item(frame, "&New", frame->Menu()->Items()->Items(0), 0)->OnClick = ui.Record("new");
  frame->Menu()->Items()->Items(0)->Items(0)->SetShortCut(ShortCut('N', {ssCtrl}));
  edit->Items(0)->SetShortCut(ShortCut('X', {ssCtrl}));
  win::SetFocus(doc->Handle());
  ui.Journal().clear();
  for (int key : {'N', 'X'}) {
    ui.KeyDown(win::VK_LCONTROL);
    ui.Key(key);
    ui.KeyUp(win::VK_LCONTROL);
  }
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"new", "cut"}));
  // A change to the child's menu shows at once.
  edit->SetCaption("&Edit it");
  EXPECT_EQ(Bar()[1], "&Edit it");
  Look("mdi_merged");

  // Another child without a menu: the frame's own bar comes back, and the first one's when it is active again.
  TForm* plain = Child("Plain", 220);
  EXPECT_EQ(Bar(), (std::vector<std::string>{"&File", "&View", "&Window"}));
  doc->Show();
  ui.Pump();
  EXPECT_EQ(Bar().size(), 5u);
  // The child goes, with its menu: no item of it stays in the frame's bar.
  doc->Free();
  ui.Pump();
  EXPECT_EQ(frame->ActiveMDIChild(), plain);
  EXPECT_EQ(Bar(), (std::vector<std::string>{"&File", "&View", "&Window"}));
  EXPECT_EQ(frame->Menu()->Merged(), nullptr);
  plain->Free();
  ui.Pump();
  EXPECT_EQ(Bar(), (std::vector<std::string>{"&File", "&View", "&Window"}));
}

TEST_F(MdiFrame, TheWindowMenuListsTheChildrenAndChoosesOne) {
  EXPECT_EQ(Shown(window->Handle()), (std::vector<std::string>{"&Cascade"}));
  TForm* one = Child("One");
  TForm* two = Child("Two", 220);
  EXPECT_EQ(Shown(window->Handle()), (std::vector<std::string>{"&Cascade", "-", "&1 One", "&2 Two"}));
  auto checked = [&](int position) {
    return (win::GetMenuState(window->Handle(), static_cast<win::UINT>(position), win::MF_BYPOSITION) &
            win::MF_CHECKED) != 0;
  };
  EXPECT_FALSE(checked(2));
  EXPECT_TRUE(checked(3));
  // By mouse.
  ui.ChooseMenu(frame, {"Window", "1 One"});
  ui.Pump();
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  EXPECT_TRUE(checked(2));
  EXPECT_FALSE(checked(3));
  // The list follows renames and the window menu's own changes; a child going leaves it.
  one->SetCaption("First");
  Item(frame, "&Tile", window, 0);
  EXPECT_EQ(Shown(window->Handle()), (std::vector<std::string>{"&Cascade", "&Tile", "-", "&1 First", "&2 Two"}));
  one->Free();
  ui.Pump();
  EXPECT_EQ(Shown(window->Handle()), (std::vector<std::string>{"&Cascade", "&Tile", "-", "&1 Two"}));
  // By key: Alt+W, then the number; a minimised child comes back.
  two->SetWindowState(wsMinimized);
  ui.Pump();
  bool typed = false;
  ui.Driver().Display().SetIdleHandler([&] {
    if (!user::MenuLoopActive() || typed) return;
    typed = true;
    ui.Driver().KeyDown('1', "1");
    ui.Driver().KeyUp('1');
  });
  ui.Driver().KeyDown(win::VK_LMENU);
  ui.Driver().KeyDown('W', "w");
  ui.Driver().KeyUp('W');
  ui.Driver().KeyUp(win::VK_LMENU);
  ui.Pump();
  EXPECT_EQ(frame->ActiveMDIChild(), two);
  EXPECT_FALSE(win::IsIconic(two->Handle()));
  two->Free();
  ui.Pump();
  EXPECT_EQ(Shown(window->Handle()), (std::vector<std::string>{"&Cascade", "&Tile"}));
}

}  // namespace
}  // namespace zyk
