// The pages of a PDF file that the print-to-file device wrote, for tests of print jobs: each page's box and the
// picture on it, and where its ink stands.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <zyk/platform/rtl/geometry.h>

namespace zyk {

/// The pages of a PDF file the print-to-file device wrote: each page's box in points and its picture's pixels.
struct PdfPage {
  double width = 0, height = 0;
  int pixelsWide = 0, pixelsHigh = 0;
  std::vector<uint8_t> rgb;
};
inline std::vector<PdfPage> ReadPdf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<PdfPage> pages;
  size_t at = 0;
  while ((at = text.find("/MediaBox [0 0 ", at)) != std::string::npos) {
    PdfPage page;
    std::istringstream box(text.substr(at + 15, 40));
    box >> page.width >> page.height;
    const size_t image = text.find("/Subtype /Image /Width ", at);
    if (image == std::string::npos) break;
    std::istringstream dims(text.substr(image + 23, 40));
    std::string word;
    dims >> page.pixelsWide >> word >> page.pixelsHigh;
    const size_t length = text.find("/Length ", image);
    const size_t size = std::stoul(text.substr(length + 8, 20));
    const size_t data = text.find("stream\n", length) + 7;
    page.rgb.resize(static_cast<size_t>(page.pixelsWide) * static_cast<size_t>(page.pixelsHigh) * 3);
    uLongf out = static_cast<uLongf>(page.rgb.size());
    EXPECT_EQ(uncompress(page.rgb.data(), &out, reinterpret_cast<const Bytef*>(text.data() + data), size), Z_OK);
    pages.push_back(std::move(page));
    at = data + size;
  }
  return pages;
}

/// The box round the dark pixels of a page.
inline TRect InkOf(const PdfPage& page) {
  TRect ink{page.pixelsWide, page.pixelsHigh, -1, -1};
  for (int y = 0; y < page.pixelsHigh; ++y)
    for (int x = 0; x < page.pixelsWide; ++x)
      if (page.rgb[(static_cast<size_t>(y) * page.pixelsWide + x) * 3] < 128) {
        ink.Left = std::min(ink.Left, x), ink.Top = std::min(ink.Top, y);
        ink.Right = std::max(ink.Right, x + 1), ink.Bottom = std::max(ink.Bottom, y + 1);
      }
  return ink;
}

}  // namespace zyk
