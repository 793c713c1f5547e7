// The button bar under the mouse and from code: opening sections on the press, clicks, moving items by dragging
// within and between sections, scrolling with repeat, renaming in place, the operations, and the popup menu.
#include "button_bar_support.h"

#include <utility>
#include <vector>

#include <zyk/extended/button_bar/button_bar_popup_menu.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/menus/menu_item.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

using ButtonBarMouse = ButtonBarTest;

// Drives the button bar by mouse position, simulated time, keys and menu choices, and compares the
// captions left in each section. Fill makes sections S0, S1 and so on with items named by section
// and position, so I0.2 tells where an item came from after it has moved. A press, a hot item and
// a drag are kept as indexes, with -1 for none, and later operations act on them. The menu tests
// build on the same bar and read the menu as one line of text.
TEST_F(ButtonBarMouse, APressOnAHeaderOpensItsSectionAndDraggingAcrossHeadersOpensEach) {
  Fill(3, 2);
  bar->SetSoftScroll(false);
  bar->Repaint();
  ui.MoveTo(bar, Centre(Section(2).ButtonRect));
  ui.Press();
  ui.Pump();
  EXPECT_EQ(bar->ActiveSection(), 2);  // before the button comes up
  ui.MoveTo(bar, Centre(Section(1).ButtonRect));
  EXPECT_EQ(bar->ActiveSection(), 1);
  ui.Release();
  ui.Pump();
  EXPECT_EQ(bar->PressedSection(), -1);
}

TEST_F(ButtonBarMouse, AClickFiresTheBarsEventThenTheItemsAndMovesNothing) {
  Fill(1, 3);
  std::vector<std::string> heard;
  bar->OnItemClick = [&](TObject* sender, int section, int item) {
    heard.push_back("bar " + std::to_string(section) + "." + std::to_string(item));
    EXPECT_EQ(sender, bar);
    // The call names no item: it works on the pressed one, so the bar may not clear the press
    // before the handlers have run.
    bar->RenItemTo("renamed");  // the pressed item is still set
  };
  // The item's own handler gets the bar as its sender, not the item.
  Item(0, 1).OnClick = [&](TObject* sender) { heard.push_back(sender == bar ? "item by bar" : "item"); };
  ui.Click(bar, Centre(Item(0, 1).ItemRect));
  EXPECT_EQ(heard, (std::vector<std::string>{"bar 0.1", "item by bar"}));
  EXPECT_EQ(Captions(0), "I0.0,renamed,I0.2");
  EXPECT_EQ(bar->PressedItem(), -1);
}

TEST_F(ButtonBarMouse, DraggedItemsLandBeforeTheItemReleasedOnOrAtTheEnd) {
  const struct {
    const char* name;
    int target;  // -1: below the last item
    const char* order;
  } cases[] = {{"onto item 2", 2, "I0.1,I0.0,I0.2"}, {"below the last", -1, "I0.1,I0.2,I0.0"}};
  // Each case refills the bar, because a drop from the case before would have changed the order. A
  // drop on item 2 puts the dragged one in front of it, and a drop 5 pixels below the last item
  // appends it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bar->Sections().Clear();
    Fill(1, 3);
    Item(0, 0).SetTag(42);
    const TPoint to = c.target == -1 ? TPoint{50, Item(0, 2).ItemRect.Bottom + 5} : Centre(Item(0, c.target).ItemRect);
    ui.Drag(bar, Centre(Item(0, 0).ItemRect), to);
    EXPECT_EQ(Captions(0), c.order);
    // The moved item keeps what the application tagged it with.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(0, i).Tag(), Item(0, i).Caption() == "I0.0" ? 42 : 0);
    EXPECT_EQ(bar->DragItem(), -1);
    EXPECT_EQ(bar->DropBarIndex(), -1);
  }
}

