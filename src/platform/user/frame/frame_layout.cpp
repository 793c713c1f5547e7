// Where the frame's parts lie: its width, the caption and its buttons, the client area inside, and what a point
// on the window hits.
#include <algorithm>

#include <zyk/platform/user/frame/detail/frame_parts.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::user {

using namespace zyk::win;

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a window with
// just one of them has a border but no caption.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// The base width is that of the first style that matches, thickest first, and the edges add to it.
// A sizing frame with a client edge gives 4 + 2 = 6; a captioned window without WS_THICKFRAME
// gives 3, since its caption bits include WS_DLGFRAME.
int FrameWidth(DWORD style, DWORD exStyle) {
  int f = 0;
  if (style & WS_THICKFRAME)
    f = metric::kSizeFrame;
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    f = metric::kDialogFrame;
  else if (style & WS_BORDER)
    f = metric::kBorder;
  if (exStyle & WS_EX_CLIENTEDGE) f += metric::kEdge;
  if (exStyle & WS_EX_STATICEDGE) f += metric::kBorder;
  return f;
}

int CaptionHeight(DWORD style, DWORD exStyle) {
  if (!HasCaption(style)) return 0;
  return (exStyle & WS_EX_TOOLWINDOW) ? metric::kSmallCaption : metric::kCaption;
}

// The result holds a thickness for each side, not a rectangle: a sizing frame with a full caption
// gives {4, 23, 4, 4}.
TRect FrameInsets(DWORD style, DWORD exStyle) {
  int f = FrameWidth(style, exStyle);
  return {f, f + CaptionHeight(style, exStyle), f, f};
}

/// The default client area of a window rectangle: frame, caption and scroll bars off.
TRect ClientFromWindow(Window& w, TRect r) {
  TRect f = FrameInsets(w.style, w.exStyle);
  TRect c{r.Left + f.Left, r.Top + f.Top, r.Right - f.Right, r.Bottom - f.Bottom};
  c.Top += MenuBarHeight(w, r.Width());
  if (w.style & WS_VSCROLL) c.Right -= metric::kScrollBar;
  if (w.style & WS_HSCROLL) c.Bottom -= metric::kScrollBar;
  // A window too small for its parts gets an empty client area, never an inverted one. At width 10
  // with a sizing frame and a vertical bar, Right would be 10 - 4 - 16 = -10 and is raised to
  // Left, 4.
  c.Right = std::max(c.Left, c.Right);
  c.Bottom = std::max(c.Top, c.Bottom);
  return c;
}

CaptionLayout LayoutCaption(Window& w) {
  CaptionLayout l;
  // The client and static edges are drawn below the caption, around the client area, so they must
  // not push the bar inwards.
  int f = FrameWidth(w.style, w.exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  int h = CaptionHeight(w.style, w.exStyle);
  if (!h) return l;
  // The bar is one row shorter than the caption; painting fills that last row with face colour.
  l.bar = {f, f, w.rect.Width() - f, f + h - 1};
  bool small = (w.exStyle & WS_EX_TOOLWINDOW) != 0;
  int bw = (small ? metric::kSmallCaptionButton : metric::kCaptionButton) - 2;
  int bh = l.bar.Height() - 4;
  // Buttons are placed from the right, `right` being the next free edge. In a window 200 wide with
  // a sizing frame, close takes 178 to 194, maximize 160 to 176 and minimize 144 to 160.
  int right = l.bar.Right - 2;
  int top = l.bar.Top + 2;
  if (w.style & WS_SYSMENU) {
    l.close = {right - bw, top, right, top + bh};
    right -= bw + 2;
    // Either box style reserves both buttons, and painting greys the one left out. Help gets a
    // place only when neither is there.
    if (!small && (w.style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX))) {
      l.maximize = {right - bw, top, right, top + bh};
      right -= bw;
      l.minimize = {right - bw, top, right, top + bh};
      right -= bw + 2;
    } else if (!small && (w.exStyle & WS_EX_CONTEXTHELP)) {
      l.help = {right - bw, top, right, top + bh};
    }
    if (!small && !(w.exStyle & WS_EX_DLGMODALFRAME))
      l.icon = {l.bar.Left + 2, l.bar.Top + 1, l.bar.Left + 2 + metric::kSmallIcon, l.bar.Top + 1 + metric::kSmallIcon};
  }
  return l;
}

