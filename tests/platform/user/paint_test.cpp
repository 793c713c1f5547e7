// Painting and the non-client area, checked on the headless screen's pixels.
#include <climits>

#include <zyk/platform/gdi/gdi.h>

#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;
using S = std::vector<std::string>;

/// A system colour as the screen's pixels hold it, 0x00RRGGBB.
uint32_t Sys(int index) {
  COLORREF c = GetSysColor(index);
  return (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}
const uint32_t kWhite = 0xFFFFFF;
const uint32_t kFace = Sys(COLOR_BTNFACE), kActiveCaption = Sys(COLOR_ACTIVECAPTION);

class PaintTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    // Windows that erase to the face colour, and to the highlight colour, which no window here has of its own.
    for (const auto& [name, color] : {std::pair{"Face", COLOR_BTNFACE}, std::pair{"Marked", COLOR_HIGHLIGHT}}) {
      WNDCLASSEX wc;
      wc.lpfnWndProc = RecordingProc;
      wc.hbrBackground = color + 1;
      wc.lpszClassName = name;
      RegisterClassEx(&wc);
    }
  }
  void TearDown() override {
    UserTest::TearDown();
    UnregisterClass("Face", 0);
    UnregisterClass("Marked", 0);
  }
  uint32_t At(HWND h, int x, int y) { return ui->Pixel(display::TestDriver::ScreenPoint(h, {x, y})); }
};

TEST_F(PaintTest, ParentAndChildPaintTheirOwnBackgroundsWithClipping) {
  HWND top = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(50, 50, 200, 100));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(20, 20, 60, 30), top, 0, "Face");
  names = {{top, "top"}, {child, "child"}};
  ui->Pump();
  EXPECT_EQ(At(top, 5, 5), kWhite);
  EXPECT_EQ(At(child, 5, 5), kFace);
  // Invalidating the parent of a clipping parent repaints the parent only.
  Clear();
  InvalidateRect(top, nullptr, TRUE);
  ui->Pump();
  EXPECT_EQ(Trace({WM_PAINT, WM_ERASEBKGND}), (S{"top:PAINT", "top:ERASEBKGND"}));
  EXPECT_EQ(At(child, 5, 5), kFace);
}

TEST_F(PaintTest, WithoutClipChildrenTheChildIsInvalidatedTooAndPaintsAfter) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(50, 50, 200, 100));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(20, 20, 60, 30), top, 0, "Face");
  names = {{top, "top"}, {child, "child"}};
  ui->Pump();
  Clear();
  RECT over{30, 25, 40, 35};
  InvalidateRect(top, &over, TRUE);
  ui->Pump();
  EXPECT_EQ(Trace({WM_PAINT}), (S{"top:PAINT", "child:PAINT"}));
  EXPECT_EQ(At(child, 12, 7), kFace);
}

TEST_F(PaintTest, EraseAnsweredOneLeavesTheBackgroundAndPaintGetsTheUpdateRect) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(50, 50, 200, 100));
  ui->Pump();
  RECT painted{};
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& answer) {
    if (m == WM_ERASEBKGND) {
      answer = 1;
      return true;
    }
    if (m == WM_PAINT) {
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      painted = ps.rcPaint;
      EXPECT_FALSE(ps.fErase);
      EndPaint(h, &ps);
      return true;
    }
    return false;
  };
  RECT r1{10, 10, 20, 20}, r2{30, 5, 40, 15};
  InvalidateRect(top, &r1, TRUE);
  InvalidateRect(top, &r2, TRUE);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(top, &update, FALSE));
  EXPECT_EQ(update, (RECT{10, 5, 40, 20}));
  ui->Pump();
  EXPECT_EQ(painted, (RECT{10, 5, 40, 20}));
  EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndValidateCancels) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 50, 50));
  ui->Pump();
  Clear();
  InvalidateRect(top, nullptr, FALSE);
  UpdateWindow(top);
  EXPECT_EQ(Messages({WM_PAINT}).size(), 1u);
  Clear();
  InvalidateRect(top, nullptr, FALSE);
  ValidateRect(top, nullptr);
  ui->Pump();
  EXPECT_TRUE(Messages({WM_PAINT}).empty());
}

