// The font combo boxes: the faces that fontconfig has, their marks and samples, the sizes a face offers, the link
// between the two boxes, and the keys of the size edit.
#include <gtest/gtest.h>

#include <algorithm>

#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {
namespace {

TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

std::vector<std::string> Lines(const TStrings& strings) {
  std::vector<std::string> lines;
  for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings[i]);
  return lines;
}

std::vector<PrinterInfo> OnePrinter() {
  PrinterInfo printer;
  printer.name = "Office";
  printer.isDefault = true;
  return {printer};
}

class FontCombos : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPrinterSource([] { return std::vector<PrinterInfo>{}; });
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 400, 300);
    fonts = New<TZYKFontComboBox>(form);
    fonts->SetParent(form);
    fonts->SetBounds(10, 10, 180, 0);
    sizes = New<TZYKFontSizeComboBox>(form);
    sizes->SetParent(form);
    sizes->SetBounds(200, 10, 60, 0);
  }
  void TearDown() override {
    if (form) form->Free();
    SetPrinterSource(nullptr);
  }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKFontComboBox* fonts = nullptr;
  TZYKFontSizeComboBox* sizes = nullptr;
};

TEST_F(FontCombos, TheFontListHoldsTheInstalledFacesOnceEachWithTheirKind) {
  EXPECT_EQ(fonts->Items().Count(), 0);  // filled once loaded
  fonts->Loaded();
  const auto faces = Lines(fonts->Items());
  EXPECT_EQ(faces, Lines(Screen->Fonts()));
  ASSERT_NE(std::find(faces.begin(), faces.end(), "Liberation Sans"), faces.end());
  EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end(),
                             [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }));
  const int sans = fonts->Items().IndexOf("Liberation Sans");
  EXPECT_EQ(reinterpret_cast<uintptr_t>(fonts->Items().Objects(sans)), win::TRUETYPE_FONTTYPE);
  // The printer's faces join only once each; without a printer the list just goes without them.
  fonts->SetOptions({foScreenFonts, foPrinterFonts});
  EXPECT_EQ(Lines(fonts->Items()), faces);
  SetPrinterSource(OnePrinter);
  fonts->SetOptions({foScreenFonts, foPrinterFonts, foDisplaySymbol});
  EXPECT_EQ(Lines(fonts->Items()), faces);
  fonts->SetOptions({foPrinterFonts});
  EXPECT_EQ(Lines(fonts->Items()), faces);
  SetPrinterSource([] { return std::vector<PrinterInfo>{}; });
  fonts->SetOptions({foPrinterFonts, foTrueTypeOnly});
  EXPECT_EQ(fonts->Items().Count(), 0);
}

TEST_F(FontCombos, SelectedFontIgnoresCaseAndKeepsThroughOptionChanges) {
  fonts->Loaded();
  int changes = 0;
  fonts->OnChange = [&](TObject*) { ++changes; };
  fonts->SetSelectedFont("liberation serif");
  EXPECT_EQ(fonts->SelectedFont(), "Liberation Serif");
  EXPECT_EQ(changes, 1);
  fonts->SetSelectedFont("No Such Face");
  EXPECT_EQ(fonts->ItemIndex(), -1);
  EXPECT_EQ(changes, 2);
  fonts->SetSelectedFont("Liberation Mono");
  fonts->SetOptions({foScreenFonts});
  EXPECT_EQ(fonts->SelectedFont(), "Liberation Mono");
}

TEST_F(FontCombos, FastModeCopiesTheScreenListAndLearnsKindsWhenPainted) {
  fonts->SetFastMode(true);
  fonts->Loaded();
  EXPECT_EQ(Lines(fonts->Items()), Lines(Screen->Fonts()));
  const int sans = fonts->Items().IndexOf("Liberation Sans");
  EXPECT_EQ(fonts->Items().Objects(sans), nullptr);
  fonts->SetItemIndex(sans);
  ui.Show(form);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(fonts->Items().Objects(sans)), win::TRUETYPE_FONTTYPE);
  fonts->SetOptions({foScreenFonts});  // only repaints
  EXPECT_EQ(Lines(fonts->Items()), Lines(Screen->Fonts()));
}

