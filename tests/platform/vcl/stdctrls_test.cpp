// The standard controls driven as a person drives them: clicks, keys and the test clock; their looks read back
// from the screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/image.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/scroll_bar.h>
#include <zyk/platform/vcl/stdctrls/timer.h>
#include <zyk/platform/desktop/testing/ui.h>

namespace zyk {
namespace {

TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

class StdCtrls : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TTimer, TBevel, TShape, TPaintBox, TImage, TLabel, TPanel, TGroupBox, TButton, TCheckBox,
                    TRadioButton, TScrollBar>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 260);
    form->SetCaption("Controls");
  }
  template <class C>
  C* Add(int left, int top, int width, int height, TWinControl* parent = nullptr) {
    auto* c = New<C>(form);
    c->SetParent(parent ? parent : form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  /// Writes the form as a form file and reads it into a fresh form.
  TForm* RoundTrip() {
    const std::string text = ComponentToText(form);
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    return copy;
  }
  /// How many pixels of the control's rectangle show the colour.
  int Count(TControl* c, TRect r, TColor color) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += ui.Pixel(c, {x, y}) == color;
    return n;
  }
  int Count(TControl* c, TColor color) { return Count(c, Rect(0, 0, c->Width(), c->Height()), color); }
  void AltKey(const std::string& letter) {
    ui.KeyDown(win::VK_LMENU);
    ui.Type(letter);
    ui.KeyUp(win::VK_LMENU);
  }
  /// With ZYK_PICTURES set to a folder, the screen goes there as NAME.png, for a person to look at.
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(StdCtrls, ATimerTicksOnTheClockWhileEnabled) {
  auto* timer = New<TTimer>(form);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000u);
  timer->SetInterval(100);
  int ticks = 0;
  timer->OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, timer);
    ++ticks;
  };
  ui.Advance(350);
  EXPECT_EQ(ticks, 3);
  timer->SetEnabled(false);
  ui.Advance(500);
  EXPECT_EQ(ticks, 3);
  // Enabling again starts a full interval afresh; a new interval does too.
  timer->SetEnabled(true);
  ui.Advance(60);
  timer->SetInterval(200);
  ui.Advance(150);
  EXPECT_EQ(ticks, 3);
  ui.Advance(50);
  EXPECT_EQ(ticks, 4);
  // A handler may stop its own timer, or free it.
  timer->OnTimer = [&](TObject*) {
    ++ticks;
    timer->Free();
  };
  ui.Advance(1000);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(form->ComponentCount(), 0);
}

TEST_F(StdCtrls, ATimerFromAFormFileStartsWhenLoaded) {
  auto* timer = New<TTimer>(form);
  timer->SetName("Timer1");
  timer->SetInterval(250);
  auto* copy = RoundTrip();
  auto* read = Cast<TTimer>(copy->FindComponent("Timer1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Interval(), 250u);
  EXPECT_TRUE(read->Enabled());
  int ticks = 0;
  read->OnTimer = [&](TObject*) { ++ticks; };
  timer->Free();
  ui.Advance(500);
  EXPECT_EQ(ticks, 2);
}

TEST_F(StdCtrls, BevelsPaintShadowAndLightOnTheRightSides) {
  struct Case {
    TBevelShape shape;
    TBevelStyle style;
    TPoint shadow, light;
  };
  const Case cases[] = {
      {bsBox, bsLowered, {0, 20}, {39, 20}},     {bsBox, bsRaised, {39, 20}, {0, 20}},
      {bsBox, bsLowered, {20, 0}, {20, 39}},     {bsFrame, bsLowered, {0, 20}, {1, 20}},
      {bsTopLine, bsLowered, {20, 0}, {20, 1}},  {bsBottomLine, bsRaised, {20, 39}, {20, 38}},
      {bsLeftLine, bsLowered, {0, 20}, {1, 20}}, {bsRightLine, bsLowered, {38, 20}, {39, 20}},
  };
  auto* bevel = Add<TBevel>(20, 20, 40, 40);
  ui.Show(form);
  for (const Case& c : cases) {
    bevel->SetShape(c.shape);
    bevel->SetStyle(c.style);
    ui.Pump();
    SCOPED_TRACE(testing::Message() << "shape " << int(c.shape) << " style " << int(c.style));
    EXPECT_EQ(ui.Pixel(bevel, c.shadow), Rgb(clBtnShadow));
    EXPECT_EQ(ui.Pixel(bevel, c.light), Rgb(clBtnHighlight));
    EXPECT_EQ(ui.Pixel(bevel, {20, 20}), Rgb(clBtnFace));  // never filled
  }
  Look("bevel");
}

TEST_F(StdCtrls, ShapesFillWithTheBrushInsideThePen) {
  auto* shape = Add<TShape>(20, 20, 80, 40);
  shape->Brush().SetColor(clRed);
  shape->Pen().SetColor(clBlue);
  shape->Pen().SetWidth(3);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(shape, {40, 20}), clRed);
  EXPECT_EQ(ui.Pixel(shape, {0, 0}), clBlue);  // a wide pen stays inside the control
  EXPECT_EQ(ui.Pixel(shape, {79, 39}), clBlue);
  // A circle is as wide as the control is high, centred; the corners keep the form's colour.
  shape->SetShape(stCircle);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(shape, {40, 20}), clRed);
  EXPECT_EQ(ui.Pixel(shape, {15, 20}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(shape, {21, 20}), clBlue);
  EXPECT_EQ(ui.Pixel(shape, {22, 2}), Rgb(clBtnFace));
  // A change of the brush repaints.
  shape->Brush().SetColor(clLime);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(shape, {40, 20}), clLime);
  Look("shape");
}

