// A child's window asked for before its form's: the form's window is made first, with the child's, once.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

namespace zyk {
namespace {

TEST(WindowOrder, AChildsWindowAskedFirstIsMadeOnceWithItsForm) {
  TestUi ui;
  auto* form = New<TForm>(Application);
  auto* combo = New<TComboBox>(form);
  combo->SetParent(form);
  const win::HWND child = combo->Handle();
  ASSERT_TRUE(form->HandleAllocated());
  EXPECT_EQ(win::GetParent(child), form->Handle());
  EXPECT_EQ(combo->Handle(), child);
  int windows = 0;
  for (win::HWND w = win::GetWindow(form->Handle(), win::GW_CHILD); w; w = win::GetWindow(w, win::GW_HWNDNEXT))
    ++windows;
  EXPECT_EQ(windows, 1);
  form->Free();  // and no window is left behind with a freed control
  EXPECT_FALSE(win::IsWindow(child));
}

}  // namespace
}  // namespace zyk
