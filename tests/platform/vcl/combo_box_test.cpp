// Combo boxes driven as a person drives them: the field, the dropped list, keys and typed text.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

namespace zyk {
namespace {

TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

/// Keeps the notifications that come back to the box, by name.
class TRecordingComboBox : public TComboBox {
  ZYK_LOCAL_CLASS(TRecordingComboBox, TComboBox)

 public:
  std::vector<std::string>* journal = nullptr;

 protected:
  void Dispatch(TMessage& message) override {
    static const char* const names[] = {"",           "selchange", "dblclk",  "setfocus", "killfocus",   "editchange",
                                        "editupdate", "dropdown",  "closeup", "selendok", "selendcancel"};
    if (message.Msg == CN_COMMAND && journal && win::HIWORD(message.WParam) <= 10)
      journal->push_back(names[win::HIWORD(message.WParam)]);
    Inherited::Dispatch(message);
  }
};
void TRecordingComboBox::Describe(ClassBuilder<TRecordingComboBox>&) {}

/// Paints a border of its own over the box's frame after every paint, through the window's whole context.
class TBorderedComboBox : public TComboBox {
  ZYK_LOCAL_CLASS(TBorderedComboBox, TComboBox)

 protected:
  void Dispatch(TMessage& message) override {
    Inherited::Dispatch(message);
    if (message.Msg != win::WM_PAINT) return;
    const win::HDC dc = win::GetWindowDC(Handle());
    const win::HBRUSH red = win::CreateSolidBrush(0x0000FF);
    const win::RECT r = Rect(0, 0, Width(), Height());
    win::FrameRect(dc, &r, red);
    win::DeleteObject(red);
    win::ReleaseDC(Handle(), dc);
  }
};
void TBorderedComboBox::Describe(ClassBuilder<TBorderedComboBox>&) {}

/// Watches what its edit hears, after the box's own handling, as a descendant does.
class TWatchingComboBox : public TComboBox {
  ZYK_LOCAL_CLASS(TWatchingComboBox, TComboBox)

 public:
  std::vector<std::string> heard;

 protected:
  void ComboWndProc(TMessage& message, win::HWND comboWnd) override {
    Inherited::ComboWndProc(message, comboWnd);
    if (comboWnd != EditHandle()) return;
    if (message.Msg == win::WM_SETFOCUS) heard.push_back("edit focused");
    if (message.Msg == win::WM_KILLFOCUS) heard.push_back("edit left");
    if (message.Msg == win::WM_LBUTTONDOWN) heard.push_back("edit pressed");
  }
};
void TWatchingComboBox::Describe(ClassBuilder<TWatchingComboBox>&) {}

class ComboBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TComboBox, TRecordingComboBox>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 300);
    combo = New<TRecordingComboBox>(form);
    combo->SetParent(form);
    combo->SetBounds(10, 10, 160, 0);
    combo->Items().SetCommaText("red,green,blue,cyan,magenta,yellow,black,white,grey,orange");
  }
  /// Records the box's events (and, with `notices`, its notifications) in the journal.
  void Listen(bool notices) {
    if (notices) combo->journal = &journal;
    combo->OnClick = [this](TObject*) {
      journal.push_back("Click " + std::to_string(combo->ItemIndex()) + (combo->DroppedDown() ? " open" : ""));
    };
    combo->OnChange = [this](TObject*) { journal.push_back("Change " + std::string(combo->Text())); };
    combo->OnDropDown = [this](TObject*) { journal.push_back("DropDown"); };
    combo->OnCloseUp = [this](TObject*) { journal.push_back("CloseUp"); };
  }
  /// A point on line `index` of the dropped list, in the box's coordinates.
  TPoint OnLine(int index) {
    const int h = combo->ItemHeight();
    return {20, combo->Height() + 1 + index * h + h / 2};
  }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  std::vector<std::string> journal;  // outlives the forms, which may still speak as they go
  TestUi ui;
  TForm* form = nullptr;
  TRecordingComboBox* combo = nullptr;
};

TEST_F(ComboBoxes, ItemIndexAndTextSetFromCodeFireNothing) {
  combo->SetStyle(csDropDownList);
  Listen(true);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  journal.clear();
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->Text(), "blue");
  combo->SetTextProperty("CYAN");  // the line of that text, ignoring case
  EXPECT_EQ(combo->ItemIndex(), 3);
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_TRUE(journal.empty());
  // With a text field the text stands as given, and the matching line is selected.
  combo->SetStyle(csDropDown);
  combo->SetTextProperty("green");
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetTextProperty("violet");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "violet");
  combo->SetItemIndex(4);
  EXPECT_EQ(combo->Text(), "magenta");
  EXPECT_TRUE(journal.empty());
  // The height follows the font, whatever it is made.
  EXPECT_EQ(combo->Height(), combo->ItemHeight() + 2 + 8);
}