TEST_F(StdCtrls, APaintBoxPaintsInOnPaintWithItsColourAndFont) {
  auto* box = Add<TPaintBox>(10, 10, 60, 50);
  box->SetColor(clYellow);
  box->Font().SetColor(clNavy);
  int paints = 0;
  box->OnPaint = [&](TObject* sender) {
    auto* b = static_cast<TPaintBox*>(sender);
    EXPECT_EQ(b->Canvas().Font().Color(), clNavy);
    b->Canvas().FillRect(Rect(0, 0, 30, 50));  // with the box's colour
    ++paints;
  };
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(form);
  EXPECT_GE(paints, 1);
  EXPECT_EQ(ui.Pixel(box, {10, 10}), clYellow);
  EXPECT_EQ(ui.Pixel(box, {40, 10}), Rgb(clBtnFace));
  ui.Click(box);
  EXPECT_EQ(clicks, 1);
}

TEST_F(StdCtrls, AnImageShowsItsPictureAsItIsCentredOrStretched) {
  auto* image = Add<TImage>(10, 10, 100, 80);
  TBitmap& bitmap = image->Picture().Bitmap();
  bitmap.SetSize(20, 10);
  bitmap.Canvas().Brush().SetColor(clBlue);
  bitmap.Canvas().FillRect(Rect(0, 0, 20, 10));
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(image, {5, 5}), clBlue);
  EXPECT_EQ(ui.Pixel(image, {25, 5}), Rgb(clBtnFace));
  image->SetCenter(true);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {5, 5}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(image, {41, 36}), clBlue);
  EXPECT_EQ(ui.Pixel(image, {60, 44}), Rgb(clBtnFace));
  image->SetStretch(true);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {95, 75}), clBlue);
  // AutoSize takes the picture's size.
  image->SetAutoSize(true);
  EXPECT_EQ(image->Width(), 20);
  EXPECT_EQ(image->Height(), 10);
  // Drawing on the image's canvas draws on its bitmap and shows.
  image->Canvas().Brush().SetColor(clRed);
  image->Canvas().FillRect(Rect(0, 0, 5, 5));
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {2, 2}), clRed);
  EXPECT_EQ(ui.Pixel(image, {12, 7}), clBlue);
  Look("image");
}

TEST_F(StdCtrls, ATransparentImageShowsWhatIsBehindItsBackground) {
  auto* back = Add<TShape>(10, 10, 40, 40);
  back->Brush().SetColor(clLime);
  back->Pen().SetStyle(psClear);
  auto* image = Add<TImage>(10, 10, 40, 40);
  TBitmap& bitmap = image->Picture().Bitmap();
  bitmap.SetSize(40, 40);
  bitmap.Canvas().Brush().SetColor(clWhite);  // the bottom-left pixel's colour is the one left out
  bitmap.Canvas().FillRect(Rect(0, 0, 40, 40));
  bitmap.Canvas().Brush().SetColor(clNavy);
  bitmap.Canvas().FillRect(Rect(10, 10, 30, 30));
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(image, {2, 2}), clWhite);
  image->SetTransparent(true);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(image, {2, 2}), clLime);
  EXPECT_EQ(ui.Pixel(image, {20, 20}), clNavy);
}

TEST_F(StdCtrls, FiguresKeepTheirSettingsThroughAFormFile) {
  auto* bevel = Add<TBevel>(10, 10, 50, 20);
  bevel->SetName("Bevel1");
  bevel->SetShape(bsTopLine);
  bevel->SetStyle(bsRaised);
  auto* shape = Add<TShape>(70, 10, 50, 20);
  shape->SetName("Shape1");
  shape->SetShape(stRoundRect);
  shape->Brush().SetColor(clAqua);
  shape->Pen().SetWidth(2);
  auto* image = Add<TImage>(130, 10, 50, 50);
  image->SetName("Image1");
  image->SetStretch(true);
  image->SetCenter(true);
  image->Picture().Bitmap().SetSize(4, 3);
  image->Picture().Bitmap().Canvas().SetPixels(1, 1, clFuchsia);
  const std::string text = ComponentToText(form);
  EXPECT_EQ(text.find("Style = bsLowered"), std::string::npos);  // defaults are not written
  auto* copy = RoundTrip();
  auto* b = Cast<TBevel>(copy->FindComponent("Bevel1"));
  auto* s = Cast<TShape>(copy->FindComponent("Shape1"));
  auto* i = Cast<TImage>(copy->FindComponent("Image1"));
  ASSERT_TRUE(b && s && i);
  EXPECT_EQ(b->Shape(), bsTopLine);
  EXPECT_EQ(b->Style(), bsRaised);
  EXPECT_EQ(b->BoundsRect(), bevel->BoundsRect());
  EXPECT_EQ(s->Shape(), stRoundRect);
  EXPECT_EQ(s->Brush().Color(), clAqua);
  EXPECT_EQ(s->Pen().Width(), 2);
  EXPECT_TRUE(i->Stretch());
  EXPECT_TRUE(i->Center());
  EXPECT_EQ(i->Picture().Width(), 4);
  EXPECT_EQ(i->Picture().Bitmap().Canvas().Pixels(1, 1), clFuchsia);
}

