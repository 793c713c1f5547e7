// Scrolling containers: bars that come and go with the content, scrolling that moves pixels and children, and
// bringing a control into view.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/scroll_box.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

constexpr int kBar = 16;  // the width of a window's own scroll bar
constexpr int kEdge = 2;  // the sunken edge of a bordered box

TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

/// A box that draws a frame of its own around its client area and bars, as a bevelled descendant does.
class TFramedBox : public TScrollBox {
  ZYK_LOCAL_CLASS(TFramedBox, TScrollBox)

 public:
  static constexpr int kFrame = 3;

 protected:
  void Dispatch(TMessage& message) override {
    Inherited::Dispatch(message);
    if (message.Msg == win::WM_NCCALCSIZE) {
      auto* r = message.WParam ? &reinterpret_cast<win::NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0]
                               : reinterpret_cast<win::RECT*>(message.LParam);
      *r = {r->Left + kFrame, r->Top + kFrame, r->Right - kFrame, r->Bottom - kFrame};
    } else if (message.Msg == win::WM_NCPAINT) {
      const win::HDC dc = win::GetWindowDC(Handle());
      const win::RECT all{0, 0, Width(), Height()};
      const win::HBRUSH blue = win::CreateSolidBrush(ColorToRGB(clBlue));
      for (int i = 0; i < kFrame; ++i) {
        const win::RECT ring{all.Left + i, all.Top + i, all.Right - i, all.Bottom - i};
        win::FrameRect(dc, &ring, blue);
      }
      win::DeleteObject(blue);
      win::ReleaseDC(Handle(), dc);
    }
  }
};
void TFramedBox::Describe(ClassBuilder<TFramedBox>&) {}

class Scrolling : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TScrollBox, TPanel, TShape>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 400, 300);
    box = New<TScrollBox>(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 200 + 2 * kEdge, 100 + 2 * kEdge);  // a client area of 200 x 100
  }
  template <class C>
  C* Add(int left, int top, int width, int height, TColor color) {
    auto* c = New<C>(form);
    c->SetParent(box);
    c->SetBounds(left, top, width, height);
    if constexpr (std::is_same_v<C, TShape>) {
      c->Brush().SetColor(color);
    } else {
      c->SetColor(color);
    }
    return c;
  }
  bool Shows(win::DWORD bar) { return (win::GetWindowLong(box->Handle(), win::GWL_STYLE) & bar) != 0; }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TScrollBox* box = nullptr;
};

TEST_F(Scrolling, ABarShowsOnlyWhileAChildLiesBeyondTheClientArea) {
  auto* panel = Add<TPanel>(10, 150, 50, 30, clRed);
  ui.Show(form);
  EXPECT_EQ(box->VertScrollBar().Range(), 180);
  EXPECT_TRUE(Shows(win::WS_VSCROLL));
  EXPECT_FALSE(Shows(win::WS_HSCROLL));
  EXPECT_EQ(box->ClientWidth(), 200 - kBar);
  EXPECT_TRUE(box->VertScrollBar().IsScrollBarVisible());
  // Moved back inside, the child needs no bar.
  panel->SetTop(20);
  ui.Pump();
  EXPECT_FALSE(Shows(win::WS_VSCROLL));
  EXPECT_EQ(box->ClientWidth(), 200);
}

