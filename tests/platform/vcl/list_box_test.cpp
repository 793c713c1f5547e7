// List boxes driven as a person drives them, and through the messages their descendants send.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {
namespace {

// Turns system colours such as clHighlight into plain RGB, so that a row's expected colour can be
// compared with a pixel read back from the screen.
TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

/// Keeps the notifications that come back to the box, and how its rows were asked for.
class TRecordingListBox : public TListBox {
  ZYK_LOCAL_CLASS(TRecordingListBox, TListBox)

 public:
  // Notification codes in the order they arrived, taken from the high word of WParam. The low word
  // holds the control's id and is dropped.
  std::vector<int> notifications;
  // Line numbers of the draw requests in order. An entry may be -1, so check it before using it as
  // an index into Items.
  std::vector<int> drawn;

 protected:
  // Records first and then passes every message on, so the box still reacts as a plain TListBox
  // does and OnClick and OnDrawItem keep firing.
  void Dispatch(TMessage& message) override {
    if (message.Msg == CN_COMMAND) notifications.push_back(win::HIWORD(message.WParam));
    // itemID is unsigned; the cast to int turns its all-ones value, used for "no line", into -1.
    if (message.Msg == CN_DRAWITEM)
      drawn.push_back(static_cast<int>(reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam)->itemID));
    Inherited::Dispatch(message);
  }
};
void TRecordingListBox::Describe(ClassBuilder<TRecordingListBox>&) {}

/// A list box that asks its parent about keys.
class TAskingListBox : public TListBox {
  ZYK_LOCAL_CLASS(TAskingListBox, TListBox)

 protected:
  // The style bit is added after the inherited call, which fills in the parameters; set before it,
  // the bit could be overwritten.
  void CreateParams(TCreateParams& params) override {
    Inherited::CreateParams(params);
    params.Style |= win::LBS_WANTKEYBOARDINPUT;
  }
};
void TAskingListBox::Describe(ClassBuilder<TAskingListBox>&) {}

class ListBoxes : public ::testing::Test {
 protected:
  // The form is not shown here, so the list has no window until a test calls ui.Show or asks for
  // Handle. The classes are registered because the form file test creates them again by name. The
  // form owns the list.
  void SetUp() override {
    RegisterClasses<TForm, TListBox, TRecordingListBox>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 300);
    list = New<TRecordingListBox>(form);
    list->SetParent(form);
    list->SetBounds(10, 10, 200, 200);
  }
  // Appends n lines to those already there rather than replacing them. The temporary string list
  // has no owner and is freed by hand.
  void Fill(int n) {
    TStringList* lines = New<TStringList>();
    for (int i = 0; i < n; ++i) lines->Add("Item " + std::to_string(i));
    list->Items().AddStrings(*lines);
    lines->Free();
  }
  /// The centre of a line, in the box's client coordinates.
  TPoint At(int index) {
    // The rectangle follows the scroll position, so the line must be in view for a click at this
    // point to reach it.
    const TRect r = list->ItemRect(index);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Saves a picture for the eye only when ZYK_PICTURES names a directory; otherwise it does
  // nothing. It never makes a test fail.
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  int Row() { return list->ItemHeight(); }
  // A member, so it is constructed before SetUp creates the form and outlives every call a test
  // makes.
  TestUi ui;
  TForm* form = nullptr;
  TRecordingListBox* list = nullptr;
};

