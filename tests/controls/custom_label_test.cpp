// The label with a bevel and an effect caption: emptiness, sizing with the frame and on a status bar, and
// rotation that needs a scalable face.
#include <gtest/gtest.h>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

/// A status bar that keeps 4 pixels free before each hosted control.
class TGapBar : public TZYKCustomStatusBar {
  ZYK_LOCAL_CLASS(TGapBar, TZYKCustomStatusBar)
 public:
  int GetControlGap() override { return 4; }
};

void TGapBar::Describe(ClassBuilder<TGapBar>&) {}

namespace {

class CustomLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKLabel, TGapBar>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 300, 200);
    form->SetColor(clWhite);
    label = New<TZYKLabel>(form);
    label->SetParent(form);
    label->SetBounds(10, 10, 60, 30);
  }
  void TearDown() override { form->Free(); }
  int TextWidth(const std::string& text) {
    form->Canvas().SetFont(&label->Font());
    return form->Canvas().TextWidth(text);
  }
  int TextHeight(const std::string& text) {
    form->Canvas().SetFont(&label->Font());
    return form->Canvas().TextHeight(text);
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKLabel* label = nullptr;
};

TEST_F(CustomLabel, EmptyOnlyWithoutTextAndFrame) {
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 60, 30);  // an auto-sized label had kept its text's size
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(label, TPoint{0, 0}), clWhite);
  label->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  ui.Pump();
  EXPECT_EQ(ColorToRGB(ui.Pixel(label, TPoint{59, 29})), ColorToRGB(clBtnShadow));  // the frame shows
  EXPECT_EQ(ui.Pixel(label, TPoint{10, 10}), clWhite);
}

TEST_F(CustomLabel, SizedToTheTextWithTheFrameAndTheStatusBarsGap) {
  label->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  label->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvLowered);  // extent 2
  ASSERT_EQ(label->Bevel().BevelExtent(), 2);
  label->SetCaption("Status");
  EXPECT_EQ(label->Width(), TextWidth("Status") + 6);
  EXPECT_EQ(label->Height(), TextHeight("Status") + 6);
  auto* bar = New<TGapBar>(form);
  bar->SetParent(form);
  bar->SetBounds(0, 150, 300, 30);
  label->SetParent(bar);
  label->SetCaption("Ready");
  EXPECT_EQ(label->Width(), TextWidth("Ready") + 6 + 4);
}

TEST_F(CustomLabel, RotationNeedsAScalableFace) {
  label->Font().SetName("System");
  label->Canvas().SetFont(&label->Font());
  if (ZYKIsTrueTypeFont(label->Font())) GTEST_SKIP() << "no raster face here";
  label->FontFx().SetAngle(90);
  EXPECT_EQ(label->Font().Name(), "Arial");
  EXPECT_EQ(label->FontFx().Angle(), 90);
  label->Font().SetName("System");
  EXPECT_EQ(label->FontFx().Angle(), 0);
}

}  // namespace
}  // namespace zyk