TEST_F(Scrolling, TheRangeFollowsEveryChildThatMovesHidesComesOrGoes) {
  // Windowless and windowed children, moved, sized, hidden, shown, taken out and freed in a fixed random order:
  // after each step the range is the farthest bottom and right of the children that show, as if unscrolled.
  std::vector<TControl*> children;
  uint32_t seed = 12345;
  auto next = [&](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  auto expected = [&](bool across) {  // as if unscrolled
    const int scrolled = across ? box->HorzScrollBar().Position() : box->VertScrollBar().Position();
    int farthest = 0;
    for (TControl* c : children)
      if (c->Visible())
        farthest = std::max(farthest, scrolled + (across ? c->Left() + c->Width() : c->Top() + c->Height()));
    return farthest;
  };
  for (int step = 0; step < 300; ++step) {
    if (step == 40) ui.Show(form);
    const uint32_t what = children.empty() ? 0 : next(7);
    TControl* c = children.empty() ? nullptr : children[next(static_cast<uint32_t>(children.size()))];
    switch (what) {
      case 0:
      case 1:
        if (next(2)) {
          children.push_back(Add<TShape>(next(150), next(150), 1 + next(60), 1 + next(60), clRed));
        } else {
          children.push_back(Add<TPanel>(next(150), next(150), 1 + next(60), 1 + next(60), clBlue));
        }
        break;
      case 2:
        c->SetTop(static_cast<int>(next(150)));
        break;
      case 3:
        c->SetBounds(static_cast<int>(next(150)), c->Top(), 1 + static_cast<int>(next(60)), c->Height());
        break;
      case 4:
        c->SetVisible(!c->Visible());
        break;
      case 5:
        c->SetParent(nullptr);
        std::erase(children, c);
        c->Free();
        break;
      default:
        c->SetHeight(1 + static_cast<int>(next(90)));
        break;
    }
    ASSERT_EQ(box->VertScrollBar().Range(), expected(false)) << "step " << step;
    ASSERT_EQ(box->HorzScrollBar().Range(), expected(true)) << "step " << step;
  }
}

TEST_F(Scrolling, EachBarThatShowsCanBringOutTheOther) {
  // Fits across only while there is no vertical bar: the vertical one takes the room and the horizontal follows.
  Add<TPanel>(0, 0, 200 - kBar / 2, 300, clRed);
  ui.Show(form);
  EXPECT_TRUE(Shows(win::WS_VSCROLL));
  EXPECT_TRUE(Shows(win::WS_HSCROLL));
  EXPECT_EQ(box->ClientRect(), Rect(0, 0, 200 - kBar, 100 - kBar));
  win::SCROLLINFO info;
  info.fMask = win::SIF_RANGE | win::SIF_PAGE;
  win::GetScrollInfo(box->Handle(), win::SB_VERT, &info);
  EXPECT_EQ(info.nMax - info.nMin + 1, 300);
  EXPECT_EQ(static_cast<int>(info.nPage), 100 - kBar);
}

TEST_F(Scrolling, APositionMovesChildrenAndPixelsAndStaysInRange) {
  auto* panel = Add<TPanel>(10, 150, 50, 30, clRed);
  auto* shape = Add<TShape>(100, 20, 20, 20, clBlue);
  ui.Show(form);
  box->VertScrollBar().SetPosition(60);
  ui.Pump();
  EXPECT_EQ(panel->Top(), 90);
  EXPECT_EQ(shape->Top(), -40);
  EXPECT_EQ(ui.Pixel(box, {30, 95}), clRed);
  EXPECT_EQ(ui.Pixel(box, {110, 5}), Rgb(box->Color()));
  Look("scroll-box-scrolled");
  // No further than the last page: a range of 180 in a client area 100 high.
  box->VertScrollBar().SetPosition(1000);
  EXPECT_EQ(box->VertScrollBar().Position(), 80);
  EXPECT_EQ(win::GetScrollPos(box->Handle(), win::SB_VERT), 80);
  EXPECT_EQ(panel->Top(), 70);
  box->VertScrollBar().SetPosition(-5);
  EXPECT_EQ(box->VertScrollBar().Position(), 0);
  EXPECT_EQ(panel->Top(), 150);
  EXPECT_EQ(shape->Top(), 20);
}

TEST_F(Scrolling, TheBarsArrowsAndTrackScrollByTheirSteps) {
  auto* panel = Add<TPanel>(10, 400, 50, 30, clRed);
  ui.Show(form);
  TControlScrollBar& bar = box->VertScrollBar();
  // The arrow at the bottom of the bar, just right of the client area.
  const TPoint downArrow{box->ClientWidth() + kBar / 2, box->ClientHeight() - kBar / 2};
  ui.Click(box, downArrow);
  EXPECT_EQ(bar.Position(), 8);
  bar.SetIncrement(20);
  ui.Click(box, downArrow);
  EXPECT_EQ(bar.Position(), 28);
  EXPECT_EQ(panel->Top(), 400 - 28);
  // Below the thumb: a page, nine tenths of the client height.
  ui.Click(box, TPoint{box->ClientWidth() + kBar / 2, box->ClientHeight() - kBar - 4});
  EXPECT_EQ(bar.Position(), 28 + 90);
  // SB_BOTTOM and SB_TOP as a keyboard interface would send them.
  box->Perform(win::WM_VSCROLL, win::SB_BOTTOM, 0);
  EXPECT_EQ(bar.Position(), 430 - 100);
  box->Perform(win::WM_VSCROLL, win::SB_TOP, 0);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(Scrolling, DraggingTheThumbScrollsAtTheEndOrAllAlongWithTracking) {
  Add<TPanel>(10, 900, 50, 100, clRed);  // a range of 1000 in a page of 100
  ui.Show(form);
  TControlScrollBar& bar = box->VertScrollBar();
  const int x = box->ClientWidth() + kBar / 2;
  // The thumb starts just under the top arrow.
  const TPoint thumb{x, kBar + 2};
  std::vector<int> seen;
  box->WindowProc = [&, old = box->WindowProc](TMessage& m) {
    old(m);
    if (m.Msg == win::WM_VSCROLL && win::LOWORD(static_cast<win::DWORD>(m.WParam)) == win::SB_THUMBTRACK)
      seen.push_back(bar.Position());
  };
  ui.Drag(box, thumb, {x, thumb.Y + 30});
  EXPECT_FALSE(seen.empty());
  for (int p : seen) EXPECT_EQ(p, 0);  // no tracking: the content waits for the release
  EXPECT_GT(bar.Position(), 0);
  const int afterFirst = bar.Position();
  bar.SetTracking(true);
  seen.clear();
  // The thumb has come down with the pointer.
  ui.Drag(box, {x, thumb.Y + 31}, {x, thumb.Y + 51});
  ASSERT_FALSE(seen.empty());
  EXPECT_GT(seen.front(), afterFirst);
  EXPECT_EQ(seen.back(), bar.Position());
}

TEST_F(Scrolling, ScrollInViewAndTheFocusBringAChildIntoSight) {
  auto* low = Add<TPanel>(150, 300, 40, 30, clRed);
  auto* wide = Add<TPanel>(600, 10, 500, 20, clBlue);
  low->SetTabStop(true);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  box->ScrollInView(low);
  // Its bottom edge meets the client area's, and it is whole across.
  EXPECT_EQ(low->Top() + low->Height(), box->ClientHeight());
  EXPECT_EQ(box->VertScrollBar().Position(), 330 - box->ClientHeight());
  EXPECT_EQ(box->HorzScrollBar().Position(), 190 - box->ClientWidth());
  // Wider than the client area: its left edge is what shows.
  box->ScrollInView(wide);
  EXPECT_EQ(wide->Left(), 0);
  EXPECT_EQ(box->HorzScrollBar().Position(), 600);
  // Taking the focus scrolls back to it.
  low->SetFocus();
  ui.Pump();
  EXPECT_GE(low->Left(), 0);
  EXPECT_LE(low->Left() + low->Width(), box->ClientWidth());
}

TEST_F(Scrolling, GrowingTheBoxHidesTheBarAndPutsTheContentBack) {
  auto* panel = Add<TPanel>(10, 150, 50, 30, clRed);
  auto* client = Add<TPanel>(0, 0, 10, 10, clGreen);
  client->SetAlign(alClient);
  ui.Show(form);
  box->VertScrollBar().SetPosition(60);
  EXPECT_EQ(panel->Top(), 90);
  // The client-aligned child fills the content, scrolled with it, left of the bar.
  EXPECT_EQ(client->BoundsRect(), Rect(0, -60, 200 - kBar, 180 - 60));
  box->SetHeight(250);
  ui.Pump();
  EXPECT_FALSE(Shows(win::WS_VSCROLL));
  EXPECT_EQ(box->VertScrollBar().Position(), 0);
  EXPECT_EQ(panel->Top(), 150);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 0, 200, 250 - 2 * kEdge));
}