TEST_F(ComboBoxes, AMousePickClosesTheListBeforeClickAndChange) {
  combo->SetStyle(csDropDownList);
  Listen(true);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  journal.clear();
  ui.Click(combo);
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(combo->Focused());
  Look("combo_dropped");
  // The list is a window of its own, above the form, and it follows the pointer.
  EXPECT_EQ(ui.Pixel(combo, {100, OnLine(0).Y}), Rgb(clWindow));
  ui.MoveTo(combo, OnLine(3));
  EXPECT_EQ(ui.Pixel(combo, {100, OnLine(3).Y}), Rgb(clHighlight));
  ui.Click(combo, OnLine(3));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"setfocus", "dropdown", "DropDown", "selendok", "closeup", "CloseUp",
                                               "selchange", "Click 3", "Change cyan"}));
  // A press elsewhere closes it without a change, and the lines passed over are forgotten.
  journal.clear();
  ui.Click(combo);
  ui.MoveTo(combo, OnLine(5));
  ui.Click(combo, TPoint{300, 200});
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"dropdown", "DropDown", "selendcancel", "closeup", "CloseUp"}));
  // Freed while its list is open, the box closes it without a word, and the form goes on.
  journal.clear();
  combo->SetDroppedDown(true);
  journal.clear();
  combo->Free();
  ui.Pump();
  ui.Click(form, TPoint{20, 60});
  EXPECT_EQ(journal, (std::vector<std::string>{"killfocus"}));  // its window lost the focus as it went
}

TEST_F(ComboBoxes, KeysChangeTheClosedSelectionAndSteerTheDroppedList) {
  combo->SetStyle(csDropDownList);
  ui.Show(form);
  combo->SetFocus();
  Listen(false);
  ui.Key(win::VK_DOWN);  // no selection yet: the first line
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Click 0", "Change red", "Click 1", "Change green"}));
  ui.Key(win::VK_END);
  EXPECT_EQ(combo->Text(), "orange");
  ui.Type("b");  // the next line that starts with it, round the end
  EXPECT_EQ(combo->Text(), "blue");
  ui.Type("b");
  EXPECT_EQ(combo->Text(), "black");
  // F4 drops the list; arrows move in it and tell at once; Esc goes back to the line from before.
  journal.clear();
  ui.Key(win::VK_F4);
  EXPECT_TRUE(combo->DroppedDown());
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(journal, (std::vector<std::string>{"DropDown", "Click 7 open", "Change white"}));
  ui.Key(win::VK_END);
  EXPECT_EQ(combo->Text(), "orange");
  ui.Key(win::VK_HOME);
  EXPECT_EQ(combo->Text(), "red");
  ui.Key(win::VK_ESCAPE);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), "black");
  // Alt+Down drops it, Enter takes the line.
  ui.KeyDown(win::VK_LMENU);
  ui.Key(win::VK_DOWN);
  ui.KeyUp(win::VK_LMENU);
  EXPECT_TRUE(combo->DroppedDown());
  ui.Key(win::VK_UP);
  ui.Key(win::VK_RETURN);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), "yellow");
  // The wheel steps through a closed list and scrolls a dropped one.
  ui.Wheel(combo, -1);
  EXPECT_EQ(combo->Text(), "black");
  combo->SetDroppedDown(true);
  ui.Wheel(combo, -1);
  EXPECT_EQ(combo->Text(), "black");
  EXPECT_GT(win::SendMessage(combo->Handle(), win::CB_GETTOPINDEX, 0, 0), 0);
  combo->SetDroppedDown(false);
  // Leaving the box closes its list.
  combo->SetDroppedDown(true);
  form->SetFocus();
  ui.Pump();
  EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(ComboBoxes, TypedTextChangesAndReachesTheBoxsKeyEvents) {
  Listen(true);
  std::string pressed;
  combo->OnKeyPress = [&](TObject*, char32_t& key) {
    pressed += static_cast<char>(key);
    if (key == 'x') key = 0;  // eaten
  };
  int downs = 0;
  combo->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++downs; };
  combo->SetMaxLength(5);
  ui.Show(form);
  combo->SetFocus();
  journal.clear();
  ui.Type("gxre");
  EXPECT_EQ(pressed, "gxre");
  EXPECT_GE(downs, 4);
  EXPECT_EQ(combo->Text(), "gre");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "editchange"), 3);
  EXPECT_EQ(journal.back(), "Change gre");
  ui.Type("enish");  // five at most
  EXPECT_EQ(combo->Text(), "green");
  ui.Key(win::VK_BACK);
  EXPECT_EQ(combo->Text(), "gree");
  // A pick from the list replaces the text and selects it whole.
  ui.Click(combo, TPoint{combo->Width() - 6, combo->Height() / 2});
  ASSERT_TRUE(combo->DroppedDown());
  ui.Click(combo, OnLine(2));
  EXPECT_EQ(combo->Text(), "blue");
  EXPECT_EQ(combo->SelStart(), 0);
  EXPECT_EQ(combo->SelLength(), 4);
  EXPECT_EQ(combo->SelText(), "blue");
  Look("combo_dropdown");
  // Positions count characters.
  combo->SetTextProperty("grün");
  combo->SelectAll();
  EXPECT_EQ(combo->SelLength(), 4);
  combo->SetSelStart(2);
  combo->SetSelLength(1);
  EXPECT_EQ(combo->SelText(), "ü");
  ui.Type("u");
  EXPECT_EQ(combo->Text(), "grun");
  EXPECT_EQ(combo->SelStart(), 3);
}

