// The status bar: its defaults, the old style with hosted labels and the size grip, panel mode with the layout of
// its panels, single-panel repaints, clicks, the simple text over both, child panel controls and their life in
// form files, and copies of the panel list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <zyk/controls/labels/custom_label.h>
#include <zyk/extended/bars/status_bar.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {
namespace {

const TColor kShadow = static_cast<TColor>(ColorToRGB(clBtnShadow));
const TColor kFace = static_cast<TColor>(ColorToRGB(clBtnFace));

class StatusBar : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClass(TZYKStatusBar::StaticClass());
    RegisterClass(TForm::StaticClass());
    form = New<TForm>(Application);
    form->SetName("BarForm");
    form->SetBounds(30, 30, 320, 200);
    bar = New<TZYKStatusBar>(form);
    bar->SetName("Bar");
    bar->SetParent(form);
  }
  /// Panel mode with three text panels "one", "two", "three" of the default sizes and gaps.
  void ThreePanels() {
    bar->SetBool(TZYKStatusBar::kOldStyle, false);
    for (const char* text : {"one", "two", "three"}) bar->Panels().Add()->SetText(text);
  }
  /// Pixels in the bar's columns x0..x1 that show `ink`.
  int Ink(TColor ink, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < bar->Height(); ++y)
      for (int x = x0; x < x1; ++x) n += ui.Pixel(bar, TPoint{x, y}) == ink;
    return n;
  }
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKStatusBar* bar = nullptr;
};

TEST_F(StatusBar, ANewBarIsBottomAlignedInTheOldStyleWithAGrip) {
  EXPECT_EQ(bar->Align(), alBottom);
  EXPECT_EQ(bar->Height(), 19);
  EXPECT_TRUE(bar->OldStyle());
  EXPECT_TRUE(bar->SizeGrip());
  EXPECT_TRUE(bar->AutoSizeLastPanel());
  EXPECT_FALSE(bar->SimplePanel());
  EXPECT_EQ(bar->ControlGap(), 3);
  EXPECT_EQ(bar->GetControlGap(), 3);
  EXPECT_FALSE(bar->ControlStyle().Contains(csAcceptsControls));
  ui.Show(form);
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
  EXPECT_EQ(bar->Width(), form->ClientWidth());
  // The grip's shadow lines at the bottom-right corner, in the old style and with panels alike.
  const int w = bar->Width(), h = bar->Height();
  EXPECT_GT(Ink(kShadow, w - 13, w), 6);
  Snap("status_bar_old_style");
  bar->SetBool(TZYKStatusBar::kSizeGrip, false);
  ui.Pump();
  EXPECT_LT(Ink(kShadow, w - 13, w - 2), 3);
  (void)h;
}

TEST_F(StatusBar, PanelsFollowEachOtherWithTheirGapsAndTheLastMayFillTheRest) {
  ThreePanels();
  bar->Panels().Delete(2);
  struct Case {
    bool autoSize;
    TRect first, second;
  };
  const Case cases[] = {{true, {3, 0, 53, 19}, {56, 0, 300, 19}}, {false, {3, 0, 53, 19}, {56, 0, 106, 19}}};
  for (const Case& c : cases) {
    const auto rects = ZYKStatusPanelRects(bar->Panels(), TRect{0, 0, 300, 19}, c.autoSize);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], c.first);
    EXPECT_EQ(rects[1], c.second);
  }
  // A last panel that already reaches past the edge keeps its size.
  bar->Panels().Items(1)->SetSize(400);
  EXPECT_EQ(ZYKStatusPanelRects(bar->Panels(), TRect{0, 0, 300, 19}, true)[1], (TRect{56, 0, 456, 19}));
  // On the screen: each panel's lowered frame starts after its gap.
  bar->Panels().Items(1)->SetSize(50);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(bar, TPoint{3, 9}), kShadow);
  EXPECT_EQ(ui.Pixel(bar, TPoint{56, 9}), kShadow);
  EXPECT_EQ(ui.Pixel(bar, TPoint{54, 9}), kFace);
  Snap("status_bar_panels");
}

TEST_F(StatusBar, AChangeOfOnePanelRepaintsOnlyIt) {
  ThreePanels();
  TZYKStatusPanel* drawn = bar->Panels().Items(0);
  drawn->SetStyle(spOwnerDraw);
  int paints = 0;
  TRect given{};
  bar->OnOwnerDrawPanel = [&](TObject*, int nr, TRect r, TCanvas*) {
    EXPECT_EQ(nr, 0);
    given = r;
    ++paints;
  };
  bar->Font().SetColor(clBlack);
  ui.Show(form);
  ASSERT_GE(paints, 1);
  EXPECT_EQ(given, (TRect{4, 1, 52, 18}));  // inside the single lowered frame
  paints = 0;
  bar->Panels().Items(1)->Font().SetColor(clBlack);
  bar->Panels().Items(1)->SetText("Twelve");
  ui.Pump();
  EXPECT_EQ(paints, 0);
  EXPECT_GT(Ink(clBlack, 57, 105), 0);
  bar->Panels().Items(2)->SetText("last");  // the last one repaints the bar
  ui.Pump();
  EXPECT_EQ(paints, 1);
  bar->Panels().Items(1)->SetSize(60);  // so do sizes and gaps: the panels after it move
  ui.Pump();
  EXPECT_EQ(paints, 2);
  bar->Panels().Items(1)->SetLeft(5);
  ui.Pump();
  EXPECT_EQ(paints, 3);
}

