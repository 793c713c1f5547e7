// The check box and the radio button, driven by real mouse and key messages: the state cycle, read-only
// controls, the space bar and accelerators, the focus that a press takes first, the standard glyph strips, the
// off-screen paint, the automatic size and the focus frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/controls/panels/parent_panel.h>
#include <zyk/controls/zykgroup.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

/// A check box that counts its paints.
class TPaintCountingBox : public TZYKCheckBox {
  ZYK_LOCAL_CLASS(TPaintCountingBox, TZYKCheckBox)
 public:
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    TZYKCheckBox::Paint();
  }
};

void TPaintCountingBox::Describe(ClassBuilder<TPaintCountingBox>&) {}

namespace {

class CheckBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    box = Make<TZYKCheckBox>("&Apple", 10, 10);
  }
  template <class T>
  T* Make(const std::string& caption, int left, int top, TWinControl* parent = nullptr) {
    auto* c = New<T>(form);
    c->SetParent(parent ? parent : form);
    c->SetBounds(left, top, 120, 20);
    c->SetCaption(caption);
    return c;
  }
  void Picture(const std::string& name) {
    ui.Pump();
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  /// Pixels of the control's rectangle, row by row.
  std::vector<TColor> Pixels(TControl* control, TRect r) {
    std::vector<TColor> out;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) out.push_back(ui.Pixel(control, TPoint{x, y}));
    return out;
  }
  /// Presses Alt and types the letter, as a person gives an accelerator.
  void Accel(const std::string& letter) {
    ui.KeyDown(win::VK_LMENU);
    ui.Type(letter);
    ui.KeyUp(win::VK_LMENU);
    ui.Pump();
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKCheckBox* box = nullptr;
};

TEST_F(CheckBoxes, ClicksStepThroughTheStatesAndEachChangeIsTold) {
  ui.Show(form);
  int changes = 0;
  box->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, box);
    ++changes;
  };
  const struct {
    bool allowGrayed;
    std::vector<TCheckBoxState> cycle;
  } cases[] = {{false, {cbChecked, cbUnchecked, cbChecked}}, {true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}}};
  for (const auto& c : cases) {
    box->SetState(cbUnchecked);
    box->SetAllowGrayed(c.allowGrayed);
    changes = 0;
    for (const TCheckBoxState expected : c.cycle) {
      ui.Click(box);
      EXPECT_EQ(box->State(), expected) << c.allowGrayed;
    }
    EXPECT_EQ(changes, static_cast<int>(c.cycle.size()));
  }
  EXPECT_TRUE(box->Focused());  // the press took the focus
}

TEST_F(CheckBoxes, CheckedIsTheCheckedStateAloneAndSettingItFiresNothing) {
  int changes = 0;
  box->OnChange = [&](TObject*) { ++changes; };
  box->SetState(cbGrayed);
  box->SetChecked(false);
  EXPECT_EQ(box->State(), cbGrayed);
  EXPECT_FALSE(box->Checked());
  box->SetChecked(true);
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_EQ(changes, 0);
}

TEST_F(CheckBoxes, TheSpaceBarAndTheAcceleratorToggleUnlessAKeyHandlerOrReadOnlyRefuses) {
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(200, 10, 80, 24);
  ui.Show(form);
  box->SetFocus();
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(box->State(), cbChecked);
  box->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
    if (key == win::VK_SPACE) key = 0;
  };
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(box->State(), cbChecked);  // the handler took the key away
  box->OnKeyDown = nullptr;

  edit->SetFocus();
  Accel("a");
  EXPECT_TRUE(box->Focused());
  EXPECT_EQ(box->State(), cbUnchecked);

  // Read-only: the state stays, the click is still reported and the accelerator still moves the focus.
  box->ReadOnly = true;
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  ui.Click(box);
  ui.Key(win::VK_SPACE);
  edit->SetFocus();
  Accel("a");
  EXPECT_TRUE(box->Focused());
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CheckBoxes, APressWhoseFocusMoveIsRefusedDoesNotClick) {
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(200, 10, 80, 24);
  ui.Show(form);
  edit->SetFocus();
  box->OnEnter = [&](TObject*) { edit->SetFocus(); };  // the focus goes straight on
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  ui.Click(box);
  EXPECT_FALSE(box->Focused());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(box->State(), cbUnchecked);
}