TEST_F(PaintTest, FramesMatchTheirMetricsAndAreDrawn) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
  ui->Pump();
  int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client, (RECT{0, 0, 300 - 2 * frame, 200 - 2 * frame - caption}));
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  EXPECT_EQ(origin, (POINT{100 + frame, 100 + frame + caption}));
  EXPECT_EQ(ui->Pixel({100 + 40, 100 + frame + 5}), kActiveCaption);
  EXPECT_EQ(ui->Pixel({100 + 2, 100 + 100}), kFace);  // the sizing frame
  EXPECT_EQ(ui->Pixel({origin.X + 3, origin.Y + 3}), kWhite);
  // Borders and edges of child windows.
  HWND bordered = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, Bounds(10, 10, 50, 30), w);
  HWND edged = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 50, 50, 30), w, WS_EX_CLIENTEDGE);
  GetClientRect(bordered, &client);
  EXPECT_EQ(client, (RECT{0, 0, 48, 28}));
  GetClientRect(edged, &client);
  EXPECT_EQ(client, (RECT{0, 0, 46, 26}));
  RECT adjusted{0, 0, 100, 50};
  AdjustWindowRectEx(&adjusted, WS_OVERLAPPEDWINDOW, FALSE, 0);
  EXPECT_EQ(adjusted, (RECT{-frame, -frame - caption, 100 + frame, 50 + frame}));
}

TEST_F(PaintTest, HitTestsOfTheFrameAndCaption) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
  auto hit = [&](int x, int y) { return SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100 + x, 100 + y)); };
  EXPECT_EQ(hit(150, 100), HTCLIENT);
  EXPECT_EQ(hit(150, 10), HTCAPTION);
  EXPECT_EQ(hit(1, 100), HTLEFT);
  EXPECT_EQ(hit(298, 198), HTBOTTOMRIGHT);
  EXPECT_EQ(hit(300 - 4 - 2 - 5, 4 + 8), HTCLOSE);
  EXPECT_EQ(hit(10, 10), HTSYSMENU);
  EXPECT_EQ(hit(400, 10), HTNOWHERE);
}

TEST_F(PaintTest, TheCloseButtonSendsScCloseAndTheCaptionDragMoves) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
  ui->Pump();
  Clear();
  ui->Drag({250, 110}, {300, 140});
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, Bounds(150, 130, 300, 200));
  EXPECT_GE(GetKeyState(VK_LBUTTON), 0);  // the press ended with the gesture
  Clear();
  ui->Click({150 + 300 - 4 - 2 - 5, 130 + 4 + 8});
  std::vector<WPARAM> commands;
  for (const Received& x : log)
    if (x.msg == WM_SYSCOMMAND) commands.push_back(x.wParam);
  EXPECT_EQ(commands, (std::vector<WPARAM>{SC_CLOSE}));
  EXPECT_FALSE(IsWindow(w));
}

// Maximised, the window fills the work area with its frame and caption, so that the restore button is there to
// be clicked.
TEST_F(PaintTest, AMaximisedWindowKeepsItsCaptionOnTheWorkAreaAndItsRestoreButtonWorks) {
  HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 300, 200));
  ui->Pump();
  ShowWindow(w, SW_MAXIMIZE);
  ui->Pump();
  RECT work, r;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(w, &r);
  EXPECT_EQ(r, work);
  EXPECT_EQ(ui->Display().Info(ui->Display().Stacking().front())->bounds, work);
  EXPECT_EQ(ui->Pixel({work.Left + 100, work.Top + 12}), kActiveCaption);
  ui->Click({work.Right - 4 - 2 - 18 - 8, work.Top + 4 + 8});
  EXPECT_FALSE(IsZoomed(w));
  GetWindowRect(w, &r);
  EXPECT_EQ(r, Bounds(100, 100, 300, 200));
}