TEST_F(ListBoxes, LinesLiveWithoutAWindowSortIgnoringCaseAndSurviveRecreation) {
  EXPECT_FALSE(list->HandleAllocated());
  list->SetSorted(true);
  TObject* marker = IntToObject(7);
  list->Items().Add("pear");
  list->Items().AddObject("Apple", marker);
  list->Items().Add("banana");
  EXPECT_EQ(list->Items().CommaText(), "Apple,banana,pear");
  EXPECT_EQ(list->Items().Objects(0), marker);
  EXPECT_EQ(list->Items().IndexOf("BANANA"), 1);
  list->SetItemIndex(2);
  ui.Show(form);
  EXPECT_EQ(list->ItemIndex(), 2);
  list->SetMultiSelect(true);  // a new window
  EXPECT_EQ(list->Items().Count(), 3);
  EXPECT_TRUE(list->Selected(2));
  EXPECT_EQ(list->SelCount(), 1);
  EXPECT_EQ(win::SendMessage(list->Handle(), win::LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(win::SendMessage(list->Handle(), win::LB_GETITEMDATA, 0, 0), 7);
  // With three lines, 3 is the first index past the end. Both reading a line and asking for its
  // selection raise EListError outside 0 to 2.
  EXPECT_THROW(list->Items()[3], EListError);
  EXPECT_THROW(list->Selected(-1), EListError);
}

TEST_F(ListBoxes, EditingLinesKeepsTheSelectionWithTheLinesThatHadIt) {
  Fill(6);
  list->SetMultiSelect(true);
  list->SetSelected(1, true);
  list->SetSelected(4, true);
  list->Items().Delete(2);
  list->Items().Delete(-1);  // nothing
  list->Items().Delete(99);  // nothing
  EXPECT_EQ(list->Items().Count(), 5);
  EXPECT_TRUE(list->Selected(1));
  EXPECT_TRUE(list->Selected(3));  // "Item 4", one up
  EXPECT_EQ(list->SelCount(), 2);
  list->Items().Insert(0, "first");
  EXPECT_TRUE(list->Selected(2));
  EXPECT_TRUE(list->Selected(4));
  // A sorted list: the replaced line sorts in again and stays selected.
  list->SetMultiSelect(false);
  list->Clear();
  list->SetSorted(true);
  list->Items().SetCommaText("b,d,f");
  list->SetItemIndex(0);
  list->Items().SetStrings(0, "z");
  EXPECT_EQ(list->Items().CommaText(), "d,f,z");
  EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(ListBoxes, AClickSelectsBeforeOnMouseDownAndNotifiesCodeDoesNot) {
  Fill(5);
  std::vector<std::string> journal;
  list->OnClick = [&](TObject*) { journal.push_back("click " + std::to_string(list->ItemIndex())); };
  list->OnDblClick = [&](TObject*) { journal.push_back("double"); };
  list->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    journal.push_back("down " + std::to_string(list->ItemIndex()));
  };
  ui.Show(form);
  list->SetItemIndex(1);
  // In a single selection box this moves ItemIndex as well, from 1 to 2, and like SetItemIndex it
  // leaves the journal empty.
  list->SetSelected(2, true);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_TRUE(journal.empty());
  ui.Click(list, At(3));
  // "down 3" shows that the selection had already moved when OnMouseDown ran; OnClick follows it.
  EXPECT_EQ(journal, (std::vector<std::string>{"down 3", "click 3"}));
  EXPECT_TRUE(list->Focused());
  ui.DoubleClick(list, At(0));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "double"), journal.end());
  EXPECT_EQ(list->ItemIndex(), 0);
  // Below the last line a press picks the last one.
  ui.Click(list, TPoint{20, 190});
  EXPECT_EQ(list->ItemIndex(), 4);
  // What came back to the box: focus, then the changes and the double click.
  const auto& n = list->notifications;
  // Focus comes first only because the two selections made from code before the click sent no
  // notification.
  EXPECT_EQ(n.front(), win::LBN_SETFOCUS);
  EXPECT_EQ(std::count(n.begin(), n.end(), win::LBN_DBLCLK), 1);
}

