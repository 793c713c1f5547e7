// Forms inside a form: an MDI frame, its client window and the children that live in it.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/user/controls/mdi.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

// Fixture for an MDI frame shown in a headless UI. The tests share one journal, in which children
// made by Child note their activation. InClient and ClientArea report in the client window's
// coordinates, so their results can be compared directly.
class Mdi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Made through Application so that the frame is its main form. Giving a form the style
    // fsMDIChild throws when there is no main form, so Child depends on this.
    frame = Application->CreateForm<TForm>();
    frame->SetBounds(20, 20, 640, 480);
    frame->SetFormStyle(fsMDIForm);
    ui.Show(frame);
  }
  TForm* Child(const std::string& name, int left = 0) {
    auto* f = New<TForm>(Application);
    f->SetName(name);
    f->SetBounds(left, 0, 200, 150);
    // Both handlers go on before the style is set, because becoming a child already activates the
    // form. Set later, they would miss the first "on" entry. The name is captured by value since
    // the handlers outlive this call.
    f->OnActivate = [this, name](TObject*) { ui.Journal().push_back(name + " on"); };
    f->OnDeactivate = [this, name](TObject*) { ui.Journal().push_back(name + " off"); };
    f->SetFormStyle(fsMDIChild);
    ui.Pump();
    return f;
  }
  TRect InClient(TForm* child) {
    win::RECT r;
    win::GetWindowRect(child->Handle(), &r);
    // The rectangle is passed as two points, its top left and bottom right corners, hence the
    // count of 2. Source window 0 means screen coordinates.
    win::MapWindowPoints(0, frame->ClientHandle(), reinterpret_cast<win::POINT*>(&r), 2);
    return r;
  }
  TRect ClientArea() {
    // Scroll bars are not part of a client rectangle, so the result shrinks while the client
    // window shows one. Take it again after bars come or go.
    win::RECT r;
    win::GetClientRect(frame->ClientHandle(), &r);
    return r;
  }
  void Look(const std::string& name) {
    // Pictures are written only when ZYK_PICTURES names a directory; otherwise the call does
    // nothing and the test's outcome is the same.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* frame = nullptr;
};

TEST_F(Mdi, TheFrameHoldsAClientWindowInWhatItsControlsLeave) {
  const win::HWND client = frame->ClientHandle();
  ASSERT_TRUE(client);
  EXPECT_EQ(win::GetClassName(client), "MDICLIENT");
  EXPECT_EQ(win::GetParent(client), frame->Handle());
  auto* bar = New<TPanel>(frame);
  bar->SetParent(frame);
  bar->SetAlign(alTop);
  bar->SetHeight(30);
  ui.Pump();
  win::RECT r;
  win::GetWindowRect(client, &r);
  win::MapWindowPoints(0, frame->Handle(), reinterpret_cast<win::POINT*>(&r), 2);
  EXPECT_EQ(TRect(r), Rect(0, 30, frame->ClientWidth(), frame->ClientHeight()));
  // Its empty background is the application workspace colour.
  const win::COLORREF workspace = win::GetSysColor(win::COLOR_APPWORKSPACE);
  // The middle of the frame lies well below the 30 pixel panel, so the pixel read belongs to the
  // client window.
  EXPECT_EQ(ui.Pixel(frame, {frame->ClientWidth() / 2, frame->ClientHeight() / 2}), MakeColor(workspace));
  EXPECT_EQ(frame->ActiveMDIChild(), nullptr);
  EXPECT_EQ(frame->MDIChildCount(), 0);
}

