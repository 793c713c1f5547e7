// The combo box base: the search as one types, the jump to the focus control, the events around a selection, the
// border's two looks and the search timer taken from the application's pool.
#include <gtest/gtest.h>

#include <zyk/controls/combo/custom_combo_box.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

class TTestComboBox : public TZYKCustomComboBox {
  ZYK_LOCAL_CLASS(TTestComboBox, TZYKCustomComboBox)
};
void TTestComboBox::Describe(ClassBuilder<TTestComboBox>&) {}

/// An edit that counts the WM_SETFOCUS messages it is sent or posted.
class TCountingEdit : public TEdit {
  ZYK_LOCAL_CLASS(TCountingEdit, TEdit)

 public:
  int focusMessages = 0;

 protected:
  void Dispatch(TMessage& message) override {
    if (message.Msg == win::WM_SETFOCUS) ++focusMessages;
    Inherited::Dispatch(message);
  }
};
void TCountingEdit::Describe(ClassBuilder<TCountingEdit>&) {}

class ComboBase : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 300);
    combo = New<TTestComboBox>(form);
    combo->SetParent(form);
    combo->SetBounds(10, 10, 160, 0);
    next = New<TCountingEdit>(form);
    next->SetParent(form);
    next->SetBounds(10, 100, 100, 24);
  }
  void TearDown() override {
    if (other) other->Free();
    form->Free();
  }
  void Listen() {
    combo->OnSelect = [this](TObject*) { journal.push_back("Select " + std::to_string(combo->ItemIndex())); };
    combo->OnChange = [this](TObject*) { journal.push_back("Change " + std::string(combo->Text())); };
    next->OnEnter = [this](TObject*) { journal.push_back("Enter next"); };
  }
  TPoint OnLine(int index) {
    const int h = combo->ItemHeight();
    return {20, combo->Height() + 1 + index * h + h / 2};
  }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  std::vector<std::string> journal;
  TestUi ui;
  TForm* form = nullptr;
  TForm* other = nullptr;
  TTestComboBox* combo = nullptr;
  TCountingEdit* next = nullptr;
};

TEST_F(ComboBase, DefaultsAndSearchTurnsSortedOn) {
  EXPECT_FALSE(combo->Flat());
  EXPECT_FALSE(combo->Search());
  EXPECT_EQ(combo->Interval(), 1500);
  EXPECT_EQ(combo->DropDownWidth(), 0);
  EXPECT_EQ(combo->FocusControl(), nullptr);
  EXPECT_TRUE(combo->ControlStyle().Contains(csReplicatable));
  // Either way, Search sorts the list.
  EXPECT_FALSE(combo->Sorted());
  combo->SetSearch(false);
  EXPECT_TRUE(combo->Sorted());
  combo->SetSorted(false);
  combo->SetSearch(true);
  EXPECT_TRUE(combo->Sorted());
}

TEST_F(ComboBase, TheSearchCompletesTheTypedTextOnceTypingPauses) {
  combo->SetSearch(true);
  combo->Items().SetCommaText("Abc,abd,xyz");
  ui.Show(form);
  combo->SetFocus();
  ui.Type("ab");
  EXPECT_EQ(combo->Text(), "ab");  // not at once: the search waits for a pause
  // The pool's ticks are shared, so the search comes within the interval after the last key.
  ui.Advance(1500);
  // Case counts: "ab" begins abd, not Abc; only the completed rest is selected.
  EXPECT_EQ(combo->Text(), "abd");
  EXPECT_EQ(combo->ItemIndex(), combo->Items().IndexOf("abd"));
  EXPECT_EQ(combo->SelStart(), 2);
  EXPECT_EQ(combo->SelLength(), 1);
  // An upper-case text that no item begins with selects nothing.
  combo->SetItemIndex(-1);
  combo->SetTextProperty("");
  ui.Type("AB");
  ui.Advance(1500);
  EXPECT_EQ(combo->Text(), "AB");
  EXPECT_EQ(combo->ItemIndex(), -1);
  // Deleting everything: the empty text matches the first item, all of it selected.
  ui.Key(win::VK_BACK);
  ui.Key(win::VK_BACK);
  EXPECT_EQ(combo->Text(), "");
  ui.Advance(2500);
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(combo->Text(), combo->Items()[0]);
  EXPECT_EQ(combo->SelStart(), 0);
  EXPECT_EQ(combo->SelLength(), 3);
}