TEST_F(ListBoxes, KeysMoveTheSelectionPageAndSearchByTyping) {
  list->Items().SetCommaText("alpha,beta,bravo,charlie,delta,echo,foxtrot,golf,hotel,india,juliet,kilo,lima,mike");
  // Added behind the 14 names, which makes 34 lines, so End lands on 33.
  Fill(20);  // "Item 0" ...
  ui.Show(form);
  list->SetFocus();
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  ui.Key(win::VK_DOWN);  // no selection yet: the focused first line
  EXPECT_EQ(list->ItemIndex(), 0);
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 1);
  ui.Key(win::VK_END);
  EXPECT_EQ(list->ItemIndex(), 33);
  EXPECT_GT(list->TopIndex(), 0);  // scrolled to show it
  ui.Key(win::VK_HOME);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(list->TopIndex(), 0);
  const int page = (list->ClientRect().Height() / Row()) - 1;
  ui.Key(win::VK_NEXT);
  EXPECT_EQ(list->ItemIndex(), page);
  // One for each key so far: Down, Down, End, Home and Page Down each changed the selection.
  EXPECT_EQ(clicks, 5);
  // Typing: a letter finds the next line that starts with it; quick letters refine; a pause starts anew.
  ui.Type("b");
  EXPECT_EQ(list->Items()[list->ItemIndex()], "beta");
  ui.Type("r");
  EXPECT_EQ(list->Items()[list->ItemIndex()], "bravo");
  ui.Advance(2000);
  // After the pause the earlier "br" is forgotten. The new search starts behind "bravo", goes
  // round the end of the list and comes to "beta"; case does not matter.
  ui.Type("B");
  EXPECT_EQ(list->Items()[list->ItemIndex()], "beta");
  ui.Type("x");  // nothing starts with "bx": stays
  EXPECT_EQ(list->Items()[list->ItemIndex()], "beta");
}

TEST_F(ListBoxes, ExtendedSelectionFollowsShiftAndCtrlAndSimpleSelectionToggles) {
  Fill(10);
  list->SetMultiSelect(true);
  ui.Show(form);
  EXPECT_EQ(list->SelCount(), 0);
  ui.Click(list, At(2));
  ui.KeyDown(win::VK_LSHIFT);
  ui.Click(list, At(5));
  ui.KeyUp(win::VK_LSHIFT);
  // The plain click set the anchor at 2, so Shift selects 2 to 5.
  EXPECT_EQ(list->SelCount(), 4);
  ui.KeyDown(win::VK_LCONTROL);
  ui.Click(list, At(3));
  ui.Click(list, At(8));
  ui.KeyUp(win::VK_LCONTROL);
  EXPECT_EQ(list->SelCount(), 4);  // 2, 4, 5 and 8
  EXPECT_FALSE(list->Selected(3));
  EXPECT_TRUE(list->Selected(8));
  EXPECT_EQ(list->ItemIndex(), 8);  // the focused line
  ui.Key(win::VK_UP);               // a plain key selects one line
  EXPECT_EQ(list->SelCount(), 1);
  EXPECT_TRUE(list->Selected(7));
  ui.KeyDown(win::VK_LSHIFT);
  ui.Key(win::VK_UP);
  ui.Key(win::VK_UP);
  ui.KeyUp(win::VK_LSHIFT);
  EXPECT_EQ(list->SelCount(), 3);
  // Dragging selects the lines passed over.
  ui.Drag(list, At(1), At(4));
  EXPECT_EQ(list->SelCount(), 4);
  // LB_SETSEL with -1 stands for every line.
  win::SendMessage(list->Handle(), win::LB_SETSEL, 1, -1);
  EXPECT_EQ(list->SelCount(), 10);
  win::SendMessage(list->Handle(), win::LB_SETSEL, 0, -1);
  EXPECT_EQ(list->SelCount(), 0);
  // Simple multiple selection: a click or the space bar toggles one line; arrows only move the focus.
  list->SetExtendedSelect(false);
  ui.Click(list, At(1));
  ui.Click(list, At(3));
  ui.Key(win::VK_DOWN);
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(list->SelCount(), 3);
  ui.Click(list, At(3));
  EXPECT_EQ(list->SelCount(), 2);
  EXPECT_TRUE(list->Selected(4));
  // Back to a single selection: the focused line keeps its selection, and here it had none.
  list->SetMultiSelect(false);
  EXPECT_EQ(list->SelCount(), -1);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetMultiSelect(true);
  list->SetSelected(6, true);
  list->SetMultiSelect(false);
  EXPECT_EQ(list->ItemIndex(), 6);
}