TEST_F(StdCtrls, ALabelSizesItselfToItsTextAndItsAcceleratorFocusesItsControl) {
  auto* label = Add<TLabel>(10, 10, 200, 40);
  auto* target = Add<TPanel>(10, 60, 100, 30);
  target->SetTabStop(true);
  auto* other = Add<TPanel>(10, 100, 100, 30);
  other->SetTabStop(true);
  label->SetCaption("&Name:");
  label->SetFocusControl(target);
  ui.Show(form);
  other->SetFocus();
  // AutoSize: one line high, as wide as the text without its "&".
  const int textWidth = label->Canvas().TextWidth("Name:");
  EXPECT_EQ(label->Width(), textWidth);
  EXPECT_EQ(label->Height(), label->Canvas().TextHeight("Name:"));
  EXPECT_GT(Count(label, clBlack), 0);
  // The accelerator is underlined: a run of text-coloured pixels along the bottom under "N".
  EXPECT_GE(Count(label, Rect(0, label->Height() - 3, label->Canvas().TextWidth("N"), label->Height()), clBlack), 4);
  AltKey("n");
  EXPECT_TRUE(target->Focused());
  other->SetFocus();
  AltKey("x");
  EXPECT_TRUE(other->Focused());
  // Without ShowAccelChar the "&" is text: wider, and no accelerator.
  label->SetShowAccelChar(false);
  EXPECT_EQ(label->Width(), label->Canvas().TextWidth("&Name:"));
  AltKey("n");
  EXPECT_TRUE(other->Focused());
  // The focus control going away leaves the label without one.
  target->Free();
  EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(StdCtrls, ALabelAlignsWrapsAndShowsThroughWhenTransparent) {
  auto* back = Add<TShape>(10, 10, 200, 60);
  back->Brush().SetColor(clRed);
  back->Pen().SetStyle(psClear);
  auto* label = Add<TLabel>(10, 10, 200, 60);
  label->SetAutoSize(false);
  label->SetCaption("Right");
  label->SetAlignment(taRightJustify);
  label->SetLayout(tlBottom);
  ui.Show(form);
  EXPECT_EQ(Count(label, Rect(0, 0, 150, 60), clBlack), 0);
  EXPECT_GT(Count(label, Rect(150, 40, 200, 60), clBlack), 0);
  EXPECT_EQ(Count(label, Rect(150, 0, 200, 30), clBlack), 0);
  EXPECT_EQ(Count(label, clRed), 0);  // opaque
  label->SetTransparent(true);
  ui.Pump();
  EXPECT_GT(Count(label, clRed), 1000);
  EXPECT_GT(Count(label, clBlack), 0);
  // Word wrap with AutoSize keeps the width and grows to the lines.
  label->SetWordWrap(true);
  label->SetAutoSize(true);
  label->SetCaption("one two three four five six seven eight nine ten eleven twelve");
  ui.Pump();
  EXPECT_EQ(label->Width(), 200);
  EXPECT_GE(label->Height(), 2 * label->Canvas().TextHeight("o"));
  Look("label");
  // A lone CR breaks the line too.
  label->SetWordWrap(false);
  label->SetCaption("first\rsecond");
  EXPECT_EQ(label->Height(), 2 * label->Canvas().TextHeight("first"));
  EXPECT_EQ(label->Width(), label->Canvas().TextWidth("second"));
}

TEST_F(StdCtrls, ADisabledCaptionIsEtched) {
  auto* label = Add<TLabel>(10, 10, 0, 0);
  label->SetCaption("Disabled text");
  auto* panel = Add<TPanel>(10, 40, 150, 30);
  panel->SetCaption("Disabled panel");
  label->SetEnabled(false);
  panel->SetEnabled(false);
  ui.Show(form);
  for (TControl* c : {static_cast<TControl*>(label), static_cast<TControl*>(panel)}) {
    EXPECT_EQ(Count(c, Rect(2, 2, c->Width() - 2, c->Height() - 2), clBlack), 0);
    EXPECT_GT(Count(c, Rect(2, 2, c->Width() - 2, c->Height() - 2), Rgb(clBtnShadow)), 10);
    EXPECT_GT(Count(c, Rect(2, 2, c->Width() - 2, c->Height() - 2), Rgb(clBtnHighlight)), 10);
  }
  Look("disabled");
}

TEST_F(StdCtrls, APanelPaintsItsBevelsAndHoldsItsChildrenInside) {
  auto* panel = Add<TPanel>(10, 10, 200, 100);
  EXPECT_EQ(panel->Color(), clBtnFace);
  auto* child = Add<TPanel>(0, 0, 10, 10, panel);
  child->SetAlign(alClient);
  child->SetColor(clWhite);
  child->SetBevelOuter(bvNone);
  ui.Show(form);
  // The raised outer bevel: light on the top left, shadow on the bottom right.
  EXPECT_EQ(ui.Pixel(panel, {0, 50}), Rgb(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(panel, {100, 0}), Rgb(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(panel, {199, 50}), Rgb(clBtnShadow));
  EXPECT_EQ(ui.Pixel(panel, {100, 99}), Rgb(clBtnShadow));
  EXPECT_EQ(child->BoundsRect(), Rect(1, 1, 199, 99));
  // A lowered inner bevel two pixels inside the outer one, with the gap in the panel's colour.
  panel->SetBevelInner(bvLowered);
  panel->SetBorderWidth(2);
  panel->SetBevelWidth(2);
  ui.Pump();
  EXPECT_EQ(child->BoundsRect(), Rect(6, 6, 194, 94));
  EXPECT_EQ(ui.Pixel(panel, {1, 50}), Rgb(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(panel, {2, 50}), Rgb(clBtnFace));
  EXPECT_EQ(ui.Pixel(panel, {4, 50}), Rgb(clBtnShadow));
  EXPECT_EQ(ui.Pixel(panel, {5, 50}), Rgb(clBtnShadow));
  EXPECT_EQ(ui.Pixel(panel, {194, 50}), Rgb(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(panel, {6, 50}), clWhite);
  // The caption goes where Alignment says.
  child->Free();
  panel->SetCaption("Caption");
  ui.Pump();
  EXPECT_GT(Count(panel, Rect(70, 30, 130, 70), clBlack), 0);
  EXPECT_EQ(Count(panel, Rect(6, 6, 60, 94), clBlack), 0);
  panel->SetAlignment(taLeftJustify);
  ui.Pump();
  EXPECT_GT(Count(panel, Rect(6, 30, 60, 70), clBlack), 0);
  Look("panel");
}

TEST_F(StdCtrls, AGroupBoxFramesItsChildrenUnderItsCaption) {
  auto* box = Add<TGroupBox>(10, 10, 200, 120);
  box->SetCaption("&Options");
  auto* inner = Add<TPanel>(0, 0, 10, 10, box);
  inner->SetAlign(alClient);
  inner->SetTabStop(true);
  auto* outside = Add<TPanel>(10, 150, 100, 30);
  outside->SetTabStop(true);
  ui.Show(form);
  const int h = box->Canvas().TextHeight("0");
  EXPECT_EQ(inner->BoundsRect(), Rect(2, h, 198, 118));
  // The etched frame: a dark line with a light one inside it; the caption breaks its top.
  EXPECT_EQ(ui.Pixel(box, {0, 100}), Rgb(clBtnShadow));
  EXPECT_EQ(ui.Pixel(box, {1, 100}), Rgb(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(box, {150, h / 2 - 1}), Rgb(clBtnShadow));
  EXPECT_EQ(Count(box, Rect(8, h / 2 - 1, 30, h / 2), Rgb(clBtnShadow)), 0);
  EXPECT_GT(Count(box, Rect(8, 0, 70, h), clBlack), 0);
  outside->SetFocus();
  AltKey("o");
  EXPECT_TRUE(inner->Focused());
  Look("groupbox");
}

TEST_F(StdCtrls, LabelsAndPanelsKeepTheirSettingsThroughAFormFile) {
  auto* panel = Add<TPanel>(10, 10, 150, 60);
  panel->SetName("Panel1");
  panel->SetBevelInner(bvLowered);
  panel->SetBorderWidth(3);
  panel->SetAlignment(taRightJustify);
  panel->SetBorderStyle(bsSingle);
  auto* label = Add<TLabel>(5, 5, 50, 20, panel);
  label->SetName("Label1");
  label->SetCaption("&Value");
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetLayout(tlCenter);
  label->SetFocusControl(panel);
  auto* box = Add<TGroupBox>(10, 80, 150, 60);
  box->SetName("GroupBox1");
  box->SetCaption("Group");
  const std::string text = ComponentToText(form);
  EXPECT_EQ(text.find("BevelOuter"), std::string::npos);  // defaults are not written
  auto* copy = RoundTrip();
  auto* p = Cast<TPanel>(copy->FindComponent("Panel1"));
  auto* l = Cast<TLabel>(copy->FindComponent("Label1"));
  auto* g = Cast<TGroupBox>(copy->FindComponent("GroupBox1"));
  ASSERT_TRUE(p && l && g);
  EXPECT_EQ(p->BevelInner(), bvLowered);
  EXPECT_EQ(p->BevelOuter(), bvRaised);
  EXPECT_EQ(p->BorderWidth(), 3);
  EXPECT_EQ(p->Alignment(), taRightJustify);
  EXPECT_EQ(p->BorderStyle(), bsSingle);
  EXPECT_EQ(l->Parent(), p);
  EXPECT_EQ(l->Caption(), "&Value");
  EXPECT_EQ(l->BoundsRect(), label->BoundsRect());
  EXPECT_TRUE(l->WordWrap());
  EXPECT_EQ(l->Layout(), tlCenter);
  EXPECT_EQ(l->FocusControl(), p);
  EXPECT_EQ(g->Caption(), "Group");
}

TEST_F(StdCtrls, AButtonClicksOnAReleaseInsideAndLooksPressedWhileHeld) {
  auto* button = New<TButton>(form);
  EXPECT_EQ(button->Width(), 75);
  EXPECT_EQ(button->Height(), 25);
  button->SetParent(form);
  button->SetBounds(20, 20, 75, 25);
  button->SetCaption("Press");
  button->OnClick = ui.Record("click");
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  EXPECT_EQ(ui.Pixel(button, {1, 1}), Rgb(clBtnHighlight));
  EXPECT_GT(Count(button, clBlack), 0);  // the caption
  ui.Click(button);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"click"}));
  EXPECT_TRUE(button->Focused());  // a click focuses
  // Held: pressed, dark on the top left; out of the button it pops up, and a release there is no click.
  ui.MoveTo(button);
  ui.Press();
  EXPECT_TRUE(button->Pressed());
  // Focused, it is the one Enter presses: black framed, flat with a shadow line when held.
  EXPECT_EQ(ui.Pixel(button, {0, 0}), clBlack);
  EXPECT_EQ(ui.Pixel(button, {1, 1}), Rgb(clBtnShadow));
  EXPECT_EQ(ui.Pixel(button, {2, 2}), Rgb(clBtnFace));
  Look("button_pressed");
  ui.MoveTo(button, TPoint{120, 10});
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(ui.Pixel(button, {2, 2}), Rgb(clBtnHighlight));
  ui.Release();
  EXPECT_EQ(ui.Journal().size(), 1u);
  // Back inside before the release, it clicks.
  ui.MoveTo(button);
  ui.Press();
  ui.MoveTo(button, TPoint{120, 10});
  ui.MoveTo(button, TPoint{10, 10});
  ui.Release();
  EXPECT_EQ(ui.Journal().size(), 2u);
  // The space bar presses on its way down and clicks on its way up.
  ui.KeyDown(win::VK_SPACE);
  EXPECT_TRUE(button->Pressed());
  EXPECT_EQ(ui.Journal().size(), 2u);
  ui.KeyUp(win::VK_SPACE);
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(ui.Journal().size(), 3u);
  // The focus rectangle, four pixels in: every other pixel inverted.
  EXPECT_NE(ui.Pixel(button, {4, 12}), ui.Pixel(button, {4, 13}));
  // Disabled: no clicks, and the caption etched.
  button->SetEnabled(false);
  ui.Click(button);
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(ui.Journal().size(), 3u);
  EXPECT_EQ(Count(button, Rect(2, 2, 73, 23), clBlack), 0);
  EXPECT_GT(Count(button, Rect(2, 2, 73, 23), Rgb(clBtnShadow)), 10);
}

/// A dialog with the usual buttons, as a form file gives it.
class TTestDialog : public TForm {
  ZYK_CLASS(TTestDialog, TForm)

 public:
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
  TButton* ApplyButton = nullptr;
  TCheckBox* Check = nullptr;
  TModalResult resultInClick = -1;
  void OkClick(TObject*) { resultInClick = ModalResult(); }
};
void TTestDialog::Describe(ClassBuilder<TTestDialog>& c) {
  c.Field("OkButton", &TTestDialog::OkButton);
  c.Field("CancelButton", &TTestDialog::CancelButton);
  c.Field("ApplyButton", &TTestDialog::ApplyButton);
  c.Field("Check", &TTestDialog::Check);
  c.Method("OkClick", &TTestDialog::OkClick);
}

const char kDialog[] = R"(object TestDialog: TTestDialog
  Left = 200
  Top = 150
  Width = 330
  Height = 130
  Caption = 'Dialog'
  object Check: TCheckBox
    Left = 10
    Top = 10
    Width = 150
    Height = 17
    Caption = 'Check'
    TabOrder = 0
  end
  object OkButton: TButton
    Left = 10
    Top = 60
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = OkClick
  end
  object CancelButton: TButton
    Left = 95
    Top = 60
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
  object ApplyButton: TButton
    Left = 180
    Top = 60
    Width = 75
    Height = 25
    Caption = '&Apply'
    TabOrder = 3
  end
end
)";

/// A form whose layout was made at 120 pixels an inch.
class TScaledForm : public TForm {
  ZYK_CLASS(TScaledForm, TForm)

 public:
  TButton* Button = nullptr;
};
void TScaledForm::Describe(ClassBuilder<TScaledForm>& c) { c.Field("Button", &TScaledForm::Button); }

TEST_F(StdCtrls, AFormMadeAtAnotherResolutionIsScaledToTheScreensUnlessItSaysNot) {
  RegisterClasses<TScaledForm>();
  TPoint client;  // as made
  for (const bool scaled : {false, true}) {
    const std::string layout =
        std::string("object ScaledForm: TScaledForm\n  Width = 400\n  Height = 300\n") +
        "  PixelsPerInch = 120\n  Scaled = " + (scaled ? "True" : "False") +
        "\n  Font.Height = -15\n  object Button: TButton\n    Left = 10\n    Top = 20\n" +
        "    Width = 100\n    Height = 25\n    ParentFont = False\n    Font.Height = -20\n  end\nend\n";
    RegisterFormLayout("TScaledForm", layout);
    Owned<TScaledForm> form(New<TScaledForm>(Application));
    // 96 / 120: four fifths, halves away from zero.
    const TRect expected = scaled ? Bounds(8, 16, 80, 20) : Bounds(10, 20, 100, 25);
    EXPECT_EQ(form->Button->BoundsRect(), expected) << scaled;
    EXPECT_EQ(form->Button->Font().Height(), scaled ? -16 : -20);
    EXPECT_EQ(form->Font().Height(), scaled ? -12 : -15);
    if (!scaled) client = {form->ClientWidth(), form->ClientHeight()};
    EXPECT_EQ(form->ClientWidth(), scaled ? win::MulDiv(client.X, 4, 5) : client.X);
    EXPECT_EQ(form->ClientHeight(), scaled ? win::MulDiv(client.Y, 4, 5) : client.Y);
    EXPECT_EQ(form->PixelsPerInch(), scaled ? kScreenPixelsPerInch : 120);
  }
}

// The keys go where the user expects them: into the first control in tab order of a form just shown (a control
// that takes no tab stop is passed over), and back into the control that last had the focus when the form is
// activated again.
TEST_F(StdCtrls, AShownFormFocusesItsFirstControlAndGivesTheFocusBackOnActivation) {
  RegisterClasses<TTestDialog>();
  RegisterFormLayout("TTestDialog", kDialog);
  auto* dialog = New<TTestDialog>(Application);
  dialog->Check->SetTabStop(false);
  ui.Show(dialog);
  EXPECT_TRUE(dialog->OkButton->Focused());
  EXPECT_EQ(dialog->ActiveControl(), dialog->OkButton);
  ui.Click(dialog->ApplyButton);
  EXPECT_EQ(dialog->ActiveControl(), dialog->ApplyButton);
  ui.Show(form);
  EXPECT_FALSE(dialog->ApplyButton->Focused());
  win::SetActiveWindow(dialog->Handle());
  ui.Pump();
  EXPECT_TRUE(dialog->ApplyButton->Focused());
  dialog->Free();
}

TEST_F(StdCtrls, EnterAndEscPressTheDefaultAndCancelButtonsOfAModalForm) {
  RegisterClasses<TTestDialog>();
  RegisterFormLayout("TTestDialog", kDialog);
  auto* dialog = New<TTestDialog>(Application);
  dialog->SetActiveControl(dialog->Check);
  // Enter with the check box focused: the default button; its ModalResult is set before its OnClick.
  ui.AnswerModal([&](TCustomForm&) {
    EXPECT_TRUE(dialog->Check->Focused());
    EXPECT_TRUE(dialog->OkButton->Active());
    EXPECT_EQ(ui.Pixel(dialog->OkButton, {0, 0}), clBlack);  // the default's frame
    Look("dialog");
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(dialog->resultInClick, mrOk);
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(Application->Terminated());
  ui.AnswerModal([&](TCustomForm&) { ui.Click(dialog->CancelButton); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(Application->Terminated());
  // Enter presses the focused button instead, which takes the frame from the default; Alt+A presses Apply.
  int applied = 0;
  dialog->ApplyButton->OnClick = [&](TObject*) { ++applied; };
  ui.AnswerModal([&](TCustomForm&) {
    dialog->ApplyButton->SetFocus();
    ui.Pump();
    EXPECT_FALSE(dialog->OkButton->Active());
    EXPECT_EQ(ui.Pixel(dialog->OkButton, {1, 1}), Rgb(clBtnHighlight));
    EXPECT_EQ(ui.Pixel(dialog->ApplyButton, {0, 0}), clBlack);
    ui.Key(win::VK_RETURN);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(dialog->ModalResult(), mrNone);  // Apply's own result
    dialog->Check->SetFocus();
    ui.KeyDown(win::VK_LMENU);
    ui.Type("a");
    ui.KeyUp(win::VK_LMENU);
    EXPECT_EQ(applied, 2);
    EXPECT_TRUE(dialog->ApplyButton->Focused());
    // Tab walks the buttons in their order; the focused one takes the frame, the default gets it back after.
    dialog->Check->SetFocus();
    ui.Key(win::VK_TAB);
    EXPECT_TRUE(dialog->OkButton->Focused());
    ui.Key(win::VK_TAB);
    EXPECT_TRUE(dialog->CancelButton->Focused());
    EXPECT_TRUE(dialog->CancelButton->Active());
    EXPECT_FALSE(dialog->OkButton->Active());
    ui.Key(win::VK_TAB);
    ui.Key(win::VK_TAB);
    EXPECT_TRUE(dialog->Check->Focused());
    EXPECT_TRUE(dialog->OkButton->Active());
    dialog->CancelButton->SetFocus();
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(StdCtrls, ACheckBoxTogglesByMouseSpaceAndCodeAndTellsEveryChange) {
  auto* check = Add<TCheckBox>(20, 20, 120, 17);
  check->SetCaption("Check me");
  check->OnClick = ui.Record("click");
  ui.Show(form);
  const TPoint box{6, 8};  // inside the box, left of the caption
  EXPECT_EQ(ui.Pixel(check, box), clWhite);
  ui.Click(check, box);
  EXPECT_EQ(check->State(), cbChecked);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(ui.Pixel(check, box), clBlack);  // the tick
  ui.Click(check, TPoint{60, 8});            // the caption toggles too
  EXPECT_EQ(check->State(), cbUnchecked);
  ui.Key(win::VK_SPACE);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(ui.Journal().size(), 3u);
  // Two quick clicks are two toggles.
  ui.DoubleClick(check, box);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(ui.Journal().size(), 5u);
  ui.Journal().resize(3);
  // From code: every change is told, no change is not.
  check->SetChecked(true);
  EXPECT_EQ(ui.Journal().size(), 3u);
  check->SetChecked(false);
  EXPECT_EQ(ui.Journal().size(), 4u);
  // AllowGrayed: unchecked, grayed, checked, unchecked.
  check->SetAllowGrayed(true);
  std::vector<TCheckBoxState> states;
  for (int i = 0; i < 3; ++i) {
    ui.Click(check, box);
    states.push_back(check->State());
  }
  EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
  check->SetState(cbGrayed);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(check, box), Rgb(clBtnShadow));  // the third state: a grey tick on a grey box
  EXPECT_EQ(ui.Pixel(check, {2, 4}), Rgb(clBtnFace));
  Look("checkbox_grayed");
  // Held down, the box turns grey too; the caption's focus rectangle is drawn.
  check->SetState(cbUnchecked);
  ui.MoveTo(check, box);
  ui.Press();
  EXPECT_EQ(ui.Pixel(check, TPoint{3, 4}), Rgb(clBtnFace));
  ui.Release();
  // Left alignment: the caption first, the box at the right end.
  check->SetAlignment(taLeftJustify);
  check->SetState(cbUnchecked);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(check, {113, 8}), clWhite);
  EXPECT_NE(ui.Pixel(check, {6, 8}), clWhite);
  // Disabled: no toggling.
  check->SetEnabled(false);
  ui.Click(check, TPoint{113, 8});
  EXPECT_FALSE(check->Checked());
  Look("checkbox");
}

TEST_F(StdCtrls, ARadioButtonClearsTheOthersOfItsParentOnly) {
  auto* a = Add<TRadioButton>(10, 10, 100, 17);
  auto* b = Add<TRadioButton>(10, 30, 100, 17);
  auto* c = Add<TRadioButton>(10, 50, 100, 17);
  auto* box = Add<TGroupBox>(150, 10, 150, 80);
  auto* d = Add<TRadioButton>(10, 20, 100, 17, box);
  a->SetCaption("A");
  b->SetCaption("B");
  c->SetCaption("C");
  d->SetCaption("D");
  d->SetChecked(true);
  for (auto* r : {a, b, c, d}) r->OnClick = ui.Record(r->Caption());
  ui.Show(form);
  ui.Click(b, TPoint{6, 8});
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(d->Checked());                // another parent, another group
  EXPECT_EQ(ui.Pixel(b, {6, 8}), clBlack);  // the dot
  ui.Click(a, TPoint{6, 8});
  EXPECT_TRUE(a->Checked());
  EXPECT_FALSE(b->Checked());
  EXPECT_EQ(ui.Pixel(b, {6, 8}), clWhite);
  EXPECT_TRUE(a->TabStop());  // the group's tab stop is its checked button
  EXPECT_FALSE(b->TabStop());
  ui.Click(a, TPoint{6, 8});  // already checked: nothing to tell
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"B", "A"}));
  // The arrows move round the group, checking as they go.
  ui.Key(win::VK_DOWN);
  EXPECT_TRUE(b->Focused());
  EXPECT_TRUE(b->Checked());
  ui.Key(win::VK_UP);
  ui.Key(win::VK_UP);
  EXPECT_TRUE(c->Checked());
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(d->Checked());
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"B", "A", "B", "A", "C"}));
  Look("radio");
}

/// Paints itself in its owner's place: red up, lime when held, and writes down every request.
class TOwnerDrawnButton : public TButton {
  ZYK_CLASS(TOwnerDrawnButton, TButton)

 public:
  struct Request {
    win::UINT action, state;
  };
  std::vector<Request> draws;
  TSize measured;

 protected:
  void CreateParams(TCreateParams& params) override {
    Inherited::CreateParams(params);
    params.Style |= win::BS_OWNERDRAW;
  }
  void Dispatch(TMessage& message) override {
    if (message.Msg == CN_DRAWITEM) {
      const auto& draw = *reinterpret_cast<const win::DRAWITEMSTRUCT*>(message.LParam);
      EXPECT_EQ(draw.CtlType, win::ODT_BUTTON);
      EXPECT_EQ(draw.hwndItem, Handle());
      draws.push_back({draw.itemAction, draw.itemState});
      const win::HBRUSH brush =
          win::CreateSolidBrush(ColorToRGB((draw.itemState & win::ODS_SELECTED) ? clLime : clRed));
      win::FillRect(draw.hDC, &draw.rcItem, brush);
      win::DeleteObject(brush);
      message.Result = 1;
      return;
    }
    if (message.Msg == CN_MEASUREITEM) {
      auto& measure = *reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
      measured = {static_cast<int>(measure.itemWidth), static_cast<int>(measure.itemHeight)};
      return;
    }
    Inherited::Dispatch(message);
  }
};
void TOwnerDrawnButton::Describe(ClassBuilder<TOwnerDrawnButton>&) {}

TEST_F(StdCtrls, AnOwnerDrawnButtonAsksItsOwnerToPaintEveryStateAndStillClicks) {
  auto* button = Add<TOwnerDrawnButton>(20, 20, 80, 30);
  auto* other = Add<TButton>(20, 80, 75, 25);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  EXPECT_EQ(button->measured, (TSize{80, 30}));
  ASSERT_FALSE(button->draws.empty());
  EXPECT_EQ(button->draws.front().action, win::ODA_DRAWENTIRE);
  EXPECT_EQ(ui.Pixel(button, {40, 15}), clRed);
  button->SetFocus();
  ui.Pump();
  EXPECT_EQ(button->draws.back().action, win::ODA_FOCUS);
  EXPECT_EQ(button->draws.back().state, win::ODS_FOCUS);
  // Held: selected, painted so, and the mouse is captured; the click comes on the release.
  ui.MoveTo(button);
  ui.Press();
  ui.Pump();
  EXPECT_EQ(button->draws.back().action, win::ODA_SELECT);
  EXPECT_EQ(button->draws.back().state, win::ODS_SELECTED | win::ODS_FOCUS);
  EXPECT_EQ(ui.Pixel(button, {40, 15}), clLime);
  EXPECT_EQ(win::GetCapture(), button->Handle());
  EXPECT_EQ(clicks, 0);
  ui.Release();
  ui.Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->draws.back().state, win::ODS_FOCUS);
  // The space bar presses it as well, and BM_SETSTATE shows it pressed without a click.
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(clicks, 2);
  win::SendMessage(button->Handle(), win::BM_SETSTATE, 1, 0);
  ui.Pump();
  EXPECT_EQ(win::SendMessage(button->Handle(), win::BM_GETSTATE, 0, 0), win::BST_PUSHED | win::BST_FOCUS);
  EXPECT_EQ(ui.Pixel(button, {40, 15}), clLime);
  win::SendMessage(button->Handle(), win::BM_SETSTATE, 0, 0);
  other->SetFocus();
  ui.Pump();
  EXPECT_EQ(button->draws.back().state, 0u);
  EXPECT_EQ(clicks, 2);
  Look("owner_drawn_button");
}