TEST_F(StatusBar, SimpleTextHidesThePanelsAndAPanelChangeDoesNotPaintOverIt) {
  ThreePanels();
  bar->Font().SetColor(clBlack);
  bar->SetSimpleText("Saving");
  bar->SetBool(TZYKStatusBar::kSimplePanel, true);
  ui.Show(form);
  EXPECT_NE(ui.Pixel(bar, TPoint{3, 9}), kShadow);  // no panel frames
  EXPECT_GT(Ink(clBlack, 0, 60), 0);
  bar->Panels().Items(0)->SetText("changed");
  ui.Pump();
  EXPECT_NE(ui.Pixel(bar, TPoint{3, 9}), kShadow);
  // In the old style too.
  bar->SetBool(TZYKStatusBar::kOldStyle, true);
  ui.Pump();
  EXPECT_GT(Ink(clBlack, 0, 60), 0);
  bar->SetBool(TZYKStatusBar::kSimplePanel, false);
  ui.Pump();
  EXPECT_EQ(Ink(clBlack, 0, 60), 0);  // old style: the panels are not painted
}

// The bar's window is the system's status bar: a drag on its grip sizes the form, unless the form is maximised,
// cannot be sized, or the bar has no grip.
TEST_F(StatusBar, ADragOnTheGripSizesTheForm) {
  ui.Show(form);
  char className[64] = {};
  win::GetClassName(bar->Handle(), className, sizeof className);
  EXPECT_STREQ(className, "TZYKStatusBar");
  const auto dragGrip = [&] {
    const int w = bar->Width(), h = bar->Height();
    ui.Drag(bar, {w - 4, h - 4}, {w + 36, h + 26});
    ui.Pump();
  };
  dragGrip();
  EXPECT_EQ(form->Width(), 360);
  EXPECT_EQ(form->Height(), 230);
  // The bar follows the form's new bottom edge.
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
  EXPECT_EQ(bar->Width(), form->ClientWidth());
  // Away from the grip a drag sizes nothing.
  ui.Drag(bar, {20, 8}, {60, 30});
  EXPECT_EQ(form->Width(), 360);

  bar->SetBool(TZYKStatusBar::kSizeGrip, false);
  ui.Pump();
  dragGrip();
  EXPECT_EQ(form->Width(), 360);
  bar->SetBool(TZYKStatusBar::kSizeGrip, true);
  form->SetBorderStyle(bsSingle);
  ui.Pump();
  dragGrip();
  EXPECT_EQ(form->Width(), 360);
  form->SetBorderStyle(bsSizeable);
  form->SetWindowState(wsMaximized);
  ui.Pump();
  const int wide = form->Width();
  dragGrip();
  EXPECT_EQ(form->Width(), wide);
}

TEST_F(StatusBar, InPanelModeTheGripGoesWhileTheFormIsMaximized) {
  ThreePanels();
  ui.Show(form);
  const int w = bar->Width();
  EXPECT_GT(Ink(kShadow, w - 13, w), 6);
  form->SetWindowState(wsMaximized);
  ui.Pump();
  const int wide = bar->Width();
  // What is left there is the last panel's frame: one shadow column at most.
  EXPECT_LE(Ink(kShadow, wide - 13, wide - 2), bar->Height());
  EXPECT_EQ(ui.Pixel(bar, TPoint{wide - 5, 12}), kFace);
}

TEST_F(StatusBar, AClickNamesThePanelUnderIt) {
  ThreePanels();
  bar->Panels().Items(2)->SetSize(60);
  std::vector<int> clicked;
  bar->OnPanelClick = [&](TObject*, int nr) { clicked.push_back(nr); };
  int clicks = 0;
  bar->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(form);
  for (const int x : {1, 4, 52, 54, 60, 120, 250}) {
    ui.Click(bar, TPoint{x, 9});
    ui.Advance(1000);  // single clicks, no double click
  }
  // Gaps (1, 54) hit nothing; the last panel fills the bar.
  EXPECT_EQ(clicked, (std::vector<int>{0, 0, 1, 2, 2}));
  EXPECT_EQ(clicks, 0);  // a left click goes no further
  bar->SetBool(TZYKStatusBar::kOldStyle, true);
  clicked.clear();
  ui.Click(bar, TPoint{10, 9});
  EXPECT_TRUE(clicked.empty());
}

