// Inside the frame: the metrics that its drawing uses, where the caption's parts and the scroll bars lie, the
// painter that frame and scroll bars draw with, and the small loops that follow a press on them.
#pragma once

#include <cstdint>
#include <optional>

#include <zyk/platform/user/painting/rect_set.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::user {

namespace metric {
constexpr int kBorder = 1, kEdge = 2, kDialogFrame = 3, kSizeFrame = 4, kCaption = 19, kSmallCaption = 15,
              kCaptionButton = 18, kSmallCaptionButton = 15, kScrollBar = 16, kIcon = 32, kSmallIcon = 16, kMenu = 19,
              kMinTrackX = 112, kMinTrackY = 27;
}

bool HasCaption(win::DWORD style);
/// The width of the border that the styles ask for, edges included.
int FrameWidth(win::DWORD style, win::DWORD exStyle);

// Layout of the non-client parts, in window coordinates.

struct CaptionLayout {
  TRect bar, icon, close, maximize, minimize, help;
};

CaptionLayout LayoutCaption(Window& w);
TRect VScrollRect(Window& w);
TRect HScrollRect(Window& w);
/// The square where the two scroll bars meet.
inline TRect GrowBoxRect(const Window& w) {
  return {w.client.Right, w.client.Bottom, w.client.Right + metric::kScrollBar, w.client.Bottom + metric::kScrollBar};
}

// Drawing.

struct Painter {
  Window& root;
  RectSet clip;   // root coordinates
  TPoint origin;  // the window's top-left in the root's buffer

  void Fill(TRect r, uint32_t rgb) {
    RectSet a(Offset(r, origin));
    a.IntersectWith(clip);
    FillArea(root, a, rgb);
  }
  void Frame(TRect r, uint32_t topLeft, uint32_t bottomRight) {
    Fill({r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
    Fill({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
    Fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    Fill({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
  }
  void Dot(int x, int y, uint32_t rgb) { Fill({x, y, x + 1, y + 1}, rgb); }
};

inline uint32_t Sys(int index) { return SysColorRgb(index); }

inline TRect Inflate(TRect r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

void RaisedEdge(Painter& p, TRect r, bool pressed);
/// A face-coloured button with a raised edge.
void Button(Painter& p, TRect r, bool pressed);

enum class Glyph { Close, Maximize, Restore, Minimize, Help, ArrowUp, ArrowDown, ArrowLeft, ArrowRight };

void DrawGlyph(Painter& p, TRect r, Glyph g, uint32_t rgb, bool pressed);

/// A painter of the window's non-client area; none when no part of it shows.
std::optional<Painter> NonClientPainter(Window& w);

// Scroll bars.

struct ScrollParts {
  TRect first, second, track, thumb;  // arrows, the track between them, the thumb
};

ScrollParts LayoutScrollBar(Window& w, bool vertical);
void DrawScrollBar(Painter& p, Window& w, bool vertical);
/// Follows a press on a scroll bar (a screen point) until its release.
void TrackScrollBar(win::HWND hwnd, bool vertical, TPoint screen);

// Moving and sizing.

/// The WMSZ_ edge (and SC_SIZE's low bits) of a sizing hit.
win::UINT SizingEdge(win::LRESULT hit);
/// Follows a press on a caption button until release; true when released over it.
bool TrackCaptionButton(win::HWND hwnd, win::LRESULT which);

}  // namespace zyk::user
