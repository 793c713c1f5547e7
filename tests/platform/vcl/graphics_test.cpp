// Colours, pens, brushes, fonts, canvases and bitmaps, and BMP files shared with other programs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/graphics/picture.h>
#include <zyk/platform/vcl/graphics/xpm_file.h>

namespace zyk {
namespace {

// Builds a path in the home directory. HOME has to be set, since a std::string can't be made from
// a null pointer.
std::string Home(const char* name) { return std::string(std::getenv("HOME")) + "/" + name; }

// Checks both directions: a colour with a name is written as that name, and one without as a
// dollar sign and eight hex digits, high byte included.
TEST(Colors, NamesAndNumbersMakeTheRoundTrip) {
  struct Case {
    TColor color;
    const char* text;
  };
  const Case cases[] = {{clRed, "clRed"},
                        {clBtnFace, "clBtnFace"},
                        {clNone, "clNone"},
                        {MakeColor(0x00123456), "$00123456"},
                        {MakeColor(0x02FF0000), "$02FF0000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ColorToString(c.color), c.text);
    EXPECT_EQ(StringToColor(c.text), c.color);
  }
  // Digits without a dollar sign are decimal: 255 is 0xFF, which is red because red is the lowest
  // byte. Names are matched without regard to case.
  EXPECT_EQ(StringToColor("255"), clRed);
  EXPECT_EQ(StringToColor("clwindow"), clWindow);
  // The whole text has to be a number or a known name: a dollar sign alone has no digits, "12x"
  // has a stray letter, and nine hex digits don't fit in 32 bits.
  for (const char* junk : {"", "$", "clNoSuch", "12x", "$123456789"})
    EXPECT_THROW(StringToColor(junk), EConvertError) << junk;
  EXPECT_EQ(ColorToRGB(MakeColor(0x02336699)), 0x336699u);  // the palette flag paints as its RGB
  EXPECT_EQ(ColorToRGB(clBtnFace), win::GetSysColor(win::COLOR_BTNFACE));
  std::vector<std::string> names;
  GetColorValues([&](const std::string& n) { names.push_back(n); });
  // The sixteen basic colours come first, black to white, so at least one more name must follow
  // them; clNone is looked for anywhere in the list.
  ASSERT_GE(names.size(), 17u);
  EXPECT_EQ(names[0], "clBlack");
  EXPECT_EQ(names[15], "clWhite");
  EXPECT_NE(std::find(names.begin(), names.end(), "clNone"), names.end());
}

TEST(GraphicsObjects, OnChangeFiresOnlyOnARealChange) {
  Owned<TFont> font(New<TFont>());
  int changes = 0;
  TObject* sender = nullptr;
  font->OnChange = [&](TObject* s) {
    ++changes;
    sender = s;
  };
  font->SetName(TFontName("Arial"));
  font->SetName(TFontName("Arial"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sender, font.Get());
  font->SetSize(12);
  EXPECT_EQ(font->Height(), -16);
  EXPECT_EQ(font->Size(), 12);
  Owned<TFont> other(New<TFont>());
  other->Assign(font.Get());
  // Setting the size has raised the count as well, so it is cleared to let the next check see the
  // Assign alone.
  changes = 0;
  font->Assign(other.Get());  // equal, and still told
  EXPECT_EQ(changes, 1);

  Owned<TBrush> brush(New<TBrush>());
  brush->SetStyle(bsClear);
  brush->SetColor(clRed);
  EXPECT_EQ(brush->Style(), bsSolid);  // a colour makes a clear brush solid again
  EXPECT_EQ(brush->Color(), clRed);
  Owned<TPen> pen(New<TPen>());
  EXPECT_EQ(pen->Color(), clBlack);
  EXPECT_EQ(pen->Width(), 1);
  EXPECT_EQ(pen->Mode(), pmCopy);
}

TEST(GraphicsObjects, AFontHandleKeepsItsRotationUntilSizedAgain) {
  win::LOGFONT lf;
  lf.lfHeight = -20;
  lf.lfEscapement = 900;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "Arial");
  Owned<TFont> font(New<TFont>());
  font->SetHandle(win::CreateFontIndirect(&lf));
  // A colour change must leave the handle's description alone. SetSize builds a new description
  // from the font's own properties, and the rotation is not carried into it.
  font->SetColor(clBlue);
  win::LOGFONT back;
  ASSERT_TRUE(win::GetObject(font->Handle(), sizeof back, &back));
  EXPECT_EQ(back.lfEscapement, 900);
  font->SetSize(8);
  ASSERT_TRUE(win::GetObject(font->Handle(), sizeof back, &back));
  EXPECT_EQ(back.lfEscapement, 0);
}

TEST(GraphicsObjects, EqualFontsShareAHandleThatLivesWhileOneUsesIt) {
  // Serves as a test of life: a deleted handle can't be described and gives 0, a height none of
  // the fonts here has.
  auto heightOf = [](win::HFONT handle) {
    win::LOGFONT lf;
    return win::GetObject(handle, sizeof lf, &lf) ? lf.lfHeight : 0;
  };
  Owned<TFont> a(New<TFont>());
  Owned<TFont> b(New<TFont>());
  b->Assign(a.Get());
  // After the Assign both fonts have the same description, so asking each for its handle yields
  // one shared handle rather than two.
  const win::HFONT shared = a->Handle();
  EXPECT_EQ(b->Handle(), shared);
  // A changed font draws with a handle of its own; the other keeps the old one, alive.
  b->SetSize(30);
  EXPECT_NE(b->Handle(), shared);
  EXPECT_EQ(heightOf(b->Handle()), b->Height());
  EXPECT_EQ(heightOf(a->Handle()), a->Height());
  // A font that takes over another's handle shares it: freeing the giver leaves it whole.
  Owned<TFont> taker(New<TFont>());
  taker->SetHandle(shared);
  // b moved to its own handle when it was resized, so with a gone the taker is the only user left.
  // The handle must outlive a, even though a made it.
  a.Reset();
  EXPECT_EQ(heightOf(taker->Handle()), taker->Height());
  EXPECT_EQ(taker->Handle(), shared);
  // Only the number is kept in shared from here on; it holds no use of the handle, so freeing the
  // taker ends the font's life.
  taker.Reset();
  EXPECT_EQ(heightOf(shared), 0);  // the last user deleted it
}

TEST(Canvas, SettingsMadeOnTheHandleSurviveTheNextShape) {
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(8, 8);
  TCanvas& canvas = bitmap->Canvas();
  win::HDC dc = canvas.Handle();
  // Handle() has already selected the brush and set its background colour, so this value overrides
  // it until the brush changes.
  win::SetBkColor(dc, 0x123456);
  canvas.FillRect(Rect(0, 0, 8, 8));  // the brush was selected already: nothing re-applied
  EXPECT_EQ(win::GetBkColor(dc), 0x123456u);
  canvas.Brush().SetColor(clLime);
  canvas.FillRect(Rect(0, 0, 8, 8));  // a changed brush is selected again, with its colour
  EXPECT_EQ(win::GetBkColor(dc), 0x00FF00u);
  EXPECT_EQ(canvas.Pixels(3, 3), clLime);
  // Valid columns are 0 to 7, so 8 is just past the right edge. The cast compares the raw bits,
  // all ones.
  EXPECT_EQ(static_cast<int32_t>(canvas.Pixels(8, 3)), -1);  // outside: the invalid colour
}

TEST(Bitmap, ResizingKeepsThePixelsAndFillsWithTheBrush) {
  Owned<TBitmap> bitmap(New<TBitmap>());
  int changes = 0;
  // The handler counts resizes and pixel changes alike, which is why the count is cleared before
  // the step under test.
  bitmap->OnChange = [&](TObject*) { ++changes; };
  bitmap->SetSize(4, 4);
  EXPECT_EQ(bitmap->Canvas().Pixels(3, 3), clWhite);  // a new bitmap is white
  bitmap->Canvas().SetPixels(1, 1, clRed);
  // The brush is set before the resize because the area gained is painted with it. Growing from 4
  // to 6 columns adds columns 4 and 5, so (5, 0) turns blue, while (1, 1) lies in both sizes and
  // stays red.
  bitmap->Canvas().Brush().SetColor(clBlue);
  changes = 0;
  bitmap->SetSize(6, 3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bitmap->Canvas().Pixels(1, 1), clRed);
  EXPECT_EQ(bitmap->Canvas().Pixels(5, 0), clBlue);
  bitmap->SetSize(6, 3);
  EXPECT_EQ(changes, 1);  // the same size does nothing
  // A zero in either dimension leaves no pixels and no handle, but the other dimension is still
  // remembered.
  bitmap->SetSize(0, 5);
  EXPECT_TRUE(bitmap->Empty());
  EXPECT_EQ(bitmap->Handle(), 0u);
  EXPECT_EQ(bitmap->Height(), 5);
}

/// Registers `bytes` as the bitmap resource `name` for the test's life.
class BitmapResource {
 public:
  // The entry points into bytes_, not into the parameter, which has been moved from by then. The
  // object must therefore stay where it is while registered: a copy or a move would leave the
  // entry pointing at the wrong storage.
  BitmapResource(ResourceId name, std::string bytes) : bytes_(std::move(bytes)) {
    entry_ = ResourceEntry{RT_BITMAP, name, {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()}};
    RegisterResources({&entry_, 1});
  }
  // Unregisters before the members are destroyed, so the registry never holds an entry whose bytes
  // are gone.
  ~BitmapResource() { UnregisterResources({&entry_, 1}); }

 private:
  // Owns the data that entry_ refers to, and has to live as long as the registration.
  std::string bytes_;
  ResourceEntry entry_{RT_BITMAP, uint16_t{0}, {}};
};

// Takes one loader through three kinds of resource data, told apart by their content: XPM text, a
// whole BMP file, and a BMP without its first header.
TEST(Bitmap, ResourcesAreReadAsXpmTextAsBmpFilesAndWithoutTheFileHeader) {
  // The header "3 2 3 2" means 3 wide, 2 high, 3 colours and 2 characters a pixel. The first row
  // "..#ab0" is therefore cut into "..", "#a" and "b0": None, red and lime. The second, "b0#a..",
  // is the same in reverse.
  const BitmapResource xpm("ARROWS",
                           "/* XPM */\nstatic const char* arrows[] = {\n\"3 2 3 2\",\n\"..  c None\", "
                           "\"#a c #FF0000\", \"b0 s edge c #0f0\",\n\"..#ab0\",\n\"b0#a..\"};\n");
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->LoadFromResourceName(0, "arrows");  // names are found without regard to case
  ASSERT_EQ(bitmap->Width(), 3);
  ASSERT_EQ(bitmap->Height(), 2);
  EXPECT_EQ(bitmap->Canvas().Pixels(0, 0), clFuchsia);  // None: the glyph strips' transparent colour
  EXPECT_EQ(bitmap->Canvas().Pixels(1, 0), clRed);
  EXPECT_EQ(bitmap->Canvas().Pixels(2, 0), clLime);  // #RGB, after another key
  EXPECT_EQ(bitmap->Canvas().Pixels(0, 1), clLime);

  // A BMP file, and the same picture as resources keep it: the info header first.
  Owned<TBitmap> source(New<TBitmap>());
  source->SetSize(5, 3);
  // One blue pixel in the bottom right corner shows up a picture read upside down or with its rows
  // shifted, which a plain one would hide.
  source->Canvas().SetPixels(4, 2, clBlue);
  source->SetPixelFormat(pf8bit);
  Owned<TMemoryStream> file(New<TMemoryStream>());
  source->SaveToStream(*file);
  const std::string bytes(reinterpret_cast<const char*>(file->Memory()), static_cast<size_t>(file->Size()));
  const BitmapResource withHeader("FILE", bytes);
  // The BMP file header takes 14 bytes and holds the offset of the pixels. Without it the reader
  // has to work out where they start from the info header and the palette; 8 bits a pixel makes
  // sure there is a palette.
  const BitmapResource numbered(uint16_t{16546}, bytes.substr(14));
  for (const bool byNumber : {false, true}) {
    Owned<TBitmap> read(New<TBitmap>());
    if (byNumber)
      read->LoadFromResourceID(0, 16546);
    else
      read->LoadFromResourceName(0, "FILE");
    ASSERT_EQ(read->Width(), 5) << byNumber;
    EXPECT_EQ(read->Canvas().Pixels(4, 2), clBlue) << byNumber;
    EXPECT_EQ(read->Canvas().Pixels(0, 0), clWhite) << byNumber;
  }
  EXPECT_THROW(bitmap->LoadFromResourceName(0, "NOSUCH"), EResNotFound);
}

TEST(Bitmap, XpmSymbolsStandForTheColoursAPictureNames) {
  const std::string_view text =
      "/* XPM */ {\"3 1 3 1\", \". s edge c #0f0\", \"# c #FF0000 s face\", \"o c #000\", \".#o\"}";
  // Only "face" matches a symbol in the text. '#' therefore takes 0x0000FF in place of its own
  // #FF0000, '.' names "edge", which is not supplied, and keeps its "c" colour, and "other" goes
  // unused. Values here have red in the high byte, unlike TColor.
  const xpm::Symbol symbols[] = {{"face", 0x0000FF}, {"other", 0xFFFFFF}};
  const bmp::Image named = xpm::Read(text, symbols), plain = xpm::Read(text);
  EXPECT_EQ(named.pixels, (std::vector<uint32_t>{0x00FF00, 0x0000FF, 0x000000}));  // unnamed symbols keep "c"
  EXPECT_EQ(plain.pixels, (std::vector<uint32_t>{0x00FF00, 0xFF0000, 0x000000}));
}

TEST(Bitmap, DamagedXpmTextRaisesAndKeepsThePicture) {
  // The sizes claimed have to be checked against the text before pixels are stored: 30000 by 30000
  // would be 900 million pixels, with a single row of two behind it.
  const char* const bad[] = {
      "/* XPM */ {\"2 1 1 1\", \". c #000000\", \"..",             // an open string
      "/* XPM */ {\"2 1 1 1\", \". c #000000\", \".\"}",           // a short row
      "/* XPM */ {\"2 1 1 1\", \". c #000000\", \".x\"}",          // a pixel of no colour
      "/* XPM */ {\"2 1 1 1\", \". c black\", \"..\"}",            // a colour by name
      "/* XPM */ {\"2 1 1 1\", \". m #000000\", \"..\"}",          // no colour key
      "/* XPM */ {\"2 2 1 1\", \". c #000000\", \"..\"}",          // a missing row
      "/* XPM */ {\"30000 30000 1 1\", \". c #000000\", \"..\"}",  // more pixels than the text holds
      "/* XPM */ {\"0 1 1 1\", \". c #000000\", \"\"}",            // no width
      "/* XPM */ {\"2 1 1 3\", \"... c #000000\", \"......\"}",    // three characters a pixel
      "/* XPM */ {\"2 1 1 1 x\", \". c #00000g\", \"..\"}",        // not a hex digit
  };
  for (const char* text : bad) {
    const BitmapResource resource("BAD", text);
    Owned<TBitmap> bitmap(New<TBitmap>());
    // Gives the bitmap a picture to lose; its width after the exception shows that a failed load
    // has not replaced it.
    bitmap->SetSize(4, 4);
    EXPECT_THROW(bitmap->LoadFromResourceName(0, "BAD"), EInvalidGraphic) << text;
    EXPECT_EQ(bitmap->Width(), 4) << text;
  }
}

TEST(Bitmap, CopiesAreIndependentAndNilEmpties) {
  Owned<TBitmap> a(New<TBitmap>());
  a->SetSize(3, 3);
  a->Canvas().SetPixels(0, 2, clGreen);
  Owned<TBitmap> b(New<TBitmap>());
  b->Assign(a.Get());
  // Changes the source after the copy. If the two shared pixels for writing, b would turn red here
  // too.
  a->Canvas().SetPixels(0, 2, clRed);
  EXPECT_EQ(b->Canvas().Pixels(0, 2), clGreen);
  EXPECT_EQ(b->TransparentColor(), clGreen);  // the bottom-left pixel
  // Assigning a bitmap to itself must not release the pixels before they are copied.
  b->Assign(b.Get());
  EXPECT_EQ(b->Canvas().Pixels(0, 2), clGreen);
  b->Assign(nullptr);
  EXPECT_TRUE(b->Empty());
}

TEST(Bitmap, MonochromeAndMaskTurnTheKeyColourWhite) {
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(2, 1);
  bitmap->Canvas().SetPixels(0, 0, clRed);
  bitmap->Canvas().SetPixels(1, 0, clBlue);
  Owned<TBitmap> mask(New<TBitmap>());
  mask->Assign(bitmap.Get());
  // Pixels equal to the given colour become white and the rest black, so red turns white and blue
  // turns black.
  mask->Mask(clRed);
  EXPECT_TRUE(mask->Monochrome());
  EXPECT_EQ(mask->Canvas().Pixels(0, 0), clWhite);
  EXPECT_EQ(mask->Canvas().Pixels(1, 0), clBlack);
  // Here the brush colour is the key: with a blue brush the blue pixel turns white and the red one
  // black, the reverse of the mask above.
  bitmap->Canvas().Brush().SetColor(clBlue);
  bitmap->SetMonochrome(true);
  EXPECT_EQ(bitmap->Canvas().Pixels(0, 0), clBlack);
  EXPECT_EQ(bitmap->Canvas().Pixels(1, 0), clWhite);
  bitmap->SetSize(3, 1);
  EXPECT_TRUE(bitmap->Monochrome());  // survives resizing
}

// A picture with a few colours, so that every depth holds it exactly.
Owned<TBitmap> Sample() {
  Owned<TBitmap> b(New<TBitmap>());
  b->SetSize(5, 3);
  // Five colours fit the 16 entries of a 4-bit palette, and every channel is 0 or 255, so fewer
  // bits a channel lose nothing.
  const TColor colors[] = {clRed, clLime, clBlue, clWhite, clBlack};
  // The colours run diagonally, so flipped or shifted rows show up: (0, 0) is red, while (4, 2)
  // has index 6 % 5 = 1, lime.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) b->Canvas().SetPixels(x, y, colors[(x + y) % 5]);
  return b;
}

// The sizes are compared first so that both bitmaps are read only within their bounds. A failed
// ASSERT leaves this helper, not the test that called it.
void ExpectSamePixels(TBitmap& a, TBitmap& b, const std::string& what) {
  ASSERT_EQ(a.Width(), b.Width()) << what;
  ASSERT_EQ(a.Height(), b.Height()) << what;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      ASSERT_EQ(a.Canvas().Pixels(x, y), b.Canvas().Pixels(x, y)) << what << " at " << x << "," << y;
}

// Runs a command with its output discarded and reports whether it ended with status 0. A program
// that isn't installed therefore counts as a failure.
bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

TEST(BmpFiles, OursOpenElsewhereAndTheirsOfEachDepthLoadHere) {
  Owned<TBitmap> sample = Sample();
  const std::string ours = Home("ours.bmp");
  sample->SaveToFile(ours);
  // Another program reads our file: ImageMagick converts it to a plain picture we compare by pixel.
  ASSERT_TRUE(Shell("convert " + ours + " -compress none " + Home("ours.ppm")));
  // A P3 file is plain text: the mark, width, height and largest value, then red, green and blue
  // for each pixel, row by row from the top.
  std::ifstream ppm(Home("ours.ppm"));
  std::string magic;
  int w, h, max;
  ppm >> magic >> w >> h >> max;
  ASSERT_EQ(magic, "P3");
  ASSERT_EQ(w, 5);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      int r, g, b;
      ppm >> r >> g >> b;
      // The colour value has red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23, so clBlue,
      // 0xFF0000, must match the triple 0 0 255.
      const auto c = ColorToRGB(sample->Canvas().Pixels(x, y));
      EXPECT_EQ(r, int(c & 255));
      EXPECT_EQ(b, int((c >> 16) & 255));
      EXPECT_EQ(g, int((c >> 8) & 255));
    }
  }
  // Theirs, of each depth.
  const struct {
    const char* options;
  } kinds[] = {{"-type palette -define bmp:format=bmp3 -colors 8 -depth 8"},
               {"-type palette -compress RLE -define bmp:format=bmp3"},
               {"-type truecolor -define bmp:format=bmp3"},
               {"-type truecolor -define bmp:subtype=RGB565"},
               {"-type truecoloralpha"},
               {"-define bmp:format=bmp2"}};
  for (const auto& k : kinds) {
    const std::string theirs = Home("theirs.bmp");
    ASSERT_TRUE(Shell("convert " + ours + " " + k.options + " BMP:" + theirs)) << k.options;
    Owned<TBitmap> loaded(New<TBitmap>());
    loaded->LoadFromFile(theirs);
    // The sample's pure colours come through every depth exactly, 16 bits a pixel too.
    ExpectSamePixels(*sample, *loaded, k.options);
  }
  // One bit: a black and white picture.
  Owned<TBitmap> mask(New<TBitmap>());
  mask->Assign(sample.Get());
  mask->Mask(clRed);
  // The pixels stay black and white when the flag is cleared. The loaded bitmap is then monochrome
  // because of the file the converter wrote.
  mask->SetMonochrome(false);
  mask->SaveToFile(ours);
  ASSERT_TRUE(Shell("convert " + ours + " -type bilevel BMP:" + Home("theirs.bmp")));
  Owned<TBitmap> bilevel(New<TBitmap>());
  bilevel->LoadFromFile(Home("theirs.bmp"));
  EXPECT_TRUE(bilevel->Monochrome());
  ExpectSamePixels(*mask, *bilevel, "bilevel");
}

TEST(BmpFiles, RunLengthCodedFourBitsAsTheFormatHasThem) {
  // 4 x 2 pixels, colours 0 black, 1 red, 2 blue. Bottom row: a run of 4 pixels alternating 1 and 2;
  // top row: an absolute run of 3 (2, 1, 2), then one pixel of 0 by a run, end of bitmap.
  const uint8_t rle[] = {0x04, 0x12, 0x00, 0x00, 0x00, 0x03, 0x21, 0x20, 0x01, 0x00, 0x00, 0x01};
  // The pixels start at 14 + 40 + 12 = 66: file header, info header and three palette entries of
  // four bytes in the order blue, green, red, unused. The 4 after the plane count is the depth and
  // the 2 after it the run-length coding for 4 bits. The file size field is left at 0 and must not
  // stop the load.
  std::vector<uint8_t> file = {'B', 'M', 0,    0, 0,    0, 0, 0, 0, 0,          14 + 40 + 12,
                               0,   0,   0,  //
                               40,  0,   0,    0, 4,    0, 0, 0, 2, 0,          0,
                               0,   1,   0,    4, 0,    2, 0, 0, 0, sizeof rle, 0,
                               0,   0,   0,    0, 0,    0, 0, 0, 0, 0,          3,
                               0,   0,   0,    0, 0,    0, 0, 0, 0, 0,          0,
                               0,   0,   0xFF, 0, 0xFF, 0, 0, 0};
  file.insert(file.end(), rle, rle + sizeof rle);
  Owned<TBytesStream> s(New<TBytesStream>(std::span<const uint8_t>(file)));
  Owned<TBitmap> b(New<TBitmap>());
  b->LoadFromStream(*s);
  // BMP rows are stored from the bottom up, so the first run decoded, 1 2 1 2, belongs to y = 1
  // and reads red, blue, red, blue.
  const TColor top[] = {clBlue, clRed, clBlue, clBlack}, bottom[] = {clRed, clBlue, clRed, clBlue};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(b->Canvas().Pixels(x, 0), top[x]) << x;
    EXPECT_EQ(b->Canvas().Pixels(x, 1), bottom[x]) << x;
  }
  // The run-length coding is undone on loading, but the depth of the file is kept.
  EXPECT_EQ(b->PixelFormat(), pf4bit);
}