TEST_F(CheckBoxes, TheStandardStripHoldsEveryStateOneGlyphWideWhateverTheGlyphNumber) {
  for (const uint8_t number : {1, 2, 3}) {
    box->SetNumGlyphs(number);
    EXPECT_EQ(box->GlyphCellWidth, 13) << int(number);
    EXPECT_EQ(box->GlyphBitmap().Width(), 6 * 13);
  }
  box->SetNumGlyphs(0);
  EXPECT_EQ(box->GlyphNumber(), 1);
  box->SetGlyphSize(20);
  EXPECT_EQ(box->GlyphCellWidth, 20);
  EXPECT_EQ(box->GlyphBitmap().Width(), 6 * 20);
  EXPECT_EQ(box->GlyphBitmap().Height(), 20);
  box->SetGlyphSize(0);  // nothing to draw, nothing to fail
  ui.Show(form);
  EXPECT_EQ(box->GlyphCellWidth, 0);

  auto* radio = Make<TZYKRadioButton>("Pear", 10, 40);
  EXPECT_EQ(radio->GlyphCellWidth, 13);
  EXPECT_EQ(radio->GlyphBitmap().Width(), 4 * 13);
  // The radio strip's free corners are the default transparent colour, left out when drawn.
  EXPECT_EQ(radio->GlyphBitmap().Canvas().Pixels(0, 0), MakeColor(0x008080));
}

TEST_F(CheckBoxes, AStandardStripMadeAfterTheSystemColoursChangeIsInTheNewColours) {
  // The empty box of the unchecked cell is in the window colour; the fixture's box was made in the old one.
  const TPoint inBox{5, 7};
  const win::COLORREF old = win::GetSysColor(win::COLOR_WINDOW), changed = 0x00123456;
  ASSERT_NE(old, changed);
  EXPECT_EQ(box->GlyphBitmap().Canvas().Pixels(inBox.X, inBox.Y), MakeColor(old));
  const int index = win::COLOR_WINDOW;
  win::SetSysColors(1, &index, &changed);
  auto* later = Make<TZYKCheckBox>("Later", 10, 40);
  auto* again = Make<TZYKCheckBox>("Again", 10, 70);
  win::SetSysColors(1, &index, &old);
  auto* back = Make<TZYKCheckBox>("Back", 10, 100);
  EXPECT_EQ(later->GlyphBitmap().Canvas().Pixels(inBox.X, inBox.Y), MakeColor(changed));
  EXPECT_EQ(again->GlyphBitmap().Canvas().Pixels(inBox.X, inBox.Y), MakeColor(changed));
  EXPECT_EQ(back->GlyphBitmap().Canvas().Pixels(inBox.X, inBox.Y), MakeColor(old));
}

TEST_F(CheckBoxes, EachStateShowsItsOwnGlyphAndTheGlyphNumberCutsTheStatesOfALinkedStrip) {
  box->SetColor(clWhite);
  ui.Show(form);
  // The cells in the order unchecked, checked, grayed (each normal, then disabled) in a strip of own colours.
  const TColor colours[] = {clRed, clMaroon, clLime, clGreen, clBlue, clNavy};
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> strip(New<TBitmap>());
  strip->SetSize(6 * 10, 10);
  for (int n = 0; n < 6; ++n) {
    strip->Canvas().Brush().SetColor(colours[n]);
    strip->Canvas().FillRect(Rect(n * 10, 0, n * 10 + 10, 10));
  }
  list->Items(0)->SetWidth(60);
  list->Items(0)->SetHeight(10);
  list->Items(0)->Add(strip.Get(), nullptr);
  box->SetImageList(list);
  EXPECT_EQ(box->GlyphCellWidth, 10);  // six cells for three states
  const TPoint inGlyph{5, 5};
  const struct {
    TCheckBoxState state;
    bool enabled;
    TColor shown;
  } cases[] = {{cbUnchecked, true, clRed},
               {cbChecked, true, clLime},
               {cbGrayed, true, clBlue},
               {cbChecked, false, clGreen},
               {cbGrayed, false, clNavy}};
  for (const auto& c : cases) {
    box->SetState(c.state);
    box->SetEnabled(c.enabled);
    ui.Pump();
    EXPECT_EQ(ui.Pixel(box, inGlyph), c.shown) << int(c.state) << c.enabled;
  }
  box->SetEnabled(true);
  // A strip of two states (four cells): a grayed box draws the checked cells.
  list->Add(nullptr);
  list->Items(1)->SetWidth(40);
  list->Items(1)->SetHeight(10);
  strip->SetSize(40, 10);
  list->Items(1)->Add(strip.Get(), nullptr);
  box->SetNumGlyphs(2);
  box->SetIndex(1, 1);
  EXPECT_EQ(box->GlyphCellWidth, 10);
  box->SetState(cbGrayed);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(box, inGlyph), clLime);
}