TEST_F(Scrolling, ARangeSetByHandTurnsAutoScrollOffAndStaysAfterAFormFile) {
  auto* panel = Add<TPanel>(10, 150, 50, 30, clRed);
  box->HorzScrollBar().SetRange(500);
  EXPECT_FALSE(box->AutoScroll());
  ui.Show(form);
  EXPECT_TRUE(Shows(win::WS_HSCROLL));
  EXPECT_EQ(box->VertScrollBar().Range(), 180);
  panel->SetTop(400);  // the children no longer count
  EXPECT_EQ(box->VertScrollBar().Range(), 180);
  EXPECT_EQ(box->HorzScrollBar().Range(), 500);
  box->HorzScrollBar().SetIncrement(0);
  EXPECT_EQ(box->HorzScrollBar().Increment(), 1);

  box->SetName("Box");
  const std::string text = ComponentToText(box);
  EXPECT_NE(text.find("HorzScrollBar.Range = 500"), std::string::npos) << text;
  EXPECT_NE(text.find("AutoScroll = False"), std::string::npos) << text;
  auto* copy = New<TScrollBox>(nullptr);
  TextToComponent(text, copy);
  EXPECT_EQ(copy->HorzScrollBar().Range(), 500);
  EXPECT_FALSE(copy->AutoScroll());
  EXPECT_EQ(copy->BorderStyle(), bsSingle);
  copy->Free();
  // A range that the children decide is worked out again when read: the copy scrolls with its children still.
  box->SetAutoScroll(true);
  ui.Pump();
  ASSERT_EQ(box->VertScrollBar().Range(), 430);
  const std::string automatic = ComponentToText(box);
  EXPECT_EQ(automatic.find("Range"), std::string::npos) << automatic;
  auto* again = New<TScrollBox>(nullptr);
  TextToComponent(automatic, again);
  EXPECT_TRUE(again->AutoScroll());
  again->Free();
  // Bars left as they are leave no lines in a form file.
  auto* plain = New<TForm>(nullptr);
  plain->SetName("Plain");
  const std::string plainText = ComponentToText(plain);
  EXPECT_EQ(plainText.find("ScrollBar"), std::string::npos) << plainText;
  EXPECT_EQ(plainText.find("AutoScroll"), std::string::npos) << plainText;
  plain->Free();
}