TEST_F(ButtonBarMouse, AnItemDraggedOverAnotherHeaderMovesIntoThatSection) {
  Fill(2, 3);
  bar->SetSoftScroll(false);
  bar->SetCursor(crHandPoint);
  bar->Repaint();
  int clicks = 0;
  bar->OnItemClick = [&](TObject*, int, int) { ++clicks; };
  const TPoint from = Centre(Item(0, 2).ItemRect);
  ui.MoveTo(bar, from);
  ui.Press();
  // A first move of 20 pixels with the button held makes this a drag before the pointer reaches
  // the other header.
  ui.MoveTo(bar, TPoint{from.X, from.Y + 20});
  ui.MoveTo(bar, Centre(Section(1).ButtonRect));
  EXPECT_EQ(bar->ActiveSection(), 1);
  ui.MoveTo(bar, Centre(Item(1, 0).ItemRect));
  // The drop mark already counts in the newly opened section: 0 stands before I1.0, where the item
  // lands.
  EXPECT_EQ(bar->DropBarIndex(), 0);
  EXPECT_EQ(Screen->Cursor(), crDrag);
  ui.Release();
  ui.Pump();
  EXPECT_EQ(Captions(0), "I0.0,I0.1");
  EXPECT_EQ(Captions(1), "I0.2,I1.0,I1.1,I1.2");
  // The press and release that carry a drag may not be taken for a click as well.
  EXPECT_EQ(clicks, 0);
  // The drag cursors went; the bar's own is not forced over the whole program.
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(ButtonBarMouse, ReadOnlyBarsAndSectionsTakeNoDrops) {
  Fill(1, 3);
  bar->SetReadOnly(true);
  ui.Drag(bar, Centre(Item(0, 0).ItemRect), Centre(Item(0, 2).ItemRect));
  EXPECT_EQ(Captions(0), "I0.0,I0.1,I0.2");
  // The bar is writable again before the section is closed off, so the second drag shows that the
  // section's setting is enough alone.
  bar->SetReadOnly(false);
  Section(0).SetReadOnly(true);
  ui.Drag(bar, Centre(Item(0, 0).ItemRect), Centre(Item(0, 2).ItemRect));
  EXPECT_EQ(Captions(0), "I0.0,I0.1,I0.2");
}

TEST_F(ButtonBarMouse, HoldingTheDownButtonScrollsOneItemAPerTickAndStopsAtTheEnd) {
  Fill(1, 6);  // 6 x 60 + 5 against 198 rows
  TZYKButtonBarSection& s = Section(0);
  const int end = bar->GetSectionItemSpaceNeeded() - bar->GetSectionItemSpaceExist();
  // The items need 365 pixels and have 178, so the furthest scroll position is 187.
  ASSERT_EQ(end, 6 * 60 + 5 - (200 - 20 - 2));  // one header and a row above and below the items
  ui.MoveTo(bar, Centre(s.DownBtnRect));
  ui.Press();
  ui.Pump();
  EXPECT_EQ(s.ScrollPos, 0);  // no step before the first tick
  ui.Advance(50);
  ui.Pump();
  EXPECT_EQ(s.ScrollPos, 60);
  ui.Advance(200);
  ui.Pump();
  // Three more steps of 60 from 60 would give 240, past the 187 that is left, so the last step is
  // cut short to stop exactly at the end.
  EXPECT_EQ(s.ScrollPos, end);
  ui.Release();
  ui.Pump();
  // Up from 3 pixels takes no repeat: no timer is taken.
  s.ScrollPos = 3;
  // The position was set directly in the section, so the bar is painted again before the up button
  // is looked for.
  bar->Repaint();
  ui.MoveTo(bar, Centre(s.UpBtnRect));
  ui.Press();
  ui.Advance(100);
  ui.Pump();
  EXPECT_EQ(s.ScrollPos, 3);
  ui.Release();
  ui.Pump();
}

TEST_F(ButtonBarMouse, APoolWithoutFreeTimersLeavesTheBarWithoutRepeats) {
  Fill(1, 6);
  std::vector<uint16_t> taken;
  // Takes timers until AddTimer answers 0, which leaves the pool with none for the bar to repeat
  // with.
  for (;;) {
    const uint16_t ident = library->AddTimer(50, nullptr);
    if (!ident) break;
    taken.push_back(ident);
  }
  ui.MoveTo(bar, Centre(Section(0).DownBtnRect));
  ui.Press();
  ui.Advance(100);
  ui.Release();
  ui.Pump();
  EXPECT_EQ(Section(0).ScrollPos, 0);
  // Gives the timers back, so that the pool is usable again after this test.
  for (uint16_t ident : taken) library->RemoveTimer(ident);
}

TEST_F(ButtonBarMouse, RenamingInPlaceTakesEnterLeavesOnEscapeAndEndsWhenTheItemGoes) {
  Fill(1, 1);
  bar->AddItem();
  // Adding an item opens the editor on it at once, with the caption "noname" already stored.
  // Escape therefore leaves a named item behind and does not undo the adding.
  ASSERT_TRUE(bar->isEditing());
  EXPECT_EQ(Item(0, 1).Caption(), "noname");
  EXPECT_GE(bar->Editor()->Height(), 20);
  ui.Key(win::VK_ESCAPE);
  EXPECT_FALSE(bar->isEditing());
  EXPECT_EQ(Item(0, 1).Caption(), "noname");
  // RenItem takes the item under the mouse, so the pointer has to stand on it first.
  ui.MoveTo(bar, Centre(Item(0, 1).ItemRect));
  bar->RenItem();
  ASSERT_TRUE(bar->isEditing());
  // Emptied first, so that the caption read afterwards is just what was typed.
  bar->Editor()->SetText("");
  ui.Type("Mail");
  ui.Key(win::VK_RETURN);
  EXPECT_FALSE(bar->isEditing());
  EXPECT_EQ(Item(0, 1).Caption(), "Mail");
  // The item goes while it is edited: the edit ends and Enter writes nowhere.
  bar->RenItem();
  ASSERT_TRUE(bar->isEditing());
  bar->DelItem();
  EXPECT_FALSE(bar->isEditing());
  EXPECT_EQ(Captions(0), "I0.0");
  bar->RenSectionAt(0);
  ASSERT_TRUE(bar->isEditing());
  // An edited section header is let go in the same way as an item when its section disappears.
  bar->Sections().Clear();
  EXPECT_FALSE(bar->isEditing());
}

TEST_F(ButtonBarMouse, AnItemFreedWhileHotOrDraggedIsLetGo) {
  Fill(1, 4);
  ui.MoveTo(bar, Centre(Item(0, 2).ItemRect));
  ASSERT_EQ(bar->HotItem(), 2);
  Item(0, 0).Free();  // before the hot one: it stays the same item
  // The hot index follows its item: with I0.0 gone, I0.2 moves from position 2 to 1. Kept at 2,
  // the index would mean I0.3.
  EXPECT_EQ(bar->HotItem(), 1);
  Item(0, 1).Free();  // the hot one itself
  EXPECT_EQ(bar->HotItem(), -1);
  EXPECT_EQ(Captions(0), "I0.1,I0.3");
  // The item being dragged goes: the release moves nothing.
  const TPoint from = Centre(Item(0, 0).ItemRect);
  ui.MoveTo(bar, from);
  ui.Press();
  // Moves far enough with the button down to start a drag, which the next check requires before
  // the item is freed.
  ui.MoveTo(bar, TPoint{from.X, from.Y + 40});
  ASSERT_EQ(bar->DragItem(), 0);
  Item(0, 0).Free();
  EXPECT_EQ(bar->DragItem(), -1);
  ui.MoveTo(bar, Centre(Item(0, 0).ItemRect));
  // The button comes up over the item that took the freed one's position, so an index left over
  // from the drag would move the wrong item.
  ui.Release();
  ui.Pump();
  EXPECT_EQ(Captions(0), "I0.3");
}

TEST_F(ButtonBarMouse, DeletingSectionsTakesTheHotOneOrTheOpenOneAndNothingWithoutSections) {
  bar->DelSection();  // no sections: nothing, and the open section stays 0
  EXPECT_EQ(bar->ActiveSection(), 0);
  Fill(3, 1);
  bar->SetActiveSection(2);
  bar->Repaint();
  bar->DelSection();  // no header under the mouse: the open one
  EXPECT_EQ(bar->Sections().Count(), 2);
  // The open section was the last of three, so index 2 no longer exists and the bar opens the
  // first one.
  EXPECT_EQ(bar->ActiveSection(), 0);
  EXPECT_EQ(Section(1).Caption(), "S1");
  EXPECT_THROW(bar->DelItemAt(5), EListError);
  // Deleting falls back to the open section, but renaming does not and needs a header under the
  // mouse.
  bar->RenSection();  // no header under the mouse: nothing
  EXPECT_FALSE(bar->isEditing());
}

// Gives the bar a popup menu and opens it from code or lets a right click open it. Entries joins
// the captions with bars and marks disabled entries with (off) and checked ones with (x), so one
// comparison covers the order, the separators and the state.
class ButtonBarMenu : public ButtonBarTest {
 protected:
  void SetUp() override {
    ButtonBarTest::SetUp();
    menu = New<TZYKButtonBarPopupMenu>(form);
    bar->SetPopupMenu(menu);
  }
  std::string Entries() {
    std::string out;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
      TMenuItem* item = menu->Items()->Items(i);
      out += (i ? "|" : "") + item->Caption() + (item->Enabled() ? "" : "(off)") + (item->Checked() ? "(x)" : "");
    }
    return out;
  }
  void PopUp() {
    // Popup is called directly here, so the component the menu was opened for has to be set by
    // hand; a right click on the bar does it otherwise.
    menu->SetPopupComponent(bar);
    // Arranged before the menu opens, so that it closes without a choice and the test goes on.
    ui.CancelMenu();
    menu->Popup(100, 100);
  }
  TZYKButtonBarPopupMenu* menu = nullptr;
};

