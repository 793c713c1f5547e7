// Menus of the class library: main and pop-up menus, their items, short cuts and form files;
// image lists.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/img_list.h>
#include <zyk/platform/vcl/menus/menus.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>

namespace zyk {
namespace {

// Drives menus, menu items and image lists on a form in the TestUi desktop and checks them from
// three sides: the component's own properties, the window system's menu calls and the pixels
// drawn. Handlers append words to ui.Journal(), so comparing that list checks both which handlers
// ran and in what order. SetUp makes the form but leaves it hidden, and each test shows it when it
// needs to. Menus run a loop of their own that returns only when they close, so answers and idle
// handlers are set before the menu opens.
class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form-file test builds a second form from text that names these classes, so they have to
    // be known by name first.
    RegisterClasses<TForm, TMainMenu, TPopupMenu, TMenuItem, TImageList>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 320, 240);
    form->SetCaption("Menus");
  }
  // Owner and parent are separate here: the owner is the component the item belongs to, the parent
  // only its place in the menu tree. An item can therefore leave one parent and join another, as
  // the tree test does.
  TMenuItem* Item(TComponent* owner, const std::string& caption, TMenuItem* parent) {
    auto* item = New<TMenuItem>(owner);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }
  /// File (Open Ctrl+O, -, Recent > One), Edit (Undo).
  TMainMenu* MakeMain() {
    // Besides returning the menu, this sets the fixture's `open`, so a test that touches `open`
    // has to call it first.
    auto* menu = New<TMainMenu>(form);
    menu->SetName("MainMenu1");
    TMenuItem* file = Item(form, "&File", menu->Items());
    file->SetName("File1");
    open = Item(form, "&Open", file);
    open->SetName("Open1");
    open->SetShortCut(ShortCut('O', {ssCtrl}));
    Item(form, "-", file);
    TMenuItem* recent = Item(form, "&Recent", file);
    Item(form, "One", recent)->OnClick = ui.Record("one");
    TMenuItem* edit = Item(form, "&Edit", menu->Items());
    Item(form, "&Undo", edit)->OnClick = ui.Record("undo");
    open->OnClick = ui.Record("open");
    // Attaching the menu is what puts the bar in the form's frame, and it takes its height from
    // the client area.
    form->SetMenu(menu);
    return menu;
  }
  // Saves nothing unless ZYK_PICTURES names a directory, so ordinary runs leave no files behind.
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }

  TestUi ui;
  TForm* form = nullptr;
  // Null until MakeMain has run.
  TMenuItem* open = nullptr;
};

/// A 16 x 16 strip of `n` images, image i filled with colour i and a clear (fuchsia) corner square.
Owned<TBitmap> Strip(int n) {
  Owned<TBitmap> b(New<TBitmap>());
  b->SetSize(16 * n, 16);
  const TColor colors[] = {clRed, clLime, clBlue, clYellow};
  // With n = 3 the bitmap is 48 x 16, and image 1 covers x 16 to 31 in lime with fuchsia at x 16
  // to 19, y 0 to 3. Tests therefore probe (8, 8) for the picture and (1, 1) for the clear corner.
  // Colours repeat after the fourth image.
  for (int i = 0; i < n; ++i) {
    b->Canvas().Brush().SetColor(colors[i % 4]);
    b->Canvas().FillRect(Rect(16 * i, 0, 16 * i + 16, 16));
    b->Canvas().Brush().SetColor(clFuchsia);
    b->Canvas().FillRect(Rect(16 * i, 0, 16 * i + 4, 4));
  }
  return b;
}

TEST_F(Menus, MainMenuShowsInTheFrameAndItsChoiceRunsTheItem) {
  ui.Show(form);
  // Taken before the menu exists, so the difference below is the bar alone.
  const int before = form->ClientHeight();
  MakeMain();
  ui.Pump();
  EXPECT_EQ(before - form->ClientHeight(), win::GetSystemMetrics(win::SM_CYMENU));
  ui.ChooseMenu(form, {"File", "Open"});
  ui.Pump();
  EXPECT_EQ(ui.MenuProblem(), "");
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"open"});
  // Through a submenu.
  ui.ChooseMenu(form, {"File", "Recent", "One"});
  ui.Pump();
  EXPECT_EQ(ui.Journal().back(), "one");
  // Items changed later show at once: a new top item appears in the bar.
  auto* help = Item(form, "&Help", form->Menu()->Items());
  // Help has no children, so the choice is made in the bar itself, with a path of one caption.
  help->OnClick = ui.Record("help");
  ui.ChooseMenu(form, {"Help"});
  ui.Pump();
  EXPECT_EQ(ui.Journal().back(), "help");
  Look("menus_main");
}

