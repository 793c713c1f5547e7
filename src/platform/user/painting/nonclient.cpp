// The frame and caption in the classic grey look: metrics, layout, hit tests
// and drawing. The metrics here are the ones the drawing uses.
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace metric {
// Sizes in pixels. Layout, hit tests, drawing and GetSystemMetrics read these same numbers, so a
// change here moves what is drawn, what is hit and what programs are told together.
constexpr int kBorder = 1, kEdge = 2, kDialogFrame = 3, kSizeFrame = 4, kCaption = 19, kSmallCaption = 15,
              kCaptionButton = 18, kSmallCaptionButton = 15, kScrollBar = 16, kIcon = 32, kSmallIcon = 16, kMenu = 19,
              kMinTrackX = 112, kMinTrackY = 27;
}

// WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a test for any
// bit would give a caption to a window that has only a border.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// The outer frame is one of three, the sizing frame winning over the dialog one and that over the
// thin border, while the two sunken edges add to it. A sizing frame with a client edge is 4 + 2 =
// 6 pixels wide on each side.
static int FrameWidth(DWORD style, DWORD exStyle) {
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

// Zero means no caption, and callers use it as that test.
int CaptionHeight(DWORD style, DWORD exStyle) {
  if (!HasCaption(style)) return 0;
  return (exStyle & WS_EX_TOOLWINDOW) ? metric::kSmallCaption : metric::kCaption;
}

// The caption counts into the top inset: a captioned window with a sizing frame gets 4, 23, 4, 4.
TRect FrameInsets(DWORD style, DWORD exStyle) {
  int f = FrameWidth(style, exStyle);
  return {f, f + CaptionHeight(style, exStyle), f, f};
}

/// The default client area of a window rectangle: frame, caption and scroll bars off.
TRect ClientFromWindow(Window& w, TRect r) {
  TRect f = FrameInsets(w.style, w.exStyle);
  TRect c{r.Left + f.Left, r.Top + f.Top, r.Right - f.Right, r.Bottom - f.Bottom};
  // The menu bar's height is asked for with the width of the rectangle passed in, not of w.rect,
  // because WM_NCCALCSIZE may bring a size the window doesn't have yet.
  c.Top += MenuBarHeight(w, r.Width());
  if (w.style & WS_VSCROLL) c.Right -= metric::kScrollBar;
  if (w.style & WS_HSCROLL) c.Bottom -= metric::kScrollBar;
  // A window too small for its parts gets an empty client area, not a negative one. At 20 pixels
  // wide, with a sizing frame and a vertical bar, left is 4 and right 20 - 4 - 16 = 0, which is
  // raised to 4.
  c.Right = std::max(c.Left, c.Right);
  c.Bottom = std::max(c.Top, c.Bottom);
  return c;
}

// ---------------------------------------------------------------------------
// Layout of the non-client parts, in window coordinates.

struct CaptionLayout {
  // An empty rectangle stands for a part the window doesn't have; the painter and the caption text
  // test for that before using one.
  TRect bar, icon, close, maximize, minimize, help;
};

// Works out where the caption's parts lie. Painting and hit testing both call it, so a button is
// hit exactly where it is drawn.
static CaptionLayout LayoutCaption(Window& w) {
  CaptionLayout l;
  // The sunken edges are left out of the frame width because they run around the client area,
  // below the caption, and don't push the caption inwards.
  int f = FrameWidth(w.style, w.exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  int h = CaptionHeight(w.style, w.exStyle);
  if (!h) return l;
  // The bar is one pixel less high than the caption: PaintNonClient draws the last row in face
  // colour as a line beneath it.
  l.bar = {f, f, w.rect.Width() - f, f + h - 1};
  bool small = (w.exStyle & WS_EX_TOOLWINDOW) != 0;
  // With the normal caption a button is 16 by 14 pixels; in a tool window it is 13 by 10.
  int bw = (small ? metric::kSmallCaptionButton : metric::kCaptionButton) - 2;
  int bh = l.bar.Height() - 4;
  int right = l.bar.Right - 2;
  int top = l.bar.Top + 2;
  // Buttons are placed from the right edge leftwards, `right` marking the space still free. In a
  // window 200 wide with a sizing frame the bar ends at 196, so close takes 178 to 194, maximize
  // 160 to 176 and minimize 144 to 160.
  if (w.style & WS_SYSMENU) {
    l.close = {right - bw, top, right, top + bh};
    right -= bw + 2;
    // Either box style brings both buttons; the painter greys the one whose style is missing. The
    // help button gets a place only when neither style is set.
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

// The bar lies just outside the client area, so its place is right only after w.client has been
// worked out for the current size. Without the style the result is empty.
static TRect VScrollRect(Window& w) {
  if (!(w.style & WS_VSCROLL)) return {};
  return {w.client.Right, w.client.Top, w.client.Right + metric::kScrollBar, w.client.Bottom};
}

static TRect HScrollRect(Window& w) {
  if (!(w.style & WS_HSCROLL)) return {};
  return {w.client.Left, w.client.Bottom, w.client.Right, w.client.Bottom + metric::kScrollBar};
}

// Names the part of the window under a screen point. The order of the tests decides where parts
// overlap: client area and scroll bars come before the sizing frame, so a window that extends its
// client area over the frame gets the pointer there.
LRESULT HitTestFrame(Window& w, TPoint screen) {
  TPoint o = ScreenOrigin(w);
  TPoint p{screen.X - o.X, screen.Y - o.Y};
  TRect whole{0, 0, w.rect.Width(), w.rect.Height()};
  if (!Contains(whole, p)) return HTNOWHERE;
  if (w.hasRegion && !w.region.Contains(p)) return HTNOWHERE;
  // A minimized top-level window answers as caption all over, so a press anywhere on it is treated
  // as a press on the title.
  if (w.state == ShowState::Minimized && !w.parent) return HTCAPTION;
  if (Contains(w.client, p)) return HTCLIENT;
  if (Contains(VScrollRect(w), p)) return HTVSCROLL;
  if (Contains(HScrollRect(w), p)) return HTHSCROLL;
  // The square where the two bars meet belongs to neither of them and acts as a size grip.
  if ((w.style & WS_VSCROLL) && (w.style & WS_HSCROLL) &&
      Contains(TRect{w.client.Right, w.client.Bottom, w.client.Right + metric::kScrollBar,
                     w.client.Bottom + metric::kScrollBar},
               p))
    return HTGROWBOX;
  // A maximized window isn't sized by its edges; its frame falls through to the tests below.
  if ((w.style & WS_THICKFRAME) && w.state != ShowState::Maximized) {
    int f = metric::kSizeFrame;
    // Corners reach 19 + 4 = 23 pixels along each side, so a diagonal grip is easier to hit than
    // the 4 pixel frame alone. In a window of 300 by 200, point (100, 2) gives HTTOP, (10, 2)
    // gives HTTOPLEFT, and (2, 190) gives HTBOTTOMLEFT as 190 is past 200 - 23.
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
    // The buttons and the icon lie inside the bar, so they are asked first; what is left of the
    // bar is the handle for moving.
    if (Contains(l.close, p)) return HTCLOSE;
    if (Contains(l.maximize, p)) return HTMAXBUTTON;
    if (Contains(l.minimize, p)) return HTMINBUTTON;
    if (Contains(l.help, p)) return HTHELP;
    if (Contains(l.icon, p)) return HTSYSMENU;
    return HTCAPTION;
  }
  return HTBORDER;
}

// The client area is kept relative to the window's own top-left corner, so it stays right when the
// window only moves. The default layout is used directly here, without sending WM_NCCALCSIZE.
void RecalcClient(Window& w) {
  w.client = Offset(ClientFromWindow(w, w.rect), {-w.rect.Left, -w.rect.Top});
  LayoutChanged();
}

// ---------------------------------------------------------------------------
// Drawing.

namespace {

// Draws parts of one window into the buffer of its root window. Callers give window coordinates;
// `origin` moves them into the buffer, and `clip`, already in the root's coordinates, bounds the
// result. The painter refers to the root without owning it, so it mustn't outlive it.
struct Painter {
  Window& root;
  RectSet clip;   // root coordinates
  TPoint origin;  // the window's top-left in the root's buffer

  // The other drawing calls of the painter end here, which is what keeps them inside the clip.
  void Fill(TRect r, uint32_t rgb) {
    RectSet a(Offset(r, origin));
    a.IntersectWith(clip);
    FillArea(root, a, rgb);
  }
  // An outline one pixel thick. The top and left lines stop one pixel short, so the top-right and
  // bottom-left corners take the bottom-right colour; for a 10 by 10 rectangle the top line covers
  // columns 0 to 8.
  void Frame(TRect r, uint32_t topLeft, uint32_t bottomRight) {
    Fill({r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
    Fill({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
    Fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    Fill({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
  }
  void Dot(int x, int y, uint32_t rgb) { Fill({x, y, x + 1, y + 1}, rgb); }
};

uint32_t Sys(int index) { return SysColorRgb(index); }

// A positive `by` moves each side inwards, so Inflate(r, 1) is the rectangle one pixel inside r.
TRect Inflate(TRect r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

// The depth comes from two nested outlines: light above and dark below looks raised, and swapping
// the two sides looks pressed in.
void RaisedEdge(Painter& p, TRect r, bool pressed) {
  if (pressed) {
    p.Frame(r, Sys(COLOR_3DDKSHADOW), Sys(COLOR_BTNHIGHLIGHT));
    p.Frame(Inflate(r, 1), Sys(COLOR_BTNSHADOW), Sys(COLOR_3DLIGHT));
  } else {
    p.Frame(r, Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW));
    p.Frame(Inflate(r, 1), Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW));
  }
}

void Button(Painter& p, TRect r, bool pressed) {
  // The face is filled first, since it covers the whole rectangle and would wipe out an edge drawn
  // before it.
  p.Fill(r, Sys(COLOR_BTNFACE));
  RaisedEdge(p, r, pressed);
}

enum class Glyph { Close, Maximize, Restore, Minimize, Help, ArrowUp, ArrowDown, ArrowLeft, ArrowRight };

// Glyphs are built from small fills around the centre of the button and don't scale with it. A
// pressed button shifts the centre by one pixel right and down, to follow the sunken edge.
void DrawGlyph(Painter& p, TRect r, Glyph g, uint32_t rgb, bool pressed) {
  int cx = (r.Left + r.Right) / 2 + (pressed ? 1 : 0);
  int cy = (r.Top + r.Bottom) / 2 + (pressed ? 1 : 0);
  switch (g) {
    case Glyph::Close:
      // Two diagonals of seven rows, each dab two pixels wide. At i = -3 both cover columns cx - 4
      // and cx - 3, one in row cy - 3 and the other in row cy + 3.
      for (int i = -3; i <= 3; ++i) {
        p.Fill({cx + i - 1, cy + i, cx + i + 1, cy + i + 1}, rgb);
        p.Fill({cx + i - 1, cy - i, cx + i + 1, cy - i + 1}, rgb);
      }
      break;
    case Glyph::Maximize:
      // The thick top line stands for the title of a small window, the outline for its body.
      p.Fill({cx - 4, cy - 4, cx + 5, cy - 2}, rgb);
      p.Frame({cx - 4, cy - 4, cx + 5, cy + 4}, rgb, rgb);
      break;
    case Glyph::Restore:
      // Two small windows, the back one up and to the right, the front one down and to the left.
      p.Fill({cx - 2, cy - 5, cx + 4, cy - 3}, rgb);
      p.Frame({cx - 2, cy - 5, cx + 4, cy}, rgb, rgb);
      p.Fill({cx - 5, cy - 2, cx + 1, cy}, rgb);
      p.Frame({cx - 5, cy - 2, cx + 1, cy + 4}, rgb, rgb);
      break;
    case Glyph::Minimize:
      p.Fill({cx - 4, cy + 2, cx + 2, cy + 4}, rgb);
      break;
    case Glyph::Help:
      p.Fill({cx - 2, cy - 4, cx + 2, cy - 3}, rgb);
      p.Fill({cx + 2, cy - 3, cx + 3, cy - 1}, rgb);
      p.Fill({cx, cy - 1, cx + 2, cy}, rgb);
      p.Fill({cx, cy + 2, cx + 1, cy + 3}, rgb);
      break;
    case Glyph::ArrowUp:
    case Glyph::ArrowDown:
      // A triangle of four rows, 1, 3, 5 and 7 pixels wide, with i = 0 as its tip. Pointing up it
      // grows downwards from cy - 2; pointing down it grows upwards from cy + 1, so both fill the
      // same rows.
      for (int i = 0; i < 4; ++i) {
        int y = g == Glyph::ArrowUp ? cy - 2 + i : cy + 1 - i;
        p.Fill({cx - i, y, cx + i + 1, y + 1}, rgb);
      }
      break;
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight:
      // The same triangle on its side, growing away from the tip by columns.
      for (int i = 0; i < 4; ++i) {
        int x = g == Glyph::ArrowLeft ? cx - 2 + i : cx + 1 - i;
        p.Fill({x, cy - i, x + 1, cy + i + 1}, rgb);
      }
      break;
  }
}

// Drawn through the painter, so that the non-client clip holds; DrawWindowIcon makes the same
// picture on a device context. In the 16 pixel icon the page is 14 by 12 and the title three rows
// high.
void DrawSystemIcon(Painter& p, TRect r) {
  // A small window: blue title over a white page.
  TRect page{r.Left + 1, r.Top + 2, r.Right - 1, r.Bottom - 2};
  p.Fill(page, 0xFFFFFF);
  p.Frame(page, 0x000000, 0x000000);
  p.Fill({page.Left + 1, page.Top + 1, page.Right - 1, page.Top + 4}, 0x0A246A);
}

struct ScrollParts {
  TRect first, second, track, thumb;  // arrows, the track between them, the thumb
};

// Splits the bar into arrows, track and thumb, in window coordinates. Drawing and mouse tracking
// both rely on it. All parts are empty when the window has no such bar, and only the thumb is
// empty when there is nothing to scroll or no room for one.
ScrollParts LayoutScrollBar(Window& w, bool vertical) {
  ScrollParts s;
  TRect r = vertical ? VScrollRect(w) : HScrollRect(w);
  if (IsEmpty(r)) return s;
  const SCROLLINFO& info = (vertical ? w.vscroll : w.hscroll).info;
  int length = vertical ? r.Height() : r.Width();
  // A short bar shares its length between the arrows: at 20 pixels each gets 10 and no track
  // remains.
  int arrow = std::min(metric::kScrollBar, length / 2);
  if (vertical) {
    s.first = {r.Left, r.Top, r.Right, r.Top + arrow};
    s.second = {r.Left, r.Bottom - arrow, r.Right, r.Bottom};
    s.track = {r.Left, s.first.Bottom, r.Right, s.second.Top};
  } else {
    s.first = {r.Left, r.Top, r.Left + arrow, r.Bottom};
    s.second = {r.Right - arrow, r.Top, r.Right, r.Bottom};
    s.track = {s.first.Right, r.Top, s.second.Left, r.Bottom};
  }
  int track = vertical ? s.track.Height() : s.track.Width();
  // Both ends of the range count, so 0 to 99 makes 100 positions.
  int range = info.nMax - info.nMin + 1;
  if (range <= 0 || track < 8 || (info.nPage > 0 && static_cast<int>(info.nPage) >= range)) return s;
  // The thumb is to the track as the page is to the range, but at least 8 pixels; without a page
  // it is 16. A range of 0 to 99 with page 10 on a track of 168 gives 168 * 10 / 100 = 16. The
  // product is taken in 64 bits because large ranges would overflow an int.
  int thumb = info.nPage ? std::max(8, static_cast<int>(int64_t(track) * info.nPage / range)) : metric::kScrollBar;
  thumb = std::min(thumb, track);
  // The thumb travels over the positions that can be reached, not the whole range, as the last
  // page ends at nMax. With 100 positions, page 10 and a thumb of 16 on a track of 168, position
  // 45 lands at (168 - 16) * 45 / 90 = 76.
  int span = range - std::max<int>(static_cast<int>(info.nPage), 1);
  int at = span > 0 ? static_cast<int>(int64_t(track - thumb) * (info.nPos - info.nMin) / span) : 0;
  // Keeps the thumb on the track even when nPos lies outside the range.
  at = std::clamp(at, 0, track - thumb);
  if (vertical)
    s.thumb = {r.Left, s.track.Top + at, r.Right, s.track.Top + at + thumb};
  else
    s.thumb = {s.track.Left + at, r.Top, s.track.Left + at + thumb, r.Bottom};
  return s;
}

void DrawScrollBar(Painter& p, Window& w, bool vertical) {
  ScrollParts s = LayoutScrollBar(w, vertical);
  // No first arrow means no bar: the style isn't set or the window is too small to show one.
  if (IsEmpty(s.first)) return;
  const ScrollBarState& bar = vertical ? w.vscroll : w.hscroll;
  bool disabled = (w.style & WS_DISABLED) || bar.disabledArrows == ESB_DISABLE_BOTH;
  uint32_t ink = disabled ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_BTNTEXT);
  Button(p, s.first, false);
  Button(p, s.second, false);
  DrawGlyph(p, s.first, vertical ? Glyph::ArrowUp : Glyph::ArrowLeft, ink, false);
  DrawGlyph(p, s.second, vertical ? Glyph::ArrowDown : Glyph::ArrowRight, ink, false);
  // The track is a light checker of face and highlight.
  p.Fill(s.track, Sys(COLOR_3DLIGHT) == Sys(COLOR_BTNFACE) ? 0xECEAE6 : Sys(COLOR_3DLIGHT));
  // A disabled bar keeps its grey arrows but shows no thumb, matching TrackScrollBar, which
  // ignores a press there.
  if (!IsEmpty(s.thumb) && !disabled) Button(p, s.thumb, false);
}

/// The caption's text, asked for through the window's procedure chain.
/// False when the window died meanwhile.
bool DrawCaptionText(Window& w, const CaptionLayout& l, const RectSet& clip, bool active) {
  HWND hwnd = w.handle;
  // Asking for the text can run the window's own code, which may destroy it. From here on the
  // reference `w` can't be trusted, so the window is looked up again by its handle.
  std::string text = FrameTitle(hwnd, GetWindowText(hwnd));
  Window* live = Find(hwnd);
  if (!live) return false;
  if (text.empty()) return true;
  // Both fonts are made at the first caption drawn and shared by all later ones, so they are kept,
  // not deleted after use. A negative height asks for the size of the characters and not of the
  // whole line cell.
  static HFONT bold = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  static HFONT small = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  RECT r = l.bar;
  // The text runs from 3 pixels after the icon, or after the bar's edge without one, to 2 pixels
  // before the leftmost button.
  r.Left = IsEmpty(l.icon) ? l.bar.Left + 3 : l.icon.Right + 3;
  for (const TRect& b : {l.minimize, l.maximize, l.help, l.close})
    if (!IsEmpty(b)) r.Right = std::min(r.Right, b.Left - 2);
  // No room for text still counts as success, because false is reserved for a window that died.
  if (r.Right <= r.Left) return true;
  HDC dc = MakeWindowDC(*live, false, false, &clip);
  HGDIOBJ old = SelectObject(dc, (live->exStyle & WS_EX_TOOLWINDOW) ? small : bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r,
           DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  // The earlier font goes back before the context is released, so the shared font isn't left
  // selected in it.
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return true;
}

/// A painter of the window's non-client area; none when no part of it shows.
std::optional<Painter> NonClientPainter(Window& w) {
  if (!IsShowing(w)) return std::nullopt;
  Window* root = RootOf(w);
  // Only the root holds pixels: a child draws into its root's buffer at its own offset.
  if (!root->buffer) return std::nullopt;
  Painter p{*root, VisibleArea(w, false, false), WindowOriginInRoot(w)};
  // Taking the client area out of the clip is what lets the frame code fill whole rectangles
  // without touching the window's contents.
  p.clip.Subtract(Offset(w.client, p.origin));
  if (p.clip.Empty()) return std::nullopt;
  return p;
}

}  // namespace

// Paints the frame from the outside in. `r` is the rectangle still to be dressed, and each part
// that draws takes its own thickness off it, in the same order in which FrameInsets and
// ClientFromWindow count them. The order matters: a part drawn with the wrong `r` would land on
// its neighbour.
void PaintNonClient(Window& w) {
  std::optional<Painter> painter = NonClientPainter(w);
  if (!painter) return;
  Painter& p = *painter;
  TRect r{0, 0, w.rect.Width(), w.rect.Height()};
  DWORD style = w.style, ex = w.exStyle;

  if (style & WS_THICKFRAME || (style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) {
    int f = (style & WS_THICKFRAME) ? metric::kSizeFrame : metric::kDialogFrame;
    // The four strips cover the frame's full width in face colour; the raised edge then takes the
    // outer two pixels of it.
    p.Fill({r.Left, r.Top, r.Right, r.Top + f}, Sys(COLOR_BTNFACE));
    p.Fill({r.Left, r.Bottom - f, r.Right, r.Bottom}, Sys(COLOR_BTNFACE));
    p.Fill({r.Left, r.Top, r.Left + f, r.Bottom}, Sys(COLOR_BTNFACE));
    p.Fill({r.Right - f, r.Top, r.Right, r.Bottom}, Sys(COLOR_BTNFACE));
    RaisedEdge(p, r, false);
    r = Inflate(r, f);
  } else if (style & WS_BORDER) {
    p.Frame(r, Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME));
    r = Inflate(r, 1);
  }
  if (int h = CaptionHeight(style, ex)) {
    CaptionLayout l = LayoutCaption(w);
    bool active = w.active;
    p.Fill(l.bar, Sys(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    // The row that LayoutCaption left free under the bar.
    p.Fill({l.bar.Left, l.bar.Bottom, l.bar.Right, l.bar.Bottom + 1}, Sys(COLOR_BTNFACE));
    if (!IsEmpty(l.icon)) DrawSystemIcon(p, l.icon);
    uint32_t ink = Sys(COLOR_BTNTEXT);
    if (!IsEmpty(l.close)) {
      Button(p, l.close, false);
      bool noClose = w.cls->info.style & CS_NOCLOSE;
      DrawGlyph(p, l.close, Glyph::Close, noClose ? Sys(COLOR_GRAYTEXT) : ink, false);
    }
    // A maximized window shows the restore glyph here, and a window without the maximize style
    // gets it in grey, since the button may be present only for its neighbour's sake.
    if (!IsEmpty(l.maximize)) {
      Button(p, l.maximize, false);
      DrawGlyph(p, l.maximize, w.state == ShowState::Maximized ? Glyph::Restore : Glyph::Maximize,
                (style & WS_MAXIMIZEBOX) ? ink : Sys(COLOR_GRAYTEXT), false);
    }
    if (!IsEmpty(l.minimize)) {
      Button(p, l.minimize, false);
      DrawGlyph(p, l.minimize, w.state == ShowState::Minimized ? Glyph::Restore : Glyph::Minimize,
                (style & WS_MINIMIZEBOX) ? ink : Sys(COLOR_GRAYTEXT), false);
    }
    if (!IsEmpty(l.help)) {
      Button(p, l.help, false);
      DrawGlyph(p, l.help, Glyph::Help, ink, false);
    }
    // False means the window is gone, and `w` with it, so nothing after this may run.
    if (!DrawCaptionText(w, l, p.clip, active)) return;
    r.Top += h;
  }
  if (w.menu) {
    HWND hwnd = w.handle;
    // The bar's place is taken before painting, since painting can call an owner that destroys the
    // window.
    TRect bar = MenuBarRect(w);
    PaintMenuBar(w, p.clip);
    if (!Find(hwnd)) return;  // an owner-drawn item's owner may have gone
    if (!IsEmpty(bar)) r.Top = bar.Bottom;
  }
  // Dark above and light below makes the edge look sunken. It takes two pixels, as kEdge counts,
  // and the static edge below it takes one.
  if (ex & WS_EX_CLIENTEDGE) {
    p.Frame(r, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
    p.Frame(Inflate(r, 1), Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
    r = Inflate(r, 2);
  }
  if (ex & WS_EX_STATICEDGE) {
    p.Frame(r, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
    r = Inflate(r, 1);
  }
  if (style & WS_VSCROLL) DrawScrollBar(p, w, true);
  if (style & WS_HSCROLL) DrawScrollBar(p, w, false);
  if ((style & WS_VSCROLL) && (style & WS_HSCROLL))
    p.Fill({w.client.Right, w.client.Bottom, w.client.Right + metric::kScrollBar, w.client.Bottom + metric::kScrollBar},
           Sys(COLOR_BTNFACE));
  // Whatever else lies between frame and client (a window's own wider frame) is face colour.
  RectSet rest(r);
  // What is already drawn, or belongs to the window itself, is cut out of the inner rectangle, and
  // only the remaining pieces are filled. A window with the default layout has little or nothing
  // left here.
  rest.Subtract(w.client);
  rest.Subtract(VScrollRect(w));
  rest.Subtract(HScrollRect(w));
  rest.Subtract(TRect{w.client.Right, w.client.Bottom, w.client.Right + metric::kScrollBar,
                      w.client.Bottom + metric::kScrollBar});
  for (const TRect& part : rest.Rects()) p.Fill(part, Sys(COLOR_BTNFACE));
}

// ---------------------------------------------------------------------------
// Scroll bar tracking: the press, repeats while held, the thumb, and
// SB_ENDSCROLL at the end of every gesture.

static void ScrollNotify(HWND hwnd, bool vertical, WORD code, int pos) {
  // The position travels in 16 bits, so 70000 arrives as 70000 - 65536 = 4464. The full value of a
  // drag is in nTrackPos, which GetScrollInfo returns for SIF_TRACKPOS.
  SendMessage(hwnd, vertical ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(MAKELONG(code, static_cast<WORD>(pos))), 0);
}

// Runs its own input loop from the press to the release and reports to the window by messages. It
// doesn't move the thumb itself: the window has to set the new position when told. Any message can
// destroy the window or take the capture away, so both are checked on each round.
static void TrackScrollBar(HWND hwnd, bool vertical, TPoint screen) {
  Window* w = Find(hwnd);
  if (!w) return;
  TPoint o = ScreenOrigin(*w);
  TPoint p{screen.X - o.X, screen.Y - o.Y};
  ScrollParts parts = LayoutScrollBar(*w, vertical);
  WORD code;
  bool thumb = false;
  // Arrows and thumb go by their rectangles; the rest of the track pages towards the side pressed.
  // When there is no thumb, a press on the track counts as a page down.
  if (Contains(parts.first, p))
    code = SB_LINEUP;
  else if (Contains(parts.second, p))
    code = SB_LINEDOWN;
  else if (Contains(parts.thumb, p))
    thumb = true, code = SB_THUMBTRACK;
  else if (!IsEmpty(parts.thumb) && (vertical ? p.Y < parts.thumb.Top : p.X < parts.thumb.Left))
    code = SB_PAGEUP;
  else
    code = SB_PAGEDOWN;
  ScrollBarState& bar = vertical ? w->vscroll : w->hscroll;
  if ((w->style & WS_DISABLED) || bar.disabledArrows == ESB_DISABLE_BOTH) return;
  SetCapture(hwnd);
  Desktop& d = TheDesktop();
  // How far into the thumb the pointer took hold. Subtracting it on each move keeps the thumb
  // under the same spot, so it doesn't jump to the pointer at the first move.
  int grab = vertical ? p.Y - parts.thumb.Top : p.X - parts.thumb.Left;
  int trackPos = bar.info.nPos;
  // The first step comes with the press itself; the thumb reports only once it moves.
  if (!thumb) ScrollNotify(hwnd, vertical, code, 0);
  // The first repeat waits 350 on the display's clock and later ones 50, so that a short press
  // makes one step and a long one keeps scrolling.
  uint64_t nextRepeat = TheDisplay().Now() + 350;
  bool held = true;
  while (held && Find(hwnd) && d.capture == hwnd) {
    PumpDisplay();
    if (d.rawInput.empty()) {
      if (!TheDisplay().Live()) break;
      uint64_t now = TheDisplay().Now();
      if (!thumb && now >= nextRepeat) {
        ScrollNotify(hwnd, vertical, code, 0);
        nextRepeat = now + 50;
        continue;
      }
      PresentAll();
      // A thumb drag has no repeat to wait for and passes -1. Otherwise the time left is positive,
      // because a repeat already due was sent above.
      TheDisplay().Wait(thumb ? -1 : static_cast<int64_t>(nextRepeat - now));
      continue;
    }
    DisplayEvent e = d.rawInput.front();
    d.rawInput.pop_front();
    if (e.kind == DisplayEvent::ButtonUp && e.button == 1) {
      held = false;
      // The release is taken from the raw queue here and so doesn't reach HandlePointer, which
      // would have updated the key state; the button would seem held without this.
      d.keys[VK_LBUTTON] &= ~0x80;
      break;
    }
    if (e.kind == DisplayEvent::MouseMove && thumb) {
      w = Find(hwnd);
      if (!w) break;
      TPoint at{e.point.X - o.X, e.point.Y - o.Y};
      // The layout is worked out anew for each move, as the window may have changed range or page
      // while handling the last message.
      ScrollParts now = LayoutScrollBar(*w, vertical);
      int track = vertical ? now.track.Height() : now.track.Width();
      int size = vertical ? now.thumb.Height() : now.thumb.Width();
      int offset = (vertical ? at.Y - now.track.Top : at.X - now.track.Left) - grab;
      const SCROLLINFO& info = (vertical ? w->vscroll : w->hscroll).info;
      int span = info.nMax - info.nMin + 1 - std::max<int>(static_cast<int>(info.nPage), 1);
      // The reverse of the sum in LayoutScrollBar: with 100 positions, page 10, a track of 168 and
      // a thumb of 16, an offset of 76 gives 90 * 76 / 152 = 45. A pointer beyond the track stops
      // at the ends, and a thumb that fills the track leaves nMin.
      int pos = track > size
                    ? info.nMin + static_cast<int>(int64_t(span) * std::clamp(offset, 0, track - size) / (track - size))
                    : info.nMin;
      // Moves that stay within one position send nothing. The full position is stored before the
      // message goes out, so a handler that asks for it gets the new one.
      if (pos != trackPos) {
        trackPos = pos;
        (vertical ? w->vscroll : w->hscroll).info.nTrackPos = pos;
        ScrollNotify(hwnd, vertical, SB_THUMBTRACK, pos);
      }
    }
  }
  // The thumb's final position comes first, then the end of the gesture, which is also sent when
  // the capture was lost. Should the first message destroy the window, the second simply returns
  // 0.
  if (Find(hwnd)) {
    if (thumb) ScrollNotify(hwnd, vertical, SB_THUMBPOSITION, trackPos);
    ScrollNotify(hwnd, vertical, SB_ENDSCROLL, 0);
  }
  // A handler may have given the capture to another window, which must keep it.
  if (d.capture == hwnd) ReleaseCapture();
}

// ---------------------------------------------------------------------------
// Moving and sizing.

static TRect TrackedRect(TRect start, LRESULT hit, int dx, int dy, const MINMAXINFO& mm) {
  TRect r = start;
  if (hit == HTCAPTION) return Offset(r, {dx, dy});
  if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT) r.Left += dx;
  if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX) r.Right += dx;
  if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) r.Top += dy;
  if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX) r.Bottom += dy;
  // The inner std::max matters because a window may answer with a maximum below its minimum, and
  // std::clamp needs its bounds in order; the minimum wins then.
  int w = std::clamp(r.Width(), mm.ptMinTrackSize.X, std::max(mm.ptMinTrackSize.X, mm.ptMaxTrackSize.X));
  int h = std::clamp(r.Height(), mm.ptMinTrackSize.Y, std::max(mm.ptMinTrackSize.Y, mm.ptMaxTrackSize.Y));
  // The limit is applied to the side being dragged and the opposite side stays. A window from 100
  // to 300, its left edge dragged by 150 with a minimum of 112, would be 50 wide; its left edge
  // stops at 300 - 112 = 188.
  if (r.Left != start.Left)
    r.Left = r.Right - w;
  else
    r.Right = r.Left + w;
  if (r.Top != start.Top)
    r.Top = r.Bottom - h;
  else
    r.Bottom = r.Top + h;
  return r;
}

// These numbers serve twice: as the edge that WM_SIZING reports and as the low bits of SC_SIZE,
// which DefSysCommand turns back by its kEdges table. Both must keep the same order. The default
// covers the bottom-right corner and the size grip.
static UINT SizingEdge(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
      return 1;
    case HTRIGHT:
      return 2;
    case HTTOP:
      return 3;
    case HTTOPLEFT:
      return 4;
    case HTTOPRIGHT:
      return 5;
    case HTBOTTOM:
      return 6;
    case HTBOTTOMLEFT:
      return 7;
    default:
      return 8;
  }
}

void RunMoveSizeLoop(HWND hwnd, LRESULT hit, TPoint start) {
  Window* w = Find(hwnd);
  if (!w) return;
  Desktop& d = TheDesktop();
  Window* root = RootOf(*w);
  // For a top-level window the display is asked first to run the gesture itself; the loop below is
  // for child windows and for displays that decline.
  if (!w->parent && root->buffer &&
      TheDisplay().BeginMoveResize(root->buffer->display, static_cast<int>(hit), start, 1)) {
    // The window manager has the gesture now; no release will reach us.
    d.keys[VK_LBUTTON] &= ~0x80;
    if (d.capture == hwnd) ReleaseCapture();
    return;
  }
  // The structure starts with the system's limits, and the window may change them in
  // WM_GETMINMAXINFO. They are asked for once and hold for the whole gesture.
  MINMAXINFO mm{};
  mm.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  mm.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  // The messages just sent ran the window's code, so the earlier pointer may be stale.
  w = Find(hwnd);
  if (!w) return;
  TRect startRect = w->rect;
  // The loop ends when the window dies, the capture goes elsewhere, the display closes, a button
  // is released or Escape is pressed. Other events taken from the raw queue meanwhile are dropped.
  for (;;) {
    if (!Find(hwnd) || d.capture != hwnd) break;
    PumpDisplay();
    if (d.rawInput.empty()) {
      if (!TheDisplay().Live()) break;
      PresentAll();
      TheDisplay().Wait(-1);
      continue;
    }
    DisplayEvent e = d.rawInput.front();
    d.rawInput.pop_front();
    if (e.kind == DisplayEvent::ButtonUp) {
      d.keys[VK_LBUTTON] &= ~0x80;
      break;
    }
    if (e.kind == DisplayEvent::KeyDown && e.vk == VK_ESCAPE) {
      // Escape puts back the rectangle from before the gesture.
      SetWindowPos(hwnd, 0, startRect.Left, startRect.Top, startRect.Width(), startRect.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    if (e.kind != DisplayEvent::MouseMove) continue;
    TRect r = TrackedRect(startRect, hit, e.point.X - start.X, e.point.Y - start.Y, mm);
    // The window gets a pointer to the proposed rectangle and may change it, for example to snap
    // to a grid; what it leaves there is what SetWindowPos applies.
    SendMessage(hwnd, hit == HTCAPTION ? WM_MOVING : WM_SIZING, hit == HTCAPTION ? 0 : SizingEdge(hit),
                reinterpret_cast<LPARAM>(&r));
    SetWindowPos(hwnd, 0, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (d.capture == hwnd) ReleaseCapture();
  if (Find(hwnd)) SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// Follows a held button until its release, with `over` telling whether a screen point is on it and
// `show`, which may be empty, drawing it pressed or not. The result is true only while the window
// lives; a lost capture counts as a cancelled press.
bool TrackButtonPress(HWND hwnd, const std::function<bool(TPoint)>& over, const std::function<void(bool)>& show) {
  Desktop& d = TheDesktop();
  SetCapture(hwnd);
  bool inside = true;
  if (show) show(true);
  for (;;) {
    if (!Find(hwnd) || d.capture != hwnd) return false;
    PumpDisplay();
    if (d.rawInput.empty()) {
      if (!TheDisplay().Live()) break;
      PresentAll();
      TheDisplay().Wait(-1);
      continue;
    }
    DisplayEvent e = d.rawInput.front();
    d.rawInput.pop_front();
    if (!Find(hwnd)) return false;
    // The release is tested at its own point too, so letting go outside cancels even when no move
    // came before it.
    if (e.kind == DisplayEvent::MouseMove || e.kind == DisplayEvent::ButtonUp) {
      const bool now = over(e.point);
      // Drawing happens only when the pointer crosses the button's edge, not on each move.
      if (now != inside && show) show(now);
      inside = now;
    }
    if (e.kind == DisplayEvent::ButtonUp) {
      d.keys[VK_LBUTTON] &= ~0x80;
      break;
    }
  }
  // A button still drawn pressed is drawn up again before the caller acts on the press.
  if (inside && show && Find(hwnd)) show(false);
  if (d.capture == hwnd) ReleaseCapture();
  return inside && Find(hwnd);
}

/// Follows a press on a caption button until release; true when released over it.
static bool TrackCaptionButton(HWND hwnd, LRESULT which) {
  return TrackButtonPress(
      hwnd,
      [hwnd, which](TPoint p) {
        // The window is looked up at each call because it may die while the button is held, and a
        // pointer kept from the press would dangle. The frame's own hit test decides, so the press
        // counts on the same area that started it.
        Window* w = Find(hwnd);
        return w && HitTestFrame(*w, p) == which;
      },
      nullptr);
}

void RefreshFrameTitle(HWND frame) {
  Window* w = Find(frame);
  if (!w) return;
  if (w->buffer && HasDisplay()) TheDisplay().SetTitle(w->buffer->display, FrameTitle(frame, w->text));
  // With a menu, DrawMenuBar lays the frame out again and paints all of it, caption included;
  // without one, only the painting is needed.
  if (GetMenu(frame)) {
    DrawMenuBar(frame);
  } else if ((w = Find(frame)) && IsShowing(*w)) {
    w->ncPaint = true;
    PaintNonClient(*w);
  }
}

void DrawWindowIcon(HDC dc, TRect r) {
  // A small window: blue title over a white page.
  const TRect page{r.Left + 1, r.Top + 2, r.Right - 1, r.Bottom - 2};
  RECT pr = page;
  // The outline is what remains of the black rectangle once the white one, a pixel smaller on each
  // side, is filled over it.
  FillRect(dc, &pr, GetStockObject(BLACK_BRUSH));
  RECT inner{page.Left + 1, page.Top + 1, page.Right - 1, page.Bottom - 1};
  FillRect(dc, &inner, GetStockObject(WHITE_BRUSH));
  HBRUSH title = CreateSolidBrush(RGB(0x0A, 0x24, 0x6A));
  RECT bar{page.Left + 1, page.Top + 1, page.Right - 1, page.Top + 4};
  FillRect(dc, &bar, title);
  // This brush was created here and has to be deleted here; the stock brushes above belong to the
  // system.
  DeleteObject(title);
}

// ---------------------------------------------------------------------------
// The system menu.

void DestroySystemMenu(Window& w) {
  if (w.systemMenu) DestroyMenu(w.systemMenu);
  // Clearing the handle makes a second call harmless and lets GetSystemMenu build a fresh menu
  // later.
  w.systemMenu = 0;
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

// The menu is built at the first request and kept in the window, so changes a program makes to it
// last. Reverting only destroys it and returns 0; the standard entries come back with the next
// plain request.
HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (revert) {
    DestroySystemMenu(*w);
    return 0;
  }
  if (!w->systemMenu) {
    HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(m, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(m, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(m, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(m, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    if (w->exStyle & WS_EX_MDICHILD) {
      // A window inside a frame: its own keys close it and go to the next one.
      AppendMenu(m, MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
      AppendMenu(m, MF_SEPARATOR, 0, nullptr);
      AppendMenu(m, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    } else {
      AppendMenu(m, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    }
    w->systemMenu = m;
  }
  return w->systemMenu;
}

BOOL DrawMenuBar(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // The bar may have more or fewer rows now.
  SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // The call above can run the window's code, so the window has to be found again before painting.
  if ((w = Find(hwnd))) {
    w->ncPaint = true;
    PaintNonClient(*w);
  }
  return TRUE;
}

BOOL FlashWindow(HWND hwnd, BOOL) { return Find(hwnd) ? TRUE : FALSE; }

int GetSystemMetrics(int index) {
  using namespace user::metric;
  // Without a display a screen of 1280 by 1024 is assumed, all of it work area, so that programs
  // can still compute sizes.
  TRect screen = HasDisplay() ? TheDisplay().ScreenRect() : TRect{0, 0, 1280, 1024};
  TRect work = HasDisplay() ? TheDisplay().WorkArea() : screen;
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
      return screen.Width();
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
      return screen.Height();
    case SM_XVIRTUALSCREEN:
      return screen.Left;
    case SM_YVIRTUALSCREEN:
      return screen.Top;
    case SM_CXFULLSCREEN:
      return work.Width();
    case SM_CYFULLSCREEN:
      // The height left for a client area once a maximized window's caption is taken off.
      return work.Height() - kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
      return kScrollBar;
    case SM_CYCAPTION:
      return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return kSizeFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return kEdge;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return kIcon;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return kSmallIcon;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
      return 75;
    case SM_CYMENU:
    case SM_CYMENUSIZE:
    case SM_CXMENUSIZE:
      return kMenu;
    case SM_CXSIZE:
    case SM_CYSIZE:
      return kCaptionButton;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
      return kSmallCaptionButton;
    case SM_CYSMCAPTION:
      return kSmallCaption;
    case SM_CXMIN:
      return kMinTrackX;
    case SM_CYMIN:
      return kMinTrackY;
    case SM_CXMINTRACK:
      return kMinTrackX;
    case SM_CYMINTRACK:
      return kMinTrackY;
    // The largest size a window can be dragged to is a little more than the screen: 1280 pixels
    // give 1292.
    case SM_CXMAXTRACK:
      return screen.Width() + 12;
    case SM_CYMAXTRACK:
      return screen.Height() + 12;
    // A maximized window is larger than the work area by a sizing frame on each side, so the frame
    // can lie off its edges: 1280 gives 1288.
    case SM_CXMAXIMIZED:
      return work.Width() + 2 * kSizeFrame;
    case SM_CYMAXIMIZED:
      return work.Height() + 2 * kSizeFrame;
    case SM_CXMINIMIZED:
      return 160;
    case SM_CYMINIMIZED:
      return kCaption + 5;
    // For double clicks this is the full width of the allowed box; CountClick halves it, so the
    // second press may be up to 2 pixels away in either direction.
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
      return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
      return 13;
    case SM_CMOUSEBUTTONS:
      return 3;
    case SM_MOUSEWHEELPRESENT:
      return 1;
    case SM_CMONITORS:
      return 1;
    case SM_NETWORK:
      return 1;
    // An index not listed gives 0, which a caller can't tell from a metric that is really 0.
    default:
      return 0;
  }
}

namespace {
// These values start from the defaults below in each run and live in memory only;
// SystemParametersInfo reads and writes them.
struct Settings {
  BOOL beep = TRUE;
  UINT keyboardSpeed = 31, keyboardDelay = 1, screenSaveTimeout = 600;
  BOOL screenSaveActive = FALSE, dragFullWindows = TRUE, fontSmoothing = FALSE, snapToDefault = FALSE;
  int animation = 0;
  std::string wallpaper;
} g_settings;
}  // namespace

// The plain settings: a get and a set code for one field, the set taking the value in `param`.
struct PlainSetting {
  // Exactly one of `flag` and `number` is set in a row, and a row without a flag is taken to have
  // a number.
  UINT get, set;
  BOOL Settings::*flag;  // a yes/no setting, or
  UINT Settings::*number;
  // Used for numbers only; the rows for flags leave it at 0.
  UINT max;  // the largest number kept
};
// A new simple setting needs just a field in Settings and a row here. Larger numbers are cut, not
// refused: a keyboard speed of 40 is kept as 31.
constexpr PlainSetting kPlainSettings[] = {
    {SPI_GETBEEP, SPI_SETBEEP, &Settings::beep, nullptr, 0},
    {SPI_GETKEYBOARDSPEED, SPI_SETKEYBOARDSPEED, nullptr, &Settings::keyboardSpeed, 31},
    {SPI_GETKEYBOARDDELAY, SPI_SETKEYBOARDDELAY, nullptr, &Settings::keyboardDelay, 3},
    {SPI_GETSCREENSAVETIMEOUT, SPI_SETSCREENSAVETIMEOUT, nullptr, &Settings::screenSaveTimeout, UINT_MAX},
    {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE, &Settings::screenSaveActive, nullptr, 0},
    {SPI_GETDRAGFULLWINDOWS, SPI_SETDRAGFULLWINDOWS, &Settings::dragFullWindows, nullptr, 0},
    {SPI_GETFONTSMOOTHING, SPI_SETFONTSMOOTHING, &Settings::fontSmoothing, nullptr, 0},
    {SPI_GETSNAPTODEFBUTTON, SPI_SETSNAPTODEFBUTTON, &Settings::snapToDefault, nullptr, 0},
};

// A request for a value returns at once; one that sets a value goes on to the end, where the other
// windows may be told. Reading needs somewhere to write and fails on a null pointer, and unknown
// actions return FALSE.
BOOL SystemParametersInfo(UINT action, UINT param, void* value, UINT winIni) {
  BOOL changed = FALSE;
  BOOL result = TRUE;
  for (const PlainSetting& p : kPlainSettings) {
    if (action == p.get) {
      if (!value) return FALSE;
      if (p.flag) {
        *static_cast<BOOL*>(value) = g_settings.*p.flag;
      } else {
        *static_cast<UINT*>(value) = g_settings.*p.number;
      }
      return TRUE;
    }
    if (action == p.set) {
      if (p.flag) {
        // Any value other than 0 is stored as TRUE, so that a later read gives exactly TRUE or
        // FALSE.
        g_settings.*p.flag = param ? TRUE : FALSE;
      } else {
        g_settings.*p.number = std::min(param, p.max);
      }
      changed = TRUE;
      break;
    }
  }
  // The settings with a structure of their own.
  if (!changed) switch (action) {
      case SPI_GETANIMATION:
        if (!value) return FALSE;
        // The structure has two integers, its own size and then the value, hence index 1.
        static_cast<int*>(value)[1] = g_settings.animation;
        return TRUE;
      case SPI_SETANIMATION:
        if (!value) return FALSE;
        g_settings.animation = static_cast<int*>(value)[1];
        changed = TRUE;
        break;
      case SPI_SETDESKWALLPAPER:
        // A null pointer clears the name.
        g_settings.wallpaper = value ? static_cast<const char*>(value) : "";
        changed = TRUE;
        break;
      case SPI_GETWORKAREA:
        if (!value) return FALSE;
        *static_cast<RECT*>(value) = TheDisplay().WorkArea();
        return TRUE;
      case SPI_GETWINDOWSEXTENSION:
        return FALSE;
      case SPI_GETWHEELSCROLLLINES:
        if (!value) return FALSE;
        *static_cast<UINT*>(value) = 3;
        return TRUE;
      // Filled from the constants that the drawing uses, so a program that lays out its own
      // caption matches the real one.
      case SPI_GETNONCLIENTMETRICS: {
        auto* m = static_cast<NONCLIENTMETRICS*>(value);
        if (!m) return FALSE;
        m->iBorderWidth = user::metric::kBorder;
        m->iScrollWidth = m->iScrollHeight = user::metric::kScrollBar;
        m->iCaptionWidth = m->iCaptionHeight = user::metric::kCaptionButton;
        m->lfCaptionFontName = "MS Sans Serif";
        m->lfCaptionFontHeight = -11;
        m->lfCaptionFontBold = true;
        m->iSmCaptionWidth = m->iSmCaptionHeight = user::metric::kSmallCaptionButton;
        m->lfSmCaptionFontName = "MS Sans Serif";
        m->lfSmCaptionFontHeight = -11;
        m->iMenuWidth = m->iMenuHeight = user::metric::kMenu;
        m->lfMenuFontName = m->lfStatusFontName = m->lfMessageFontName = "MS Sans Serif";
        m->lfMenuFontHeight = m->lfStatusFontHeight = m->lfMessageFontHeight = -11;
        return TRUE;
      }
      default:
        result = FALSE;
    }
  // Windows are told only when the caller asks for it. The loop runs over a copy of the list,
  // since a handler may open or close windows and so change the list; one that closed meanwhile
  // just gets no message.
  if (changed && (winIni & SPIF_SENDCHANGE))
    for (HWND top : std::vector<HWND>(TheDesktop().topLevels)) SendMessage(top, WM_SETTINGCHANGE, action, 0);
  return result;
}

// The low word is the horizontal unit and the high word the vertical one. A dialog unit is a
// quarter of the first and an eighth of the second, so 2 pixels each way.
LONG GetDialogBaseUnits() { return MAKELONG(8, 16); }

// ---------------------------------------------------------------------------
// Scroll bars of a window.

static ScrollBarState* Bar(Window& w, int bar) {
  if (bar == SB_HORZ) return &w.hscroll;
  if (bar == SB_VERT) return &w.vscroll;
  return nullptr;
}

// Turns the bars' style bits on or off and has the frame laid out again, because a bar takes its
// room from the client area. The window's code may run meanwhile, so callers must look the window
// up again afterwards.
static void ShowBars(HWND hwnd, bool horizontal, bool vertical, bool show) {
  Window* w = Find(hwnd);
  if (!w) return;
  DWORD style = w->style;
  if (horizontal) style = show ? style | WS_HSCROLL : style & ~WS_HSCROLL;
  if (vertical) style = show ? style | WS_VSCROLL : style & ~WS_VSCROLL;
  // Without this, each change of range would cost a new layout even when the bar stays as it is.
  if (style == w->style) return;
  w->style = style;
  LayoutChanged();
  SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Stores the fields the mask names, brings the rest in line with them, shows or hides the bar and
// redraws what changed. The position returned is the one kept, which may differ from the one asked
// for.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w || !info) return 0;
  ScrollBarState* s = Bar(*w, bar);
  if (!s) return 0;
  SCROLLINFO& i = s->info;
  // Kept to find out afterwards whether the bar looks any different.
  const ScrollBarState before = *s;
  if (info->fMask & SIF_RANGE) i.nMin = info->nMin, i.nMax = std::max(info->nMin, info->nMax);
  if (info->fMask & SIF_PAGE) i.nPage = info->nPage;
  if (info->fMask & SIF_POS) i.nPos = info->nPos;
  int range = i.nMax - i.nMin + 1;
  // The page can't exceed the range, and the last position leaves one full page in view: with 0 to
  // 99 and page 10 it is 99 - 9 = 90, so a request for 95 becomes 90. This runs for each call, so
  // a smaller range also pulls in an old position.
  i.nPage = std::min<UINT>(i.nPage, static_cast<UINT>(std::max(range, 0)));
  int maxPos = i.nMax - std::max<int>(static_cast<int>(i.nPage) - 1, 0);
  i.nPos = std::clamp(i.nPos, i.nMin, std::max(i.nMin, maxPos));
  // Copied now, since ShowBars below can end the window and its scroll state with it.
  int pos = i.nPos;
  // A bar is needed when there is more than one position and the page doesn't cover them all.
  bool needed = range > 1 && (i.nPage == 0 || static_cast<int>(i.nPage) < range);
  // With this flag a bar that isn't needed stays in place, greyed, so the client area keeps its
  // width.
  if (info->fMask & SIF_DISABLENOSCROLL) {
    s->disabledArrows = needed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
    needed = true;
  }
  // Setting only the position neither shows nor hides the bar.
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) s->shown = needed;
  // Only a bar that shows, or stopped showing, and looks other than before is drawn again.
  const bool changed =
      (before.shown || s->shown) &&
      (before.shown != s->shown || before.disabledArrows != s->disabledArrows || before.info.nMin != i.nMin ||
       before.info.nMax != i.nMax || before.info.nPage != i.nPage || before.info.nPos != i.nPos);
  const bool frameChanged = before.shown != s->shown;
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) ShowBars(hwnd, bar == SB_HORZ, bar == SB_VERT, needed);
  if (redraw && changed)
    if (Window* live = Find(hwnd)) {
      if (!frameChanged) {
        // The bar shows as before, in its place: only it looks other than before.
        if (std::optional<Painter> p = NonClientPainter(*live)) DrawScrollBar(*p, *live, bar == SB_VERT);
      } else {
        // A bar that came or went changes the rest of the frame too, so all of the non-client area
        // is painted.
        live->ncPaint = true;
        PaintNonClient(*live);
        live->ncPaint = false;
      }
    }
  return pos;
}

// The mask chooses the fields to fill, and the others keep what the caller had in them.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  Window* w = Find(hwnd);
  if (!w || !info) return FALSE;
  ScrollBarState* s = Bar(*w, bar);
  if (!s) return FALSE;
  UINT mask = info->fMask;
  if (mask & SIF_RANGE) info->nMin = s->info.nMin, info->nMax = s->info.nMax;
  if (mask & SIF_PAGE) info->nPage = s->info.nPage;
  if (mask & SIF_POS) info->nPos = s->info.nPos;
  if (mask & SIF_TRACKPOS) info->nTrackPos = s->info.nTrackPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w || !Bar(*w, bar)) return 0;
  // Taken before the change, since the old position is the result. SetScrollInfo may store another
  // value than `pos` when that is out of range.
  int old = Bar(*w, bar)->info.nPos;
  SCROLLINFO i;
  i.fMask = SIF_POS;
  i.nPos = pos;
  SetScrollInfo(hwnd, bar, &i, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  Window* w = Find(hwnd);
  // 0 stands for a missing window or bar as well as for a real position of 0.
  return w && Bar(*w, bar) ? Bar(*w, bar)->info.nPos : 0;
}

// Goes through SetScrollInfo and so can also move the position and show or hide the bar: equal
// ends leave a single position, which hides it.
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO i;
  i.fMask = SIF_RANGE;
  i.nMin = minPos;
  i.nMax = maxPos;
  return Find(hwnd) ? (SetScrollInfo(hwnd, bar, &i, redraw), TRUE) : FALSE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  Window* w = Find(hwnd);
  if (!w || !Bar(*w, bar)) return FALSE;
  // Either pointer may be null when the caller wants only one end.
  if (minPos) *minPos = Bar(*w, bar)->info.nMin;
  if (maxPos) *maxPos = Bar(*w, bar)->info.nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!Find(hwnd)) return FALSE;
  ShowBars(hwnd, bar == SB_HORZ || bar == SB_BOTH, bar == SB_VERT || bar == SB_BOTH, show != FALSE);
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (bar == SB_HORZ || bar == SB_BOTH) w->hscroll.disabledArrows = arrows;
  if (bar == SB_VERT || bar == SB_BOTH) w->vscroll.disabledArrows = arrows;
  // Nothing is drawn at once; the window is only marked.
  w->ncPaint = true;
  return TRUE;
}

// ---------------------------------------------------------------------------
// The default window procedure.

/// The colour of a solid brush as 0x00RRGGBB; other brushes erase in face colour.
static uint32_t BrushRgb(HBRUSH brush) {
  LOGBRUSH lb{};
  if (GetObjectType(brush) != OBJ_BRUSH || !GetObject(brush, sizeof lb, &lb) || lb.lbStyle != BS_SOLID)
    return SysColorRgb(COLOR_BTNFACE);
  // A COLORREF has red in its lowest byte while the painter wants it in the highest, so the bytes
  // change places: 0x006A240A becomes 0x0A246A.
  return (uint32_t{GetRValue(lb.lbColor)} << 16) | (uint32_t{GetGValue(lb.lbColor)} << 8) | GetBValue(lb.lbColor);
}

// Sent through the window's own procedure, so a program can catch or refuse the command before
// DefSysCommand carries it out.
static void SendSysCommand(HWND hwnd, WPARAM command, TPoint screen) {
  SendMessage(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(static_cast<WORD>(screen.X), static_cast<WORD>(screen.Y)));
}

// Turns a left press on the frame into a system command. Moving and sizing start with the press,
// while the caption buttons wait for a release over them.
static LRESULT DefNcButtonDown(HWND hwnd, LRESULT hit, TPoint screen) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  Window* root = RootOf(*w);
  switch (hit) {
    case HTCAPTION:
      if (!w->parent && TheDesktop().active != root->handle) SetActive(root->handle, WA_CLICKACTIVE);
      // The added hit code leaves the low four bits of the command non-zero, which tells
      // DefSysCommand that the pointer, not the keyboard, began the move. A maximized window isn't
      // moved.
      if (w->state != ShowState::Maximized) SendSysCommand(hwnd, SC_MOVE + HTCAPTION, screen);
      break;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
      // The edge number goes into the low bits: the right border sends SC_SIZE + 2.
      SendSysCommand(hwnd, SC_SIZE + SizingEdge(hit), screen);
      break;
    case HTCLOSE:
      if (TrackCaptionButton(hwnd, hit)) SendSysCommand(hwnd, SC_CLOSE, screen);
      break;
    case HTMINBUTTON:
      if (TrackCaptionButton(hwnd, hit)) SendSysCommand(hwnd, SC_MINIMIZE, screen);
      break;
    case HTMAXBUTTON:
      // A true result also means that the window is still alive, so `w` can be read for its state.
      if (TrackCaptionButton(hwnd, hit))
        SendSysCommand(hwnd, w->state == ShowState::Maximized ? SC_RESTORE : SC_MAXIMIZE, screen);
      break;
    case HTVSCROLL:
    case HTHSCROLL:
      TrackScrollBar(hwnd, hit == HTVSCROLL, screen);
      break;
    case HTMENU:
    case HTSYSMENU:
      // The low bits carry HTMENU or HTSYSMENU and tell which of the two menus to open.
      SendSysCommand(hwnd, SC_MOUSEMENU + static_cast<WPARAM>(hit), screen);
      break;
    default:
      break;
  }
  return 0;
}

// The arrow follows the direction in which the edge moves; the size grip counts as the
// bottom-right corner.
static HCURSOR FrameCursor(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return IDC_ARROW;
  }
}

/// Alt or F10 went down with no other key since.
static bool g_menuKeyAlone = false;

static LRESULT DefSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // The lowest four bits hold details of the gesture, not part of the command, and must go before
  // the comparison.
  WPARAM command = wParam & 0xFFF0;
  TPoint at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (command) {
    case SC_CLOSE:
      if (!(w->cls->info.style & CS_NOCLOSE)) SendMessage(hwnd, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_MAXIMIZE);
      break;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      break;
    case SC_MOVE:
    case SC_SIZE: {
      // The low bits say where the pointer took hold; without them the
      // gesture is a keyboard one, which comes with menus.
      static constexpr LRESULT kEdges[] = {HTLEFT,     HTRIGHT,  HTTOP,        HTTOPLEFT,
                                           HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT};
      int low = static_cast<int>(wParam & 0xF);
      if (low == 0) {
        if (w->state != ShowState::Maximized) RunKeyboardMoveSize(hwnd, command == SC_SIZE);
        break;
      }
      // SizingEdge in reverse: SC_SIZE + 5 gives kEdges[4], the top-right corner. Values above 8
      // are held at 8, so the index stays inside the table.
      LRESULT hit = command == SC_MOVE ? HTCAPTION : kEdges[std::clamp(low, 1, 8) - 1];
      RunMoveSizeLoop(hwnd, hit, at);
      break;
    }
    case SC_MOUSEMENU:
      TrackMenuBarByMouse(hwnd, at, (wParam & 0xF) == HTSYSMENU);
      break;
    case SC_KEYMENU:
      // The character typed with Alt, or 0 when Alt or F10 was pressed alone.
      TrackMenuBarByKey(hwnd, static_cast<char32_t>(lParam));
      break;
    default:
      break;  // unknown commands are ignored
  }
  return 0;
}

// Does the usual for messages a window leaves alone. Many cases send further messages, either to
// pass a question to the parent or to break a step into smaller ones that the program can
// override. Since those can destroy the window, `w` has to be looked up again before it is used
// after such a call.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  Desktop& d = TheDesktop();
  switch (msg) {
    case WM_NCCREATE: {
      // Bars asked for at creation count as shown from the start, so SetScrollInfo doesn't take
      // its first call for a change of the frame.
      if (w->style & WS_HSCROLL) w->hscroll.shown = true;
      if (w->style & WS_VSCROLL) w->vscroll.shown = true;
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      // The rectangle comes in as the window's and goes out as the client area's, in the same
      // place.
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      *r = ClientFromWindow(*w, *r);
      return 0;
    }
    case WM_NCHITTEST:
      return HitTestFrame(*w, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
      PaintNonClient(*w);
      return 0;
    case WM_NCACTIVATE:
      // The flag picks the caption's colours, so it is set before painting.
      w->active = wParam != FALSE;
      if (CaptionHeight(w->style, w->exStyle)) {
        SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);  // the caption asks its text through the chain
        if ((w = Find(hwnd))) PaintNonClient(*w);
      }
      return TRUE;
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      // A null pointer sets an empty title. The text kept here is what WM_GETTEXT and
      // WM_GETTEXTLENGTH answer with.
      w->text = text ? text : "";
      if (w->buffer && HasDisplay()) TheDisplay().SetTitle(w->buffer->display, FrameTitle(hwnd, w->text));
      if (CaptionHeight(w->style, w->exStyle)) PaintNonClient(*w);
      return TRUE;
    }
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      // wParam counts bytes including the closing zero. The step back keeps UTF-8 characters
      // whole: for a single two-byte character and a buffer of 2, n starts at 1, the next byte is
      // a continuation byte, and n drops to 0.
      size_t n = std::min(w->text.size(), static_cast<size_t>(wParam) - 1);
      // Never cut through a character.
      while (n > 0 && n < w->text.size() && (static_cast<unsigned char>(w->text[n]) & 0xC0) == 0x80) --n;
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_ERASEBKGND: {
      HBRUSH brush = w->cls->info.hbrBackground;
      // Without a background brush nothing is erased, and 0 tells the caller so.
      if (!brush) return 0;
      Window* root = RootOf(*w);
      // While a paint is under way only its area is erased; otherwise it is all that shows of the
      // window, less its children if the style clips them.
      RectSet area = w->paintArea;
      if (area.Empty()) {
        area = VisibleArea(*w, true, (w->style & WS_CLIPCHILDREN) != 0);
      }
      if (w->paintArea.Empty() && wParam) {
        // Someone else's DC: erase there, within its clip.
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(static_cast<HDC>(wParam), &client,
                 brush <= 31 ? GetSysColorBrush(static_cast<int>(brush) - 1) : brush);
        return 1;
      }
      // A brush value up to 31 isn't a handle but a system colour plus one: 6 stands for colour 5.
      FillArea(*root, area, brush <= 31 ? SysColorRgb(static_cast<int>(brush) - 1) : BrushRgb(brush));
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETCURSOR: {
      // The parent is asked first and may set the cursor for its children; the child's own cursor
      // counts only when it declines.
      if (w->parent && (w->style & WS_CHILD) && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      // Hit codes can be negative, and the low word alone would lose the sign: HTERROR, -2,
      // arrives as 65534 and compares right only after this cast.
      LRESULT hit = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam)));
      if (hit == HTCLIENT) {
        if (Window* live = Find(hwnd); live && live->cls->info.hCursor) {
          SetCursor(live->cls->info.hCursor);
          return TRUE;
        }
        return FALSE;
      }
      if (hit == HTERROR) {
        UINT mouse = HIWORD(static_cast<uintptr_t>(lParam));
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) MessageBeep(0);
        return FALSE;
      }
      SetCursor(FrameCursor(hit));
      return TRUE;
    }
    case WM_MOUSEACTIVATE:
      if (w->parent && (w->style & WS_CHILD)) {
        // An ancestor's answer, if it gives one, decides for the child.
        LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (r) return r;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // The high word is set for a minimized window, which gets no focus.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
      return 0;
    case WM_WINDOWPOSCHANGING: {
      auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
      // Size limits hold for top-level windows with a frame or caption, and only when the size is
      // about to change.
      if (pos && !(pos->flags & SWP_NOSIZE) && !w->parent && (w->style & (WS_THICKFRAME | WS_CAPTION))) {
        MINMAXINFO mm{};
        mm.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
        mm.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
        // A window that can't be sized by its frame starts with no minimum, so small ones are
        // possible.
        if (!(w->style & WS_THICKFRAME)) mm.ptMinTrackSize = {0, 0};
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
        if (w->state != ShowState::Maximized && (w->style & WS_THICKFRAME)) {
          // Changed in place, so the caller goes on with the corrected size: with the default
          // minimum a width of 50 becomes 112.
          pos->cx = std::clamp(pos->cx, mm.ptMinTrackSize.X, std::max(mm.ptMinTrackSize.X, mm.ptMaxTrackSize.X));
          pos->cy = std::clamp(pos->cy, mm.ptMinTrackSize.Y, std::max(mm.ptMinTrackSize.Y, mm.ptMaxTrackSize.Y));
        }
      }
      return 0;
    }
    case WM_WINDOWPOSCHANGED: {
      auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!pos) return 0;
      // WM_MOVE reports the corner of the client area, not of the frame, so the client offset is
      // added to the window's place.
      if (!(pos->flags & SWP_NOCLIENTMOVE))
        SendMessage(hwnd, WM_MOVE, 0,
                    MAKELPARAM(static_cast<WORD>(w->rect.Left + w->client.Left),
                               static_cast<WORD>(w->rect.Top + w->client.Top)));
      // The handler of WM_MOVE may have destroyed the window.
      w = Find(hwnd);
      if (w && !(pos->flags & SWP_NOCLIENTSIZE)) {
        WPARAM type = w->state == ShowState::Maximized   ? SIZE_MAXIMIZED
                      : w->state == ShowState::Minimized ? SIZE_MINIMIZED
                                                         : SIZE_RESTORED;
        SendMessage(hwnd, WM_SIZE, type,
                    MAKELPARAM(static_cast<WORD>(w->client.Width()), static_cast<WORD>(w->client.Height())));
      }
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      return DefSysCommand(hwnd, wParam, lParam);
    case WM_NCLBUTTONDOWN:
      return DefNcButtonDown(hwnd, static_cast<LRESULT>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCLBUTTONDBLCLK:
      // Quick presses on the frame arrive as double clicks whatever the window's class, so the
      // scroll bars must take them as presses here, or every second quick click on an arrow would
      // be lost.
      if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX) && (w->style & WS_THICKFRAME))
        SendSysCommand(hwnd, w->state == ShowState::Maximized ? SC_RESTORE : SC_MAXIMIZE,
                       {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      else if (wParam == HTSYSMENU)
        SendSysCommand(hwnd, SC_CLOSE, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      else if (wParam == HTVSCROLL || wParam == HTHSCROLL)
        TrackScrollBar(hwnd, wParam == HTVSCROLL, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_CANCELMODE:
      // Losing the capture is also what ends the tracking loops above, as they check it on each
      // round.
      if (d.capture == hwnd) ReleaseCapture();
      return 0;
    case WM_CONTEXTMENU:
      // A child leaves the question to its parent, up to the first ancestor that handles it.
      if (w->parent && (w->style & WS_CHILD)) return SendMessage(w->parent, msg, wParam, lParam);
      if (!w->parent) {
        // The caption's context menu is the system menu.
        TPoint at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        LRESULT hit = HitTestFrame(*w, at);
        if (hit == HTCAPTION || hit == HTSYSMENU) TrackMenuBarByMouse(hwnd, at, true);
      }
      return 0;
    case WM_MOUSEWHEEL:
    case WM_HELP:
      if (w->parent && (w->style & WS_CHILD)) return SendMessage(w->parent, msg, wParam, lParam);
      return 0;
    // Bit 30 of lParam is set when the key was already down, so repeats of a held Alt don't change
    // the flag. Bit 29 is set while Alt is held, which tells Alt+F4 from F4 alone.
    case WM_SYSKEYDOWN:
      // Alt or F10 alone, pressed and let go, enters the menu bar.
      if (!(lParam & (LPARAM(1) << 30))) g_menuKeyAlone = wParam == VK_MENU || wParam == VK_F10;
      if (wParam == static_cast<WPARAM>(VK_F4) && (lParam & (LPARAM(1) << 29))) {
        HWND root = RootOf(*w)->handle;
        // Posted, not sent, so the handling of this key is over before the window closes.
        PostMessage(root, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_KEYDOWN:
      // Any ordinary key pressed while Alt is down means that Alt wasn't alone, and its release
      // must not open the menu.
      g_menuKeyAlone = false;
      return 0;
    case WM_SYSKEYUP:
    case WM_KEYUP:
      if ((wParam == VK_MENU || wParam == VK_F10) && g_menuKeyAlone) {
        g_menuKeyAlone = false;
        // The command goes to the top-level window, since the focus may be in a child that has no
        // menu bar.
        SendMessage(RootOf(*w)->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      g_menuKeyAlone = false;
      // Alt with a character looks for a menu entry by its letter; Enter, Escape and Tab aren't
      // letters to look for.
      if (wParam != VK_RETURN && wParam != VK_ESCAPE && wParam != VK_TAB)
        SendMessage(RootOf(*w)->handle, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      return 0;
    case WM_RBUTTONUP: {
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // A release in the client area comes in client coordinates, while WM_CONTEXTMENU takes
      // screen ones. The non-client release below already has screen coordinates and passes them
      // on as they are.
      ClientToScreen(hwnd, &at);
      SendMessage(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd),
                  MAKELPARAM(static_cast<WORD>(at.X), static_cast<WORD>(at.Y)));
      return 0;
    }
    case WM_NCRBUTTONUP:
      SendMessage(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd), lParam);
      return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      // A list box that asks about a key does the usual with it.
      return -1;
    case WM_QUERYENDSESSION:
      // Agrees to the end of the session unless the window itself objects.
      return TRUE;
    case WM_SHOWWINDOW:
    case WM_GETMINMAXINFO:
    default:
      return 0;
  }
}

}  // namespace zyk::win
