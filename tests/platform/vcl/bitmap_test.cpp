// Bitmaps: size, pixels, monochrome, masks, copies, BMP files (ours read by ImageMagick and theirs by us), icons.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/stream.h>
#include <zyk/platform/vcl/graphics/graphics.h>

namespace zyk {
namespace {

// Checks bitmaps, icons and pictures by reading pixels back through the canvas. MakeBitmap and
// Paint build a small known picture, an action is applied, and PixelsOf or single pixels tell the
// result. File tests go through the shell to ImageMagick's convert and identify, so they need
// those programs and a writable directory from TempPath. Round trips in memory use streams, which
// have to be set back to where the image starts before loading.
Owned<TBitmap> MakeBitmap(int w, int h) {
  Owned<TBitmap> b(New<TBitmap>());
  b->SetSize(w, h);
  return b;
}

/// Four colours in a 3 x 2 picture.
void Paint(TBitmap& b) {
  // Leaves (1, 1) and (2, 1) as they were, so on a fresh bitmap they stay white and serve as a
  // fifth colour.
  b.Canvas().SetPixels(0, 0, clRed);
  b.Canvas().SetPixels(1, 0, clLime);
  b.Canvas().SetPixels(2, 0, clBlue);
  b.Canvas().SetPixels(0, 1, clBlack);
}

TEST(Bitmap, ResizingKeepsTopLeftAndFillsWithTheBrush) {
  auto b = MakeBitmap(3, 2);
  EXPECT_EQ(b->Canvas().Pixels(2, 1), clWhite);  // defined content
  Paint(*b);
  int changes = 0;
  // Attached after painting, so only what follows counts. The total of 1 below shows that a new
  // brush colour is no change to the picture, and that setting both sizes together is a single
  // one.
  b->OnChange = [&](TObject*) { ++changes; };
  b->Canvas().Brush().SetColor(clYellow);
  b->SetSize(5, 3);
  EXPECT_EQ(changes, 1);
  b->SetSize(5, 3);
  EXPECT_EQ(changes, 1);  // the same size changes nothing
  EXPECT_EQ(b->Canvas().Pixels(0, 0), clRed);
  EXPECT_EQ(b->Canvas().Pixels(2, 0), clBlue);
  // Pixel (4, 2) lies outside the old 3 x 2 area, so it takes the brush colour of the moment,
  // yellow.
  EXPECT_EQ(b->Canvas().Pixels(4, 2), clYellow);
  b->SetWidth(1);
  EXPECT_EQ(b->Canvas().Pixels(0, 0), clRed);
  b->SetWidth(0);
  EXPECT_TRUE(b->Empty());
  // A width of 0 empties the bitmap and leaves it without a handle, but the height is remembered.
  EXPECT_EQ(b->Height(), 3);
  EXPECT_EQ(b->Handle(), 0u);
  // Negative sizes are accepted and give an empty bitmap instead of raising.
  b->SetSize(-5, -5);
  EXPECT_TRUE(b->Empty());
}

TEST(Bitmap, AssignCopiesIndependentlyAndNilEmpties) {
  auto a = MakeBitmap(3, 2);
  Paint(*a);
  auto b = MakeBitmap(1, 1);
  b->Assign(a.Get());
  // Writes to the source after the copy: b must keep its red, however the two may share pixels
  // inside.
  a->Canvas().SetPixels(0, 0, clWhite);
  EXPECT_EQ(b->Canvas().Pixels(0, 0), clRed);
  EXPECT_EQ(b->Width(), 3);
  b->Assign(nullptr);
  EXPECT_TRUE(b->Empty());
}

TEST(Bitmap, MonochromeMaskAndTransparentColour) {
  auto b = MakeBitmap(3, 2);
  Paint(*b);
  EXPECT_EQ(b->TransparentColor(), clBlack);  // the bottom-left pixel
  // Works in place: pixels of the given colour turn white and the others black. Lime at (1, 0)
  // becomes white, while the white at (2, 1) becomes black.
  b->Mask(clLime);
  EXPECT_TRUE(b->Monochrome());
  EXPECT_EQ(b->Canvas().Pixels(1, 0), clWhite);
  EXPECT_EQ(b->Canvas().Pixels(0, 0), clBlack);
  EXPECT_EQ(b->Canvas().Pixels(2, 1), clBlack);
  auto c = MakeBitmap(2, 1);
  c->Canvas().SetPixels(0, 0, clRed);
  c->SetMonochrome(true);  // the brush colour (white) turns white, the rest black
  EXPECT_EQ(c->Canvas().Pixels(0, 0), clBlack);
  EXPECT_EQ(c->Canvas().Pixels(1, 0), clWhite);
  // A new size must not turn the bitmap back into a colour one.
  c->SetSize(3, 1);
  EXPECT_TRUE(c->Monochrome());
}

TEST(Bitmap, DormantAndReleaseHandle) {
  auto b = MakeBitmap(3, 2);
  Paint(*b);
  b->Dormant();
  EXPECT_FALSE(b->HandleAllocated());
  // Dormant gave up the handle but not the picture; using the canvas brings the pixels back.
  EXPECT_EQ(b->Canvas().Pixels(2, 0), clBlue);
  // The handle now belongs to the caller, who has to delete it, and the bitmap is left empty.
  const win::HBITMAP h = b->ReleaseHandle();
  EXPECT_NE(h, 0u);
  EXPECT_TRUE(b->Empty());
  win::DeleteObject(h);
}

/// Pixels as 0x00BBGGRR, row by row.
std::vector<uint32_t> PixelsOf(TBitmap& b) {
  std::vector<uint32_t> out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) out.push_back(static_cast<uint32_t>(b.Canvas().Pixels(x, y)));
  }
  return out;
}