TEST(IconFiles, TheirIconLoadsWithItsMaskAndOursReadsBack) {
  // A 16 x 16 red square with a transparent border of 4 pixels.
  const std::string theirs = Home("theirs.ico");
  ASSERT_TRUE(Shell("convert -size 16x16 xc:none -fill red -draw 'rectangle 4,4 11,11' " + theirs));
  Owned<TIcon> icon(New<TIcon>());
  icon->LoadFromFile(theirs);
  ASSERT_EQ(icon->Width(), 16);
  // White in the mask means transparent. (0, 0) lies in the border, and (8, 8) in the square,
  // which covers 4 to 11 both ways.
  EXPECT_EQ(icon->MaskBitmap().Canvas().Pixels(0, 0), clWhite);
  EXPECT_EQ(icon->MaskBitmap().Canvas().Pixels(8, 8), clBlack);
  EXPECT_EQ(icon->Image().Canvas().Pixels(8, 8), clRed);
  EXPECT_EQ(icon->Image().Canvas().Pixels(0, 0), clBlack);  // black under a white mask pixel

  Owned<TBitmap> target(New<TBitmap>());
  target->SetSize(16, 16);
  // A lime ground tells a transparent pixel from one painted black: the image is black under the
  // mask, so a draw that ignored the mask would leave black at (0, 0).
  target->Canvas().Brush().SetColor(clLime);
  target->Canvas().FillRect(Rect(0, 0, 16, 16));
  target->Canvas().Draw(0, 0, icon.Get());
  EXPECT_EQ(target->Canvas().Pixels(0, 0), clLime);
  EXPECT_EQ(target->Canvas().Pixels(8, 8), clRed);

  Owned<TMemoryStream> s(New<TMemoryStream>());
  icon->SaveToStream(*s);
  // Saving leaves the stream at its end, and loading starts from the current position.
  s->SetPosition(0);
  Owned<TIcon> back(New<TIcon>());
  back->LoadFromStream(*s);
  EXPECT_EQ(back->Image().Canvas().Pixels(8, 8), clRed);
  EXPECT_EQ(back->MaskBitmap().Canvas().Pixels(1, 1), clWhite);
  // Through a handle and back: the layer draws it with the same mask.
  Owned<TIcon> viaHandle(New<TIcon>());
  // The icon back is drawn through its handle further down, so viaHandle is given a copy to keep.
  viaHandle->SetHandle(win::CopyIcon(back->Handle()));
  EXPECT_EQ(viaHandle->Image().Canvas().Pixels(8, 8), clRed);
  EXPECT_EQ(viaHandle->MaskBitmap().Canvas().Pixels(1, 1), clWhite);
  Owned<TBitmap> drawn(New<TBitmap>());
  drawn->SetSize(16, 16);
  drawn->Canvas().Brush().SetColor(clLime);
  drawn->Canvas().FillRect(Rect(0, 0, 16, 16));
  win::DrawIcon(drawn->Canvas().Handle(), 0, 0, back->Handle());
  EXPECT_EQ(drawn->Canvas().Pixels(1, 1), clLime);
  EXPECT_EQ(drawn->Canvas().Pixels(8, 8), clRed);
  // The icon directory takes 6 bytes and one entry 16, so 30 bytes leave 8 of the picture, fewer
  // than its 40-byte header needs. The failed load must keep the 16-pixel icon.
  Owned<TBytesStream> junk(New<TBytesStream>(std::span<const uint8_t>(s->Bytes().data(), 30)));
  EXPECT_THROW(back->LoadFromStream(*junk), EInvalidGraphic);
  EXPECT_EQ(back->Width(), 16);
}