TEST_F(ListBoxes, OwnerDrawnRowsAreAskedForOnlyWhereTheyShow) {
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(20);
  list->SetItemHeight(0);  // ignored
  EXPECT_EQ(list->ItemHeight(), 20);
  Fill(100000);
  std::vector<std::pair<int, TOwnerDrawState>> calls;
  list->OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
    EXPECT_EQ(control, list);
    calls.push_back({index, state});
    auto& canvas = list->Canvas();
    canvas.FillRect(rect);
    canvas.TextOut(rect.Left + 4, rect.Top + 2, list->Items()[index]);
  };
  list->SetItemIndex(1);
  ui.Show(form);
  // Rounded up to count a row that shows only in part: a client height of 196 gives (196 + 19) /
  // 20 = 10 rows. Of the 100000 lines only these may be asked for.
  const int rows = (list->ClientRect().Height() + 19) / 20;
  EXPECT_EQ(static_cast<int>(calls.size()), rows);
  EXPECT_TRUE(calls[1].second.Contains(odSelected));
  EXPECT_FALSE(calls[0].second.Contains(odSelected));
  // The canvas was ready with the highlight colours for the selected row.
  EXPECT_EQ(ui.Pixel(list, {1, 21}), Rgb(clHighlight));
  EXPECT_EQ(ui.Pixel(list, {1, 1}), Rgb(clWindow));
  Look("listbox_ownerdraw");
  // The scroll bar reaches the end of a long list.
  calls.clear();
  list->SetFocus();
  ui.Key(win::VK_END);
  ui.Pump();
  EXPECT_EQ(list->ItemIndex(), 99999);
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  ASSERT_TRUE(win::GetScrollInfo(list->Handle(), win::SB_VERT, &info));
  // The bar counts lines, not pixels: its range ends on the last line and its position is the top
  // line. 99999 does not fit in 16 bits.
  EXPECT_EQ(info.nMax, 99999);
  EXPECT_EQ(info.nPos, list->TopIndex());
  // A limit rather than an exact count: moving the selection and scrolling may paint the view more
  // than once, but never the lines passed over.
  EXPECT_LE(static_cast<int>(calls.size()), 2 * rows);
  ASSERT_FALSE(calls.empty());
  EXPECT_TRUE(calls.back().second.Contains(odFocused) || calls.front().second.Contains(odFocused));
}

TEST_F(ListBoxes, AnEmptyFocusedListAsksForItsFocusWithNoLine) {
  list->SetStyle(lbOwnerDrawFixed);
  ui.Show(form);
  list->SetFocus();
  ui.Pump();
  ASSERT_FALSE(list->drawn.empty());
  // With no lines there is still a request to draw the focus, and a handler must not look up a
  // line for it.
  EXPECT_EQ(list->drawn.back(), -1);
}

TEST_F(ListBoxes, VariableRowsAreMeasuredWhenAddedAndAgainForANewWindow) {
  std::vector<std::string> measured;
  list->OnMeasureItem = [&](TWinControl*, int index, int& height) {
    measured.push_back(list->Items()[index]);  // already readable
    height = 10 + 5 * index;
  };
  // Taking the list off the form keeps it from getting a window while the style and the first line
  // are set.
  list->SetParent(nullptr);
  list->SetStyle(lbOwnerDrawVariable);
  list->Items().Add("first");  // no window yet: measured when it comes
  EXPECT_TRUE(measured.empty());
  list->SetParent(form);
  ui.Show(form);
  EXPECT_EQ(measured, (std::vector<std::string>{"first"}));
  list->Items().Add("second");
  list->Items().Add("third");
  EXPECT_EQ(measured.size(), 3u);
  EXPECT_EQ(list->ItemRect(1), Rect(0, 10, list->ClientRect().Width(), 25));
  EXPECT_EQ(list->ItemRect(2).Top, 25);
  EXPECT_EQ(list->ItemAtPos({5, 27}, true), 2);
  EXPECT_EQ(list->ItemAtPos({5, 150}, true), -1);
  EXPECT_EQ(list->ItemAtPos({5, 150}, false), 3);
  measured.clear();
  // The heights belong to the window, so a new one has all three lines measured again.
  list->RecreateWnd();
  EXPECT_EQ(measured.size(), 3u);
}