std::string TempPath(const std::string& name) {
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "/tmp") + "/" + name;
}

// Reads the bits per pixel, a little-endian number at bytes 28 and 29 of a file with the usual
// info header: 24 and 0 give 24. The buffer starts zeroed, so a file that can't be read gives 0.
int DepthOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char header[30] = {};
  in.read(header, sizeof header);
  // The casts keep bytes of 0x80 and above from turning negative before they are combined.
  return static_cast<unsigned char>(header[28]) | (static_cast<unsigned char>(header[29]) << 8);
}

TEST(BmpFiles, OursOpenInImageMagickWithTheSamePixels) {
  auto b = MakeBitmap(3, 2);
  Paint(*b);
  const std::string bmp = TempPath("ours.bmp"), txt = TempPath("ours.txt");
  b->SaveToFile(bmp);
  EXPECT_EQ(DepthOf(bmp), 24);
  // Without compression the PPM is written as plain text, so the numbers can be read with the
  // stream operators below.
  ASSERT_EQ(std::system(("convert " + bmp + " -compress none PPM:" + txt).c_str()), 0);
  std::ifstream in(txt);
  std::stringstream s;
  s << in.rdbuf();
  std::string magic;
  int w, h, max;
  s >> magic >> w >> h >> max;
  EXPECT_EQ(magic, "P3");
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  std::vector<uint32_t> theirs;
  for (int i = 0; i < w * h; ++i) {
    int r, g, bl;
    s >> r >> g >> bl;
    // Red goes in the lowest byte, the same layout PixelsOf returns, and both run row by row from
    // the top.
    theirs.push_back(win::RGB(r, g, bl));
  }
  EXPECT_EQ(theirs, PixelsOf(*b));
}