TEST_F(CheckBoxes, TheStandardGlyphsShowTheirMarks) {
  auto* radio = Make<TZYKRadioButton>("&Pear", 10, 40);
  auto* flat = Make<TZYKCheckBox>("Flat", 10, 70);
  flat->SetBool(2, true);
  auto* off = Make<TZYKCheckBox>("Disabled", 10, 100);
  off->SetEnabled(false);
  off->SetState(cbChecked);
  ui.Show(form);
  // The mark's middle row crosses the cell at (3..7, 7); the dot of the radio button fills (4..7, 5..6).
  const TPoint mark{1 + 5, 7}, dot{1 + 5, 6};
  const TColor window = MakeColor(ColorToRGB(clWindow)), text = MakeColor(ColorToRGB(clWindowText));
  EXPECT_EQ(ui.Pixel(box, mark), window);
  EXPECT_EQ(ui.Pixel(radio, dot), window);
  box->SetState(cbChecked);
  radio->SetChecked(true);
  flat->SetState(cbGrayed);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(box, mark), text);
  EXPECT_EQ(ui.Pixel(radio, dot), text);
  EXPECT_EQ(ui.Pixel(flat, mark), MakeColor(ColorToRGB(clBtnShadow)));
  EXPECT_EQ(ui.Pixel(off, mark), MakeColor(ColorToRGB(clGrayText)));
  box->SetFocus();
  Picture("check_boxes");
}

TEST_F(CheckBoxes, TheOffScreenPaintShowsWhatADirectPaintShowsOverAPicture) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) image->Canvas().SetPixels(x, y, MakeColor(0x102030 * (x + 1) + 0x40 * y));
  list->Items(0)->SetWidth(7);
  list->Items(0)->SetHeight(5);
  list->Items(0)->Add(image.Get(), nullptr);
  auto* panel = New<TZYKBackPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(10, 130, 300, 100);
  panel->SetImageList(list);
  auto* over = Make<TZYKCheckBox>("Over the picture", 13, 17, panel);
  over->SetTransparent(true);
  over->SetState(cbChecked);
  ui.Show(form);
  const TRect all = Rect(0, 0, over->Width(), over->Height());
  const std::vector<TColor> direct = Pixels(over, all);
  over->UseBitmap = true;
  over->Invalidate();
  ui.Pump();
  EXPECT_EQ(Pixels(over, all), direct);
  EXPECT_EQ(ui.Pixel(over, TPoint{over->Width() - 2, 1}), ui.Pixel(panel, TPoint{13 + over->Width() - 2, 18}));
}

TEST_F(CheckBoxes, ASizedBoxPaintsAtOnceWhereItShowsAndAHiddenOneWhenItShows) {
  auto* probe = Make<TPaintCountingBox>("Probe", 10, 60);
  ui.Show(form);
  ui.Pump();
  probe->paints = 0;
  probe->SetBounds(10, 60, 200, 40);
  EXPECT_GE(probe->paints, 1);  // before any message is handled
  probe->SetVisible(false);
  ui.Pump();
  probe->paints = 0;
  probe->SetBounds(10, 60, 300, 60);
  EXPECT_EQ(probe->paints, 0);
  probe->SetVisible(true);
  ui.Pump();
  EXPECT_GE(probe->paints, 1);
}