TEST_F(ListBoxes, StandardRowsAreTheFontsHeightAndPaintTheSelectionHighlighted) {
  Fill(3);
  list->Items().Add("tab\tbed");
  list->SetTabWidth(40);
  list->SetItemIndex(1);
  ui.Show(form);
  EXPECT_GT(Row(), 8);
  EXPECT_EQ(list->ItemRect(1), Rect(0, Row(), list->ClientRect().Width(), 2 * Row()));
  EXPECT_EQ(ui.Pixel(list, {1, Row() + 1}), Rgb(clHighlight));
  EXPECT_EQ(ui.Pixel(list, {1, 1}), Rgb(clWindow));
  // The edge is sunken; without a border the client reaches the control's edge.
  EXPECT_EQ(list->ClientRect().Width(), list->Width() - 4);
  Look("listbox_standard");
  list->SetBorderStyle(bsNone);
  EXPECT_EQ(list->ClientRect().Width(), list->Width());
  // A disabled list greys its text.
  list->SetEnabled(false);
  ui.Pump();
  Look("listbox_disabled");
}

TEST_F(ListBoxes, ColumnsFlowDownAndScrollSideways) {
  list->SetColumns(2);
  Fill(60);
  ui.Show(form);
  const int perColumn = list->ClientRect().Height() / Row();
  // For the box's width of 200 this gives (200 + 2 - 3) / 2 = 99, so the second column starts at x
  // = 99.
  const int width = (list->Width() + 2 - 3) / 2 + 0;
  EXPECT_EQ(list->ItemRect(perColumn).Left, width);
  EXPECT_EQ(list->ItemRect(perColumn).Top, 0);
  EXPECT_EQ(list->ItemAtPos({width + 3, 1}, true), perColumn);
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  ASSERT_TRUE(win::GetScrollInfo(list->Handle(), win::SB_HORZ, &info));
  // The horizontal bar counts columns. With 12 lines to a column, 60 lines make 5 columns and the
  // last position is 4.
  EXPECT_EQ(info.nMax, (60 + perColumn - 1) / perColumn - 1);
  list->SetFocus();
  ui.Key(win::VK_RIGHT);  // first key: the first line; then a column on
  ui.Key(win::VK_RIGHT);
  EXPECT_EQ(list->ItemIndex(), perColumn);
  ui.Key(win::VK_END);
  // The top line is the first of a column, since the box scrolls by whole columns.
  EXPECT_EQ(list->TopIndex() % perColumn, 0);
  EXPECT_GT(list->TopIndex(), 0);
  Look("listbox_columns");
}

TEST_F(ListBoxes, IntegralHeightShowsOnlyWholeRows) {
  list->SetIntegralHeight(true);
  // Asks for five and a half rows plus 4 pixels of edge. With rows of 16 that is 92, cut down to
  // 84.
  list->SetBounds(10, 10, 150, 4 + 5 * Row() + Row() / 2);
  EXPECT_EQ(list->Height(), 4 + 5 * Row());
}

TEST_F(ListBoxes, WithKeyboardInputWantedTheParentIsAskedAboutKeys) {
  auto* asking = New<TAskingListBox>(form);
  asking->SetParent(form);
  asking->SetBounds(220, 10, 120, 150);
  asking->Items().SetCommaText("a,b,c,d,e,f,g");
  std::vector<std::pair<win::UINT, int>> asked;
  // Kept so that all other messages still reach the form and the procedure can be put back at the
  // end.
  const TWndMethod previous = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == win::WM_VKEYTOITEM || m.Msg == win::WM_CHARTOITEM) {
      asked.push_back({m.Msg, win::LOWORD(m.WParam)});
      // Down is taken; x stands for line 5; the rest does what it always does.
      if (m.Msg == win::WM_VKEYTOITEM && win::LOWORD(m.WParam) == win::VK_DOWN) {
        // -2 tells the box that the parent has dealt with the key, so the selection stays as it
        // was. An answer of 0 or more is the line to select.
        m.Result = -2;
        return;
      }
      if (m.Msg == win::WM_CHARTOITEM && win::LOWORD(m.WParam) == 'x') {
        m.Result = 5;
        return;
      }
    }
    previous(m);
  };
  ui.Show(form);
  asking->SetFocus();
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(asking->ItemIndex(), -1);
  ui.Key(win::VK_END);
  EXPECT_EQ(asking->ItemIndex(), 6);
  ui.Type("x");
  EXPECT_EQ(asking->ItemIndex(), 5);
  ui.Type("b");
  EXPECT_EQ(asking->ItemIndex(), 1);
  // Every key press is asked about, and every character.
  EXPECT_EQ(asked.size(), 6u);
  EXPECT_EQ(asked[0], (std::pair<win::UINT, int>{win::WM_VKEYTOITEM, win::VK_DOWN}));
  // Down and End ask once each, as they yield no character. Typing x asks twice, first with the
  // virtual key 'X' and then with the character 'x'; b does the same, which makes six.
  EXPECT_EQ(asked[2], (std::pair<win::UINT, int>{win::WM_VKEYTOITEM, 'X'}));
  EXPECT_EQ(asked[5], (std::pair<win::UINT, int>{win::WM_CHARTOITEM, 'b'}));
  // The plain list box asks nothing.
  list->Items().SetCommaText("p,q");
  list->SetFocus();
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(asked.size(), 6u);
  // The lambda refers to locals of this test, while the form lives on under Application, so it
  // must not stay installed.
  form->WindowProc = previous;
}