TEST(BmpFiles, TheirsOfEveryDepthLoadWithTheSamePixels) {
  // A 5 x 3 picture of four colours, as plain PPM, turned into each kind of BMP file.
  const std::string ppm = TempPath("src.ppm");
  {
    // The inner block closes the file, so that it is completely written before convert reads it.
    std::ofstream out(ppm);
    out << "P3 5 3 255\n"
           "255 0 0  0 255 0  0 0 255  255 255 255  0 0 0\n"
           "0 0 0  255 255 255  255 0 0  0 255 0  0 0 255\n"
           "0 0 255  0 0 0  255 255 255  255 0 0  0 255 0\n";
  }
  // The same 15 pixels with blue in the high byte: the first, 255 0 0 in the PPM, is 0x0000FF
  // here. They are only full or zero channels, which 16-bit colour can hold without loss.
  const std::vector<uint32_t> expect = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, 0x0000FF,
                                        0x00FF00, 0xFF0000, 0xFF0000, 0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00};
  struct Kind {
    // Ends with the output format and its colon, because the file name is joined directly to it.
    const char* options;
    // 0 means the depth isn't checked: the core header is shorter and keeps that number at another
    // offset than DepthOf reads.
    int depth;
  };
  const Kind kinds[] = {
      {"-type Palette BMP3:", 4},
      {"-type Palette -compress RLE BMP3:", 8},  // run-length coded
      {"-type TrueColor BMP3:", 24},
      {"-type TrueColor -define bmp:subtype=RGB565 BMP:", 16},  // bit fields, the large header
      {"-type TrueColorAlpha BMP:", 32},
      {"-type Palette BMP2:", 0},  // the old core header
  };
  for (const Kind& k : kinds) {
    const std::string bmp = TempPath("theirs.bmp");
    // Removes the file of the previous kind, so that a convert that wrote nothing can't pass with
    // it.
    std::remove(bmp.c_str());
    const std::string cmd = "convert " + ppm + " " + k.options + bmp;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    if (k.depth) {
      EXPECT_EQ(DepthOf(bmp), k.depth) << k.options;
    }
    // Starts at 1 x 1, so the size and the pixels checked below can only come from the file.
    auto b = MakeBitmap(1, 1);
    ASSERT_NO_THROW(b->LoadFromFile(bmp)) << k.options;
    EXPECT_EQ(b->Width(), 5) << k.options;
    EXPECT_EQ(PixelsOf(*b), expect) << k.options;
  }
  // Twenty greys make an eight-bit file without compression.
  const std::string greys = TempPath("greys.ppm"), grey8 = TempPath("grey8.bmp");
  {
    std::ofstream out(greys);
    out << "P3 20 1 255\n";
    for (int i = 0; i < 20; ++i) out << i * 10 << ' ' << i * 10 << ' ' << i * 10 << ' ';
  }
  ASSERT_EQ(std::system(("convert " + greys + " -type Palette BMP3:" + grey8).c_str()), 0);
  EXPECT_EQ(DepthOf(grey8), 8);
  auto g8 = MakeBitmap(1, 1);
  g8->LoadFromFile(grey8);
  // Multiplying by 0x010101 puts the grey in all three channels: for i = 3, 30 becomes 0x1E1E1E.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(g8->Canvas().Pixels(i, 0), static_cast<TColor>(i * 10 * 0x010101)) << i;
  // Two colours make a one-bit file, which loads as monochrome.
  const std::string mono = TempPath("mono.bmp");
  ASSERT_EQ(std::system(("convert " + ppm + " -threshold 50% -type Bilevel BMP3:" + mono).c_str()), 0);
  EXPECT_EQ(DepthOf(mono), 1);
  auto m = MakeBitmap(1, 1);
  m->LoadFromFile(mono);
  EXPECT_TRUE(m->Monochrome());
  // Pixel (3, 0) is white in the source, well above the threshold, so it has to stay white.
  EXPECT_EQ(m->Canvas().Pixels(3, 0), clWhite);
}

