// Small pictures written as text, for comparing what was drawn with what was meant.
#pragma once

#include <map>
#include <string>

#include <zyk/platform/gdi/gdi.h>

namespace zyk::gdi::test {

/// Each character stands for a colour: '.' white, '#' black, others by the legend.
using Legend = std::map<char, win::COLORREF>;
const Legend& DefaultLegend();

/// The DC's pixels in [0,width) x [0,height) as rows of characters, '?' for a colour not in the legend.
std::string Picture(win::HDC dc, int width, int height, const Legend& legend = DefaultLegend());

/// A memory DC with a white bitmap selected; frees both when it goes.
class Canvas {
 public:
  Canvas(int width, int height, bool mono = false);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  win::HDC dc() const { return dc_; }
  win::HBITMAP bitmap() const { return bitmap_; }
  std::string Picture(const Legend& legend = DefaultLegend()) const { return test::Picture(dc_, w_, h_, legend); }

 private:
  win::HDC dc_;
  win::HBITMAP bitmap_;
  win::HGDIOBJ old_;
  int w_, h_;
};

/// Joins lines with newlines: the form pictures are written in.
std::string Lines(std::initializer_list<const char*> lines);

}  // namespace zyk::gdi::test
