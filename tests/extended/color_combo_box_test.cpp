// The colour combo box: the lists its options build, the custom colours and their settings, the selected colour,
// the drawn swatches and names, and the colour dialog on a right click.
#include <gtest/gtest.h>

#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/color_grid.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {
namespace {

TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }
const TColor kNoColor = MakeColor(0xFFFFFFFF);

class ColorCombo : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 300);
    combo = New<TZYKColorComboBox>(form);
    combo->SetParent(form);
    combo->SetBounds(10, 10, 160, 0);
    combo->OnChange = [this](TObject*) { ++changes; };
  }
  void TearDown() override { form->Free(); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < combo->Items().Count(); ++i) lines.push_back(combo->Items()[i]);
    return lines;
  }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKColorComboBox* combo = nullptr;
  int changes = 0;
};

TEST_F(ColorCombo, TheOptionsChooseTheColoursThatAreListed) {
  EXPECT_EQ(combo->Items().Count(), 0);  // filled once loaded, not when made
  EXPECT_EQ(combo->Style(), csOwnerDrawVariable);
  combo->Loaded();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"clBlack", "clMaroon", "clGreen", "clOlive", "clNavy", "clPurple",
                                               "clTeal", "clGray", "clSilver", "clRed", "clLime", "clYellow", "clBlue",
                                               "clFuchsia", "clAqua", "clWhite"}));
  combo->SetOptions({coSystemColors});
  const auto system = Lines();
  ASSERT_FALSE(system.empty());
  EXPECT_EQ(system.front(), "clScrollBar");
  for (const auto& line : system) {
    EXPECT_NE(line, "clNone");
    EXPECT_NE(line, "clWhite");
  }
  EXPECT_NE(std::find(system.begin(), system.end(), "clBtnFace"), system.end());
}

TEST_F(ColorCombo, CustomColoursBecomeHexItemsAndEmptySlotsNone) {
  TStringList* colours = New<TStringList>();
  colours->SetCommaText("ColorA=00FF80,ColorB=FFFFFFFF,ColorC=FF8040,ColorD=12XY,ColorE=123456789,Other=123456");
  combo->SetOptions({coCustomColors});
  combo->SetCustomColors(colours);
  colours->Free();
  // Hexadecimal values are taken whole (an empty slot stays empty); others are dropped.
  EXPECT_EQ(combo->CustomColors().Values("ColorA"), "00FF80");
  EXPECT_EQ(combo->CustomColors().Values("ColorB"), "FFFFFFFF");
  EXPECT_EQ(combo->CustomColors().Values("ColorC"), "FF8040");
  EXPECT_EQ(combo->CustomColors().Count(), 3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"$0000FF80", "$00FF8040"}));
  EXPECT_EQ(combo->GetColor(1), MakeColor(0xFF8040));
  EXPECT_EQ(combo->GetColor(5), kNoColor);
}

TEST_F(ColorCombo, CustomColoursKeepInTheSettings) {
  const std::string file = std::string(std::getenv("HOME")) + "/colours.ini";
  combo->CustomColors().Add("ColorA=0080FF");
  TIniFile* ini = New<TIniFile>(file);
  combo->SaveCustomColors(ini, "Custom");
  ini->Free();
  auto* again = New<TZYKColorComboBox>(form);
  again->SetOptions({coCustomColors});
  ini = New<TIniFile>(file);
  again->LoadCustomColors(ini, "Custom");
  ini->Free();
  EXPECT_EQ(again->CustomColors().Values("ColorA"), "0080FF");
  ASSERT_EQ(again->Items().Count(), 1);
  EXPECT_EQ(again->Items()[0], "$000080FF");
  // An object that is no INI file changes nothing.
  again->LoadCustomColors(form, "Custom");
  EXPECT_EQ(again->CustomColors().Count(), 1);
}