TEST(BmpFiles, EveryDepthWeWriteReadsBackTheSame) {
  Owned<TBitmap> sample = Sample();
  // One-bit is left out because five colours can't survive it; it has its own check below, with a
  // masked picture.
  for (TPixelFormat f : {pf4bit, pf8bit, pf24bit, pf32bit}) {
    Owned<TBitmap> copy(New<TBitmap>());
    copy->Assign(sample.Get());
    copy->SetPixelFormat(f);
    Owned<TMemoryStream> s(New<TMemoryStream>());
    copy->SaveToStream(*s);
    s->SetPosition(0);
    Owned<TBitmap> back(New<TBitmap>());
    back->LoadFromStream(*s);
    // The depth must come back as well as the pixels, so a loader that turned everything into 32
    // bits would fail here.
    EXPECT_EQ(back->PixelFormat(), f);
    ExpectSamePixels(*sample, *back, "format " + std::to_string(f));
  }
  // One bit: black and white load as a monochrome bitmap.
  Owned<TBitmap> mono(New<TBitmap>());
  mono->Assign(sample.Get());
  mono->Mask(clRed);
  Owned<TMemoryStream> s(New<TMemoryStream>());
  mono->SaveToStream(*s);
  s->SetPosition(0);
  Owned<TBitmap> back(New<TBitmap>());
  back->LoadFromStream(*s);
  EXPECT_TRUE(back->Monochrome());
  ExpectSamePixels(*mono, *back, "monochrome");
}