TEST_F(CheckBoxes, AutoSizeTakesTheMeasuredSizeFromTheSameCorner) {
  ui.Show(form);
  box->SetBool(0, true);
  const int width = box->Width(), height = box->Height();
  EXPECT_NE(width, 120);
  EXPECT_GT(height, 0);
  box->Font().SetSize(20);
  EXPECT_GT(box->Width(), width);
  EXPECT_GT(box->Height(), height);
  EXPECT_EQ(box->Left(), 10);
  EXPECT_EQ(box->Top(), 10);
  const int big = box->Width();
  box->Alignment().SetAlignment(agBottomRight);  // a layout change measures again, from the top-left
  EXPECT_EQ(box->Width(), big);
  EXPECT_EQ(box->Alignment().Alignment(), agBottomRight);
  box->SetGlyphSize(40);
  EXPECT_GE(box->Height(), 40);
  box->SetCaption("&Apple and a longer caption");
  EXPECT_GT(box->Width(), big);
  // Asked for another size, it keeps the one it measures.
  const int measured = box->Width();
  box->SetBounds(10, 10, 300, 100);
  EXPECT_EQ(box->Width(), measured);
}

TEST_F(CheckBoxes, TheFocusFrameIsDottedInTheFocusColourOrTheSystemRectangle) {
  box->SetColor(clWhite);
  box->SetUseFocusColor(true);
  box->SetFocusColor(clRed);
  box->SetFocusStyle(fcControl);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  EXPECT_NE(ui.Pixel(box, TPoint{0, 0}), clRed);
  box->SetFocus();
  ui.Pump();
  // A dotted frame round the client area: half the pixels of the top row.
  int red = 0;
  for (int x = 0; x < 24; ++x) red += ui.Pixel(box, TPoint{x, 0}) == clRed;
  EXPECT_EQ(red, 12);
  box->SetUseFocusColor(false);  // focused: repainted, now with the inverted system rectangle
  ui.Pump();
  EXPECT_NE(ui.Pixel(box, TPoint{0, 0}), clRed);
  EXPECT_NE(ui.Pixel(box, TPoint{0, 0}), clWhite);
  // The frame goes with the focus.
  auto* other = Make<TZYKCheckBox>("Other", 10, 60);
  ui.Pump();
  other->SetFocus();
  ui.Pump();
  for (const int x : {0, 60, 100, 119}) EXPECT_EQ(ui.Pixel(box, TPoint{x, 0}), clWhite) << x;
}

// Radio buttons.

TEST_F(CheckBoxes, CheckingARadioButtonUnchecksOnlyTheRadioButtonsBesideIt) {
  auto* a = Make<TZYKRadioButton>("A", 10, 40);
  auto* b = Make<TZYKRadioButton>("B", 10, 70);
  auto* panel = New<TZYKSimplePanel>(form);
  panel->SetParent(form);
  panel->SetBounds(200, 40, 150, 60);
  auto* elsewhere = Make<TZYKRadioButton>("C", 5, 5, panel);
  box->SetState(cbChecked);
  elsewhere->SetChecked(true);
  a->SetChecked(true);
  EXPECT_TRUE(a->TabStop());
  EXPECT_FALSE(b->TabStop());
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_FALSE(a->TabStop());
  EXPECT_TRUE(b->TabStop());
  EXPECT_TRUE(elsewhere->Checked());
  EXPECT_EQ(box->State(), cbChecked);
}

TEST_F(CheckBoxes, ARadioButtonIsCheckedByTheFocusThatAPressOrItsAcceleratorGivesIt) {
  auto* a = Make<TZYKRadioButton>("&Xylo", 10, 40);
  auto* b = Make<TZYKRadioButton>("&Yak", 10, 70);
  ui.Show(form);
  int clicks = 0;
  a->OnClick = [&](TObject*) { ++clicks; };
  ui.Click(a);
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(clicks, 1);
  Accel("y");
  EXPECT_TRUE(b->Focused());
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  // Unchecked by code while focused: a further click does not move the focus, so it does not check.
  b->SetChecked(false);
  ui.Click(b);
  EXPECT_FALSE(b->Checked());
  // Read-only: the focus comes, the check does not.
  a->ReadOnly = true;
  ui.Click(a);
  EXPECT_TRUE(a->Focused());
  EXPECT_FALSE(a->Checked());
}

}  // namespace
}  // namespace zyk
