// Paints the palette pictures from their description and writes each as XPM text, the form in which the module
// carries its bitmaps. Run by the build: painter DESCRIPTION OUTPUT_FOLDER.
//
// The description is a list of blocks. `glyph C` (rows follow) defines a letter of the text font; `stamp NAME` a
// piece that pictures use; `picture CLASS` a picture, 24 x 24, written as CLASS in upper case. Each block ends
// with `end`. Inside, one operation a line; colours are the letters of the sixteen classic colours below:
//   use NAME                     paints a stamp or an earlier picture
//   fill X Y W H C               a filled rectangle
//   frame X Y W H C              its outline
//   raised X Y W H / sunken X Y W H / field X Y W H
//                                a raised face, a sunken frame, a sunken white field
//   line X0 Y0 X1 Y1 C           a line, both ends included
//   disc X Y R C / ring X Y R C  a filled circle, an outline of one
//   text X Y C WORD              WORD in the glyphs' font, one column between letters
//   rows X Y                     the lines that follow up to `end` are pixels; '.' leaves a pixel as it is
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 24;

struct Colour {
  char key;
  const char* rgb;
};

// The sixteen colours of the classic palette; silver is the face and background.
constexpr std::array<Colour, 16> kColours{{{'k', "#000000"},
                                           {'r', "#800000"},
                                           {'g', "#008000"},
                                           {'o', "#808000"},
                                           {'n', "#000080"},
                                           {'p', "#800080"},
                                           {'t', "#008080"},
                                           {'s', "#C0C0C0"},
                                           {'d', "#808080"},
                                           {'R', "#FF0000"},
                                           {'G', "#00FF00"},
                                           {'Y', "#FFFF00"},
                                           {'B', "#0000FF"},
                                           {'M', "#FF00FF"},
                                           {'C', "#00FFFF"},
                                           {'w', "#FFFFFF"}}};

using Block = std::vector<std::string>;

struct Description {
  std::map<char, Block> glyphs;
  std::map<std::string, Block> stamps;  // stamps and pictures both, by name
  std::vector<std::string> pictures;    // in the description's order
};

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "painter: " << what << "\n";
  std::exit(1);
}

class Canvas {
 public:
  Canvas() { pixels_.fill('s'); }

  void Set(int x, int y, char c) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize || c == '.') return;
    if (!IsColour(c)) Fail(std::string("no such colour: ") + c);
    pixels_[static_cast<size_t>(y * kSize + x)] = c;
  }
  char At(int x, int y) const { return pixels_[static_cast<size_t>(y * kSize + x)]; }

  void Fill(int x, int y, int w, int h, char c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Set(i, j, c);
  }
  void Frame(int x, int y, int w, int h, char c) { Edges(x, y, w, h, c, c); }
  /// Top and left edges in one colour, bottom and right in the other.
  void Edges(int x, int y, int w, int h, char topLeft, char bottomRight) {
    for (int i = x; i < x + w; ++i) {
      Set(i, y, topLeft);
      Set(i, y + h - 1, bottomRight);
    }
    for (int j = y; j < y + h; ++j) {
      Set(x, j, topLeft);
      Set(x + w - 1, j, bottomRight);
    }
    Set(x + w - 1, y, bottomRight);
    Set(x, y + h - 1, bottomRight);
  }
  void Line(int x0, int y0, int x1, int y1, char c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
      Set(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  void Circle(int cx, int cy, int r, char c, bool filled) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x) {
        int d = x * x + y * y;
        bool inside = d <= r * r + r;
        bool edge = inside && d > (r - 1) * (r - 1) + (r - 1);
        if (filled ? inside : edge) Set(cx + x, cy + y, c);
      }
  }

  static bool IsColour(char c) {
    for (const Colour& colour : kColours)
      if (colour.key == c) return true;
    return false;
  }

 private:
  std::array<char, kSize * kSize> pixels_{};
};

Description Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot read " + path);
  Description d;
  std::string line;
  Block* block = nullptr;
  while (std::getline(in, line)) {
    if (block) {
      const size_t start = line.find_first_not_of(' ');
      const std::string trimmed = start == std::string::npos ? std::string() : line.substr(start);
      if (trimmed == "end")
        block = nullptr;
      else
        block->push_back(trimmed);
      continue;
    }
    std::istringstream words(line);
    std::string kind, name;
    words >> kind >> name;
    if (kind.empty() || kind[0] == '#') continue;
    if (kind == "glyph" && name.size() == 1) {
      block = &d.glyphs[name[0]];
    } else if (kind == "stamp" || kind == "picture") {
      if (d.stamps.count(name)) Fail("described twice: " + name);
      block = &d.stamps[name];
      if (kind == "picture") d.pictures.push_back(name);
    } else {
      Fail("not a block: " + line);
    }
  }
  if (block) Fail("a block has no end");
  return d;
}