TEST(BmpFiles, DamagedPicturesRaiseAndKeepTheOldOne) {
  Owned<TBitmap> sample = Sample();
  Owned<TMemoryStream> good(New<TMemoryStream>());
  sample->SaveToStream(*good);
  const auto bytes = std::vector<uint8_t>(good->Bytes().begin(), good->Bytes().end());
  // Returns a copy of the good file with some bytes overwritten, its length unchanged. The bytes
  // must fit: at plus their number may not pass the end.
  auto patched = [&](size_t at, std::vector<uint8_t> with) {
    auto b = bytes;
    std::copy(with.begin(), with.end(), b.begin() + static_cast<ptrdiff_t>(at));
    return b;
  };
  // Offsets are those of the BMP headers, little-endian: 10 is the start of the pixels, 18 the
  // width, 22 the height, 28 the bits a pixel. The width becomes 2147483647, and the height the
  // lowest 32-bit integer, whose sign can't be turned round within 32 bits.
  std::vector<std::vector<uint8_t>> damaged = {
      {},
      {'B', 'M'},
      patched(0, {'X'}),
      patched(18, {0xFF, 0xFF, 0xFF, 0x7F}),                  // absurd width
      patched(22, {0x00, 0x00, 0x00, 0x80}),                  // absurd height
      patched(28, {7, 0}),                                    // 7 bits a pixel
      patched(10, {0xFF, 0xFF, 0, 0}),                        // bits beyond the file
      std::vector<uint8_t>(bytes.begin(), bytes.end() - 10),  // cut short
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    // A fresh target for each round, so a picture spoilt by one damaged file isn't blamed on the
    // next.
    Owned<TBitmap> target = Sample();
    Owned<TBytesStream> s(New<TBytesStream>(std::span<const uint8_t>(damaged[i])));
    EXPECT_THROW(target->LoadFromStream(*s), EInvalidGraphic) << i;
    ExpectSamePixels(*sample, *target, "after damage " + std::to_string(i));
  }
}