TEST_F(ButtonBarMenu, OffersTheCommandsAsTheBarStandsAndKeepsEntriesTheApplicationAdded) {
  PopUp();
  // Without a section just Add Section can be used. Once there is one, the icon and section
  // commands and Add Item come on, while deleting and renaming items stay off with no item under
  // the mouse.
  EXPECT_EQ(Entries(),
            "&Small icons(off)|&Large icons(off)|-|Add Sect&ion|D&elete Section(off)|Re&name Section(off)|-|"
            "&Add Item(off)|&Delete Item(off)|&Rename Item(off)");
  auto* own = New<TMenuItem>(menu);
  own->SetCaption("Own");
  menu->Items()->Insert(0, own);
  Fill(1, 2);
  PopUp();
  PopUp();  // twice: the commands once
  EXPECT_EQ(Entries(),
            "Own|&Small icons|&Large icons(x)|-|Add Sect&ion|D&elete Section|Re&name Section|-|&Add Item|"
            "&Delete Item(off)|&Rename Item(off)");
  // Leaving out groups leaves out their separators too, so the line does not end in a stray one.
  menu->SetVisibleItems({bmIconSize});
  PopUp();
  EXPECT_EQ(Entries(), "Own|&Small icons|&Large icons(x)");
  Section(0).SetReadOnly(true);
  // A read-only section turns Add Item off, although it was available for the same section before.
  menu->SetVisibleItems({bmAddItem, bmDelItem, bmRenItem});
  PopUp();
  EXPECT_EQ(Entries(), "Own|&Add Item(off)|&Delete Item(off)|&Rename Item(off)");
}