TEST_F(ComboBoxes, OwnerDrawnLinesAndTheFieldAreAskedForWithAPreparedCanvas) {
  std::vector<std::pair<int, TOwnerDrawState>> drawn;
  std::vector<int> measured;
  combo->OnDrawItem = [&](TWinControl*, int index, TRect rect, TOwnerDrawState state) {
    drawn.push_back({index, state});
    // Whatever the canvas was given is what shows.
    combo->Canvas().FillRect(rect);
    combo->Canvas().TextOut(rect.Left + 2, rect.Top + 1, combo->Items()[index]);
  };
  combo->OnMeasureItem = [&](TWinControl*, int index, int& height) {
    measured.push_back(index);
    height = index < 0 ? 24 : 18;
  };
  combo->SetStyle(csOwnerDrawVariable);
  combo->SetItemIndex(1);
  ui.Show(form);
  // The field was measured as line -1, and the box is as high as it.
  ASSERT_FALSE(measured.empty());
  EXPECT_EQ(measured.front(), -1);
  EXPECT_EQ(std::count(measured.begin(), measured.end(), -1), 1);
  EXPECT_EQ(combo->Height(), 24 + 8);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().first, 1);
  EXPECT_TRUE(drawn.back().second.Contains(odComboBoxEdit));
  // Dropped: the lines are drawn, the selected one on the highlight.
  drawn.clear();
  combo->SetFocus();
  combo->SetDroppedDown(true);
  ui.Pump();
  EXPECT_GE(drawn.size(), 8u);
  EXPECT_EQ(ui.Pixel(combo, {3, combo->Height() + 1 + 18 + 3}), Rgb(clHighlight));
  EXPECT_EQ(ui.Pixel(combo, {3, combo->Height() + 1 + 3}), Rgb(clWindow));
  Look("combo_ownerdraw");
  combo->SetDroppedDown(false);
  // A fixed owner-drawn box takes ItemHeight for its lines.
  combo->SetStyle(csOwnerDrawFixed);
  combo->SetItemHeight(20);
  EXPECT_EQ(combo->ItemHeight(), 20);
  EXPECT_EQ(combo->Height(), 20 + 8);
}

TEST_F(ComboBoxes, ASimpleBoxShowsItsListUnderTheField) {
  combo->SetStyle(csSimple);
  combo->SetBounds(10, 10, 160, 120);
  EXPECT_EQ(combo->Height(), 120);
  Listen(true);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  const int closed = combo->ItemHeight() + 2 + 8, h = combo->ItemHeight();
  // The list's client starts inside its sunken edge, under the field.
  const TPoint line2{20, closed + 2 + 2 * h + h / 2};
  EXPECT_EQ(ui.Pixel(combo, {20, closed + 2 + 1}), Rgb(clWindow));
  journal.clear();
  ui.Click(combo, line2);
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Text(), "blue");
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(journal, (std::vector<std::string>{"setfocus", "selchange", "Click 2", "Change blue"}));
  EXPECT_EQ(ui.Pixel(combo, {100, line2.Y}), Rgb(clHighlight));  // past the text
  ui.Key(win::VK_F4);                                            // nothing to drop
  EXPECT_FALSE(combo->DroppedDown());
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(combo->Text(), "cyan");
  Look("combo_simple");
}

TEST_F(ComboBoxes, ADescendantPaintsOverTheFrameAndHearsRightPresses) {
  auto* bordered = New<TBorderedComboBox>(form);
  bordered->SetParent(form);
  bordered->SetBounds(10, 150, 160, 0);
  std::vector<TMouseButton> pressed;
  bordered->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState, int, int) { pressed.push_back(button); };
  ui.Show(form);
  // The frame is two pixels of sunken edge; the descendant's ring lies over the outer one.
  EXPECT_EQ(ui.Pixel(combo, {0, 5}), Rgb(clBtnShadow));
  EXPECT_EQ(ui.Pixel(bordered, {0, 5}), clRed);
  EXPECT_EQ(ui.Pixel(bordered, {1, 5}), Rgb(cl3DDkShadow));
  bordered->Invalidate();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(bordered, {0, 5}), clRed);
  ui.Click(bordered, TPoint{20, 5}, 2);  // the right button
  EXPECT_EQ(pressed, (std::vector<TMouseButton>{mbRight}));
  EXPECT_FALSE(bordered->DroppedDown());
}

