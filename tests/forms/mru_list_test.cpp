// The MRU list: entries on top, moved, dropped and shortened; its menu entries beside an item, in a submenu and
// behind a button, chosen as a person would (the chosen entry is rebuilt away while its click runs); each list
// takes away exactly its own entries.
#include <gtest/gtest.h>

#include <zyk/controls/buttons/speed_button.h>
#include <zyk/forms/mru/mru_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/menus.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// The tests drive one list through its entries, its menu placement and its store, and compare what
// it holds with what the menu shows. Entries() reads the stored strings and Captions() the menu as
// it was built, so a failure tells whether the list or its menu went wrong. SetUp makes a form
// named Editor with a File menu of Open and Exit and a list that uses no store; tests then attach
// the list to an item or a button. Everything is created with the form as owner, which is why
// TearDown frees the form alone.
class MRUListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetName("Editor");
    form->SetBounds(50, 50, 400, 300);
    auto* menu = New<TMainMenu>(form);
    file = Item(menu->Items(), "&File");
    open = Item(file, "&Open");
    exit = Item(file, "E&xit");
    form->SetMenu(menu);
    mru = New<TZYKMRUList>(form);
    mru->SetIniUse(ioNone);
  }
  void TearDown() override { form->Free(); }
  TMenuItem* Item(TMenuItem* parent, const char* caption) {
    auto* item = New<TMenuItem>(form);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }
  std::vector<std::string> Captions(TMenuItem* menu) const {
    std::vector<std::string> out;
    for (int i = 0; i < menu->Count(); ++i) out.push_back(menu->Items(i)->Caption());
    return out;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (int i = 0; i < mru->Items().Count(); ++i) out.push_back(mru->Items().Strings(i));
    return out;
  }
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TMenuItem* file = nullptr;
  TMenuItem* open = nullptr;
  TMenuItem* exit = nullptr;
  TZYKMRUList* mru = nullptr;
  using Strings = std::vector<std::string>;
};

TEST_F(MRUListTest, AddPutsOnTopMovesKnownEntriesAndDropsTheOldest) {
  // The section begins with the form's name from SetUp; the round-trip test reads its entry back
  // from this same section.
  EXPECT_EQ(mru->GetSection(), "Editor.MRUList");
  // Five entries go in under the default limit. Four remain, so a.txt, the oldest, has fallen off
  // the end.
  for (const char* s : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) mru->Add(s);
  EXPECT_EQ(Entries(), (Strings{"e.txt", "d.txt", "c.txt", "b.txt"}));
  mru->Add("C.TXT");
  EXPECT_EQ(Entries(), (Strings{"c.txt", "e.txt", "d.txt", "b.txt"})) << "found in any case, stored case kept";
  // Neither a blank text nor the removal of an unknown entry changes the list.
  mru->Add("   ");
  mru->Remove("nothing");
  EXPECT_EQ(mru->Items().Count(), 4);
  // Lowering the limit cuts the list at once, from the oldest end. With a limit of 0 even a fresh
  // Add leaves nothing.
  mru->SetMaxEntries(2);
  EXPECT_EQ(Entries(), (Strings{"c.txt", "e.txt"}));
  mru->SetMaxEntries(0);
  mru->Add("x");
  EXPECT_EQ(mru->Items().Count(), 0);
}

TEST_F(MRUListTest, CaptionsShortenNumberAndLetter) {
  // The path is exactly 12 characters long, yet a limit of 12 gives the bare name, while 13
  // further down still keeps a piece of the folder. The flag in the next call gives the bare name
  // however much room there is.
  EXPECT_EQ(ZYKMRUShortText("/srv/a/b.txt", 12, false), "b.txt");
  EXPECT_EQ(ZYKMRUShortText("/srv/a/b.txt", 200, true), "b.txt");
  const std::string deep = "/opt/Program Files/Company/App/Data/file.txt";
  EXPECT_EQ(ZYKMRUShortText(deep, 255, false), deep);
  // Room 30 - 9 = 21: the cut falls after the separator at or past position 21.
  EXPECT_EQ(ZYKMRUShortText(deep, 30, false), "/opt/Program Files/Company/.../file.txt");
  EXPECT_EQ(ZYKMRUShortText("/averyveryverylongfoldername/x.txt", 14, false), "/averyveryverylongfoldername/.../x.txt");
  // The name alone has 21 characters, more than the 13 allowed, so no room is left to look for a
  // separator and just the first three characters of the path stay in front.
  EXPECT_EQ(ZYKMRUShortText("/ab/cd/averyverylongname.txt", 13, false), "/ab.../averyverylongname.txt") << "no room";
  // Adding from f11 down to f0 leaves f0 on top, so an entry's number equals its index. The limit
  // must be raised first, or the default would drop most of them.
  for (int i = 11; i >= 0; --i) mru->SetMaxEntries(12), mru->Add("f" + std::to_string(i));
  EXPECT_EQ(mru->EntryCaption(0), "&1 f0");
  EXPECT_EQ(mru->EntryCaption(8), "&9 f8");
  // The digits 1 to 9 serve indexes 0 to 8; letters take over at index 9, beginning with A.
  EXPECT_EQ(mru->EntryCaption(9), "&A f9");
  EXPECT_EQ(mru->EntryCaption(10), "&B f10");
}

