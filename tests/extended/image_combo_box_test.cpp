// The image combo box: the image of the item beside its text in the field, heights that
// follow the images but leave the selected item alone, the bound item drawn in a painted copy, and image-only
// items.
#include "solid_square.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <zyk/extended/images/image_combo_box.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

/// Exposes the measuring, and stands for a bound descendant with a field value of its own.
class TProbeImageCombo : public TZYKCustomImageComboBox {
  ZYK_LOCAL_CLASS(TProbeImageCombo, TZYKCustomImageComboBox)

 public:
  int Measure(int index) {
    int height = ItemHeight();
    MeasureItem(index, height);
    return height;
  }
  int GetFieldValue() override { return fieldValue; }
  int fieldValue = -1;
};

void TProbeImageCombo::Describe(ClassBuilder<TProbeImageCombo>&) {}

namespace {

class ImageComboBox : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 300, 240);
    images = New<TZYKImageList>(form);
    images->Add(nullptr);
    for (TColor c : {clRed, clLime, clBlue}) images->Items(0)->Add(Square(16, c).Get(), nullptr);
    combo = New<TProbeImageCombo>(form);
    combo->SetParent(form);
    combo->SetBounds(10, 10, 160, 0);
    combo->SetImageList(images);
    for (const char* item : {"red", "green", "blue"}) combo->Items().Add(item);
    ui.Show(form);
    form->SetFocus();  // the form keeps the focus itself, away from its first control
    ui.Pump();
  }
  void TearDown() override {
    if (form) form->Free();
  }
  /// The colour where the field shows the image of the selected item.
  TColor FieldGlyph() { return ui.Pixel(combo, TPoint{2 + 3 + 6, combo->ClientHeight() / 2}); }
  TestUi ui;
  TForm* form = nullptr;
  TZYKImageList* images = nullptr;
  TProbeImageCombo* combo = nullptr;
};

TEST_F(ImageComboBox, TheFieldShowsTheSelectedItemsImageAndTheListEveryItemsImage) {
  EXPECT_EQ(combo->Style(), csOwnerDrawFixed);
  combo->SetItemIndex(1);
  ui.Pump();
  EXPECT_EQ(FieldGlyph(), clLime);
  combo->SetItemIndex(2);
  ui.Pump();
  EXPECT_EQ(FieldGlyph(), clBlue);
  combo->SetDroppedDown(true);
  ui.Pump();
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/image_combo_box_dropped.png");
  combo->SetDroppedDown(false);
}

TEST_F(ImageComboBox, CalculatedHeightsFollowTheImageExceptForTheSelectedItem) {
  auto* big = New<TZYKImageList>(form);
  big->Add(nullptr);
  big->Items(0)->SetWidth(32);
  big->Items(0)->SetHeight(32);
  big->Items(0)->Add(Square(32, clRed).Get(), nullptr);
  big->Items(0)->Add(Square(32, clLime).Get(), nullptr);
  combo->SetImageList(big);
  combo->SetItemHeight(16);
  combo->SetOptions(TZYKImageBoxOptions{lboImageListOrder, lboCheckImageNr, lboCalcHeight});
  EXPECT_EQ(combo->Style(), csOwnerDrawVariable);
  combo->SetItemIndex(0);
  EXPECT_EQ(combo->Measure(0), 16);
  EXPECT_EQ(combo->Measure(1), 46);
  EXPECT_EQ(combo->Measure(2), 16);  // no third image
  EXPECT_EQ(combo->Measure(-1), 16);
}

TEST_F(ImageComboBox, APaintedCopyShowsTheItemOfTheBoundValue) {
  combo->SetItemIndex(0);
  combo->fieldValue = 2;
  combo->SetControlState(combo->ControlState() + TControlState{csPaintCopy});
  combo->Repaint();
  ui.Pump();
  EXPECT_EQ(FieldGlyph(), clBlue);
  combo->fieldValue = -1;
  combo->Repaint();
  ui.Pump();
  EXPECT_EQ(FieldGlyph(), static_cast<TColor>(ColorToRGB(clWindow)));  // nothing drawn over the background
  combo->SetControlState(combo->ControlState() - TControlState{csPaintCopy});
}

TEST_F(ImageComboBox, ImagesOnlyItemsFollowTheListAndAreNotStored) {
  RegisterClass(TForm::StaticClass());
  RegisterClass(TProbeImageCombo::StaticClass());
  RegisterClass(TZYKImageList::StaticClass());
  combo->SetName("Combo");
  images->SetName("Images");
  combo->SetImagesOnly(true);
  EXPECT_EQ(combo->Items().Count(), 3);
  EXPECT_EQ(combo->GetImageIndex(2), 2);
  EXPECT_EQ(combo->GetStringValue(2), "");
  const std::string text = ComponentToText(form);
  EXPECT_EQ(text.find("Items.Strings"), std::string::npos) << text;
  combo->SetListIndex(4);
  EXPECT_TRUE(combo->IMLEmpty());
  EXPECT_EQ(combo->Items().Count(), 0);
  combo->SetImagesOnly(false);
  combo->Items().Add("x|1");
  combo->SetImageIndex(0, 2);
  EXPECT_EQ(combo->Items()[0], "x|2");
}

}  // namespace
}  // namespace zyk