TEST_F(Menus, TheSelectedItemsHintGoesToTheApplicationAndOwnerDrawnItemsPaintThemselves) {
  MakeMain();
  // The text before the bar is the short hint and the text after it the long one. The application
  // receives the long one, which is why the check below looks for "Opens a file".
  open->SetHint("Open|Opens a file");
  std::vector<std::string> hints;
  Application->OnHint = [&](TObject*) { hints.push_back(Application->Hint()); };
  // Without this the menu would draw its items itself, and the measure and draw handlers below
  // would not be asked.
  form->Menu()->SetOwnerDraw(true);
  open->OnMeasureItem = [](TObject*, TCanvas*, int& width, int& height) {
    width = 90;
    height = 30;
  };
  open->OnDrawItem = [](TObject*, TCanvas* canvas, TRect rect, bool) {
    canvas->Brush().SetColor(clBlack);
    canvas->FillRect(rect);
  };
  ui.Show(form);
  win::COLORREF inside = 0;
  int height = 0;
  ui.Driver().Display().SetIdleHandler([&] {
    auto menus = user::OpenMenus();
    // The handler can run while only the bar is active. Entry 1 is the File menu once it has
    // dropped down, and its first item is Open.
    if (menus.size() < 2) return;
    const TRect r = menus[1].items[0].screen;
    height = r.Height();
    inside = ui.Driver().Pixel({r.Left + 5, r.Top + 5});
    ui.Driver().KeyDown(win::VK_DOWN);  // selects Open, whose hint shows
    // The first Esc closes the File menu and the second leaves the bar, which lets ChooseMenu
    // return.
    ui.Driver().KeyDown(win::VK_ESCAPE);
    ui.Driver().KeyDown(win::VK_ESCAPE);
  });
  ui.ChooseMenu(form, {"File"});
  // `height` starts at 0, so 30 also shows that the idle handler saw the open menu. `inside` could
  // not show that, because its starting value equals black.
  EXPECT_EQ(height, 30);
  EXPECT_EQ(inside, 0u);
  ASSERT_FALSE(hints.empty());
  EXPECT_NE(std::find(hints.begin(), hints.end(), "Opens a file"), hints.end());
  EXPECT_EQ(Application->Hint(), "");  // closing the menu clears it
}

TEST_F(Menus, ShortCutsRunBeforeTheFocusedControlAndDisabledItemsLetTheKeyPass) {
  MakeMain();
  auto* button = New<TButton>(form);
  button->SetParent(form);
  std::vector<uint16_t> keys;
  // Records what still reaches the focused control once the short cuts have had their turn.
  button->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { keys.push_back(key); };
  ui.Show(form);
  button->SetFocus();
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key('O');
  ui.KeyUp(win::VK_LCONTROL);
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"open"});
  // Only 'O' is counted, because the Ctrl key itself may also be reported to the button.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), uint16_t{'O'}), 0);
  open->SetEnabled(false);
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key('O');
  ui.KeyUp(win::VK_LCONTROL);
  // Still the one entry from the first key press: the disabled item did not run, and the key went
  // on to the button.
  EXPECT_EQ(ui.Journal().size(), 1u);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), uint16_t{'O'}), 1);
}