TEST_F(MRUListTest, EntriesStandBesideTheItemAndAChosenOneMovesToTheTop) {
  mru->SetMenuItem(open);
  EXPECT_EQ(Captions(file), (Strings{"&Open", "E&xit"})) << "an empty list adds nothing beside the item";
  mru->Add("/tmp/one.txt");
  mru->Add("/tmp/two.txt");
  // The entries stand between two separators. The second is there because Exit follows; after the
  // last item of a menu it is left out, as the test with two lists shows.
  EXPECT_EQ(Captions(file), (Strings{"&Open", "-", "&1 /tmp/two.txt", "&2 /tmp/one.txt", "-", "E&xit"}));
  std::string chosen;
  mru->OnClick = [&](TObject*, const std::string& value, bool&) { chosen = value; };
  ui.Show(form);
  // Menu paths name captions without their ampersands, so "&2 /tmp/one.txt" is chosen as "2
  // /tmp/one.txt".
  ui.ChooseMenu(form, {"File", "2 /tmp/one.txt"});
  EXPECT_EQ(ui.MenuProblem(), "");
  EXPECT_EQ(chosen, "/tmp/one.txt");
  EXPECT_EQ(Entries(), (Strings{"/tmp/one.txt", "/tmp/two.txt"}));
  EXPECT_EQ(Captions(file)[2], "&1 /tmp/one.txt");

  // Setting remove in the handler makes the list drop the chosen entry instead of moving it to the
  // top.
  mru->OnClick = [&](TObject*, const std::string&, bool& remove) { remove = true; };
  ui.ChooseMenu(form, {"File", "1 /tmp/one.txt"});
  EXPECT_EQ(Entries(), (Strings{"/tmp/two.txt"}));

  // Changing the style and the item takes the entries away from beside Open and builds them again
  // above Exit.
  mru->SetStyle(msBeforeItem);
  mru->SetMenuItem(exit);
  EXPECT_EQ(Captions(file), (Strings{"&Open", "-", "&1 /tmp/two.txt", "-", "E&xit"}));
}

TEST_F(MRUListTest, ASubmenuOffersTheClearEntryAndAnEmptyOneDisablesOrSaysNone) {
  mru->Options += moSubClearOption;
  // Without moSubIfEmpty an empty list disables the item that would open the submenu; the first
  // Add enables it again.
  mru->Options -= moSubIfEmpty;
  mru->SetStyle(msCreateSubMenu);
  mru->SetMenuItem(open);
  EXPECT_FALSE(open->Enabled());
  mru->Add("a");
  EXPECT_TRUE(open->Enabled());
  EXPECT_EQ(Captions(open), (Strings{"&1 a", "-", "Clear List..."}));

  ui.Show(form);
  // The answer has to be set up before the menu is used, because the question runs modally inside
  // the click.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_RETURN); });  // Yes is the default
  ui.ChooseMenu(form, {"File", "Open", "Clear List..."});
  EXPECT_EQ(mru->Items().Count(), 0);
  EXPECT_FALSE(open->Enabled());
  mru->Options += moSubIfEmpty;
  // Setting the hint serves to get the submenu rebuilt under the changed options; the empty list
  // then shows one disabled entry.
  mru->SetHint("rebuild");
  EXPECT_EQ(Captions(open), (Strings{"(None)"}));
  EXPECT_FALSE(open->Items(0)->Enabled());
}