TEST(BmpFiles, EveryDepthWeWriteReadsBack) {
  auto b = MakeBitmap(5, 3);
  Paint(*b);
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    auto* stream = New<TMemoryStream>();
    Owned<TMemoryStream> guard(stream);
    // Two bytes stand before the image, so offsets in the file must count from where the image
    // starts, not from the start of the stream.
    stream->WriteBuffer("xy", 2);  // the image goes at the stream's position
    if (bits == 1) {
      auto copy = MakeBitmap(1, 1);
      copy->Assign(b.Get());
      // Turns the copy monochrome, white where it was white and black elsewhere. The expected
      // pixels are therefore the copy's, not those of b.
      copy->Mask(clWhite);
      copy->SaveToStream(*stream);
      stream->SetPosition(2);
      auto back = MakeBitmap(1, 1);
      back->LoadFromStream(*stream);
      EXPECT_EQ(PixelsOf(*back), PixelsOf(*copy));
      continue;
    }
    // Load as that depth first, so that it saves as it came.
    auto depth = MakeBitmap(1, 1);
    {
      auto* tmp = New<TMemoryStream>();
      Owned<TMemoryStream> g(tmp);
      b->SaveToStream(*tmp);
      tmp->SetPosition(0);
      depth->LoadFromStream(*tmp);
    }
    depth->SaveToStream(*stream);
    stream->SetPosition(2);
    auto back = MakeBitmap(1, 1);
    back->LoadFromStream(*stream);
    EXPECT_EQ(PixelsOf(*back), PixelsOf(*b)) << bits;
    // Loading must stop exactly after the image, so that whatever follows it in a stream could be
    // read next.
    EXPECT_EQ(stream->Position(), stream->Size());
  }
}

TEST(BmpFiles, DamagedOrAbsurdDataRaiseAndKeepThePicture) {
  auto b = MakeBitmap(3, 2);
  Paint(*b);
  auto* good = New<TMemoryStream>();
  Owned<TMemoryStream> guard(good);
  b->SaveToStream(*good);
  const int64_t size = good->Size();
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // Saving left the position at the end; reading starts from the front.
  good->SetPosition(0);
  good->ReadBuffer(bytes.data(), size);
  // Takes its own copy of the bytes and loads them over a painted bitmap. The load must raise, and
  // the old size and pixels must still be there.
  auto tryLoad = [&](std::vector<uint8_t> data) {
    auto* s = New<TMemoryStream>();
    Owned<TMemoryStream> g(s);
    s->WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
    s->SetPosition(0);
    auto target = MakeBitmap(3, 2);
    Paint(*target);
    EXPECT_THROW(target->LoadFromStream(*s), EInvalidGraphic);
    EXPECT_EQ(target->Width(), 3);
    EXPECT_EQ(target->Canvas().Pixels(0, 0), clRed);
  };
  // The two headers take 14 + 40 = 54 bytes, so 40 bytes end in the middle of the second one.
  tryLoad({bytes.begin(), bytes.begin() + 40});  // cut short
  auto huge = bytes;
  const int32_t big = 1 << 30;
  // Bytes 18 and 22 hold the width and the height. At 1 << 30 pixels of three bytes, one row alone
  // passes 3 GB, so the size has to be refused before memory is asked for.
  std::memcpy(&huge[18], &big, 4);
  std::memcpy(&huge[22], &big, 4);
  tryLoad(huge);
  auto depth = bytes;
  // The low byte of the depth; no BMP has 7 bits per pixel.
  depth[28] = 7;
  tryLoad(depth);
  auto magic = bytes;
  magic[0] = 'X';
  tryLoad(magic);
}