TEST_F(Scrolling, AHiddenBarNeverShowsAndItsPositionIsNil) {
  Add<TPanel>(10, 150, 50, 30, clRed);
  box->VertScrollBar().SetVisible(false);
  ui.Show(form);
  EXPECT_FALSE(Shows(win::WS_VSCROLL));
  box->VertScrollBar().SetPosition(40);
  EXPECT_EQ(box->VertScrollBar().Position(), 0);
  EXPECT_EQ(box->VertScrollBar().ScrollPos(), 0);
}

TEST_F(Scrolling, ABorderlessBoxHasItsWholeSizeAsClientArea) {
  box->SetBorderStyle(bsNone);
  ui.Show(form);
  EXPECT_EQ(box->ClientRect(), Rect(0, 0, box->Width(), box->Height()));
  box->SetBorderStyle(bsDialog);  // any border is the one sunken edge
  EXPECT_EQ(box->BorderStyle(), bsSingle);
  EXPECT_EQ(box->ClientWidth(), box->Width() - 2 * kEdge);
}

TEST_F(Scrolling, ADescendantsOwnFrameHoldsTheBarsInside) {
  auto* framed = New<TFramedBox>(form);
  framed->SetParent(form);
  framed->SetBorderStyle(bsNone);
  framed->SetBounds(220, 10, 120, 100);
  auto* panel = New<TPanel>(form);
  panel->SetParent(framed);
  panel->SetBounds(0, 200, 20, 20);
  ui.Show(form);
  constexpr int f = TFramedBox::kFrame;
  EXPECT_EQ(framed->ClientRect(), Rect(0, 0, 120 - 2 * f - kBar, 100 - 2 * f));
  EXPECT_EQ(ui.Pixel(framed, {-1, 10}), clBlue);
  EXPECT_EQ(ui.Pixel(framed, {framed->ClientWidth() + kBar + 1, 10}), clBlue);
  // The bar lies between the client area and the frame: its face, not the frame's blue.
  EXPECT_EQ(ui.Pixel(framed, {framed->ClientWidth() + kBar / 2, kBar + 20}), Rgb(clBtnFace));
  Look("scroll-box-framed");
}

}  // namespace
}  // namespace zyk