TEST_F(MRUListTest, SharedListsOnlyReportAndTheClearEntryAsksNothing) {
  mru->Shared = true;
  mru->Options += moSubClearOption;
  mru->SetStyle(msCreateSubMenu);
  mru->SetMenuItem(open);
  mru->Add("a");
  mru->Add("b");
  int clicks = 0, clears = 0;
  mru->OnClick = [&](TObject*, const std::string&, bool&) { ++clicks; };
  mru->OnClearListClick = [&](TObject*) { ++clears; };
  ui.Show(form);
  // Choosing "a" reaches the handler but leaves "b" on top, and the clear entry likewise leaves
  // both entries in place. No modal answer is prepared, as no question is expected.
  ui.ChooseMenu(form, {"File", "Open", "2 a"});
  ui.ChooseMenu(form, {"File", "Open", "Clear List..."});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(Entries(), (Strings{"b", "a"}));
}

TEST_F(MRUListTest, EachListTakesAwayOnlyItsOwnEntriesAlsoWhenItsItemGoes) {
  auto* other = New<TZYKMRUList>(form);
  other->SetIniUse(ioNone);
  other->SetMenuItem(exit);
  other->Add("theirs");
  mru->SetMenuItem(open);
  mru->Add("mine");
  // Both lists build into the same File menu, so each has to recognise its own entries and
  // separators among the other's.
  EXPECT_EQ(Captions(file), (Strings{"&Open", "-", "&1 mine", "-", "E&xit", "-", "&1 theirs"}));
  mru->SetMenuItem(nullptr);
  EXPECT_EQ(Captions(file), (Strings{"&Open", "E&xit", "-", "&1 theirs"}));
  exit->Free();
  EXPECT_EQ(Captions(file), (Strings{"&Open"})) << "the entries beside a freed item go with it";
  // The list must forget the freed item, or its next rebuild would use a dangling pointer.
  EXPECT_EQ(other->MenuItem(), nullptr);
}

TEST_F(MRUListTest, AnItemInNoMenuAndAPopupRootAreSafe) {
  auto* loose = New<TMenuItem>(form);
  mru->SetMenuItem(loose);
  mru->Add("a");
  // An item without a parent has nothing to stand beside, and the entries must not end up as its
  // children instead.
  EXPECT_EQ(loose->Count(), 0);
  auto* popup = New<TPopupMenu>(form);
  // The root of a popup menu has no parent either; the calls that follow need only run through.
  mru->SetMenuItem(popup->Items());
  mru->Add("b");
  mru->RemoveAll();
}

TEST_F(MRUListTest, TheButtonMenuAndTheStoreRoundTrip) {
  auto* button = New<TZYKSpeedButton>(form);
  button->SetParent(form);
  mru->SetButton(button);
  ASSERT_NE(mru->PopupMenu(), nullptr);
  EXPECT_EQ(button->DropDownMenu(), mru->PopupMenu());
  EXPECT_EQ(Captions(mru->PopupMenu()->Items()), (Strings{"(None)"}));
  int changes = 0;
  mru->OnChange = [&](TObject*) { ++changes; };
  mru->Add("a");
  // "a" was added with the button alone set, so the count stays 0 until the menu item joins it.
  EXPECT_EQ(changes, 0) << "told only when both a button and a menu item are set";
  mru->SetMenuItem(open);
  mru->Add("b");
  EXPECT_GT(changes, 0);
  EXPECT_EQ(Captions(mru->PopupMenu()->Items()), (Strings{"&1 b", "&2 a"}));

  auto* ini = New<TZYKIniCtrl>(form);
  ini->SetTarget(itIniFile);
  ini->SetIniPrefix(ppFixed);
  ini->SetIniFile(::testing::TempDir() + "mru_round_trip.ini");
  mru->SetIniLink(ini);
  mru->SetIniUse(ioUseLink);
  mru->SaveState();
  // H0 holds the newest entry.
  EXPECT_EQ(ini->ReadString("Editor.MRUList", "H0", ""), "b");
  // RemoveAll empties the list but not the store, so RestoreState can bring both entries back in
  // their old order.
  mru->RemoveAll();
  mru->RestoreState();
  EXPECT_EQ(Entries(), (Strings{"b", "a"}));
  mru->SetButton(nullptr);
  EXPECT_EQ(button->DropDownMenu(), nullptr);
}

}  // namespace
}  // namespace zyk
