// The 3D buttons: the cell of each state laid over the background through its mask, the plain look without
// cells, clicks only on black pixels of the up mask, and the three cell blocks of the
// form file, compressed or not.
#include <gtest/gtest.h>

#include <cstring>

#include <zyk/controls/buttons/three_d_button.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>

#include "support/library_application.h"

namespace zyk {
namespace {

constexpr TColor kFormColor = clLime;
constexpr int kCell = 20;

bool InDisc(int x, int y) { return (x - 10) * (x - 10) + (y - 10) * (y - 10) < 64; }

Owned<TBitmap> Cell(TColor inside, TColor outside) {
  Owned<TBitmap> b = MakeOwned<TBitmap>();
  b->SetSize(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) b->Canvas().SetPixels(x, y, InDisc(x, y) ? inside : outside);
  return b;
}

class ThreeDButton : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYK3DEffectButton, TZYK3DCaptionButton>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 300, 200);
    form->SetColor(kFormColor);
    button = New<TZYK3DEffectButton>(form);
    button->SetName("Button");
    button->SetParent(form);
    button->SetLeft(10);
    button->SetTop(10);
    button->OnClick = ui.Record("click");
    ui.Show(form);
  }
  void TearDown() override { form->Free(); }
  /// Discs on black: red up, blue down, grey disabled; the masks black inside the disc.
  void GiveCells() {
    Owned<TBitmap> up = Cell(clRed, clBlack), down = Cell(clBlue, clBlack), disabled = Cell(clGray, clBlack);
    Owned<TBitmap> mask = Cell(clBlack, clWhite);
    button->SetBounds(10, 10, kCell, kCell);
    button->Set3DPics(up.Get(), down.Get(), disabled.Get(), mask.Get(), mask.Get(), mask.Get());
    ui.Pump();
  }
  TColor At(int x, int y) { return ui.Pixel(button, TPoint{x, y}); }
  int Clicks() { return static_cast<int>(std::count(ui.Journal().begin(), ui.Journal().end(), "click")); }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYK3DEffectButton* button = nullptr;
};