TEST_F(StdCtrls, ButtonsKeepTheirSettingsThroughAFormFile) {
  auto* button = Add<TButton>(10, 10, 80, 25);
  button->SetName("Button1");
  button->SetCaption("&Go");
  button->SetDefault(true);
  button->SetModalResult(mrYes);
  auto* check = Add<TCheckBox>(10, 40, 100, 17);
  check->SetName("CheckBox1");
  check->SetAllowGrayed(true);
  check->SetState(cbGrayed);
  check->SetAlignment(taLeftJustify);
  auto* radio = Add<TRadioButton>(10, 60, 100, 17);
  radio->SetName("RadioButton1");
  radio->SetChecked(true);
  const std::string text = ComponentToText(form);
  EXPECT_EQ(text.find("Cancel ="), std::string::npos);  // defaults are not written
  int clicks = 0;
  auto* copy = RoundTrip();
  auto* b = Cast<TButton>(copy->FindComponent("Button1"));
  auto* k = Cast<TCheckBox>(copy->FindComponent("CheckBox1"));
  auto* r = Cast<TRadioButton>(copy->FindComponent("RadioButton1"));
  ASSERT_TRUE(b && k && r);
  EXPECT_EQ(b->Caption(), "&Go");
  EXPECT_TRUE(b->Default());
  EXPECT_FALSE(b->Cancel());
  EXPECT_EQ(b->ModalResult(), mrYes);
  EXPECT_TRUE(b->TabStop());
  EXPECT_EQ(k->State(), cbGrayed);
  EXPECT_TRUE(k->AllowGrayed());
  EXPECT_EQ(k->Alignment(), taLeftJustify);
  EXPECT_TRUE(r->Checked());
  b->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(copy);
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(copy->ModalResult(), mrYes);
}