TEST_F(ColorCombo, SelectedColorAddsUnlistedColoursOnlyWhenAllowed) {
  combo->Loaded();
  EXPECT_EQ(combo->SelectedColor(), kNoColor);
  combo->SetSelectedColor(clRed);
  EXPECT_EQ(combo->Text(), "clRed");
  EXPECT_EQ(changes, 1);
  combo->SetSelectedColor(clRed);  // already shown
  EXPECT_EQ(changes, 1);
  combo->SetSelectedColor(MakeColor(0x123456));
  EXPECT_EQ(combo->Text(), "$00123456");
  EXPECT_EQ(combo->SelectedColor(), MakeColor(0x123456));
  EXPECT_EQ(changes, 2);
  combo->SetSelectedColor(clNone);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->SelectedColor(), kNoColor);
  EXPECT_EQ(changes, 3);
  combo->SetOptions({coDefaultColors});
  combo->SetSelectedColor(MakeColor(0x654321));
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes, 4);
  // A rebuilt list and a new font keep the selection.
  combo->SetSelectedColor(clTeal);
  combo->SetOptions({coDefaultColors, coSystemColors});
  EXPECT_EQ(combo->SelectedColor(), clTeal);
  combo->Font().SetSize(14);
  EXPECT_EQ(combo->SelectedColor(), clTeal);
}

TEST_F(ColorCombo, ItemsDrawASwatchANameOrBoth) {
  combo->Loaded();
  combo->SetSelectedColor(clRed);
  ui.Show(form);
  const int mid = combo->Height() / 2;
  // Field rows start 3 pixels in (the frame and the inset); the swatch 4 pixels into the item.
  constexpr int kField = 3;
  auto row = [&](int x) { return ui.Pixel(combo, TPoint{kField + x, mid}); };
  EXPECT_EQ(row(4), Rgb(clBlack));  // the swatch's outline, in the canvas's pen
  EXPECT_EQ(row(6), Rgb(clRed));
  Look("color_combo_text");
  // The name stands beside the swatch: "Red", the identifier less its "cl".
  const int h = combo->ItemHeight();
  int ink = 0;
  for (int x = 8 + h + 6; x < 8 + h + 40; ++x) ink += row(x) != Rgb(clWindow);
  EXPECT_GT(ink, 2);
  // csColor: only a swatch, 3 pixels in from the 15-pixel item on every side.
  combo->SetDisplayStyle(csColor);
  ui.Pump();
  EXPECT_EQ(combo->SelectedColor(), clRed);
  EXPECT_EQ(combo->Height(), 15 + 8);
  EXPECT_EQ(row(2), Rgb(clWindow));
  EXPECT_EQ(row(3), Rgb(clBlack));
  EXPECT_EQ(row(20), Rgb(clRed));
  Look("color_combo_swatch");
  // csText: only the name, in the font's colour on the control's.
  combo->SetDisplayStyle(csText);
  ui.Pump();
  EXPECT_EQ(row(6), Rgb(clWindow));
  // No colour draws nothing but the background.
  combo->SetDisplayStyle(csColor3DText);
  combo->SetSelectedColor(clNone);
  ui.Pump();
  EXPECT_EQ(row(6), Rgb(clWindow));
}

TEST_F(ColorCombo, ARightClickOpensTheColourDialogWhenAllowed) {
  combo->Loaded();
  combo->SetSelectedColor(clNavy);
  std::vector<std::string> order;
  TColorDialog* running = nullptr;
  combo->OnBeforeDialogShow = [&](TObject*, TColorDialog* dialog) {
    order.push_back("before");
    running = dialog;
    EXPECT_EQ(dialog->Color(), clNavy);
  };
  combo->OnAfterDialogShow = [&](TObject*, TColorDialog*) { order.push_back("after"); };
  ui.Show(form);
  ui.Click(combo, TPoint{20, 5}, 2);  // without coAllowDialog: an ordinary press
  EXPECT_TRUE(order.empty());
  ui.Advance(1000);  // a second press at once would be a double click
  combo->SetOptions({coDefaultColors, coCustomColors, coAllowAnyColor, coAllowDialog});
  combo->CustomColors().Add("ColorB=00FF80");
  ui.AnswerModal([&](TCustomForm& dialogForm) {
    order.push_back("shown");
    // The basic colours' ninth swatch is pure red.
    auto* grid = Cast<TColorGrid>(running->DlgItem(win::COLOR_BOX1));
    ASSERT_NE(grid, nullptr);
    const TRect r = grid->SwatchRect(8);
    ui.Click(grid, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    dialogForm.SetModalResult(mrOk);
  });
  ui.Click(combo, TPoint{20, 5}, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"before", "shown", "after"}));
  EXPECT_EQ(combo->SelectedColor(), clRed);
  // The dialog wrote all sixteen slots back; the one custom colour is listed after the standard ones.
  EXPECT_EQ(combo->CustomColors().Count(), 16);
  EXPECT_EQ(combo->Items()[combo->Items().Count() - 1], "$0000FF80");
}

}  // namespace
}  // namespace zyk