TEST_F(Menus, PopupBlocksAndTheChoiceRunsByTheNextProcessMessagesAfterWhichTheMenuMayGo) {
  ui.Show(form);
  auto* popup = New<TPopupMenu>(form);
  TMenuItem* copy = Item(form, "&Copy", popup->Items());
  copy->OnClick = ui.Record("copy");
  popup->OnPopup = [&](TObject* sender) {
    EXPECT_EQ(sender, popup);
    ui.Journal().push_back("popup");
    // Items may be made inside OnPopup.
    if (!popup->Items()->Find("Paste")) Item(form, "&Paste", popup->Items())->OnClick = ui.Record("paste");
  };
  // Popup does not return until the menu closes, so the answer must be in place before it. Paste
  // does not exist at this point; OnPopup adds it before the choice is made. On the second Popup,
  // Find returns the existing item and no duplicate is added.
  ui.AnswerMenu({"Paste"});
  popup->Popup(100, 100);
  // The choice is made but its handler has not run: the command waits as a message until
  // ProcessMessages delivers it.
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"popup"});
  Application->ProcessMessages();
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"popup", "paste"}));
  // An item may free its menu in its own click.
  copy->OnClick = [&](TObject*) {
    ui.Journal().push_back("copy");
    // Free comes last because this closure belongs to an item of the menu being freed, so nothing
    // it captured may be used afterwards. From here on `popup` dangles, and the checks below use
    // only the form and the journal.
    popup->Free();
  };
  ui.AnswerMenu({"Copy"});
  popup->Popup(100, 100);
  Application->ProcessMessages();
  EXPECT_EQ(ui.Journal().back(), "copy");
  EXPECT_EQ(form->FindComponent("Copy1"), nullptr);
  EXPECT_EQ(ui.MenuProblem(), "");
}

TEST_F(Menus, RightClickOpensThePopupMenuAfterMouseUpWithThePopupComponent) {
  auto* popup = New<TPopupMenu>(form);
  Item(form, "&Copy", popup->Items())->OnClick = ui.Record("copy");
  popup->OnPopup = ui.Record("popup");
  auto* box = New<TPaintBox>(form);  // no window of its own
  box->SetParent(form);
  box->SetBounds(10, 10, 80, 40);
  box->SetPopupMenu(popup);
  box->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ui.Journal().push_back("up"); };
  auto* button = New<TButton>(form);
  button->SetParent(form);
  button->SetBounds(120, 10, 80, 25);
  ui.Show(form);
  ui.AnswerMenu({"Copy"});
  ui.Click(box, {}, 2);
  // No ProcessMessages call is needed, unlike after a direct Popup: the command has run by the
  // time Click returns.
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"up", "popup", "copy"}));
  EXPECT_EQ(popup->PopupComponent(), box);
  // A windowed control without a menu of its own passes the request to its parent's.
  form->SetPopupMenu(popup);
  ui.AnswerMenu({"Copy"});
  ui.Click(button, {}, 2);
  // PopupComponent names the component whose menu opened, not the one clicked, so it is the form
  // and not the button.
  EXPECT_EQ(popup->PopupComponent(), form);
  EXPECT_EQ(ui.Journal().back(), "copy");
  // AutoPopup off: nothing opens.
  popup->SetAutoPopup(false);
  // The box still has its menu, so only the AutoPopup flag can keep it from opening.
  size_t before = ui.Journal().size();
  ui.Click(box, {}, 2);
  EXPECT_EQ(ui.Journal().size(), before + 1);  // only the mouse-up
}

/// A button that says when the pointer leaves it.
class TLeaveButton : public TButton {
  ZYK_LOCAL_CLASS(TLeaveButton, TButton)

 public:
  std::function<void()> left;

 protected:
  void Dispatch(TMessage& message) override {
    // `left` is empty until the test assigns it, and calling an empty std::function throws. The
    // message still goes on to the inherited Dispatch, so the button keeps its own leave handling.
    if (message.Msg == CM_MOUSELEAVE && left) left();
    Inherited::Dispatch(message);
  }
};
// The class macro declares Describe, so it needs a body even though there is no property to add.
void TLeaveButton::Describe(ClassBuilder<TLeaveButton>&) {}

TEST_F(Menus, NoMouseLeaveBeforeTheChosenCommandArrives) {
  auto* popup = New<TPopupMenu>(form);
  Item(form, "&Copy", popup->Items())->OnClick = ui.Record("copy");
  auto* button = New<TLeaveButton>(form);
  button->SetParent(form);
  button->SetBounds(10, 10, 80, 25);
  button->SetPopupMenu(popup);
  button->left = [&] { ui.Journal().push_back("leave"); };
  ui.Show(form);
  // The pointer has to be over the button first, or there would be nothing for it to leave.
  ui.MoveTo(button);
  ui.AnswerMenu({"Copy"});
  ui.Click(button, {}, 2);
  ui.MoveTo(form, TPoint{200, 150});
  const auto& j = ui.Journal();
  // The pointer left for the menu and later for the form: the notice comes, but after the command.
  const auto copy = std::find(j.begin(), j.end(), "copy"), leave = std::find(j.begin(), j.end(), "leave");
  ASSERT_NE(copy, j.end());
  ASSERT_NE(leave, j.end());
  // Both searches find the first occurrence, so even one early "leave" ahead of "copy" fails this.
  EXPECT_GT(leave, copy);
}

