// The file-drop component on one control: hooked when the control has a window, reporting every dropped name,
// stopping and starting with Enabled, and letting go of a control that is freed or whose window goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

// Each test starts with a form that is not yet shown and two panels side by side, so a drop on one
// can be told from a drop on the other. The component's handler stores what it was told in count,
// names and at, and the tests read those fields once DropFiles has returned.
class FMDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 400, 300);
    left = Panel(Bounds(10, 10, 150, 150));
    right = Panel(Bounds(200, 10, 150, 150));
    drop = New<TZYKFMDrop>(form);
    drop->OnFMDragDrop = [this](TObject*, int fcount, int x, int y, TStrings* list) {
      count = fcount;
      // Cleared first, so names holds the last drop alone; the strings are copied because the test
      // compares them after the handler has ended.
      names.clear();
      for (int i = 0; i < list->Count(); ++i) names.push_back(list->Strings(i));
      at = {x, y};
    };
  }
  TPanel* Panel(TRect bounds) {
    auto* panel = New<TPanel>(form);
    panel->SetParent(form);
    panel->SetBoundsRect(bounds);
    return panel;
  }
  TestUi ui;
  TForm* form = nullptr;
  TPanel* left = nullptr;
  TPanel* right = nullptr;
  TZYKFMDrop* drop = nullptr;
  // No drop reports -1, so a test that puts it back can tell "no handler ran" from "no files".
  int count = -1;
  std::vector<std::string> names;
  TPoint at;
};

TEST_F(FMDropTest, AControlWithAWindowIsHookedAtOnceAndGetsEveryName) {
  ui.Show(form);
  drop->SetControl(left);
  EXPECT_TRUE(drop->Hooked());
  drop->SetCharCase(ccLowerCase);
  // 305 characters, more than the 260 of a Windows MAX_PATH buffer: a name cut to such a buffer
  // would fail the comparison below.
  const std::string longName = "/tmp/" + std::string(300, 'N');
  ASSERT_TRUE(ui.DropFiles(left, {"/tmp/A", longName, "/tmp/C"}, TPoint{5, 7}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"/tmp/a", "/tmp/" + std::string(300, 'n'), "/tmp/c"}));
  EXPECT_EQ(at, (TPoint{5, 7}));
  count = -1;
  ui.DropFiles(right, {"/tmp/x"});
  EXPECT_EQ(count, -1) << "only the named control takes files";

  // Another control: the first stops taking files before the second is hooked.
  drop->SetControl(right);
  ui.DropFiles(left, {"/tmp/x"});
  EXPECT_EQ(count, -1);
  EXPECT_TRUE(ui.DropFiles(right, {"/tmp/y"}));
  EXPECT_EQ(names, (std::vector<std::string>{"/tmp/y"}));

  // Switching off removes the hook but not the choice of control: switching on again hooks right
  // without another SetControl.
  drop->SetEnabled(false);
  EXPECT_FALSE(drop->Hooked());
  EXPECT_FALSE(ui.DropFiles(right, {"/tmp/z"}));
  drop->SetEnabled(true);
  EXPECT_TRUE(ui.DropFiles(right, {"/tmp/z"}));
}

TEST_F(FMDropTest, AControlWithoutAWindowIsHookedOnlyWhenSwitchedOnAgain) {
  auto* later = Panel(Bounds(10, 200, 50, 50));  // on a form not shown yet: no window
  ASSERT_FALSE(later->HandleAllocated());
  drop->SetControl(later);
  EXPECT_FALSE(drop->Hooked());
  EXPECT_FALSE(later->HandleAllocated());
  // The form is still not shown here, so switching on is by itself enough to hook.
  drop->SetEnabled(false);
  drop->SetEnabled(true);
  EXPECT_TRUE(drop->Hooked());
}

TEST_F(FMDropTest, AControlOfAnotherOwnerFreedBeforeItHadAWindowIsForgotten) {
  auto* elsewhere = New<TForm>(Application);
  // Owned by another form and never given a window, so neither a shared owner nor the end of a
  // window can announce its going; Control() must still not be left pointing at the freed panel.
  auto* stranger = New<TPanel>(elsewhere);
  drop->SetControl(stranger);
  stranger->Free();
  EXPECT_EQ(drop->Control(), nullptr);
  elsewhere->Free();
}

TEST_F(FMDropTest, AWindowMadeAgainEndsTheHookAndTheControlStillWorks) {
  ui.Show(form);
  drop->SetControl(left);
  // The hook sat on the old window. The component gives up the control as well, so it takes a new
  // SetControl to hook the new window.
  left->RecreateWnd();
  ui.Pump();
  EXPECT_EQ(drop->Control(), nullptr);
  EXPECT_FALSE(drop->Hooked());
  EXPECT_TRUE(win::IsWindow(left->Handle()));
  left->SetBounds(20, 20, 100, 100);
  EXPECT_EQ(left->Width(), 100);
}

TEST_F(FMDropTest, TwoHooksOnOneControlLeaveInEitherOrderAndOneMayFreeItselfInItsOwnMessage) {
  ui.Show(form);
  // Both orders matter: a hook may be taken out from on top of the other or from beneath it.
  for (bool firstGoesFirst : {true, false}) {
    auto* first = New<TZYKFMDrop>(form);
    auto* second = New<TZYKFMDrop>(form);
    first->SetControl(left);
    second->SetControl(left);
    (firstGoesFirst ? first : second)->Free();
    int seen = 0;
    (firstGoesFirst ? second : first)->OnFMDragDrop = [&](TObject*, int, int, int, TStrings*) { ++seen; };
    EXPECT_TRUE(ui.DropFiles(left, {"/tmp/a"}));
    EXPECT_EQ(seen, 1);
    (firstGoesFirst ? second : first)->Free();
    left->SetBounds(10, 10, 140, 140);  // the control's own procedure still answers
    EXPECT_EQ(left->Width(), 140);
    // Nothing has hooked right in this test, so its window procedure is the measure for left's.
    EXPECT_EQ(win::GetWindowLongPtr(left->Handle(), win::GWLP_WNDPROC),
              win::GetWindowLongPtr(right->Handle(), win::GWLP_WNDPROC))
        << "the control has its own procedure back";
  }
  drop->SetControl(left);
  // The component is freed while its own handler is still running, so the drop message has to
  // finish without it.
  drop->OnFMDragDrop = [this](TObject*, int, int, int, TStrings*) { drop->Free(); };
  EXPECT_TRUE(ui.DropFiles(left, {"/tmp/a"}));
  left->SetBounds(10, 10, 130, 130);
  EXPECT_EQ(left->Width(), 130);
}

}  // namespace
}  // namespace zyk