TEST_F(ComboBase, NoSearchWithoutASortedListOrAfterLeaving) {
  combo->SetSearch(true);
  combo->SetSorted(false);
  combo->Items().SetCommaText("beta,alpha");
  ui.Show(form);
  combo->SetFocus();
  ui.Type("b");
  ui.Advance(3000);
  EXPECT_EQ(combo->Text(), "b");
  EXPECT_EQ(combo->ItemIndex(), -1);
  // Leaving the box drops a search that is still pending.
  combo->SetTextProperty("");
  combo->SetSorted(true);
  combo->SetFocus();
  ui.Type("a");
  next->SetFocus();
  ui.Advance(3000);
  EXPECT_EQ(combo->Text(), "a");
  EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(ComboBase, AnIntervalThePoolRefusesKeepsThePreviousDelay) {
  combo->SetSearch(true);
  combo->Items().SetCommaText("alpha,beta");
  ui.Show(form);
  combo->SetFocus();
  combo->SetInterval(1234);
  ui.Type("b");
  ui.Advance(1200);
  EXPECT_EQ(combo->Text(), "b");
  ui.Advance(300);
  EXPECT_EQ(combo->Text(), "beta");
}

TEST_F(ComboBase, APickFromTheClosedListSelectsJumpsThenChanges) {
  combo->SetStyle(csDropDownList);
  combo->Items().SetCommaText("red,green,blue");
  combo->SetFocusControl(next);
  Listen();
  ui.Show(form);
  // Arrows in the closed list select without a jump.
  combo->SetFocus();
  ui.Key(win::VK_DOWN);
  EXPECT_TRUE(combo->Focused());
  EXPECT_EQ(journal, (std::vector<std::string>{"Select 0", "Change red"}));
  // A mouse pick: the list closes first, then OnSelect, the jump, and the change.
  journal.clear();
  ui.Click(combo);
  ASSERT_TRUE(combo->DroppedDown());
  ui.Click(combo, OnLine(2));
  EXPECT_EQ(journal, (std::vector<std::string>{"Select 2", "Enter next", "Change blue"}));
  EXPECT_TRUE(next->Focused());
  // Enter jumps too.
  journal.clear();
  combo->SetFocus();
  ui.Key(win::VK_RETURN);
  EXPECT_TRUE(next->Focused());
}

TEST_F(ComboBase, AHandlerThatFreesTheBoxEndsThePickCleanly) {
  combo->SetStyle(csDropDownList);
  combo->Items().SetCommaText("red,green,blue");
  combo->SetFocusControl(next);
  combo->SetSearch(true);
  combo->OnSelect = [this](TObject*) {
    combo->Free();
    combo = nullptr;
  };
  ui.Show(form);
  ui.Click(combo);
  ui.Click(combo, OnLine(1));
  EXPECT_EQ(combo, nullptr);
  ui.Advance(3000);  // the search timer went with the box
  ui.Pump();
}

TEST_F(ComboBase, AJumpIntoAnotherFormOnlyPostsTheFocus) {
  other = New<TForm>(Application);
  other->SetBounds(420, 40, 200, 200);
  auto* far = New<TCountingEdit>(other);
  far->SetParent(other);
  combo->Items().SetCommaText("one,two");
  combo->SetFocusControl(far);
  ui.Show(other);
  ui.Show(form);
  combo->SetFocus();
  const int before = far->focusMessages;
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(far->focusMessages, before + 1);
  EXPECT_FALSE(far->Focused());  // only told; the other form's activation moves the focus
  // A freed focus control of another owner is forgotten.
  far->Free();
  EXPECT_EQ(combo->FocusControl(), nullptr);
  ui.Key(win::VK_RETURN);
}

TEST_F(ComboBase, OnEditClickHearsPressesInTheEditOnly) {
  int clicks = 0;
  combo->OnEditClick = [&](TObject* sender) {
    EXPECT_EQ(sender, combo);
    ++clicks;
  };
  ui.Show(form);
  ui.Click(combo, TPoint{20, combo->Height() / 2});
  EXPECT_EQ(clicks, 1);
  ui.Click(combo, TPoint{combo->Width() - 6, combo->Height() / 2});  // the button
  EXPECT_EQ(clicks, 1);
}

TEST_F(ComboBase, TheFlatBorderWhileIdleAndTheHotOneUnderThePointer) {
  combo->SetFlat(true);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  ui.MoveTo(form, TPoint{300, 250});
  const int w = combo->Width(), mid = combo->Height() / 2;
  Look("combo_flat_idle");
  EXPECT_EQ(ui.Pixel(combo, {0, mid}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(combo, {1, mid}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(combo, {2, mid}), Rgb(clWindow));
  EXPECT_EQ(ui.Pixel(combo, {w - 3, mid}), Rgb(clWindow));
  // Over the box, and over its edit, the border is hot: a sunken outer edge around the window frame's ring.
  for (const TPoint at : {TPoint{w - 6, mid}, TPoint{20, mid}}) {
    ui.MoveTo(combo, at);
    EXPECT_EQ(ui.Pixel(combo, {0, mid}), Rgb(clBtnShadow));
    EXPECT_EQ(ui.Pixel(combo, {1, mid}), Rgb(clWindowFrame));
    EXPECT_EQ(ui.Pixel(combo, {w - 1, mid}), Rgb(clBtnHighlight));
  }
  Look("combo_flat_hot");
  // Idle again once the pointer has gone; focused, it stays hot.
  ui.MoveTo(form, TPoint{300, 250});
  EXPECT_EQ(ui.Pixel(combo, {1, mid}), Rgb(clBtnFace));
  combo->SetFocus();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(combo, {1, mid}), Rgb(clWindowFrame));
  // Without Flat the border is always hot, also after every repaint.
  next->SetFocus();
  combo->SetFlat(false);
  combo->Invalidate();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(combo, {1, mid}), Rgb(clWindowFrame));
}

TEST_F(ComboBase, TheSearchTimerComesFromThePoolAndGoesBack) {
  TZYKTimerPool* pool = ZYKApplication->TimerPool();
  const int before = pool->GetCount();
  auto* box = New<TTestComboBox>(form);
  EXPECT_EQ(pool->GetCount(), before + 1);
  box->Free();
  EXPECT_EQ(pool->GetCount(), before);
  // With every slot taken the box cannot be made.
  std::vector<uint16_t> taken;
  while (const uint16_t id = ZYKApplication->AddTimer(50, TNotifyEvent())) taken.push_back(id);
  EXPECT_THROW(New<TTestComboBox>(form), EOutOfResources);
  for (const uint16_t id : taken) ZYKApplication->RemoveTimer(id);
  EXPECT_EQ(pool->GetCount(), before);
}

}  // namespace
}  // namespace zyk
