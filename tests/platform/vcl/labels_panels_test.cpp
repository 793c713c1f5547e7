// Labels, panels and group boxes: their sizes, captions and frames, and what they keep through a form file.
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

#include "stdctrls_fixture.h"

namespace zyk {
namespace {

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

// OK and Cancel on a bottom-aligned panel, as a dialog has them, with an edit and a check box on a panel above:
// the panels move as the form is sized and maximised, and what stands on them paints at its new place.
TEST_F(StdCtrls, ControlsOnAMovingPanelPaintWhereverItGoes) {
  auto* buttons = Add<TPanel>(0, 0, 0, 40);
  buttons->SetAlign(alBottom);
  auto* ok = Add<TButton>(180, 8, 75, 25, buttons);
  auto* cancel = Add<TButton>(264, 8, 75, 25, buttons);
  auto* fields = Add<TPanel>(0, 0, 0, 40);
  fields->SetAlign(alBottom);
  auto* edit = Add<TEdit>(8, 8, 120, 22, fields);
  auto* check = Add<TCheckBox>(140, 10, 120, 20, fields);
  check->SetCaption("Kept");
  ui.Show(form);
  const TColor face = Rgb(clBtnFace), window = Rgb(clWindow);
  const auto expectPainted = [&](const char* after) {
    SCOPED_TRACE(after);
    for (TButton* b : {ok, cancel}) {
      EXPECT_EQ(ui.Pixel(b, {8, 8}), face);
      EXPECT_EQ(ui.Pixel(b, {b->ClientWidth() - 9, b->ClientHeight() - 9}), face);
    }
    EXPECT_EQ(ui.Pixel(edit, {edit->ClientWidth() - 2, edit->ClientHeight() / 2}), window);
    EXPECT_EQ(ui.Pixel(check, {check->ClientWidth() - 2, 2}), face);
  };
  expectPainted("shown");
  form->SetBounds(40, 40, 480, 360);
  ui.Pump();
  expectPainted("sized");
  form->SetWindowState(wsMaximized);
  ui.Pump();
  expectPainted("maximised");
  form->SetWindowState(wsNormal);
  ui.Pump();
  expectPainted("restored");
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