// A component that publishes a bitmap, so that the form file writer and reader have one to carry.
class TPictureHolder : public TComponent {
  ZYK_LOCAL_CLASS(TPictureHolder, TComponent)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    // The bitmap must exist before any property is read, since Glyph() dereferences it without a
    // check and the setter assigns into it.
    glyph_ = MakeOwned<TBitmap>();
  }
  TBitmap& Glyph() const { return *glyph_; }
  // Copies the picture into the holder's own bitmap, so the caller keeps its object and the two
  // never share ownership.
  void SetGlyph(TBitmap* value) { glyph_->Assign(value); }

 private:
  Owned<TBitmap> glyph_;
};
void TPictureHolder::Describe(ClassBuilder<TPictureHolder>& c) {
  c.Published("Glyph", &TPictureHolder::Glyph, &TPictureHolder::SetGlyph);
}

TEST(BmpFiles, ABitmapTravelsInAFormFileAsItsDataBlock) {
  // The reader finds the class by the name written in the text, so it has to be registered before
  // the text is read back.
  RegisterClass(TPictureHolder::StaticClass());
  Owned<TPictureHolder> holder(New<TPictureHolder>(nullptr));
  holder->SetName("Holder");
  Owned<TBitmap> sample = Sample();
  holder->Glyph().Assign(sample.Get());
  const std::string text = ComponentToText(holder.Get());
  EXPECT_NE(text.find("Glyph.Data = {"), std::string::npos);
  // With no owner given, the component read back belongs to this test, and Owned frees it.
  Owned<TComponent> copy(TextToComponent(text, nullptr));
  ExpectSamePixels(*sample, static_cast<TPictureHolder*>(copy.Get())->Glyph(), "from the form file");
}

}  // namespace
}  // namespace zyk