TEST_F(PaintTest, HtCaptionFromTheClientAreaDragsTheWindow) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, Bounds(100, 100, 200, 100));
  hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& answer) {
    if (m != WM_NCHITTEST) return false;
    answer = HTCAPTION;
    return true;
  };
  ui->Drag({150, 150}, {130, 170});
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, Bounds(80, 120, 200, 100));
}

TEST_F(PaintTest, ScrollBarsTakeTheirPlaceAndEveryGestureEndsWithEndScroll) {
  HWND w = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, Bounds(100, 100, 200, 150));
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 95;
  EXPECT_EQ(SetScrollInfo(w, SB_VERT, &si, TRUE), 90);  // clamped to max - page + 1
  EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client, (RECT{0, 0, 198 - GetSystemMetrics(SM_CXVSCROLL), 148}));
  ui->Pump();
  Clear();
  // The down arrow sits at the bottom of the bar, next to the client area.
  ui->Click({100 + 1 + client.Right + 8, 100 + 148 - 4});
  std::vector<WORD> codes;
  for (const Received& r : log)
    if (r.msg == WM_VSCROLL) codes.push_back(LOWORD(r.wParam));
  EXPECT_EQ(codes, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100 + 1 + client.Right + 8, 150)), HTVSCROLL);
  si.fMask = SIF_RANGE | SIF_PAGE;
  si.nMax = 5;
  si.nPage = 10;
  SetScrollInfo(w, SB_VERT, &si, TRUE);  // nothing to scroll: the bar goes
  EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(PaintTest, AMovedThumbRepaintsItsBarAloneAndAnUnchangedBarNothing) {
  HWND w = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, Bounds(100, 100, 200, 150));
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 90;
  SetScrollInfo(w, SB_VERT, &si, TRUE);
  ui->Pump();
  RECT client;
  GetClientRect(w, &client);
  const int barX = 1 + client.Right + GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int topOfTrack = 1 + GetSystemMetrics(SM_CYVSCROLL) + 2;  // below the up arrow
  const uint32_t track = At(w, barX, topOfTrack);
  EXPECT_NE(track, kFace);
  ui->Display().TakePresentedArea();
  // At the start of the range the thumb, a raised button, lies at the top of the track.
  SetScrollPos(w, SB_VERT, 0, TRUE);
  ui->Pump();
  EXPECT_EQ(At(w, barX, topOfTrack), kFace);
  EXPECT_EQ(At(w, barX, 148 - GetSystemMetrics(SM_CYVSCROLL) - 2), track);
  EXPECT_LE(ui->Display().TakePresentedArea(), int64_t{GetSystemMetrics(SM_CXVSCROLL)} * 148);
  SetScrollPos(w, SB_VERT, 0, TRUE);
  ui->Pump();
  EXPECT_EQ(ui->Display().TakePresentedArea(), 0);
}

TEST_F(PaintTest, ABarOverTheWholeOfIntShowsItsThumbAndTracksToBothEnds) {
  HWND w = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, Bounds(100, 100, 200, 150));
  const int barX = 1 + 198 - GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int trackTop = 1 + GetSystemMetrics(SM_CYVSCROLL), trackBottom = 149 - GetSystemMetrics(SM_CYVSCROLL);
  const int thumb = GetSystemMetrics(SM_CYVSCROLL);  // a square thumb without a page
  struct Case {
    int min, max;
  };
  for (const Case c : {Case{0, INT_MAX}, Case{INT_MIN, INT_MAX}}) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max);
    SetScrollRange(w, SB_VERT, c.min, c.max, TRUE);
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
    const int middle = static_cast<int>(c.min + (int64_t{c.max} - c.min) / 2);
    // Where the thumb's middle stands for each position: at the top, half way down the free track, at the bottom.
    const int free = trackBottom - trackTop - thumb;
    const std::pair<int, int> places[] = {
        {c.min, trackTop + thumb / 2}, {middle, trackTop + free / 2 + thumb / 2}, {c.max, trackBottom - thumb / 2}};
    for (const auto& [position, y] : places) {
      SetScrollPos(w, SB_VERT, position, TRUE);
      EXPECT_EQ(GetScrollPos(w, SB_VERT), position);
      ui->Pump();
      EXPECT_EQ(At(w, barX, y), kFace) << position;
      const int away = y < 75 ? trackBottom - 2 : trackTop + 2;
      EXPECT_NE(At(w, barX, away), kFace) << position;
    }
    // Dragging the thumb from the top to past the bottom tracks through to the last position.
    SetScrollPos(w, SB_VERT, c.min, TRUE);
    ui->Drag({100 + barX, 100 + trackTop + thumb / 2}, {100 + barX, 100 + 170});
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(w, SB_VERT, &si);
    EXPECT_EQ(si.nTrackPos, c.max);
  }
}