TEST_F(StatusBar, APanelPanelHoldsAChildControlForItsLife) {
  ThreePanels();
  TZYKStatusPanel* panel = bar->Panels().Items(1);
  panel->SetStyle(spPanel);
  TZYKStatusCustomPanel* control = panel->PanelControl();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Owner(), form);
  EXPECT_EQ(control->Parent(), bar);
  EXPECT_EQ(control->BarPanelId, panel->BarPanelId);
  EXPECT_EQ(panel->BarPanelId, 2);  // the child count with it, plus one
  EXPECT_FALSE(control->Visible());
  ui.Show(form);
  EXPECT_TRUE(control->Visible());
  EXPECT_EQ(control->BoundsRect(), (TRect{57, 1, 105, 18}));
  // Another style frees it; freeing it makes the panel a text panel.
  panel->SetStyle(spText);
  EXPECT_EQ(panel->PanelControl(), nullptr);
  EXPECT_EQ(bar->ControlCount(), 0);
  panel->SetStyle(spPanel);
  ASSERT_NE(panel->PanelControl(), nullptr);
  panel->PanelControl()->Free();
  EXPECT_EQ(panel->Style(), spText);
  EXPECT_EQ(panel->PanelControl(), nullptr);
  // Deleting the panel takes its control along; ids stay unique after removals.
  bar->Panels().Items(0)->SetStyle(spPanel);
  panel->SetStyle(spPanel);
  EXPECT_NE(bar->Panels().Items(0)->BarPanelId, panel->BarPanelId);
  bar->Panels().Delete(0);
  EXPECT_EQ(bar->ControlCount(), 1);
  bar->Panels().Items(1)->SetStyle(spPanel);
  EXPECT_NE(bar->Panels().Items(1)->BarPanelId, panel->BarPanelId);
  ui.Pump();
}

TEST_F(StatusBar, AFormFileBringsBackThePanelsAndTheirControls) {
  ThreePanels();
  bar->Panels().Items(0)->SetSize(70);
  bar->Panels().Items(1)->SetStyle(spPanel);
  bar->Panels().Items(1)->PanelControl()->SetName("Hosted");
  bar->Panels().Items(2)->SetAlignment(agCenter);
  bar->SetControlGap(7);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKStatusBar>(copy->FindComponent("Bar"));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Panels().Count(), 3);
  EXPECT_FALSE(read->OldStyle());
  EXPECT_EQ(read->ControlGap(), 7);
  EXPECT_EQ(read->Panels().Items(0)->Size(), 70);
  EXPECT_EQ(read->Panels().Items(2)->Alignment(), agCenter);
  EXPECT_EQ(read->Panels().Items(2)->Text(), "three");
  TZYKStatusPanel* hosting = read->Panels().Items(1);
  EXPECT_EQ(hosting->Style(), spPanel);
  ASSERT_NE(hosting->PanelControl(), nullptr);
  EXPECT_EQ(hosting->PanelControl(), copy->FindComponent("Hosted"));
  EXPECT_EQ(read->ControlCount(), 1);  // attached, not made a second time
  const auto barPart = [](const std::string& t) { return t.substr(t.find("object Bar:")); };
  EXPECT_EQ(barPart(ComponentToText(copy)), barPart(text));
  copy->Free();
}

TEST_F(StatusBar, ACopiedPanelListKeepsEverySettingAndPaintsWithoutControls) {
  ThreePanels();
  TZYKStatusPanel* source = bar->Panels().Items(1);
  source->SetSize(77);
  source->SetLeft(9);
  source->SetAlignment(agBottomRight);
  source->Bevel().SetStyle(lsRaised);
  source->Font().SetSize(14);
  source->Font3D().SetStyle(tdRaised);
  source->SetStyle(spPanel);
  auto* other = New<TZYKStatusBar>(form);
  other->SetParent(form);
  other->SetBool(TZYKStatusBar::kOldStyle, false);
  other->SetPanels(&bar->Panels());
  ASSERT_EQ(other->Panels().Count(), 3);
  TZYKStatusPanel* copy = other->Panels().Items(1);
  EXPECT_EQ(copy->Size(), 77);
  EXPECT_EQ(copy->Left(), 9);
  EXPECT_EQ(copy->Alignment(), agBottomRight);
  EXPECT_EQ(copy->Bevel().StandardStyle(), lsRaised);
  EXPECT_EQ(copy->Font().Size(), 14);
  EXPECT_EQ(copy->Font3D().Style(), tdRaised);
  EXPECT_EQ(copy->Style(), spPanel);
  EXPECT_EQ(copy->Text(), "two");
  // The copy has no control: it shows only its bevel, now and when it changes.
  EXPECT_EQ(copy->PanelControl(), nullptr);
  ui.Show(form);
  copy->SetAlignment(agCenter);
  ui.Pump();
  EXPECT_EQ(other->ControlCount(), 0);
}

TEST_F(StatusBar, HostedLabelsIndentByTheControlGap) {
  auto* label = New<TZYKLabel>(form);
  label->SetParent(bar);
  label->SetCaption("Ready");
  const int narrow = label->Width();
  bar->SetControlGap(10);
  EXPECT_EQ(label->Width(), narrow + 7);
  // Aligned children leave the grip free.
  label->SetAlign(alClient);
  ui.Show(form);
  EXPECT_EQ(label->Left() + label->Width(), bar->BeveledRect().Right - 12);
}

}  // namespace
}  // namespace zyk