TEST_F(Menus, PopupWithoutAVisibleFormAndAnItemBitmap) {
  auto* popup = New<TPopupMenu>(form);  // the form is never shown
  TMenuItem* item = Item(form, "&Go", popup->Items());
  item->OnClick = ui.Record("go");
  Owned<TBitmap> picture = Strip(1);
  item->SetBitmap(picture.Get());
  EXPECT_TRUE(item->HasBitmap());
  win::MENUITEMINFO info;
  info.fMask = win::MIIM_BITMAP;
  // win::TRUE makes the 0 a position and not a command number, and fMask limits the answer to the
  // bitmap field.
  win::GetMenuItemInfo(popup->Handle(), 0, win::TRUE, &info);
  EXPECT_NE(info.hbmpItem, 0u);
  ui.AnswerMenu({"Go"});
  // Choosing has to work although the form was never shown, so the command cannot depend on a
  // visible window.
  popup->Popup(300, 300);
  Application->ProcessMessages();
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"go"});
}

TEST_F(Menus, RadioItemsClearTheirGroupInAnyOrderAndAutoCheckToggles) {
  auto* popup = New<TPopupMenu>(form);
  // Groups 3, 3, 0, 0: they need not ascend.
  TMenuItem* items[4];
  const uint8_t groups[] = {3, 3, 0, 0};
  for (int i = 0; i < 4; ++i) {
    items[i] = Item(form, "Item" + std::to_string(i), popup->Items());
    items[i]->SetRadioItem(true);
    items[i]->SetGroupIndex(groups[i]);
  }
  // Checking items 0 and 2 leaves both marked, since they are in groups 3 and 0. Checking item 1
  // then clears item 0, its partner in group 3, and leaves item 2 alone.
  items[0]->SetChecked(true);
  items[2]->SetChecked(true);
  items[1]->SetChecked(true);
  EXPECT_FALSE(items[0]->Checked());
  EXPECT_TRUE(items[1]->Checked());
  EXPECT_TRUE(items[2]->Checked());
  // The window system shows the same marks, as radio marks.
  const win::HMENU h = popup->Handle();
  EXPECT_FALSE(win::GetMenuState(h, 0, win::MF_BYPOSITION) & win::MF_CHECKED);
  EXPECT_TRUE(win::GetMenuState(h, 1, win::MF_BYPOSITION) & win::MF_CHECKED);
  win::MENUITEMINFO info;
  info.fMask = win::MIIM_FTYPE;
  win::GetMenuItemInfo(h, 1, win::TRUE, &info);
  EXPECT_TRUE(info.fType & win::MFT_RADIOCHECK);
  auto* check = Item(form, "Check", popup->Items());
  check->SetAutoCheck(true);
  // With AutoCheck, Click flips the mark even though the item has no OnClick handler.
  check->Click();
  EXPECT_TRUE(check->Checked());
  check->Click();
  EXPECT_FALSE(check->Checked());
  // A click on a disabled item does nothing at all, so the mark stays as the second click left it.
  check->SetEnabled(false);
  check->Click();
  EXPECT_FALSE(check->Checked());
  // Hidden items are not in the window system's menu.
  items[3]->SetVisible(false);
  // Five items were added, the four radio items and Check, and one is now hidden. The handle
  // fetched earlier still serves, so the menu was updated in place and not made anew.
  EXPECT_EQ(win::GetMenuItemCount(h), 4);
}