TEST_F(ComboBoxes, ADescendantSeesTheEditsFocusAndPressesAndTheBoxEntersAndExitsOnce) {
  auto* watching = New<TWatchingComboBox>(form);
  watching->SetParent(form);
  watching->SetBounds(10, 150, 160, 0);
  int enters = 0, exits = 0;
  watching->OnEnter = [&](TObject*) { ++enters; };
  watching->OnExit = [&](TObject*) { ++exits; };
  ui.Show(form);
  ASSERT_NE(watching->EditHandle(), 0u);
  ui.Click(watching, TPoint{20, watching->Height() / 2});
  EXPECT_TRUE(watching->Focused());
  EXPECT_EQ(enters, 1);
  combo->SetFocus();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(watching->heard, (std::vector<std::string>{"edit focused", "edit pressed", "edit left"}));
  // Tabbing onto the box puts the caret in its edit.
  watching->SetFocus();
  EXPECT_EQ(win::GetFocus(), watching->EditHandle());
  EXPECT_EQ(enters, 2);
  watching->Free();  // before the counters go
}

TEST_F(ComboBoxes, ComboMessagesAnswerAsTheWindowSystemsDo) {
  combo->SetStyle(csDropDownList);
  ui.Show(form);
  const win::HWND h = combo->Handle();
  EXPECT_EQ(win::SendMessage(h, win::CB_GETCOUNT, 0, 0), 10);
  EXPECT_EQ(win::SendMessage(h, win::CB_SETCURSEL, 4, 0), 4);
  EXPECT_EQ(combo->Text(), "magenta");
  EXPECT_EQ(win::SendMessage(h, win::CB_GETLBTEXTLEN, 4, 0), 7);
  char buffer[16] = {};
  win::SendMessage(h, win::CB_GETLBTEXT, 0, reinterpret_cast<win::LPARAM>(buffer));
  EXPECT_STREQ(buffer, "red");
  EXPECT_EQ(
      win::SendMessage(h, win::CB_SELECTSTRING, static_cast<win::WPARAM>(-1), reinterpret_cast<win::LPARAM>("YEL")), 5);
  EXPECT_EQ(combo->ItemIndex(), 5);
  EXPECT_EQ(win::SendMessage(h, win::CB_SETDROPPEDWIDTH, 300, 0), 300);
  win::SendMessage(h, win::CB_SHOWDROPDOWN, 1, 0);
  ui.Pump();
  EXPECT_EQ(win::SendMessage(h, win::CB_GETDROPPEDSTATE, 0, 0), 1);
  win::RECT r;
  win::SendMessage(h, win::CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<win::LPARAM>(&r));
  EXPECT_EQ(r.Right - r.Left, 300);
  // The list is wider than the box now.
  EXPECT_EQ(ui.Pixel(combo, {250, combo->Height() + 5}), Rgb(clWindow));
  win::SendMessage(h, win::CB_SHOWDROPDOWN, 0, 0);
  EXPECT_FALSE(combo->DroppedDown());
  // Near the bottom of the screen the list drops upwards, and the rectangle says so.
  form->SetTop(win::GetSystemMetrics(win::SM_CYSCREEN) - 80);
  combo->SetDroppedDown(true);
  ui.Pump();
  win::SendMessage(h, win::CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<win::LPARAM>(&r));
  const TPoint origin = combo->ClientToScreen({0, 0});
  EXPECT_EQ(r.Bottom, origin.Y + combo->Height());
  EXPECT_LT(r.Top, origin.Y - 50);
  EXPECT_EQ(ui.Pixel(combo, {250, -5}), Rgb(clWindow));
  combo->SetDroppedDown(false);
  win::SendMessage(h, win::CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(combo->Items().Count(), 0);
  EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(ComboBoxes, ItemsAndSettingsKeepThroughAFormFile) {
  combo->SetName("Combo1");
  combo->SetStyle(csDropDownList);
  combo->SetDropDownCount(5);
  combo->SetSorted(true);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* c = Cast<TComboBox>(copy->FindComponent("Combo1"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Items().CommaText(), combo->Items().CommaText());
  EXPECT_EQ(c->Items()[0], "black");
  EXPECT_EQ(c->Style(), csDropDownList);
  EXPECT_EQ(c->DropDownCount(), 5);
  EXPECT_TRUE(c->Sorted());
}

}  // namespace
}  // namespace zyk
