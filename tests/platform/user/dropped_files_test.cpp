// Files dropped by another program: the window under the point that takes them, or its nearest ancestor that
// does, gets WM_DROPFILES; the drop handle gives every name, whatever its length, and the point.
#include <string>

#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;

// Adds two helpers to UserTest: one filters its message log for drops, the other reads a file name
// out of a drop handle.
class DroppedFilesTest : public UserTest {
 protected:
  /// The drops received, in order.
  std::vector<Received> Drops() const {
    std::vector<Received> drops;
    for (const Received& r : log)
      if (r.msg == WM_DROPFILES) drops.push_back(r);
    return drops;
  }
  static std::string Name(HDROP drop, UINT index) {
    // A null buffer asks for the length, without the closing zero. The second call therefore
    // passes size + 1, and that zero lands on the string's own terminator.
    std::string name(DragQueryFile(drop, index, nullptr, 0), '\0');
    DragQueryFile(drop, index, name.data(), static_cast<UINT>(name.size() + 1));
    return name;
  }
};

TEST_F(DroppedFilesTest, TheWindowThatTakesFilesGetsEveryNameAndThePointInItsClientArea) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(100, 100, 300, 200));
  // Child positions are relative to the parent, so this one covers screen points from (150, 140)
  // to (250, 220).
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(50, 40, 100, 80), top);
  EXPECT_FALSE(ui->DropFiles({170, 160}, {"/tmp/a"})) << "no window takes files yet";
  DragAcceptFiles(child, TRUE);
  EXPECT_TRUE(GetWindowLong(child, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

  // 305 characters, more than the classic 260 of a Windows path buffer.
  const std::string longName = "/tmp/" + std::string(300, 'x');
  ASSERT_TRUE(ui->DropFiles({170, 160}, {"/tmp/one", longName, "/tmp/three"}));
  auto drops = Drops();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].hwnd, child);
  const HDROP drop = drops[0].wParam;
  // The index 0xFFFFFFFF asks for the number of files instead of a name.
  EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 3u);
  EXPECT_EQ(Name(drop, 0), "/tmp/one");
  EXPECT_EQ(Name(drop, 1), longName);
  EXPECT_EQ(Name(drop, 2), "/tmp/three");
  EXPECT_EQ(DragQueryFile(drop, 3, nullptr, 0), 0u) << "past the end";
  char shortBuffer[5];
  // Five bytes hold four characters and the closing zero; the result counts the characters copied.
  EXPECT_EQ(DragQueryFile(drop, 0, shortBuffer, sizeof shortBuffer), 4u);
  EXPECT_STREQ(shortBuffer, "/tmp");
  POINT at{};
  ASSERT_TRUE(DragQueryPoint(drop, &at));
  // Screen (170, 160) less the child's origin (150, 140).
  EXPECT_EQ(at, (POINT{20, 20}));

  // The handle stays valid until this call, after which both queries fail.
  DragFinish(drop);
  EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 0u) << "a finished drop is gone";
  EXPECT_FALSE(DragQueryPoint(drop, &at));
}

TEST_F(DroppedFilesTest, ADropBesideTheTakingChildGoesToTheNearestTakingAncestorOrNowhere) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(100, 100, 300, 200));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(50, 40, 100, 80), top);
  HWND inner = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 20, 20), child);
  DragAcceptFiles(child, TRUE);
  // The point is (5, 5) inside `inner`, so the search has to climb one level.
  ASSERT_TRUE(ui->DropFiles({165, 155}, {"/tmp/a"}));  // on `inner`, which does not take files itself
  ASSERT_EQ(Drops().size(), 1u);
  EXPECT_EQ(Drops()[0].hwnd, child);
  POINT at{};
  DragQueryPoint(Drops()[0].wParam, &at);
  // Relative to the window that gets the message, not the one hit: 165 - 150 and 155 - 140.
  EXPECT_EQ(at, (POINT{15, 15}));
  (void)inner;

  Clear();
  // True means that the top-level window accepts the drop, not that a window received the files.
  ASSERT_TRUE(ui->DropFiles({110, 110}, {"/tmp/b"})) << "the top-level window takes files through its child";
  EXPECT_TRUE(Drops().empty()) << "but the point lies on the top-level window itself, which does not";

  // With its last taking child gone, the top-level window refuses drops again.
  DragAcceptFiles(child, FALSE);
  EXPECT_FALSE(ui->DropFiles({170, 160}, {"/tmp/c"})) << "no window of it takes files any more";
}

}  // namespace zyk::test