TEST_F(Mdi, ChildrenShowInTheClientAndTheNewestIsActive) {
  TForm* one = Child("One");
  TForm* two = Child("Two", 220);
  EXPECT_TRUE(one->Visible());
  EXPECT_EQ(win::GetParent(one->Handle()), frame->ClientHandle());
  EXPECT_TRUE(win::GetWindowLong(one->Handle(), win::GWL_STYLE) & win::WS_CAPTION);
  EXPECT_EQ(frame->ActiveMDIChild(), two);
  ASSERT_EQ(frame->MDIChildCount(), 2);
  // Children are indexed from the front of the stacking order, not by creation: the newest is 0.
  EXPECT_EQ(frame->MDIChildren(0), two);
  EXPECT_EQ(frame->MDIChildren(1), one);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"One on", "One off", "Two on"}));
  // A click on the one behind brings it to the front.
  ui.Journal().clear();
  // One covers x from 0 to 200 and Two begins at 220, so this point of One is not covered and the
  // click reaches it.
  ui.Click(one, TPoint{5, 5});
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"Two off", "One on"}));
}

TEST_F(Mdi, AChildNeedsAnMdiFrameAsTheMainForm) {
  // The frame itself still exists here. Only its role as main form is taken away, and that alone
  // makes the style change fail.
  Application->SetMainForm(nullptr);
  auto* orphan = New<TForm>(Application);
  try {
    orphan->SetFormStyle(fsMDIChild);
    FAIL() << "an MDI child without a frame";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Cannot create form. No MDI forms are currently active");
  }
  orphan->Free();
}

TEST_F(Mdi, NextGoesRoundAllChildrenAndPreviousBack) {
  TForm* one = Child("One");
  TForm* two = Child("Two");
  TForm* three = Child("Three");
  std::vector<TCustomForm*> seen;
  for (int i = 0; i < 3; ++i) {
    // Next sends the active child to the back. From front to back the order goes Three Two One,
    // then Two One Three, One Three Two, and Three Two One again, so Previous then brings up One
    // from the back.
    frame->Next();
    seen.push_back(frame->ActiveMDIChild());
  }
  EXPECT_EQ(seen, (std::vector<TCustomForm*>{two, one, three}));
  frame->Previous();
  EXPECT_EQ(frame->ActiveMDIChild(), one);
}

TEST_F(Mdi, CtrlF6GoesToTheNextChildAndCtrlF4ClosesOne) {
  TForm* one = Child("One");
  TForm* two = Child("Two", 220);
  win::SetFocus(two->Handle());
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key(win::VK_F6);
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  // Ctrl is still held from above. F4 acts on the child that F6 has just activated, so One is
  // minimised and Two, next in order, becomes active.
  ui.Key(win::VK_F4);
  ui.KeyUp(win::VK_LCONTROL);
  ui.Pump();
  EXPECT_TRUE(win::IsIconic(one->Handle()));
  EXPECT_EQ(frame->ActiveMDIChild(), two);
  // Without Ctrl, F6 is the control's own key.
  ui.Key(win::VK_F6);
  EXPECT_EQ(frame->ActiveMDIChild(), two);
}

TEST_F(Mdi, CascadeAndTileShareTheClientArea) {
  TForm* one = Child("One");
  TForm* two = Child("Two");
  const TRect area = ClientArea();
  frame->Cascade();
  // Cascade works from the back child to the front one, moving each down and right by a caption
  // and a frame, so the captions behind stay visible.
  const int step = win::GetSystemMetrics(win::SM_CYCAPTION) + win::GetSystemMetrics(win::SM_CYFRAME);
  EXPECT_EQ(InClient(one).TopLeft(), (TPoint{0, 0}));
  EXPECT_EQ(InClient(two).TopLeft(), (TPoint{step, step}));
  EXPECT_EQ(InClient(two).Right, area.Right);
  EXPECT_EQ(InClient(two).Bottom, area.Bottom);
  EXPECT_EQ(frame->ActiveMDIChild(), two);  // the front one stays in front
  ui.Pump();
  Look("mdi-cascade");

  frame->SetTileMode(tbVertical);
  frame->Tile();
  // Tiling starts with the front child. In an area 600 wide, Two gets 0 to 300 and One 300 to 600.
  EXPECT_EQ(InClient(two), Rect(0, 0, area.Width() / 2, area.Height()));
  EXPECT_EQ(InClient(one), Rect(area.Width() / 2, 0, area.Width(), area.Height()));
  frame->SetTileMode(tbHorizontal);
  frame->Tile();
  EXPECT_EQ(InClient(two), Rect(0, 0, area.Width(), area.Height() / 2));
  EXPECT_EQ(InClient(one), Rect(0, area.Height() / 2, area.Width(), area.Height()));
}