TEST_F(PaintTest, ScrollWindowMovesExistingPixelsAndInvalidatesTheRest) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100), 0, 0, "Face");
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 100, 10), w);  // a white strip at the top
  ui->Pump();
  EXPECT_EQ(At(w, 50, 30), kFace);
  hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& answer) {
    if (m != WM_ERASEBKGND) return false;
    answer = 1;  // nothing repaints, so the moved pixels show
    return true;
  };
  DestroyWindow(child);
  ValidateRect(w, nullptr);
  RECT exposed;
  ScrollWindowEx(w, 0, 30, nullptr, nullptr, 0, &exposed, SW_INVALIDATE);
  ui->Pump();
  EXPECT_EQ(exposed, (RECT{0, 0, 100, 30}));
  EXPECT_EQ(At(w, 50, 35), kWhite);  // the strip moved down by 30
  EXPECT_EQ(At(w, 50, 45), kFace);
}

TEST_F(PaintTest, TheCaretIsAnOverlayThatNeverReachesTheBuffer) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 100));
  ui->Pump();
  EXPECT_TRUE(CreateCaret(w, 0, 2, 12));
  SetCaretPos(10, 10);
  EXPECT_EQ(At(w, 10, 12), kWhite);  // born hidden
  ShowCaret(w);
  ui->Pump();
  EXPECT_EQ(At(w, 10, 12), 0x000000u);
  HideCaret(w);
  HideCaret(w);
  ShowCaret(w);
  ui->Pump();
  EXPECT_EQ(At(w, 10, 12), kWhite);  // still hidden: hiding nests
  ShowCaret(w);
  ShowCaret(w);  // an extra show does nothing
  HideCaret(w);
  ui->Pump();
  EXPECT_EQ(At(w, 10, 12), kWhite);
  // Painting over the caret's place while it shows leaves no trace when it moves.
  ShowCaret(w);
  ui->Pump();
  InvalidateRect(w, nullptr, TRUE);
  ui->Pump();
  SetCaretPos(50, 50);
  ui->Pump();
  EXPECT_EQ(At(w, 10, 12), kWhite);
  EXPECT_EQ(At(w, 50, 52), 0x000000u);
  DestroyCaret();
}

// What a handler invalidates while it paints is asked for again; a handler that never begins painting is not
// asked again and again.
TEST_F(PaintTest, InvalidatingWhilePaintingAsksForAnotherPaint) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 100, 60));
  ui->Pump();
  int paints = 0;
  bool grow = true;
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& answer) {
    if (h != w || m != WM_PAINT) return false;
    ++paints;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    if (grow) {
      grow = false;  // as a control that sizes itself on its first paint asks for the new area
      RECT more{0, 0, 100, 60};
      InvalidateRect(h, &more, FALSE);
    }
    EndPaint(h, &ps);
    answer = 0;
    return true;
  };
  InvalidateRect(w, nullptr, FALSE);
  ui->Pump();
  EXPECT_EQ(paints, 2);
  paints = 0;
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& answer) {
    if (h != w || m != WM_PAINT) return false;
    ++paints;  // never begins painting
    answer = 0;
    return true;
  };
  InvalidateRect(w, nullptr, FALSE);
  ui->Pump();
  EXPECT_EQ(paints, 1);
  hook = nullptr;
}