TRect VScrollRect(Window& w) {
  if (!(w.style & WS_VSCROLL)) return {};
  return {w.client.Right, w.client.Top, w.client.Right + metric::kScrollBar, w.client.Bottom};
}

TRect HScrollRect(Window& w) {
  if (!(w.style & WS_HSCROLL)) return {};
  return {w.client.Left, w.client.Bottom, w.client.Right, w.client.Bottom + metric::kScrollBar};
}

// The order of the tests decides where areas overlap. `w.client` must be current, as the scroll
// bars and the grow box are placed from it.
LRESULT HitTestFrame(Window& w, TPoint screen) {
  TPoint o = ScreenOrigin(w);
  TPoint p{screen.X - o.X, screen.Y - o.Y};
  TRect whole{0, 0, w.rect.Width(), w.rect.Height()};
  if (!Contains(whole, p)) return HTNOWHERE;
  if (w.hasRegion && !w.region.Contains(p)) return HTNOWHERE;
  if (w.state == ShowState::Minimized && !w.parent) return HTCAPTION;
  if (Contains(w.client, p)) return HTCLIENT;
  if (Contains(VScrollRect(w), p)) return HTVSCROLL;
  if (Contains(HScrollRect(w), p)) return HTHSCROLL;
  if ((w.style & WS_VSCROLL) && (w.style & WS_HSCROLL) && Contains(GrowBoxRect(w), p)) return HTGROWBOX;
  if ((w.style & WS_THICKFRAME) && w.state != ShowState::Maximized) {
    int f = metric::kSizeFrame;
    // Corners reach 23 pixels along each edge, though the frame is 4 thick: (10, 2) is HTTOPLEFT,
    // not HTTOP.
    int corner = metric::kCaption + f;
    bool left = p.X < f, right = p.X >= whole.Right - f, top = p.Y < f, bottom = p.Y >= whole.Bottom - f;
    bool nearLeft = p.X < corner, nearRight = p.X >= whole.Right - corner;
    bool nearTop = p.Y < corner, nearBottom = p.Y >= whole.Bottom - corner;
    if (top) return nearLeft ? HTTOPLEFT : nearRight ? HTTOPRIGHT : HTTOP;
    if (bottom) return nearLeft ? HTBOTTOMLEFT : nearRight ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left) return nearTop ? HTTOPLEFT : nearBottom ? HTBOTTOMLEFT : HTLEFT;
    if (right) return nearTop ? HTTOPRIGHT : nearBottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  if (Contains(MenuBarRect(w), p)) return HTMENU;
  CaptionLayout l = LayoutCaption(w);
  if (Contains(l.bar, p)) {
    if (Contains(l.close, p)) return HTCLOSE;
    if (Contains(l.maximize, p)) return HTMAXBUTTON;
    if (Contains(l.minimize, p)) return HTMINBUTTON;
    if (Contains(l.help, p)) return HTHELP;
    if (Contains(l.icon, p)) return HTSYSMENU;
    return HTCAPTION;
  }
  // What is left is the fixed frame, the edges, the row under the caption bar and a maximized
  // window's sizing frame.
  return HTBORDER;
}

// `w.client` is kept relative to the window's own top-left, so a plain move leaves it unchanged.
void RecalcClient(Window& w) {
  w.client = Offset(ClientFromWindow(w, w.rect), {-w.rect.Left, -w.rect.Top});
  LayoutChanged();
}

}  // namespace zyk::user