TEST_F(Menus, ItemTreeOperations) {
  auto* popup = New<TPopupMenu>(form);
  TMenuItem* a = Item(form, "&A", popup->Items());
  TMenuItem* b = Item(form, "&B", popup->Items());
  auto* c = New<TMenuItem>(form);
  c->SetCaption("C && D");
  popup->Items()->Insert(0, c);
  EXPECT_EQ(popup->Items()->IndexOf(c), 0);
  // Find ignores case and the single & that marks an access key, so "b" finds "&B". A doubled &&
  // stands for a real ampersand and is written doubled in the search too.
  EXPECT_EQ(popup->Items()->Find("c && d"), c);
  EXPECT_EQ(popup->Items()->Find("b"), b);
  EXPECT_THROW(popup->Items()->Add(a), EMenuError);  // already in a menu
  // The root would become a child of its own child, and the tree would turn into a ring.
  EXPECT_THROW(a->Add(popup->Items()), EMenuError);
  popup->Items()->Remove(b);
  EXPECT_EQ(b->Parent(), nullptr);
  // The order was C, A, B, so C and A remain. Remove only detaches: `b` is still alive and is
  // added again below.
  EXPECT_EQ(popup->Items()->Count(), 2);
  a->Add(b);
  // `b` is now one level down, so FindItem has to search the whole tree. This relies on command
  // numbers being unique, which the next check covers for two items.
  EXPECT_EQ(popup->FindItem(b->Command(), fkCommand), b);
  EXPECT_NE(a->Command(), b->Command());
  // Position 1 is `a`, because `c` was inserted ahead of it. Having a child makes `a` a submenu
  // whose handle the parent menu holds.
  EXPECT_EQ(win::GetSubMenu(popup->Handle(), 1), a->Handle());
  b->Free();
  // Freeing the item took it out of its parent and out of the window system's menu, with no Remove
  // call.
  EXPECT_EQ(a->Count(), 0);
  EXPECT_EQ(win::GetMenuItemCount(a->Handle()), 0);
}

TEST_F(Menus, ShortCutTexts) {
  struct Case {
    TShortCut shortCut;
    const char* text;
  } cases[] = {
      {ShortCut('X', {ssCtrl}), "Ctrl+X"},
      {ShortCut(win::VK_F5, {ssShift}), "Shift+F5"},
      {ShortCut(win::VK_BACK, {ssAlt}), "Alt+BkSp"},
      {ShortCut(win::VK_INSERT, {ssCtrl}), "Ctrl+Ins"},
      {ShortCut(win::VK_DELETE, {}), "Del"},
      {ShortCut('S', {ssCtrl, ssShift}), "Shift+Ctrl+S"},
      {0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
    // Every pair is checked in both directions, so the text written is also text that can be read.
    // With both modifiers Shift comes before Ctrl, whatever order the set was given in.
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut) << c.text;
  }
  EXPECT_EQ(TextToShortCut("ctrl+x"), ShortCut('X', {ssCtrl}));
  // An unknown key name makes the whole text invalid: the result is 0, not a short cut with Ctrl
  // alone.
  EXPECT_EQ(TextToShortCut("Ctrl+Nothing"), 0);
  uint16_t key;
  TShiftState shift;
  ShortCutToKey(ShortCut('Q', {ssAlt}), key, shift);
  EXPECT_EQ(key, 'Q');
  EXPECT_EQ(shift, TShiftState{ssAlt});
}