// A panel of clipping parents with a button on it, as a form's bottom panel with OK on it: when the panel moves,
// or the form grows and moves it into the new part of the buffer, the button paints at its new place.
TEST_F(PaintTest, ChildrenOfAMovedClippingParentPaintAtTheirNewPlace) {
  const uint32_t kMarked = Sys(COLOR_HIGHLIGHT);
  HWND top = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(20, 20, 200, 120));
  HWND panel = Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 80, 200, 40), top, 0, "Face");
  HWND button = Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(120, 8, 60, 24), panel, 0, "Marked");
  HWND inner = Make(WS_CHILD | WS_VISIBLE, Bounds(4, 4, 10, 10), button, 0, "Face");
  ui->Pump();
  ASSERT_EQ(At(button, 30, 12), kMarked);
  // Moved within its parent.
  SetWindowPos(panel, 0, 0, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ui->Pump();
  EXPECT_EQ(At(button, 30, 12), kMarked);
  EXPECT_EQ(At(inner, 5, 5), kFace);
  // The form grows and its bottom panel follows into what was no part of the window before.
  SetWindowPos(top, 0, 0, 0, 300, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(panel, 0, 0, 260, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(button, 0, 220, 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ui->Pump();
  for (TPoint p : {TPoint{1, 1}, TPoint{30, 12}, TPoint{58, 22}}) EXPECT_EQ(At(button, p.X, p.Y), kMarked);
  EXPECT_EQ(At(inner, 5, 5), kFace);
  DestroyWindow(top);
}

// A child larger than the clipping window it stands in, as a form held in a dialog that is then sized to it: where
// that window grows, the child and its own children show their pixels, not what the buffer held there before.
TEST_F(PaintTest, AChildComesIntoViewWhereItsClippingParentGrows) {
  const uint32_t kMarked = Sys(COLOR_HIGHLIGHT);
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "a clipping child grows" : "a top-level window grows");
    HWND top = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(20, 20, 300, nested ? 200 : 100));
    HWND holder = nested ? Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 300, 100), top) : top;
    HWND big = Make(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 300, 160), holder, 0, "Marked");
    HWND inner = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 130, 40, 20), big, 0, "Face");
    ui->Pump();
    SetWindowPos(holder, 0, 0, 0, 300, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ui->Pump();
    EXPECT_EQ(At(big, 100, 90), kMarked);  // shown before
    EXPECT_EQ(At(big, 100, 140), kMarked);
    EXPECT_EQ(At(inner, 5, 5), kFace);
    DestroyWindow(top);
  }
}

TEST_F(PaintTest, OnlyTheChangedRectangleIsPresented) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 300, 200));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 40, 20), w, 0, "Face");
  ui->Pump();
  ui->Display().TakePresentedArea();
  InvalidateRect(child, nullptr, TRUE);
  ui->Pump();
  EXPECT_EQ(ui->Display().TakePresentedArea(), 40 * 20);
}

}  // namespace zyk::test

namespace zyk::test {

using namespace zyk::win;

class DrawingTest : public PaintTest {};

TEST_F(DrawingTest, PaintDrawsThroughItsDcAndDrawingOutsidePaintShowsWithoutInvalidation) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, Bounds(10, 10, 100, 100));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, red);
    EndPaint(h, &ps);
    return true;
  };
  ui->Pump();
  EXPECT_EQ(At(w, 5, 5), 0xFF0000u);
  EXPECT_EQ(At(w, 15, 5), kWhite);
  Clear();
  HDC dc = GetDC(w);
  RECT r{50, 50, 60, 60};
  FillRect(dc, &r, red);
  ReleaseDC(w, dc);
  ui->Pump();
  EXPECT_EQ(At(w, 55, 55), 0xFF0000u);
  EXPECT_TRUE(Messages({WM_PAINT}).empty());
  DeleteObject(red);
}