/// A horizontal bar 200 wide: arrows of 16 at both ends, a track from 16 to 184 with a square thumb.
class ScrollBars : public StdCtrls {
 protected:
  void SetUp() override {
    StdCtrls::SetUp();
    bar = Add<TScrollBar>(20, 20, 200, 16);
    bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) {
      codes.push_back(code);
      positions.push_back(pos);
    };
    bar->OnChange = [this](TObject*) { ++changes; };
    ui.Show(form);
  }
  int ThumbCentre() const { return 16 + (bar->Position() - bar->Min()) * 152 / (bar->Max() - bar->Min()) + 8; }
  TScrollBar* bar = nullptr;
  std::vector<TScrollCode> codes;
  std::vector<int> positions;
  int changes = 0;
};

TEST_F(ScrollBars, AnArrowStepsOnceAndRepeatsWhileHeld) {
  ui.Click(bar, TPoint{192, 8});
  EXPECT_EQ(bar->Position(), 1);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scEndScroll}));
  EXPECT_EQ(changes, 1);
  ui.MoveTo(bar, TPoint{192, 8});
  ui.Press();
  EXPECT_EQ(bar->Position(), 2);
  Look("scrollbar_arrow");
  ui.Advance(399);
  EXPECT_EQ(bar->Position(), 2);
  ui.Advance(1);
  EXPECT_EQ(bar->Position(), 3);
  ui.Advance(100);
  EXPECT_EQ(bar->Position(), 5);
  // Off the arrow it waits; back on it, it goes on.
  ui.MoveTo(bar, TPoint{100, 40});
  ui.Advance(200);
  EXPECT_EQ(bar->Position(), 5);
  ui.MoveTo(bar, TPoint{192, 8});
  ui.Advance(50);
  EXPECT_EQ(bar->Position(), 6);
  ui.Release();
  ui.Advance(500);
  EXPECT_EQ(bar->Position(), 6);
  EXPECT_EQ(codes.back(), scEndScroll);
  // The left arrow goes back, never below Min.
  bar->SetPosition(1);
  ui.Click(bar, TPoint{8, 8});
  ui.Click(bar, TPoint{8, 8});
  EXPECT_EQ(bar->Position(), 0);
}