TEST(Icons, FilesLoadDrawAndSave) {
  // An icon made from a handle, saved as a file, loaded again, drawn through its mask.
  auto mask = MakeBitmap(16, 16);
  mask->Canvas().Brush().SetColor(clBlack);
  mask->Canvas().FillRect({0, 0, 8, 16});  // left half opaque
  // Matching pixels turn white, so the black left half is now white and the right half black, the
  // opposite of what an icon's mask needs.
  mask->Mask(clBlack);
  mask->Canvas().Brush().SetColor(clWhite);
  auto color = MakeBitmap(16, 16);
  color->Canvas().Brush().SetColor(clRed);
  color->Canvas().FillRect({0, 0, 8, 16});
  color->Canvas().Brush().SetColor(clBlack);
  // Black under the transparent half: an icon's colours are combined with what is already there,
  // and black adds nothing.
  color->Canvas().FillRect({8, 0, 16, 16});
  // The mask must be 1 (white) where transparent: invert what Mask gave.
  auto andMask = MakeBitmap(16, 16);
  andMask->Assign(mask.Get());
  // DSTINVERT uses only the destination, so no source is given. The left half becomes 0, opaque,
  // and the right half 1, transparent.
  win::BitBlt(andMask->Canvas().Handle(), 0, 0, 16, 16, 0, 0, 0, win::DSTINVERT);
  win::ICONINFO ii;
  ii.hbmMask = andMask->Handle();
  ii.hbmColor = color->Handle();
  Owned<TIcon> icon(New<TIcon>());
  icon->SetHandle(win::CreateIconIndirect(&ii));
  EXPECT_EQ(icon->Width(), 16);
  const std::string file = TempPath("made.ico");
  icon->SaveToFile(file);
  ASSERT_EQ(std::system(("identify " + file + " >/dev/null").c_str()), 0);
  Owned<TIcon> loaded(New<TIcon>());
  loaded->LoadFromFile(file);
  EXPECT_EQ(loaded->Height(), 16);
  auto target = MakeBitmap(20, 20);
  target->Canvas().Brush().SetColor(clBlue);
  target->Canvas().FillRect({0, 0, 20, 20});
  target->Canvas().Draw(2, 2, loaded.Get());
  // The icon is drawn at (2, 2), so this is its pixel (1, 1), in the opaque half. Pixel (15, 3) is
  // its (13, 1), transparent, where the blue background shows.
  EXPECT_EQ(target->Canvas().Pixels(3, 3), clRed);
  EXPECT_EQ(target->Canvas().Pixels(15, 3), clBlue);
  // The size of an icon comes from its image and can't be set.
  EXPECT_THROW(loaded->SetWidth(3), EInvalidGraphicOperation);
  // Damaged files raise and keep the icon.
  auto* s = New<TMemoryStream>();
  Owned<TMemoryStream> g(s);
  const uint8_t bad[] = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0xFF, 0xFF, 0xFF, 0x7F, 22, 0, 0, 0};
  s->WriteBuffer(bad, sizeof bad);
  s->SetPosition(0);
  // The icon loaded before is still held here, and a failed load must leave it in place.
  EXPECT_THROW(loaded->LoadFromStream(*s), EInvalidGraphic);
  EXPECT_EQ(loaded->Width(), 16);
}

TEST(Picture, LoadsByExtensionAndKeepsOnFailure) {
  auto b = MakeBitmap(3, 2);
  Paint(*b);
  const std::string file = TempPath("pic.bmp");
  b->SaveToFile(file);
  Owned<TPicture> picture(New<TPicture>());
  int changes = 0;
  picture->OnChange = [&](TObject*) { ++changes; };
  picture->LoadFromFile(file);
  // Asks only for at least one notice, leaving open how many steps a load takes.
  EXPECT_GT(changes, 0);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Bitmap().Canvas().Pixels(0, 0), clRed);
  // The extension chooses the kind of graphic. This one belongs to none, so the load raises and
  // the picture loaded before stays.
  EXPECT_THROW(picture->LoadFromFile(TempPath("pic.xyz")), EInvalidGraphic);
  EXPECT_EQ(picture->Width(), 3);
  picture->Assign(nullptr);
  // Assigning nothing removes the graphic itself, not just its pixels.
  EXPECT_EQ(picture->Graphic(), nullptr);
  EXPECT_EQ(TBitmap::GraphicExtension(), "bmp");
}

}  // namespace
}  // namespace zyk
