// The frame drawn in the classic grey look: the border, the caption with its icon, text and buttons, the edges
// around the client area and the face between.
#include <algorithm>
#include <optional>
#include <string>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/user/frame/detail/frame_parts.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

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
  p.Fill(r, Sys(COLOR_BTNFACE));
  RaisedEdge(p, r, pressed);
}

void DrawGlyph(Painter& p, TRect r, Glyph g, uint32_t rgb, bool pressed) {
  int cx = (r.Left + r.Right) / 2 + (pressed ? 1 : 0);
  int cy = (r.Top + r.Bottom) / 2 + (pressed ? 1 : 0);
  switch (g) {
    case Glyph::Close:
      for (int i = -3; i <= 3; ++i) {
        p.Fill({cx + i - 1, cy + i, cx + i + 1, cy + i + 1}, rgb);
        p.Fill({cx + i - 1, cy - i, cx + i + 1, cy - i + 1}, rgb);
      }
      break;
    case Glyph::Maximize:
      p.Fill({cx - 4, cy - 4, cx + 5, cy - 2}, rgb);
      p.Frame({cx - 4, cy - 4, cx + 5, cy + 4}, rgb, rgb);
      break;
    case Glyph::Restore:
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
      for (int i = 0; i < 4; ++i) {
        int y = g == Glyph::ArrowUp ? cy - 2 + i : cy + 1 - i;
        p.Fill({cx - i, y, cx + i + 1, y + 1}, rgb);
      }
      break;
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight:
      for (int i = 0; i < 4; ++i) {
        int x = g == Glyph::ArrowLeft ? cx - 2 + i : cx + 1 - i;
        p.Fill({x, cy - i, x + 1, cy + i + 1}, rgb);
      }
      break;
  }
}

std::optional<Painter> NonClientPainter(Window& w) {
  if (!IsShowing(w)) return std::nullopt;
  Window* root = RootOf(w);
  if (!root->buffer) return std::nullopt;
  Painter p{*root, VisibleArea(w, false, false), WindowOriginInRoot(w)};
  p.clip.Subtract(Offset(w.client, p.origin));
  if (p.clip.Empty()) return std::nullopt;
  return p;
}

