// Menu data and the system menu; the clipboard with another program.
#include <cstring>

#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;

// Adds nothing to UserTest; it gives the menu tests a group name.
class MenuTest : public UserTest {};

TEST_F(MenuTest, SystemMenuHasTheStandardLayout) {
  HWND w = Make(WS_OVERLAPPEDWINDOW, Bounds(0, 0, 200, 100));
  HMENU m = GetSystemMenu(w, FALSE);
  ASSERT_TRUE(IsMenu(m));
  // The 0 at index 5 belongs to the separator, which has no command.
  const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
  ASSERT_EQ(GetMenuItemCount(m), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetMenuItemID(m, i), ids[i]) << i;
  EXPECT_TRUE(GetMenuState(m, 5, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(GetMenuString(m, SC_CLOSE, MF_BYCOMMAND), "&Close\tAlt+F4");
  // Asking again returns the same menu, so changes made to it persist.
  EXPECT_EQ(GetSystemMenu(w, FALSE), m);
  EXPECT_TRUE(DeleteMenu(m, 0, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemID(m, 0), static_cast<UINT>(SC_MOVE));
  EXPECT_EQ(GetSystemMenu(w, TRUE), 0u);  // revert drops the copy
  EXPECT_FALSE(IsMenu(m));
  // Seven items again: the new copy is made from the standard layout, without the deletion.
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(w, FALSE)), 7);
}

TEST_F(MenuTest, ItemsByPositionAndByCommandThroughSubmenus) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 101, "&Open");
  AppendMenu(file, MF_STRING, 102, "&Save");
  // For a popup item the submenu's handle takes the place of the command id.
  AppendMenu(bar, MF_POPUP, file, "&File");
  // Position -1 appends. After the insertion at 0 below, the order is Edit, File, Help.
  InsertMenu(bar, UINT(-1), MF_BYPOSITION | MF_STRING, 200, "&Help");
  InsertMenu(bar, 0, MF_BYPOSITION | MF_STRING, 300, "&Edit");
  EXPECT_EQ(GetMenuItemID(bar, 0), 300u);
  EXPECT_EQ(GetSubMenu(bar, 1), file);
  // An item that opens a submenu has no command id and reports -1.
  EXPECT_EQ(GetMenuItemID(bar, 1), UINT(-1));
  // The call is made on the bar, but item 102 lives in the File menu: lookup by command searches
  // submenus, lookup by position does not.
  CheckMenuItem(bar, 102, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(bar, 101, MF_BYCOMMAND | MF_GRAYED);
  EXPECT_EQ(GetMenuState(bar, 102, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(bar, 101, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), UINT(-1));
  EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION) >> 8, 2u);  // a submenu reports its item count
  DestroyMenu(bar);
  EXPECT_FALSE(IsMenu(file));  // submenus go with their menu
  // The destroyed handle is refused.
  EXPECT_FALSE(AppendMenu(bar, MF_STRING, 1, "x"));
}

class ClipboardTest : public UserTest {};

TEST_F(ClipboardTest, TextGoesToOtherProgramsAndComesBackInBothForms) {
  HWND w = Make(WS_POPUP, Bounds(0, 0, 10, 10));
  ASSERT_TRUE(OpenClipboard(w));
  EmptyClipboard();
  const char text[] = "Grüße";
  // The size includes the closing zero: seven UTF-8 bytes and one more.
  HANDLE h = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
  std::memcpy(GlobalLock(h), text, sizeof text);
  GlobalUnlock(h);
  // From here on the clipboard owns the memory, so the test does not free it.
  SetClipboardData(CF_TEXT, h);
  EXPECT_FALSE(OpenClipboard(w));  // already open
  CloseClipboard();
  // Other programs are offered the text once the clipboard has been closed.
  EXPECT_EQ(ui->Display().ForeignClipboard(), std::optional<std::string>("Grüße"));
  EXPECT_EQ(GetClipboardOwner(), w);
  ASSERT_TRUE(OpenClipboard(w));
  // Just CF_TEXT was stored; the wide form is derived from it on request.
  HANDLE wide = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(wide, 0u);
  const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(wide));
  // Two bytes per character, low byte first, so the third character sits at bytes 4 and 5.
  EXPECT_EQ(p[4] | (p[5] << 8), 0xFC);  // ü
  GlobalUnlock(wide);
  CloseClipboard();

  ui->Display().SetForeignClipboard("from elsewhere");
  // Pumping lets the program learn that another one has taken the clipboard, after which no window
  // here owns it.
  ui->Pump();
  EXPECT_EQ(GetClipboardOwner(), 0u);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(user::ClipboardText(), "from elsewhere");
  ui->Display().SetForeignClipboard(std::nullopt);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(user::ClipboardText(), "");
}

TEST_F(ClipboardTest, MetricsAndSettingsAgreeWithWhatIsDrawn) {
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYBORDER), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
  NONCLIENTMETRICS m;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &m, 0));
  // Two ways to ask for the scroll bar width must agree, or layout and drawing would drift apart.
  EXPECT_EQ(m.iScrollWidth, GetSystemMetrics(SM_CXVSCROLL));
  UINT timeout = 0;
  // Setting passes the value in the second argument; reading returns it through the pointer.
  SystemParametersInfo(SPI_SETSCREENSAVETIMEOUT, 300, nullptr, 0);
  SystemParametersInfo(SPI_GETSCREENSAVETIMEOUT, 0, &timeout, 0);
  EXPECT_EQ(timeout, 300u);
  RECT work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(work, (RECT{0, 0, 1280, 994}));
}

}  // namespace zyk::test
