#include <zyk/platform/gdi/dc/sys_colors.h>

#include <array>

#include <zyk/platform/gdi/detail/objects.h>

namespace zyk::win {

namespace {

constexpr std::array<COLORREF, kSysColorCount> kClassic = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // desktop
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3-D dark shadow
    RGB(192, 192, 192),  // 3-D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(192, 192, 192),  // (unused)
    RGB(0, 0, 255),      // hot light
    RGB(16, 132, 208),   // gradient active caption
    RGB(181, 181, 181),  // gradient inactive caption
    RGB(0, 0, 128),      // menu highlight
    RGB(192, 192, 192),  // menu bar
};

struct SysColors {
  std::array<COLORREF, kSysColorCount> colors = kClassic;
  std::array<HBRUSH, kSysColorCount> brushes{};
};

SysColors& Table() {
  static SysColors table;
  return table;
}

}  // namespace

COLORREF GetSysColor(int index) {
  if (index < 0 || index >= kSysColorCount) return 0;
  return Table().colors[static_cast<size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index >= kSysColorCount) return 0;
  SysColors& t = Table();
  HBRUSH& b = t.brushes[static_cast<size_t>(index)];
  if (!b) {
    auto brush = std::make_shared<gdi::detail::BrushObject>();
    brush->color = t.colors[static_cast<size_t>(index)];
    brush->stock = true;
    b = gdi::detail::AddObject(brush);
  }
  return b;
}

BOOL SetSysColors(int count, const int* indices, const COLORREF* colors) {
  if (count < 0 || (count > 0 && (!indices || !colors))) return FALSE;
  SysColors& t = Table();
  for (int i = 0; i < count; ++i) {
    if (indices[i] < 0 || indices[i] >= kSysColorCount) continue;
    const auto k = static_cast<size_t>(indices[i]);
    t.colors[k] = colors[i] & 0xFFFFFF;
    if (auto* b = gdi::detail::FindAs<gdi::detail::BrushObject>(t.brushes[k], gdi::detail::Kind::Brush)) {
      b->color = t.colors[k];
    }
  }
  return TRUE;
}

}  // namespace zyk::win