TEST_F(Mdi, AMaximisedChildFillsTheClientAndPassesItOn) {
  TForm* one = Child("One");
  TForm* two = Child("Two");
  two->SetWindowState(wsMaximized);
  ui.Pump();
  EXPECT_TRUE(win::IsZoomed(two->Handle()));
  EXPECT_EQ(two->ClientWidth(), ClientArea().Width());
  EXPECT_EQ(two->ClientHeight(), ClientArea().Height());
  win::BOOL maximized = win::FALSE;
  // The message returns the active child and also writes through the pointer in lParam whether it
  // is maximised.
  win::SendMessage(frame->ClientHandle(), win::WM_MDIGETACTIVE, 0, reinterpret_cast<win::LPARAM>(&maximized));
  EXPECT_TRUE(maximized);
  frame->Next();
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  EXPECT_TRUE(win::IsZoomed(one->Handle()));
  EXPECT_FALSE(win::IsZoomed(two->Handle()));
  EXPECT_EQ(one->WindowState(), wsMaximized);
  EXPECT_EQ(two->WindowState(), wsNormal);
  // Cascading puts every child back to its own size.
  frame->Cascade();
  EXPECT_FALSE(win::IsZoomed(one->Handle()));
}

TEST_F(Mdi, ClosingAChildMinimisesItToAnIconAlongTheBottom) {
  TForm* one = Child("One");
  TForm* two = Child("Two");
  two->Close();
  ui.Pump();
  EXPECT_TRUE(win::IsIconic(two->Handle()));
  EXPECT_EQ(two->WindowState(), wsMinimized);
  EXPECT_EQ(InClient(two).Left, 0);
  EXPECT_EQ(InClient(two).Bottom, ClientArea().Bottom);
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  one->SetWindowState(wsMinimized);
  // One starts where Two's icon ends, as the place at the left is taken.
  EXPECT_EQ(InClient(one).Left, InClient(two).Right);  // the next free place
  // Arranging keeps the order and closes the gaps.
  two->SetWindowState(wsNormal);
  ui.Pump();
  // Restoring Two has emptied the leftmost place, so One's icon moves there from the second.
  frame->ArrangeIcons();
  EXPECT_EQ(InClient(one).Left, 0);
  EXPECT_EQ(InClient(one).Bottom, ClientArea().Bottom);
}

TEST_F(Mdi, AChildFreedOnCloseHandsTheFrontToTheNext) {
  TForm* one = Child("One");
  TForm* two = Child("Two");
  two->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  two->Close();
  ui.Pump();
  EXPECT_EQ(frame->MDIChildCount(), 1);
  EXPECT_EQ(frame->ActiveMDIChild(), one);
}

// A hook on an MDI child's window that, as form add-ons do, takes itself out at WM_DESTROY and passes that
// message no further.
win::WNDPROC previousProc = nullptr;
// Non-zero while the hook is installed. With previousProc it forms a single slot, so only one
// window can be hooked at a time.
win::HWND hooked = 0;
win::LRESULT HookProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_DESTROY) {
    // The old procedure goes back before returning, because WM_NCDESTROY follows WM_DESTROY and
    // must reach the form directly.
    win::SetWindowLongPtr(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(previousProc));
    hooked = 0;
    return 0;
  }
  return win::CallWindowProc(previousProc, hwnd, msg, wParam, lParam);
}