TEST_F(DrawingTest, GdiFlushShowsEachStepOfDrawingInsideAPaintAtOnceAndHeadlessNeverWaits) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, Bounds(10, 10, 100, 100));
  ui->Pump();
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  std::vector<int64_t> shown;
  const uint64_t started = ui->Display().Now();
  hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    ui->Display().TakePresentedArea();
    for (int step = 0; step < 3; ++step) {  // a slide of three steps, each 10 rows lower
      RECT r{0, step * 10, 10, step * 10 + 10};
      FillRect(dc, &r, red);
      GdiFlush();
      shown.push_back(ui->Display().TakePresentedArea());
    }
    EndPaint(h, &ps);
    return true;
  };
  InvalidateRect(w, nullptr, FALSE);
  ui->Pump();
  // The first step shows the paint's area with it; each later one exactly its own rows.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_GE(shown[0], 100);
  EXPECT_EQ(shown[1], 100);
  EXPECT_EQ(shown[2], 100);
  EXPECT_EQ(ui->Display().Now(), started);
  DeleteObject(red);
}

TEST_F(DrawingTest, ADcKeptOutFollowsItsWindowAndDrawsNowhereOnceTheWindowIsGone) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 300, 200));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(100, 50, 150, 100), top);
  ui->Pump();
  HDC dc = GetDC(child);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // The child moves, and its top-level window shrinks below what the DC saw at first.
  SetWindowPos(child, 0, 10, 10, 150, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(top, 0, 0, 0, 120, 80, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  ui->Pump();
  RECT all{0, 0, 150, 100};
  FillRect(dc, &all, red);
  ui->Pump();
  EXPECT_EQ(At(top, 15, 15), 0xFF0000u);  // the child's new place
  EXPECT_EQ(At(top, 5, 5), kWhite);       // the parent outside the child
  // Gone: the DC draws nowhere and touches no freed pixels.
  DestroyWindow(top);
  FillRect(dc, &all, red);
  ReleaseDC(child, dc);
  DeleteObject(red);
}

TEST_F(DrawingTest, ASiblingAboveClipsNewDcsWhereverItMovesShowsOrIsShaped) {
  HWND top = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 200, 100));
  HWND under = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Bounds(10, 10, 100, 40), top);
  HWND over = Make(WS_CHILD | WS_VISIBLE, Bounds(70, 20, 40, 20), top, 0, "Face");  // newest: on top
  ui->Pump();
  // Once what the change uncovered is painted: fills all of `under` through a DC made now, and answers which of
  // three points took the colour.
  uint32_t colour = 0x000001;
  auto fill = [&] {
    ui->Pump();
    ++colour;
    HBRUSH brush = CreateSolidBrush(RGB(colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
    HDC dc = GetDC(under);
    RECT all{0, 0, 100, 40};
    FillRect(dc, &all, brush);
    ReleaseDC(under, dc);
    DeleteObject(brush);
    ui->Pump();
    std::string took;
    for (int x : {5, 65, 95}) took += At(under, x, 15) == colour ? '#' : '.';
    return took;
  };
  EXPECT_EQ(fill(), "#..");  // the sibling covers columns 60 to 99 of rows 10 to 29
  SetWindowPos(over, 0, 150, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(fill(), "###");
  SetWindowPos(over, 0, 70, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(fill(), "#..");
  SetWindowRgn(over, CreateRectRgn(0, 0, 20, 20), TRUE);  // its left half only
  EXPECT_EQ(fill(), "#.#");
  ShowWindow(over, SW_HIDE);
  EXPECT_EQ(fill(), "###");
  ShowWindow(over, SW_SHOWNA);
  EXPECT_EQ(fill(), "#.#");
}

TEST_F(DrawingTest, AParentOfManyChildrenDrawsAroundEachOfThemAndThroughTheirShapes) {
  HWND top = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, Bounds(0, 0, 200, 100));
  // A row of twelve, two of them overlapping, and one shaped to its top half.
  for (int i = 0; i < 12; ++i) Make(WS_CHILD | WS_VISIBLE, Bounds(i * 16, 10, 12, 20), top, 0, "Face");
  Make(WS_CHILD | WS_VISIBLE, Bounds(6, 20, 12, 20), top, 0, "Face");
  HWND shaped = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 60, 30, 30), top, 0, "Face");
  SetWindowRgn(shaped, CreateRectRgn(0, 0, 30, 15), TRUE);
  ui->Pump();
  HDC dc = GetDC(top);
  RECT all{0, 0, 200, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(top, dc);
  ui->Pump();
  std::string row;  // along y 15: children at 0-11, 16-27, ...; gaps at 12-15, 28-31, ...
  for (int x : {5, 13, 20, 30, 180, 190}) row += At(top, x, 15) == 0 ? '.' : '#';
  EXPECT_EQ(row, "#.#.#.");
  EXPECT_EQ(At(top, 14, 35), kFace);  // the overlapping child, below the row
  EXPECT_EQ(At(top, 2, 35), 0u);
  EXPECT_EQ(At(top, 20, 65), kFace);  // the shape's top half is the child's
  EXPECT_EQ(At(top, 20, 85), 0u);     // its bottom half the parent's
}

TEST_F(DrawingTest, WindowRegionsClipDrawingAndHitsAndUncoverTheParent) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, Bounds(0, 0, 200, 200));
  HWND child = Make(WS_CHILD | WS_VISIBLE, Bounds(50, 50, 100, 100), top, 0, "Face");
  ui->Pump();
  EXPECT_EQ(WindowFromPoint({55, 55}), child);
  HRGN shape = CreateRectRgn(20, 20, 80, 80);
  EXPECT_EQ(SetWindowRgn(child, shape, TRUE), 1);
  EXPECT_EQ(SetWindowRgn(child, shape, TRUE), 1);  // the same handle again is harmless
  ui->Pump();
  EXPECT_EQ(WindowFromPoint({55, 55}), top);
  EXPECT_EQ(WindowFromPoint({100, 100}), child);
  EXPECT_EQ(ui->Pixel({55, 55}), kWhite);  // the parent shows through
  EXPECT_EQ(ui->Pixel({100, 100}), kFace);
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(child, copy), ERROR);
  RECT box;
  GetRgnBox(copy, &box);
  EXPECT_EQ(box, (RECT{20, 20, 80, 80}));
  DeleteObject(copy);
  SetWindowRgn(child, 0, TRUE);
  EXPECT_EQ(WindowFromPoint({55, 55}), child);
}

}  // namespace zyk::test