TEST_F(ScrollBars, TheTrackPagesUntilTheThumbReachesThePointer) {
  bar->SetLargeChange(10);
  ui.Click(bar, TPoint{150, 8});
  EXPECT_EQ(bar->Position(), 10);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scPageDown, scEndScroll}));
  // Held at 100 (position about 50 there): pages of 10 until the thumb covers the pointer.
  ui.MoveTo(bar, TPoint{100, 8});
  ui.Press();
  EXPECT_EQ(ui.Pixel(bar, {120, 8}), Rgb(cl3DDkShadow));  // the paged part shows dark
  EXPECT_NE(ui.Pixel(bar, {30, 8}), Rgb(cl3DDkShadow));
  ui.Advance(2000);
  ui.Release();
  EXPECT_EQ(bar->Position(), 50);
  EXPECT_GE(ThumbCentre() + 8, 100);
  ui.Click(bar, TPoint{20, 8});
  EXPECT_EQ(bar->Position(), 40);
}

TEST_F(ScrollBars, DraggingTheThumbTracksAndEndsWithItsPosition) {
  ui.Drag(bar, {ThumbCentre(), 8}, {ThumbCentre() + 76, 8}, 4);
  EXPECT_EQ(bar->Position(), 50);
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes.front(), scTrack);
  EXPECT_EQ(codes[codes.size() - 2], scPosition);
  EXPECT_EQ(positions[positions.size() - 2], 50);
  EXPECT_EQ(codes.back(), scEndScroll);
  // Past the end the thumb stops at Max; the handler may hold it back.
  bar->OnScroll = [](TObject*, TScrollCode, int& pos) { pos = std::min(pos, 80); };
  ui.Drag(bar, {ThumbCentre(), 8}, {199 + 50, 8}, 4);
  EXPECT_EQ(bar->Position(), 80);
}