namespace {

void DrawSystemIcon(Painter& p, TRect r) {
  // A small window: blue title over a white page.
  TRect page{r.Left + 1, r.Top + 2, r.Right - 1, r.Bottom - 2};
  p.Fill(page, 0xFFFFFF);
  p.Frame(page, 0x000000, 0x000000);
  p.Fill({page.Left + 1, page.Top + 1, page.Right - 1, page.Top + 4}, 0x0A246A);
}

/// The caption's text, asked for through the window's procedure chain.
/// False when the window died meanwhile.
bool DrawCaptionText(Window& w, const CaptionLayout& l, const RectSet& clip, bool active) {
  HWND hwnd = w.handle;
  std::string text = FrameTitle(hwnd, GetWindowText(hwnd));
  Window* live = Find(hwnd);
  if (!live) return false;
  if (text.empty()) return true;
  static HFONT bold = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  static HFONT small = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  RECT r = l.bar;
  r.Left = IsEmpty(l.icon) ? l.bar.Left + 3 : l.icon.Right + 3;
  for (const TRect& b : {l.minimize, l.maximize, l.help, l.close})
    if (!IsEmpty(b)) r.Right = std::min(r.Right, b.Left - 2);
  if (r.Right <= r.Left) return true;
  TakenDC dc = TakenDC::Adopt(hwnd, MakeWindowDC(*live, false, false, &clip));
  gdi::SelectedObject font(dc, (live->exStyle & WS_EX_TOOLWINDOW) ? small : bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r,
           DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  return true;
}

/// The sizing or dialog frame, or the thin border, drawn on the window's edge; gives what lies inside it.
TRect PaintBorder(Painter& p, TRect r, DWORD style, DWORD ex) {
  if (style & WS_THICKFRAME || (style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) {
    int f = (style & WS_THICKFRAME) ? metric::kSizeFrame : metric::kDialogFrame;
    p.Fill({r.Left, r.Top, r.Right, r.Top + f}, Sys(COLOR_BTNFACE));
    p.Fill({r.Left, r.Bottom - f, r.Right, r.Bottom}, Sys(COLOR_BTNFACE));
    p.Fill({r.Left, r.Top, r.Left + f, r.Bottom}, Sys(COLOR_BTNFACE));
    p.Fill({r.Right - f, r.Top, r.Right, r.Bottom}, Sys(COLOR_BTNFACE));
    RaisedEdge(p, r, false);
    return Inflate(r, f);
  }
  if (style & WS_BORDER) {
    p.Frame(r, Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME));
    return Inflate(r, 1);
  }
  return r;
}

/// Close, maximise or restore, minimise and help, each greyed when the window's styles leave it out.
void PaintCaptionButtons(Painter& p, Window& w, const CaptionLayout& l, DWORD style) {
  uint32_t ink = Sys(COLOR_BTNTEXT);
  if (!IsEmpty(l.close)) {
    Button(p, l.close, false);
    bool noClose = w.cls->info.style & CS_NOCLOSE;
    DrawGlyph(p, l.close, Glyph::Close, noClose ? Sys(COLOR_GRAYTEXT) : ink, false);
  }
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
}

/// The caption bar, if the window has one, and moves the top of `inside` below it. False when the window died
/// while its text was asked for.
bool PaintCaption(Painter& p, Window& w, DWORD style, DWORD ex, TRect& inside) {
  int h = CaptionHeight(style, ex);
  if (!h) return true;
  CaptionLayout l = LayoutCaption(w);
  bool active = w.active;
  p.Fill(l.bar, Sys(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  p.Fill({l.bar.Left, l.bar.Bottom, l.bar.Right, l.bar.Bottom + 1}, Sys(COLOR_BTNFACE));
  if (!IsEmpty(l.icon)) DrawSystemIcon(p, l.icon);
  PaintCaptionButtons(p, w, l, style);
  if (!DrawCaptionText(w, l, p.clip, active)) return false;
  inside.Top += h;
  return true;
}

/// The menu bar, and moves the top of `inside` below it. False when the window died meanwhile: an owner-drawn
/// item's owner may have gone.
bool PaintBarOfMenu(Painter& p, Window& w, TRect& inside) {
  if (!w.menu) return true;
  HWND hwnd = w.handle;
  TRect bar = MenuBarRect(w);
  PaintMenuBar(w, p.clip);
  if (!Find(hwnd)) return false;
  if (!IsEmpty(bar)) inside.Top = bar.Bottom;
  return true;
}

/// The sunken client edge and the static edge; gives what lies inside them.
TRect PaintClientEdges(Painter& p, TRect r, DWORD ex) {
  if (ex & WS_EX_CLIENTEDGE) {
    p.Frame(r, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
    p.Frame(Inflate(r, 1), Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
    r = Inflate(r, 2);
  }
  if (ex & WS_EX_STATICEDGE) {
    p.Frame(r, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
    r = Inflate(r, 1);
  }
  return r;
}

void PaintScrollBars(Painter& p, Window& w, DWORD style) {
  if (style & WS_VSCROLL) DrawScrollBar(p, w, true);
  if (style & WS_HSCROLL) DrawScrollBar(p, w, false);
  if ((style & WS_VSCROLL) && (style & WS_HSCROLL)) p.Fill(GrowBoxRect(w), Sys(COLOR_BTNFACE));
}

/// Whatever else lies between frame and client (a window's own wider frame) is face colour.
void PaintFaceAround(Painter& p, Window& w, TRect inside) {
  RectSet rest(inside);
  rest.Subtract(w.client);
  rest.Subtract(VScrollRect(w));
  rest.Subtract(HScrollRect(w));
  rest.Subtract(GrowBoxRect(w));
  for (const TRect& part : rest.Rects()) p.Fill(part, Sys(COLOR_BTNFACE));
}

}  // namespace

void PaintNonClient(Window& w) {
  std::optional<Painter> painter = NonClientPainter(w);
  if (!painter) return;
  Painter& p = *painter;
  // The styles as they were when painting began: a caption's text or an owner-drawn item may change them.
  const DWORD style = w.style, ex = w.exStyle;
  TRect inside = PaintBorder(p, {0, 0, w.rect.Width(), w.rect.Height()}, style, ex);
  if (!PaintCaption(p, w, style, ex, inside)) return;
  if (!PaintBarOfMenu(p, w, inside)) return;
  inside = PaintClientEdges(p, inside, ex);
  PaintScrollBars(p, w, style);
  PaintFaceAround(p, w, inside);
}

void RefreshFrameTitle(HWND frame) {
  Window* w = Find(frame);
  if (!w) return;
  if (w->buffer && HasDisplay()) TheDisplay().SetTitle(w->buffer->display, FrameTitle(frame, w->text));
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
  FillRect(dc, &pr, GetStockObject(BLACK_BRUSH));
  RECT inner{page.Left + 1, page.Top + 1, page.Right - 1, page.Bottom - 1};
  FillRect(dc, &inner, GetStockObject(WHITE_BRUSH));
  gdi::OwnedObject title(CreateSolidBrush(RGB(0x0A, 0x24, 0x6A)));
  RECT bar{page.Left + 1, page.Top + 1, page.Right - 1, page.Top + 4};
  FillRect(dc, &bar, title.Get());
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

BOOL DrawMenuBar(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // The bar may have more or fewer rows now.
  SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if ((w = Find(hwnd))) {
    w->ncPaint = true;
    PaintNonClient(*w);
  }
  return TRUE;
}

BOOL FlashWindow(HWND hwnd, BOOL) { return Find(hwnd) ? TRUE : FALSE; }

}  // namespace zyk::win