void Paint(const Description& d, const Block& block, Canvas& canvas, int depth);

void Text(const Description& d, Canvas& canvas, int x, int y, char c, const std::string& word) {
  for (char letter : word) {
    auto glyph = d.glyphs.find(letter);
    if (glyph == d.glyphs.end()) Fail(std::string("no glyph for ") + letter);
    int width = 0;
    for (size_t row = 0; row < glyph->second.size(); ++row) {
      const std::string& bits = glyph->second[row];
      width = std::max(width, static_cast<int>(bits.size()));
      for (size_t col = 0; col < bits.size(); ++col)  // '#' inks, '.' leaves
        if (bits[col] == '#') canvas.Set(x + static_cast<int>(col), y + static_cast<int>(row), c);
    }
    x += width + 1;
  }
}

void Operation(const Description& d, const std::string& line, Canvas& canvas, int depth,
               std::vector<std::string>::const_iterator& next, std::vector<std::string>::const_iterator end) {
  std::istringstream words(line);
  std::string op;
  words >> op;
  if (op.empty() || op[0] == '#') return;
  auto ints = [&](int n) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int& i : v)
      if (!(words >> i)) Fail("numbers missing: " + line);
    return v;
  };
  auto colour = [&] {
    char c = 0;
    if (!(words >> c) || !Canvas::IsColour(c)) Fail("colour missing: " + line);
    return c;
  };
  if (op == "use") {
    std::string name;
    words >> name;
    auto stamp = d.stamps.find(name);
    if (stamp == d.stamps.end()) Fail("no such stamp: " + name);
    Paint(d, stamp->second, canvas, depth + 1);
  } else if (op == "fill" || op == "frame") {
    auto v = ints(4);
    char c = colour();
    op == "fill" ? canvas.Fill(v[0], v[1], v[2], v[3], c) : canvas.Frame(v[0], v[1], v[2], v[3], c);
  } else if (op == "raised") {
    auto v = ints(4);
    canvas.Fill(v[0], v[1], v[2], v[3], 's');
    canvas.Edges(v[0], v[1], v[2], v[3], 'w', 'k');
    canvas.Edges(v[0] + 1, v[1] + 1, v[2] - 2, v[3] - 2, 's', 'd');
  } else if (op == "sunken" || op == "field") {
    auto v = ints(4);
    if (op == "field") canvas.Fill(v[0], v[1], v[2], v[3], 'w');
    canvas.Edges(v[0], v[1], v[2], v[3], 'd', 'w');
    if (op == "field") canvas.Edges(v[0] + 1, v[1] + 1, v[2] - 2, v[3] - 2, 'k', 's');
  } else if (op == "line") {
    auto v = ints(4);
    canvas.Line(v[0], v[1], v[2], v[3], colour());
  } else if (op == "disc" || op == "ring") {
    auto v = ints(3);
    canvas.Circle(v[0], v[1], v[2], colour(), op == "disc");
  } else if (op == "text") {
    auto v = ints(2);
    char c = colour();
    std::string word;
    words >> word;
    Text(d, canvas, v[0], v[1], c, word);
  } else if (op == "rows") {
    auto v = ints(2);
    for (int y = v[1]; next != end; ++next, ++y) {
      const std::string& row = *next;
      if (row == "/rows") {
        ++next;
        return;
      }
      for (size_t x = 0; x < row.size(); ++x) canvas.Set(v[0] + static_cast<int>(x), y, row[x]);
    }
    Fail("rows without /rows");
  } else {
    Fail("unknown operation: " + line);
  }
}

void Paint(const Description& d, const Block& block, Canvas& canvas, int depth) {
  if (depth > 8) Fail("stamps nest too deep");
  for (auto line = block.begin(); line != block.end();) {
    std::string text = *line++;
    Operation(d, text, canvas, depth, line, block.end());
  }
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void Write(const std::string& folder, const std::string& name, const Canvas& canvas) {
  std::string path = folder + "/" + Upper(name) + ".xpm";
  std::ofstream out(path + ".new");
  out << "/* XPM */\nstatic const char* picture[] = {\n\"24 24 16 1\",\n";
  for (const Colour& colour : kColours) out << '"' << colour.key << " c " << colour.rgb << "\",\n";
  for (int y = 0; y < kSize; ++y) {
    out << '"';
    for (int x = 0; x < kSize; ++x) out << canvas.At(x, y);
    out << (y + 1 < kSize ? "\",\n" : "\"};\n");
  }
  out.close();
  if (!out || std::rename((path + ".new").c_str(), path.c_str()) != 0) Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("usage: painter DESCRIPTION OUTPUT_FOLDER");
  Description d = Read(argv[1]);
  for (const std::string& name : d.pictures) {
    Canvas canvas;
    Paint(d, d.stamps.at(name), canvas, 0);
    Write(argv[2], name, canvas);
  }
  return 0;
}