TEST_F(Menus, ImageListKeepsDrawsAndReordersItsImages) {
  auto* list = New<TImageList>(form);
  int changes = 0;
  Owned<TChangeLink> link(New<TChangeLink>());
  link->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, list);
    ++changes;
  };
  list->RegisterChanges(link.Get());
  Owned<TBitmap> strip = Strip(3);
  // The 48-pixel strip is cut into three images of 16, and the result is the index of the first
  // one added.
  EXPECT_EQ(list->AddMasked(strip.Get(), clFuchsia), 0);
  EXPECT_EQ(list->Count(), 3);
  // One notice for the whole strip, not one for each image.
  EXPECT_EQ(changes, 1);
  // Draws one image over a known colour and reads one pixel. Where the image is clear, `under`
  // comes back, so it should differ from the colours of the strip.
  auto pixelOf = [&](int index, TPoint p, TColor under) {
    Owned<TBitmap> out(New<TBitmap>());
    out->SetSize(16, 16);
    out->Canvas().Brush().SetColor(under);
    out->Canvas().FillRect(Rect(0, 0, 16, 16));
    list->Draw(out->Canvas(), 0, 0, index);
    return out->Canvas().Pixels(p.X, p.Y);
  };
  EXPECT_EQ(pixelOf(1, {8, 8}, clWhite), clLime);
  EXPECT_EQ(pixelOf(1, {1, 1}, clNavy), clNavy);  // the mask lets the background through
  // Red, lime, blue becomes lime, blue, red. Deleting image 0 below then leaves blue, red.
  list->Move(0, 2);
  EXPECT_EQ(pixelOf(0, {8, 8}, clWhite), clLime);
  EXPECT_EQ(pixelOf(2, {8, 8}, clWhite), clRed);
  list->Delete(0);
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(pixelOf(0, {8, 8}, clWhite), clBlue);
  Owned<TBitmap> one = Strip(1);
  list->Insert(0, one.Get(), nullptr);  // no mask: all opaque
  EXPECT_EQ(pixelOf(0, {1, 1}, clNavy), clFuchsia);
  // The image put in without a mask showed its fuchsia corner. Replaced with the mask colour
  // given, the corner is clear again and the navy below shows.
  list->ReplaceMasked(0, Strip(4).Get(), clFuchsia);
  EXPECT_EQ(pixelOf(0, {1, 1}, clNavy), clNavy);
  // Disabled: etched in the shadow colours, nothing of the picture's own.
  Owned<TBitmap> grey(New<TBitmap>());
  grey->SetSize(16, 16);
  grey->Canvas().Brush().SetColor(clWhite);
  grey->Canvas().FillRect(Rect(0, 0, 16, 16));
  list->Draw(grey->Canvas(), 0, 0, 0, false);
  EXPECT_EQ(grey->Canvas().Pixels(8, 8), MakeColor(win::GetSysColor(win::COLOR_BTNSHADOW)));
  // GetBitmap draws over white; a new size empties the list.
  Owned<TBitmap> copy(New<TBitmap>());
  list->GetBitmap(0, copy.Get());
  EXPECT_EQ(copy->Width(), 16);
  EXPECT_EQ(copy->Canvas().Pixels(1, 1), clWhite);
  EXPECT_THROW(list->Delete(7), EInvalidOperation);
  list->SetWidth(8);
  EXPECT_EQ(list->Count(), 0);
  // The list belongs to the form and outlives this test, while the link and the counter its
  // handler captures are locals. It must stop calling the link before they go.
  list->UnRegisterChanges(link.Get());
}

TEST_F(Menus, ImageListIconsBackgroundAndSelectedStyle) {
  auto* list = New<TImageList>(form);
  list->AddMasked(Strip(1).Get(), clFuchsia);
  // Draws over white, so white at (1, 1) means the corner stayed clear. The base class parameter
  // lets both lists below use it.
  auto draw = [&](TCustomImageList* l, TPoint p, TDrawingStyle style) {
    Owned<TBitmap> out(New<TBitmap>());
    out->SetSize(16, 16);
    out->Canvas().Brush().SetColor(clWhite);
    out->Canvas().FillRect(Rect(0, 0, 16, 16));
    l->Draw(out->Canvas(), 0, 0, 0, style, TImageType::itImage, true);
    return out->Canvas().Pixels(p.X, p.Y);
  };
  // An icon made of an image keeps its picture and its mask when it comes back.
  Owned<TIcon> icon(New<TIcon>());
  list->GetIcon(0, icon.Get());
  auto* other = New<TImageList>(form);
  EXPECT_EQ(other->AddIcon(icon.Get()), 0);
  EXPECT_EQ(draw(other, {8, 8}, TDrawingStyle::dsNormal), clRed);
  EXPECT_EQ(draw(other, {1, 1}, TDrawingStyle::dsNormal), clWhite);
  // A background colour fills the clear parts, unless drawn transparent.
  list->SetBkColor(clNavy);
  EXPECT_EQ(draw(list, {1, 1}, TDrawingStyle::dsNormal), clNavy);
  EXPECT_EQ(draw(list, {1, 1}, TDrawingStyle::dsTransparent), clWhite);
  // Put back to no background, so the checks that follow see only the image.
  list->SetBkColor(clNone);
  // Selected: half blended with the blend colour.
  list->SetBlendColor(clBlue);
  // Red FF0000 and blue 0000FF at half strength each give 127, or 7F, in both channels, and green
  // stays 0.
  EXPECT_EQ(draw(list, {8, 8}, TDrawingStyle::dsSelected), MakeColor(0x7F007F));
  // Itself as a mask: black where the picture is, white where it is clear.
  Owned<TBitmap> mask(New<TBitmap>());
  mask->SetSize(16, 16);
  list->Draw(mask->Canvas(), 0, 0, 0, TDrawingStyle::dsNormal, TImageType::itMask, true);
  EXPECT_EQ(mask->Canvas().Pixels(8, 8), clBlack);
}