TEST_F(FontCombos, TheTrueTypeMarkStandsBeforeTheName) {
  fonts->Loaded();
  fonts->SetSelectedFont("Liberation Sans");
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  Look("font_combo");
  // The field starts 3 pixels in; the 14 x 10 mark is centred in a cell 18 wide and 15 high, 2 pixels into it.
  auto mark = [&](int x, int y) { return ui.Pixel(fonts, TPoint{3 + 2 + 2 + x, 3 + 2 + y}); };
  EXPECT_EQ(mark(4, 2), Rgb(clBlack));   // the black T's bar
  EXPECT_EQ(mark(0, 0), Rgb(clGray));    // the grey T's bar
  EXPECT_EQ(mark(0, 2), Rgb(clWindow));  // olive is left out
  // Without the symbols the name moves to the left edge.
  int ink = 0;
  for (int x = 3; x < 14; ++x) ink += ui.Pixel(fonts, TPoint{3 + x, 3 + 7}) != Rgb(clWindow);
  EXPECT_GT(ink, 0);
  auto greys = [&] {
    int n = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 14; ++x) n += mark(x, y) == Rgb(clGray);
    return n;
  };
  EXPECT_GT(greys(), 5);
  fonts->SetOptions({foScreenFonts});
  ui.Pump();
  EXPECT_EQ(greys(), 0);
}

TEST_F(FontCombos, TheSampleShowsBesideTheBoxWhileTheListIsDown) {
  fonts->Loaded();
  fonts->SetShowExample(true);
  fonts->SetSelectedFont("Liberation Serif");
  ui.Show(form);
  ui.Click(fonts);
  ASSERT_TRUE(fonts->DroppedDown());
  THintWindow* hint = fonts->ExampleHint();
  ASSERT_TRUE(hint->Visible());
  EXPECT_EQ(hint->Font().Name(), "Liberation Serif");
  EXPECT_EQ(hint->Font().Size(), 12);
  const TPoint corner = fonts->ClientToScreen({fonts->Width(), 0});
  EXPECT_EQ(hint->Left(), corner.X);
  EXPECT_EQ(hint->Top(), corner.Y);
  Look("font_combo_sample");
  ui.Key(win::VK_ESCAPE);
  EXPECT_FALSE(fonts->DroppedDown());
  EXPECT_FALSE(hint->Visible());
}

TEST_F(FontCombos, TheSizeBoxFollowsTheLinkedFontBox) {
  fonts->Loaded();
  sizes->SetFontBox(fonts);
  sizes->Loaded();
  EXPECT_EQ(sizes->Items().Count(), 0);  // no face yet
  fonts->SetSelectedFont("Liberation Sans");
  EXPECT_EQ(sizes->FontName(), "Liberation Sans");
  std::vector<std::string> standard;
  for (const int size : kZYKStandardFontSizes) standard.push_back(std::to_string(size));
  EXPECT_EQ(Lines(sizes->Items()), standard);
  EXPECT_EQ(sizes->Text(), "10");  // nothing was selected: the default size
  sizes->SetSelectedSize(14);
  fonts->SetSelectedFont("DejaVu Sans");
  EXPECT_EQ(sizes->Text(), "14");
  EXPECT_EQ(sizes->ItemIndex(), 5);
  // Out of range is the default size.
  sizes->SetDefaultSize(12);
  for (const int wrong : {0, 1000}) {
    sizes->SetSelectedSize(wrong);
    EXPECT_EQ(sizes->Text(), "12");
  }
  // Either box may go first.
  fonts->Free();
  EXPECT_EQ(sizes->FontCombo(), nullptr);
  auto* again = New<TZYKFontComboBox>(form);
  again->Loaded();
  sizes->SetFontBox(again);
  sizes->Free();
  again->SetSelectedFont("Liberation Sans");
  EXPECT_EQ(again->SelectedFont(), "Liberation Sans");
}