TEST_F(ThreeDButton, WithoutCellsAPlainOutlinedRectangleThatReactsEverywhere) {
  EXPECT_EQ(button->Width(), 50);
  EXPECT_EQ(button->Height(), 50);
  EXPECT_FALSE(button->QuickDraw());
  EXPECT_EQ(button->FaceKind(), 0);
  auto* caption = New<TZYK3DCaptionButton>(form);
  EXPECT_TRUE(caption->QuickDraw());
  EXPECT_EQ(caption->FaceKind(), 1);
  caption->Free();
  EXPECT_EQ(At(0, 25), static_cast<TColor>(ColorToRGB(clBtnText)));
  EXPECT_EQ(At(25, 0), static_cast<TColor>(ColorToRGB(clBtnText)));
  EXPECT_EQ(At(25, 25), kFormColor);  // the button's colour is its parent's
  ui.Click(button, TPoint{1, 1});
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(ThreeDButton, TheStatesCellShowsThroughItsMask) {
  GiveCells();
  EXPECT_EQ(At(10, 10), clRed);
  EXPECT_EQ(At(1, 1), kFormColor);  // white in the mask: the background
  ui.MoveTo(button);
  ui.Press();
  EXPECT_EQ(At(10, 10), clBlue);
  EXPECT_EQ(At(1, 1), kFormColor);
  ui.Release();
  EXPECT_EQ(At(10, 10), clRed);
  button->SetEnabled(false);
  ui.Pump();
  EXPECT_EQ(At(10, 10), clGray);
  button->StateChange(bsDown);
  ui.Pump();
  EXPECT_EQ(At(10, 10), clGray) << "a disabled button shows its disabled cell whatever its state";
  if (const char* dir = std::getenv("ZYK_PICTURES")) {
    auto* plain = New<TZYK3DCaptionButton>(form);
    plain->SetParent(form);
    plain->SetBounds(40, 10, 60, 30);
    plain->SetCaption("Plain");
    button->SetEnabled(true);
    button->StateChange(bsUp);
    ui.Pump();
    ui.SavePicture(std::string(dir) + "/three_d_buttons.png");
  }
}

TEST_F(ThreeDButton, OnlyBlackPixelsOfTheStripFromTheUpMaskOnAreHit) {
  GiveCells();
  ui.Click(button, TPoint{1, 1});
  EXPECT_EQ(Clicks(), 0);
  ui.Click(button, TPoint{10, 10});
  EXPECT_EQ(Clicks(), 1);
  // A button wider than its cell reads on along the strip: right of the up mask lies the down mask, and past
  // the strip's end nothing is hit.
  button->SetWidth(70);
  ui.Pump();
  ui.Click(button, TPoint{25, 10});  // the down mask's disc
  EXPECT_EQ(Clicks(), 2);
  ui.Click(button, TPoint{25, 1});   // white in the down mask
  ui.Click(button, TPoint{65, 10});  // past the strip
  EXPECT_EQ(Clicks(), 2);
  // A captured drag released on a pixel that is not black does not click: white in the down mask, and left of
  // the button the grey disc of the disabled picture.
  ui.MoveTo(button, TPoint{10, 10});
  ui.Press();
  ui.MoveTo(button, TPoint{25, 1});
  ui.Release();
  ui.MoveTo(button, TPoint{10, 10});
  ui.Press();
  ui.MoveTo(button, TPoint{-15, 10});
  ui.Release();
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(ThreeDButton, AnEmptyFirstPictureChangesNothingAndOddStripsDoNoHarm) {
  Owned<TBitmap> empty = MakeOwned<TBitmap>();
  Owned<TBitmap> some = Cell(clRed, clBlack);
  button->Set3DPics(empty.Get(), some.Get(), some.Get(), some.Get(), some.Get(), some.Get());
  button->Set3DPics(nullptr, some.Get(), some.Get(), some.Get(), some.Get(), some.Get());
  EXPECT_TRUE(button->Clip().Empty());
  GiveCells();
  EXPECT_EQ(button->Clip().CellCount(), 6);
  EXPECT_EQ(button->Clip().Strip()->Width(), 6 * kCell);
  // A strip cut short of its masks, and cells of no width: painting and pressing still work.
  button->Clip().Strip()->SetWidth(30);
  button->Invalidate();
  ui.Pump();
  ui.Click(button, TPoint{10, 10});
  button->Clip().SetCellWidth(0);
  button->Invalidate();
  ui.Pump();
  ui.Click(button, TPoint{10, 10});
  EXPECT_EQ(Clicks(), 0);
  // The cells one by one: nil and past the last one do nothing, a negative index is the first.
  Owned<TBitmap> out = MakeOwned<TBitmap>();
  GiveCells();
  button->Clip().GetCell(-3, out.Get());
  EXPECT_EQ(out->Width(), kCell);
  EXPECT_EQ(out->Canvas().Pixels(10, 10), clRed);
  Owned<TBitmap> untouched = MakeOwned<TBitmap>();
  button->Clip().GetCell(6, untouched.Get());
  EXPECT_TRUE(untouched->Empty());
  button->Clip().GetCell(0, nullptr);
  button->Clip().PutCell(1, nullptr);
}

TEST_F(ThreeDButton, TheFormFileHoldsTheCellsInThreeBlocks) {
  EXPECT_EQ(ComponentToText(form).find("Cell"), std::string::npos) << "a button without cells stores no blocks";
  GiveCells();
  for (const bool compressed : {false, true}) {
    button->SetCompressed(compressed);
    Owned<TMemoryStream> binary = MakeOwned<TMemoryStream>();
    WriteComponentToStream(*binary, form);
    const std::string all(reinterpret_cast<const char*>(binary->Memory()), static_cast<size_t>(binary->Size()));
    const size_t count = all.find("CellCount"), width = all.find("CellWidth"), bitmap = all.find("CellBitmap");
    ASSERT_NE(bitmap, std::string::npos);
    EXPECT_LT(count, width);
    EXPECT_LT(width, bitmap);
    // After the name and the binary tag: the byte count, then the compression byte.
    const size_t data = bitmap + std::string("CellBitmap").size() + 1 + 4;
    EXPECT_EQ(static_cast<uint8_t>(all[data]), compressed ? 1 : 0);

    binary->SetPosition(0);
    auto* copy = New<TForm>(Application);
    ReadComponentFromStream(*binary, copy);
    auto* loaded = Cast<TZYK3DEffectButton>(copy->FindComponent("Button"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Clip().CellCount(), 6);
    EXPECT_EQ(loaded->Clip().CellWidth(), kCell);
    EXPECT_EQ(loaded->Clip().CellHeight(), kCell);
    EXPECT_EQ(loaded->Compressed(), compressed);
    ASSERT_NE(loaded->Clip().Strip(), nullptr);
    EXPECT_EQ(loaded->Clip().Strip()->Canvas().Pixels(10, 10), clRed);
    EXPECT_EQ(loaded->Clip().Strip()->Canvas().Pixels(kCell + 10, 10), clBlue);
    EXPECT_EQ(loaded->Clip().Strip()->Canvas().Pixels(3 * kCell + 1, 1), clWhite);
    copy->Free();
  }
  // The byte decides how the strip is read: a file that says otherwise in Compressed still loads.
  std::string text = ComponentToText(form);
  const size_t at = text.find("Compressed = True");
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, std::string("Compressed = True").size(), "Compressed = False");
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* loaded = Cast<TZYK3DEffectButton>(copy->FindComponent("Button"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->Compressed());
  EXPECT_EQ(loaded->Clip().Strip()->Canvas().Pixels(kCell + 10, 10), clBlue);
  copy->Free();
}

}  // namespace
}  // namespace zyk