TEST_F(Menus, FormFilesKeepTheItemTreeAndTheImages) {
  TMainMenu* menu = MakeMain();
  auto* list = New<TImageList>(form);
  list->SetName("Images1");
  list->AddMasked(Strip(2).Get(), clFuchsia);
  menu->SetImages(list);
  open->SetImageIndex(1);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  ASSERT_NE(copy->Menu(), nullptr);
  TMenuItem* items = copy->Menu()->Items();
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->Items(0)->Caption(), "&File");
  ASSERT_EQ(items->Items(0)->Count(), 3);
  EXPECT_EQ(items->Items(0)->Items(0)->ShortCut(), ShortCut('O', {ssCtrl}));
  EXPECT_EQ(items->Items(0)->Items(0)->ImageIndex(), 1);
  EXPECT_TRUE(items->Items(0)->Items(1)->IsLine());
  EXPECT_EQ(items->Items(0)->Items(2)->Items(0)->Caption(), "One");
  // The list is found in the copy by its name, which is why it was named before the form was
  // written.
  auto* images = dynamic_cast<TImageList*>(copy->FindComponent("Images1"));
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->Count(), 2);
  // The reference has to lead to the copy's own list and not to the one on the original form.
  EXPECT_EQ(copy->Menu()->Images(), images);
  Owned<TBitmap> b(New<TBitmap>());
  images->GetBitmap(1, b.Get());
  // Image 1 of the strip is lime. The white corner shows that the mask came back along with the
  // picture, since GetBitmap draws over white.
  EXPECT_EQ(b->Canvas().Pixels(8, 8), clLime);
  EXPECT_EQ(b->Canvas().Pixels(1, 1), clWhite);
  copy->Free();
}

class TReadableImageList : public TImageList {
  ZYK_LOCAL_CLASS(TReadableImageList, TImageList)

 public:
  // Opens the inherited reader to the test, so that it can be fed raw bytes without a form file
  // around them.
  void Read(TStream& s) { ReadData(s); }
};
void TReadableImageList::Describe(ClassBuilder<TReadableImageList>&) {}

TEST_F(Menus, BrokenImageDataIsRefused) {
  const std::string good = [&] {
    auto* list = New<TImageList>(form);
    list->SetName("L");
    list->AddMasked(Strip(1).Get(), clFuchsia);
    return ComponentToText(list);
  }();
  EXPECT_NE(good.find("Bitmap"), std::string::npos);
  // A count that promises more images than the data holds.
  Owned<TMemoryStream> s(New<TMemoryStream>());
  const uint8_t bytes[] = {'Z', 'I', 'L', '1', 16, 0, 0, 0, 16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  s->WriteBuffer(bytes, sizeof bytes);
  // Writing left the position at the end, and reading from there would find no data.
  s->SetPosition(0);
  auto* list = New<TReadableImageList>(form);
  // One image is put in first, so that a refused read can be told from one that emptied the list
  // before failing.
  list->AddMasked(Strip(1).Get(), clFuchsia);
  EXPECT_THROW(list->Read(*s), EReadError);
  EXPECT_EQ(list->Count(), 1);  // what it had stays
}

TEST_F(Menus, ImagesOfTheMenuShowBesideTheCaptions) {
  auto* popup = New<TPopupMenu>(form);
  auto* list = New<TImageList>(form);
  list->AddMasked(Strip(3).Get(), clFuchsia);
  popup->SetImages(list);
  TMenuItem* red = Item(form, "&Red", popup->Items());
  red->SetImageIndex(0);
  TMenuItem* blue = Item(form, "&Blue", popup->Items());
  blue->SetImageIndex(2);
  blue->SetChecked(true);
  Item(form, "-", popup->Items());
  Item(form, "&Grey", popup->Items())->SetEnabled(false);
  ui.Show(form);
  win::COLORREF seen = 0;
  // An empty answer picks no item; the menu is closed by the Esc the idle handler sends.
  ui.AnswerMenu({});
  // Look inside the loop, before the Esc.
  ui.Driver().Display().SetIdleHandler([&] {
    auto open = user::OpenMenus();
    // Idle time can come before the menu is on the screen, and there is no item to look at yet.
    if (open.empty()) return;
    const TRect r = open[0].items[0].screen;
    seen = ui.Driver().Pixel({r.Left + 10, (r.Top + r.Bottom) / 2});
    Look("menus_images");
    ui.Driver().KeyDown(win::VK_ESCAPE);
  });
  popup->Popup(60, 60);
  // Display pixels hold red in the high byte, while a COLORREF holds it in the low one, so red is
  // 0xFF0000 here and not 0x0000FF.
  EXPECT_EQ(seen, 0xFF0000u);  // the red image, as the screen holds it
}

}  // namespace
}  // namespace zyk