TEST_F(FontCombos, AFaceNeitherScreenNorPrinterHasListsNoSizes) {
  // No printer: the size list stays empty, and nothing is raised (a form holding such a name loads).
  sizes->SetFont("No Such Face");
  EXPECT_EQ(sizes->Items().Count(), 0);
  SetPrinterSource(OnePrinter);
  sizes->SetFont("Nor This One");
  EXPECT_EQ(sizes->Items().Count(), 0);
  // The nearest size of a face that no device has is 0.
  sizes->SetUseNearestSize(true);
  sizes->SetSelectedSize(12);
  EXPECT_EQ(sizes->Text(), "0");
  // No face at all: no text.
  sizes->SetFont("");
  sizes->SetSelectedSize(12);
  EXPECT_EQ(sizes->Text(), "");
}

TEST(FontSizes, BitmapSizesStandInAscendingOrderAndTheNearestFirstFound) {
  // Sizes at 72 pixels an inch: the height less the internal leading.
  auto metrics = [](int points) {
    win::TEXTMETRIC tm{};
    tm.tmHeight = points + 2;
    tm.tmInternalLeading = 2;
    return tm;
  };
  TStringList* list = New<TStringList>();
  for (const int points : {10, 8, 12, 10})
    EXPECT_TRUE(ZYKAddFontSizes(*list, win::RASTER_FONTTYPE, metrics(points), 72));
  EXPECT_EQ(Lines(*list), (std::vector<std::string>{"8", "10", "12"}));
  // A scalable face gives the standard sizes and ends the enumeration; so does a device font alone.
  list->Clear();
  EXPECT_FALSE(ZYKAddFontSizes(*list, win::DEVICE_FONTTYPE, metrics(0), 72));
  EXPECT_EQ(list->Count(), 16);
  list->Free();
  EXPECT_EQ(ZYKRasterFontSize(metrics(10), 96), 8);  // 10 pixels at 96 an inch: 7.5 points, rounded
  struct Case {
    int wanted;
    std::vector<int> reported;
    int nearest;
  };
  for (const Case& c : {Case{9, {8, 10}, 8}, Case{9, {10, 8}, 10}, Case{11, {8, 10}, 10}, Case{30, {8}, 8}}) {
    int nearest = 0;
    for (const int points : c.reported)
      ZYKNearestFontSize(win::RASTER_FONTTYPE, metrics(points), 72, c.wanted, nearest);
    EXPECT_EQ(nearest, c.nearest) << c.wanted;
  }
  int nearest = 0;
  EXPECT_FALSE(ZYKNearestFontSize(win::TRUETYPE_FONTTYPE, metrics(8), 72, 13, nearest));
  EXPECT_EQ(nearest, 13);
}

TEST_F(FontCombos, TheSizeEditTakesDigitsAndPassesEnterToTheForm) {
  auto* ok = New<TButton>(form);
  ok->SetParent(form);
  ok->SetBounds(10, 200, 80, 25);
  ok->SetDefault(true);
  int pressed = 0;
  ok->OnClick = [&](TObject*) { ++pressed; };
  ui.Show(form);
  sizes->SetFocus();
  // Without a face every key beeps.
  int beeps = ui.Beeps();
  ui.Type("1");
  EXPECT_EQ(ui.Beeps(), beeps + 1);
  EXPECT_EQ(sizes->Text(), "");
  sizes->SetFont("Liberation Sans");
  sizes->SetTextProperty("");
  beeps = ui.Beeps();
  ui.Type("1x4");
  EXPECT_EQ(sizes->Text(), "14");
  EXPECT_EQ(ui.Beeps(), beeps + 1);
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(sizes->Text(), "14");
  // Leaving with an empty text selects the default size.
  sizes->SetTextProperty("");
  ok->SetFocus();
  EXPECT_EQ(sizes->Text(), "10");
  EXPECT_EQ(sizes->ItemIndex(), 2);
}

}  // namespace
}  // namespace zyk