TEST_F(ButtonBarMenu, DesignedEntriesComeFirstWithASeparatorAndAnEmptyChoiceAddsNothing) {
  RegisterClasses<TZYKButtonBarPopupMenu, TMenuItem>();
  auto* designed = New<TForm>(Application);
  TextToComponent(
      "object Designed: TForm\n  object Menu: TZYKButtonBarPopupMenu\n"
      "    object Open: TMenuItem\n      Caption = 'Open'\n    end\n"
      "    object Close: TMenuItem\n      Caption = 'Close'\n    end\n  end\nend\n",
      designed);
  auto* loaded = Cast<TZYKButtonBarPopupMenu>(designed->FindComponent("Menu"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->DesignItemCount(), 2);
  // PopUp and Entries work on the menu member, so the loaded menu takes its place for a while.
  std::swap(menu, loaded);
  Fill(1, 1);
  PopUp();
  EXPECT_EQ(Entries(),
            "Open|Close|-|&Small icons|&Large icons(x)|-|Add Sect&ion|D&elete Section|Re&name Section|-|&Add Item|"
            "&Delete Item(off)|&Rename Item(off)");
  menu->SetVisibleItems({});
  PopUp();
  EXPECT_EQ(Entries(), "Open|Close");
  // Swapped back before the designed form is freed, since that form owns the loaded menu and the
  // member would be left pointing at it.
  std::swap(menu, loaded);
  designed->Free();
}

TEST_F(ButtonBarMenu, CommandsActOnWhatWasUnderTheMouseWhenTheMenuOpened) {
  Fill(3, 3);
  bar->SetSoftScroll(false);
  bar->Repaint();
  // A right click on item 1: the menu opens there, and its command comes after the mouse left the bar.
  ui.MoveTo(bar, Centre(Item(0, 1).ItemRect));
  // The choice is set up before the click because the menu opens and is answered inside it. The
  // caption is given without its ampersand.
  ui.AnswerMenu({"Delete Item"});
  ui.Click(bar, Centre(Item(0, 1).ItemRect), 2);
  ui.Pump();
  EXPECT_EQ(Captions(0), "I0.0,I0.2");
  ui.MoveTo(bar, Centre(Section(2).ButtonRect));
  ui.AnswerMenu({"Delete Section"});
  ui.Click(bar, Centre(Section(2).ButtonRect), 2);
  ui.Pump();
  ASSERT_EQ(bar->Sections().Count(), 2);
  EXPECT_EQ(Section(0).Caption(), "S0");
  EXPECT_EQ(Section(1).Caption(), "S1");
  ui.AnswerMenu({"Small icons"});
  // The middle of the items area stands for the open section as a whole; the icon size needs
  // neither a header nor an item under the mouse.
  ui.Click(bar, Centre(Section(0).ItemsRect), 2);
  ui.Pump();
  EXPECT_TRUE(Section(0).UseSmallImages());
  EXPECT_EQ(ui.MenuProblem(), "");
}

}  // namespace
}  // namespace zyk
