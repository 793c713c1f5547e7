/*
 * Reads a DC back pixel by pixel as rows of text, so tests can compare drawings as strings.
 * Picture and Lines both end each row with a newline, the last one too, so their results compare
 * directly. Canvas supplies the bitmap to draw on, cleared to white.
 */
#include "picture.h"

namespace zyk::gdi::test {

const Legend& DefaultLegend() {
  // COLORREF holds 0x00BBGGRR, so red is 0x0000FF and blue is 0xFF0000.
  static const Legend legend = {{'.', 0xFFFFFF}, {'#', 0x000000}, {'r', 0x0000FF}, {'g', 0x00FF00},
                                {'b', 0xFF0000}, {'s', 0x808080}, {'f', 0xC0C0C0}, {'y', 0x00FFFF}};
  return legend;
}

std::string Picture(win::HDC dc, int width, int height, const Legend& legend) {
  std::string out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const win::COLORREF c = win::GetPixel(dc, x, y);
      char ch = '?';
      for (const auto& [k, v] : legend) {
        if (v == c) ch = k;
      }
      out += ch;
    }
    out += '\n';
  }
  return out;
}

Canvas::Canvas(int width, int height, bool mono) : w_(width), h_(height) {
  dc_ = win::CreateCompatibleDC(0);
  bitmap_ = mono ? win::CreateBitmap(width, height, 1, 1, nullptr) : win::CreateCompatibleBitmap(0, width, height);
  old_ = win::SelectObject(dc_, bitmap_);
  win::PatBlt(dc_, 0, 0, width, height, win::WHITENESS);
}

Canvas::~Canvas() {
  // A bitmap cannot be deleted while selected into a DC, so the old one goes back first.
  win::SelectObject(dc_, old_);
  win::DeleteObject(bitmap_);
  win::DeleteDC(dc_);
}

std::string Lines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) {
    out += l;
    out += '\n';
  }
  return out;
}

}  // namespace zyk::gdi::test