TEST_F(ScrollBars, KeysScrollByLinePageAndToTheEnds) {
  bar->SetLargeChange(25);
  bar->SetFocus();
  ui.Key(win::VK_RIGHT);
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(bar->Position(), 2);
  ui.Key(win::VK_NEXT);
  EXPECT_EQ(bar->Position(), 27);
  ui.Key(win::VK_LEFT);
  ui.Key(win::VK_PRIOR);
  EXPECT_EQ(bar->Position(), 1);
  ui.Key(win::VK_END);
  EXPECT_EQ(bar->Position(), 100);
  ui.Key(win::VK_HOME);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scEndScroll, scLineDown, scEndScroll, scPageDown, scEndScroll,
                                             scLineUp, scEndScroll, scPageUp, scEndScroll, scBottom, scEndScroll, scTop,
                                             scEndScroll}));
}

TEST_F(ScrollBars, APageSizeSizesTheThumbAndLimitsThePosition) {
  bar->SetPageSize(50);
  bar->SetPosition(100);
  EXPECT_EQ(bar->Position(), 51);  // the last page still fits
  ui.Pump();
  // The thumb is about half the track, at its end.
  EXPECT_EQ(ui.Pixel(bar, {110, 1}), Rgb(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(bar, {170, 1}), Rgb(clBtnHighlight));
  EXPECT_NE(ui.Pixel(bar, {97, 1}), ui.Pixel(bar, {98, 1}));  // the track's dither before it
  EXPECT_THROW(bar->SetParams(0, 10, 5), EInvalidOperation);
  bar->SetParams(5, 10, 20);
  EXPECT_EQ(bar->Position(), 10);
  // A change of kind turns the bar.
  bar->SetKind(sbVertical);
  EXPECT_EQ(bar->Width(), 16);
  EXPECT_EQ(bar->Height(), 200);
  ui.Pump();
  Look("scrollbar");
  bar->SetEnabled(false);
  ui.Click(bar, TPoint{8, 192});
  EXPECT_EQ(bar->Position(), 10);
}

TEST_F(ScrollBars, AScrollBarKeepsItsSettingsThroughAFormFile) {
  bar->SetName("ScrollBar1");
  bar->SetKind(sbVertical);
  bar->SetParams(30, 10, 200);
  bar->SetPageSize(20);
  bar->SetSmallChange(2);
  bar->SetLargeChange(15);
  auto* copy = RoundTrip();
  auto* b = Cast<TScrollBar>(copy->FindComponent("ScrollBar1"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Kind(), sbVertical);
  EXPECT_EQ(b->BoundsRect(), bar->BoundsRect());
  EXPECT_EQ(b->Min(), 10);
  EXPECT_EQ(b->Max(), 200);
  EXPECT_EQ(b->Position(), 30);
  EXPECT_EQ(b->PageSize(), 20);
  EXPECT_EQ(b->SmallChange(), 2);
  EXPECT_EQ(b->LargeChange(), 15);
}

}  // namespace
}  // namespace zyk

namespace zyk {
namespace {

// A change of one control repaints and presents its own rectangle only, windowless or windowed.
TEST_F(StdCtrls, ChangingOneControlPresentsOnlyItsRectangle) {
  std::vector<TLabel*> labels;
  std::vector<TButton*> buttons;
  for (int i = 0; i < 5; ++i) {
    labels.push_back(Add<TLabel>(10, 10 + i * 30, 80, 20));
    labels.back()->SetAutoSize(false);
    labels.back()->SetCaption(TCaption("Item " + std::to_string(i)));
    buttons.push_back(Add<TButton>(120, 10 + i * 30, 90, 25));
    buttons.back()->SetCaption(TCaption("Item " + std::to_string(i)));
  }
  ui.Show(form);
  ui.Pump();
  auto& display = ui.Driver().Display();
  display.TakePresentedArea();
  labels[2]->SetCaption(TCaption("Changed"));
  ui.Pump();
  EXPECT_EQ(display.TakePresentedArea(), 80 * 20);
  buttons[3]->SetCaption(TCaption("Changed"));
  ui.Pump();
  EXPECT_EQ(display.TakePresentedArea(), 90 * 25);
}

}  // namespace
}  // namespace zyk