namespace zyk::test {

TEST_F(DrawingTest, TheScreenPictureSavesAsPng) {
  HWND w = Make(win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, Bounds(40, 40, 320, 200));
  win::SetWindowText(w, "Picture");
  Make(win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | win::WS_VSCROLL, Bounds(10, 10, 120, 80), w);
  ui->Pump();
  std::string path = ::testing::TempDir() + "/screen.png";
  ASSERT_TRUE(ui->SavePng(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char magic[8] = {};
  EXPECT_EQ(std::fread(magic, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(magic[1], 'P');
  if (const char* keep = std::getenv("ZYK_KEEP_PICTURES")) ui->SavePng(std::string(keep) + "/frames.png");
}

}  // namespace zyk::test

namespace zyk::test {

TEST_F(DrawingTest, TheScreenDcCoversOurWindowsAndInvertsOverAllOfThem) {
  HWND a = Make(win::WS_POPUP | win::WS_VISIBLE, Bounds(0, 0, 100, 100));
  HWND b = Make(win::WS_POPUP | win::WS_VISIBLE, Bounds(80, 0, 100, 100), 0, 0, "Face");
  ui->Pump();
  win::HDC screen = win::GetDC(0);
  RECT across{50, 10, 150, 20};
  win::InvertRect(screen, &across);
  win::ReleaseDC(0, screen);
  // Seen at once, over both windows, without a return to the loop.
  EXPECT_EQ(ui->Pixel({60, 15}), 0x000000u);
  EXPECT_EQ(ui->Pixel({120, 15}), kFace ^ 0xFFFFFFu);
  EXPECT_EQ(ui->Pixel({60, 25}), kWhite);
  // Inverting again restores what was there; reading the screen gives our pixels.
  screen = win::GetDC(0);
  EXPECT_EQ(win::GetPixel(screen, 120, 15), win::RGB(0xFF - win::GetRValue(win::GetSysColor(win::COLOR_BTNFACE)),
                                                     0xFF - win::GetGValue(win::GetSysColor(win::COLOR_BTNFACE)),
                                                     0xFF - win::GetBValue(win::GetSysColor(win::COLOR_BTNFACE))));
  win::InvertRect(screen, &across);
  win::ReleaseDC(0, screen);
  EXPECT_EQ(ui->Pixel({120, 15}), kFace);
  (void)a;
  (void)b;
}

TEST_F(DrawingTest, ADisplayDcIsAScreenDcThatDeleteDcGivesBack) {
  HWND w = Make(win::WS_POPUP | win::WS_VISIBLE, Bounds(0, 0, 100, 100));
  ui->Pump();
  win::HDC screen = win::CreateDC("Display", nullptr, nullptr, nullptr);
  ASSERT_TRUE(screen);
  EXPECT_EQ(win::GetDeviceCaps(screen, win::HORZRES), win::GetSystemMetrics(win::SM_CXSCREEN));
  EXPECT_EQ(win::GetPixel(screen, 50, 50), win::RGB(0xFF, 0xFF, 0xFF));
  RECT r{10, 10, 30, 20};
  win::InvertRect(screen, &r);
  EXPECT_TRUE(win::DeleteDC(screen));
  // What it drew shows in the window at once; the handle is gone.
  EXPECT_EQ(ui->Pixel({15, 15}), 0x000000u);
  EXPECT_EQ(ui->Pixel({35, 15}), kWhite);
  EXPECT_FALSE(win::DeleteDC(screen));
  EXPECT_EQ(win::GetPixel(screen, 15, 15), win::CLR_INVALID);
  // Other drivers are not ours.
  EXPECT_FALSE(win::CreateDC("WINSPOOL", nullptr, nullptr, nullptr));
  EXPECT_FALSE(win::CreateDC(nullptr, nullptr, nullptr, nullptr));
  (void)w;
}

}  // namespace zyk::test

namespace zyk::test {

TEST_F(DrawingTest, RegionsInvalidateAndComeBackAsTheUpdateRegion) {
  HWND w = Make(win::WS_POPUP | win::WS_VISIBLE, Bounds(0, 0, 100, 100));
  ui->Pump();
  win::HRGN a = win::CreateRectRgn(10, 10, 20, 20);
  win::HRGN b = win::CreateRectRgn(50, 50, 60, 70);
  win::InvalidateRgn(w, a, TRUE);
  win::InvalidateRgn(w, b, TRUE);
  win::ValidateRgn(w, a);
  win::HRGN got = win::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(win::GetUpdateRgn(w, got, FALSE), win::SIMPLEREGION);
  EXPECT_TRUE(win::EqualRgn(got, b));
  for (win::HRGN r : {a, b, got}) win::DeleteObject(r);
}

}  // namespace zyk::test

namespace zyk::test {

TEST_F(DrawingTest, ABitmapCaretShowsItsPixelsOverTheWindow) {
  HWND w = Make(win::WS_POPUP | win::WS_VISIBLE, Bounds(0, 0, 60, 60));
  ui->Pump();
  uint32_t green[2 * 3] = {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00};
  win::HBITMAP bitmap = win::CreateBitmap(2, 3, 1, 32, green);
  ASSERT_TRUE(win::CreateCaret(w, bitmap, 0, 0));
  win::SetCaretPos(20, 20);
  win::ShowCaret(w);
  ui->Pump();
  EXPECT_EQ(At(w, 21, 22), 0xFF00FFu);  // white through green
  EXPECT_EQ(At(w, 22, 22), kWhite);     // two pixels wide, as the bitmap
  win::DestroyCaret();
  ui->Pump();
  EXPECT_EQ(At(w, 21, 22), kWhite);
  win::DeleteObject(bitmap);
}

}  // namespace zyk::test