TEST_F(Mdi, AHookThatSwallowsWmDestroyStillLetsTheChildGoInOrder) {
  TForm* one = Child("One");
  TForm* two = Child("Two");
  bool ncDestroySeen = false;
  // The capture of old copies the present procedure before the assignment replaces it, so messages
  // still pass through to the form.
  two->WindowProc = [&, old = two->WindowProc](TMessage& m) {
    if (m.Msg == win::WM_NCDESTROY) ncDestroySeen = true;
    old(m);
  };
  hooked = two->Handle();
  previousProc = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtr(hooked, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&HookProc)));
  two->Free();
  ui.Pump();
  EXPECT_EQ(hooked, 0u);
  EXPECT_TRUE(ncDestroySeen);  // after the hook is gone, the form's own procedure hears the end
  EXPECT_EQ(frame->ActiveMDIChild(), one);
  EXPECT_EQ(frame->MDIChildCount(), 1);
}

}  // namespace
}  // namespace zyk

namespace zyk {
namespace {

TEST_F(Mdi, TheClientScrollsToAChildPartlyOutsideIt) {
  const TRect area = ClientArea();
  const win::HWND client = frame->ClientHandle();
  auto style = [&] { return static_cast<win::DWORD>(win::GetWindowLong(client, win::GWL_STYLE)); };
  EXPECT_FALSE(style() & (win::WS_HSCROLL | win::WS_VSCROLL));
  TForm* one = Child("One", area.Width() - 50);  // 150 of its 200 pixels beyond the right edge
  EXPECT_TRUE(style() & win::WS_HSCROLL);
  EXPECT_FALSE(style() & win::WS_VSCROLL);
  win::SCROLLINFO si;
  si.fMask = win::SIF_ALL;
  win::GetScrollInfo(client, win::SB_HORZ, &si);
  EXPECT_EQ(si.nMin, 0);
  // The range is inclusive. With an area 600 wide the child spans 550 to 750, giving 0 to 749 with
  // a page of 600.
  EXPECT_EQ(si.nMax, area.Width() + 150 - 1);
  EXPECT_EQ(si.nPage, static_cast<win::UINT>(area.Width()));
  EXPECT_EQ(si.nPos, 0);
  Look("mdi-scroll-bar");

  // The right arrow moves the children a line to the left; the view keeps position 0 of a wider range.
  win::RECT c;
  win::GetClientRect(client, &c);
  // Takes x in client coordinates. The bar lies just below the client area, so 8 pixels past
  // c.Bottom falls on it; c was read after the bar appeared.
  auto onBar = [&](int x) {
    win::POINT p{x, c.Bottom + 8};
    win::ClientToScreen(client, &p);
    return TPoint{p.X, p.Y};
  };
  ui.Driver().Click(onBar(c.Right - 8));
  ui.Pump();
  EXPECT_EQ(InClient(one).Left, area.Width() - 50 - win::GetSystemMetrics(win::SM_CXHSCROLL));
  win::GetScrollInfo(client, win::SB_HORZ, &si);
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nPos, 0);
  // A page to the right goes only as far as the child's right edge; with all of it inside, the bar goes.
  ui.Driver().Click(onBar(c.Right - 24));
  ui.Pump();
  EXPECT_EQ(InClient(one).Right, area.Width());
  EXPECT_FALSE(style() & win::WS_HSCROLL);

  // Dragged down and out: the vertical bar. A maximised child needs none.
  win::SetWindowPos(one->Handle(), 0, 0, area.Height() - 20, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  // The child's top is 20 pixels above the bottom edge, so 130 of its 150 pixels lie outside. Its
  // left is 0, so no horizontal bar is needed.
  EXPECT_TRUE(style() & win::WS_VSCROLL);
  one->SetWindowState(wsMaximized);
  ui.Pump();
  EXPECT_FALSE(style() & (win::WS_HSCROLL | win::WS_VSCROLL));
  EXPECT_EQ(one->ClientWidth(), ClientArea().Width());
  one->SetWindowState(wsNormal);
  ui.Pump();
  // Restoring returns the child to its earlier place, partly below the edge, and the bar comes
  // back with it.
  EXPECT_TRUE(style() & win::WS_VSCROLL);
}

}  // namespace
}  // namespace zyk