TEST_F(ListBoxes, ListMessagesAnswerAsTheWindowSystemsDo) {
  ui.Show(form);
  const win::HWND h = list->Handle();
  EXPECT_EQ(win::SendMessage(h, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>("one")), 0);
  EXPECT_EQ(win::SendMessage(h, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>("two")), 1);
  // Inserted in front, so the lines are now "zero", "one", "two".
  EXPECT_EQ(win::SendMessage(h, win::LB_INSERTSTRING, 0, reinterpret_cast<win::LPARAM>("zero")), 0);
  EXPECT_EQ(win::SendMessage(h, win::LB_GETTEXTLEN, 2, 0), 3);
  // LB_GETTEXT is given no buffer size, so the buffer must hold the text and its closing zero:
  // four bytes for "two".
  char buffer[8] = {};
  EXPECT_EQ(win::SendMessage(h, win::LB_GETTEXT, 2, reinterpret_cast<win::LPARAM>(buffer)), 3);
  EXPECT_STREQ(buffer, "two");
  EXPECT_EQ(win::SendMessage(h, win::LB_GETTEXT, 9, reinterpret_cast<win::LPARAM>(buffer)), win::LB_ERR);
  // A start of -1 searches from the first line; the whole text must match, but case is ignored.
  EXPECT_EQ(
      win::SendMessage(h, win::LB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1), reinterpret_cast<win::LPARAM>("ONE")),
      1);
  EXPECT_EQ(win::SendMessage(h, win::LB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(win::SendMessage(h, win::LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(win::SendMessage(h, win::LB_GETSELCOUNT, 0, 0), win::LB_ERR);
  EXPECT_EQ(win::SendMessage(h, win::LB_SETSEL, 1, 0), win::LB_ERR);  // single selection
  // Returns the number of lines left. The selected "two" moves up from 2 to 1 and keeps its
  // selection.
  EXPECT_EQ(win::SendMessage(h, win::LB_DELETESTRING, 0, 0), 2);
  EXPECT_EQ(list->ItemIndex(), 1);
  win::RECT r;
  EXPECT_EQ(win::SendMessage(h, win::LB_GETITEMRECT, 1, reinterpret_cast<win::LPARAM>(&r)), 0);
  EXPECT_EQ(TRect(r), list->ItemRect(1));
  EXPECT_EQ(win::SendMessage(h, win::LB_GETITEMHEIGHT, 0, 0), Row());
  win::SendMessage(h, win::LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(list->Items().Count(), 0);
  EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxes, ItemsAndSettingsKeepThroughAFormFile) {
  list->SetName("List1");
  // The quotes keep "z z" a single line; a bare space would split it.
  list->Items().SetCommaText("x,y,\"z z\"");
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(22);
  list->SetMultiSelect(true);
  list->SetColumns(3);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  // The name finds the copy's list. The cast to the base class is enough, as only TListBox
  // properties are compared.
  auto* l = Cast<TListBox>(copy->FindComponent("List1"));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Items().CommaText(), "x,y,\"z z\"");
  EXPECT_EQ(l->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(l->ItemHeight(), 22);
  EXPECT_TRUE(l->MultiSelect());
  EXPECT_EQ(l->Columns(), 3);
}

}  // namespace
}  // namespace zyk