namespace zyk {
namespace {

TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

TEST_F(Menus, TheBarRaisesTheItemUnderThePointerWhileNoMenuIsOpen) {
  ui.Show(form);
  TMainMenu* menu = MakeMain();
  ui.Pump();
  // Asks for the rectangle afresh on each call, in screen coordinates, which is what Pixel and the
  // driver's MoveTo take.
  auto item = [&](win::UINT i) {
    win::RECT r;
    win::GetMenuItemRect(form->Handle(), menu->Handle(), i, &r);
    return TRect(r);
  };
  const uint32_t face = win::GetSysColor(win::COLOR_MENU), light = win::GetSysColor(win::COLOR_BTNHIGHLIGHT);
  auto corner = [&](win::UINT i) {
    const uint32_t rgb = ui.Driver().Pixel(item(i).TopLeft());
    // Swaps red and blue so that the pixel can be compared with GetSysColor: 0xFF0000 from the
    // display becomes 0x0000FF.
    return win::RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  };
  // Were the two colours equal, the checks for a raised edge would prove nothing.
  ASSERT_NE(face, light);
  EXPECT_EQ(corner(0), face);
  ui.Driver().MoveTo(Middle(item(0)));
  EXPECT_EQ(corner(0), light);
  ui.Driver().MoveTo(Middle(item(1)));
  EXPECT_EQ(corner(0), face);
  EXPECT_EQ(corner(1), light);
  Look("menu_bar_hover");
  // Into the client area, or off the window: nothing stays raised.
  ui.MoveTo(form);
  EXPECT_EQ(corner(1), face);
  // Raises the item again, so that there is something to lower when the pointer leaves the window.
  ui.Driver().MoveTo(Middle(item(1)));
  user::DisplayEvent left;
  left.kind = user::DisplayEvent::PointerLeft;
  ui.Driver().Display().Inject(left);
  ui.Pump();
  EXPECT_EQ(corner(1), face);
}

TEST_F(Menus, APopupAskedForWhileAMenuIsOpenIsRefused) {
  ui.Show(form);
  auto* first = New<TPopupMenu>(form);
  TMenuItem* more = Item(form, "&More", first->Items());
  Item(form, "&Deeper", more)->OnClick = ui.Record("deeper");
  auto* second = New<TPopupMenu>(form);
  Item(form, "&Other", second->Items())->OnClick = ui.Record("other");
  // TrackPopupMenu with TPM_RETURNCMD returns the chosen command or 0, so a zero result counts as
  // refused.
  bool refused = false;
  size_t levels = 0;
  // An item with children gets its OnClick when its submenu is about to open, which puts this code
  // inside the first menu's loop.
  more->OnClick = [&](TObject*) {
    // Inside the first menu's loop: no second loop starts, and the first one stays as it was.
    refused = !win::TrackPopupMenu(second->Handle(), win::TPM_RETURNCMD, 10, 10, 0, form->Handle(), nullptr);
    second->Popup(20, 20);
    levels = user::OpenMenus().size();
  };
  ui.AnswerMenu({"More", "Deeper"});
  first->Popup(100, 100);
  ui.Pump();
  EXPECT_TRUE(refused);
  // Only the first menu counts: More's submenu has not opened yet, and the second menu never did.
  EXPECT_EQ(levels, 1u);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"deeper"}));
  EXPECT_FALSE(user::MenuLoopActive());
}

}  // namespace
}  // namespace zyk
