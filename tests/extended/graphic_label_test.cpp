// The text transformation engine and the graphic label: where the character step puts characters and how large,
// their rotation, what is drawn for one character and for several, in reverse order, the extent, and the label's
// setters, sizing, copying and both painting paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <zyk/extended/labels/graphic_label.h>
#include <zyk/extended/labels/text_transform.h>
#include <zyk/platform/desktop/testing/ui.h>

namespace zyk {

/// A data-aware label: the text of the row being painted, whatever its caption says.
class TRowLabel : public TZYKGraphicLabel {
  // The macro declares the Describe that is defined below the class.
  ZYK_LOCAL_CLASS(TRowLabel, TZYKGraphicLabel)
 public:
  // The painting test gives this label a different caption, so a painting path that read Caption
  // instead of calling this would draw the wrong word.
  std::string GetLabelText() override { return "Row"; }
};

// Empty because the class adds nothing of its own to describe.
void TRowLabel::Describe(ClassBuilder<TRowLabel>&) {}

namespace {

using T = TZYKTransLabelTypes;

// Tests the engine's free functions without any window: the font, the effects and a 400 by 120
// bitmap are handed straight to CalcPosAndSize, CalcSize and SpecialTextOut.
class TextTransform : public ::testing::Test {
 protected:
  void SetUp() override {
    font->SetName(TFontName("Arial"));
    font->SetSize(24);
    font->SetColor(clBlack);
    picture->SetSize(400, 120);
  }
  // Computes one character's place without drawing it. The index i counts from 1, and y grows
  // downwards, so a character that rises from the default origin gets a y below 100.
  TZYKTransformedChar Step(std::string_view text, int i, TZYKTransformSettings s, TPoint origin = {0, 100}) {
    return CalcPosAndSize(picture->Canvas(), origin, i, *font, *fx, text, s, TPoint{0, 0});
  }
  /// The text drawn on white, as its pixels.
  std::vector<TColor> Drawn(std::string_view text, TZYKTransformSettings s) {
    // The bitmap is shared by all calls within a test, so it is wiped to white first; otherwise
    // ink from the previous text would be counted again. The brush is made solid before that,
    // whatever style earlier drawing left.
    TCanvas& c = picture->Canvas();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWhite);
    c.FillRect(Rect(0, 0, 400, 120));
    SpecialTextOut(c, Rect(0, 0, 400, 110), *font, *fx, text, s);
    std::vector<TColor> out;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 400; ++x) out.push_back(c.Pixels(x, y));
    return out;
  }
  // Counts every pixel that is not white, so coloured layers and blended edges count as ink too.
  static int Inked(const std::vector<TColor>& p) {
    int n = 0;
    for (TColor c : p) n += c != clWhite;
    return n;
  }
  Owned<TFont> font{New<TFont>()};
  Owned<TZYKFxCaption> fx{New<TZYKFxCaption>()};
  Owned<TBitmap> picture{New<TBitmap>()};
};

TEST_F(TextTransform, AnArrowRisesByTheFactorToItsMiddleAndFallsBack) {
  TZYKTransformSettings s;
  s.transform = T::tmArrow;
  s.factor = 3;
  // Three steps up of 3 pixels each, then three down: character 2 stands at 100 - 6 = 94,
  // character 3 at 91, and character 6 is back on the line at 100. The x stays 10 because a step
  // does not advance along the text.
  const int rise[] = {3, 6, 9, 6, 3, 0};
  for (int i = 1; i <= 6; ++i) {
    const TZYKTransformedChar c = Step("abcdef", i, s, TPoint{10, 100});
    EXPECT_EQ(c.position, (TPoint{10, 100 - rise[i - 1]})) << i;
    EXPECT_EQ(c.escapement, 0);
  }
}

TEST_F(TextTransform, AHalfmoonSagsMostInTheMiddleAndShrinksToNothingAtItsEnd) {
  TZYKTransformSettings s;
  s.transform = T::tmHalfmoon;
  s.factor = 100;
  // Sizes rnd(24 / 5 * 2i) to the middle, rnd((5 - i) * 24 / 5 * 2) after it, as the font reads them back.
  const int sizes[] = {10, 19, 19, 10, 0};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Step("abcde", i, s).size, sizes[i - 1]) << i;
  // The middle character stands upright and 10 pixels (sin(pi/2) * 100 tenths) below the line.
  const TZYKTransformedChar middle = Step("abcde", 3, s);
  EXPECT_EQ(middle.escapement, 0);
  EXPECT_EQ(middle.position, (TPoint{0, 110}));
  // The second character is at pi/4: sin(pi/4) * 100 is about 71 tenths, so it sags 7 pixels, from
  // 100 to 107.
  EXPECT_EQ(Step("abcde", 2, s).position.Y, 107);
  EXPECT_EQ(Step("abcde", 2, s).escapement, 71) << "tilted by cos(pi/4) * 100 tenths";
}

TEST_F(TextTransform, RotationFollowsTheAttributes) {
  fx->SetAngle(30);
  TZYKTransformSettings s;
  s.transform = T::tmNone;
  s.attributes = {};
  // Upright whatever the caption angle, and moved forward along the 30-degree line by 0.4 of its height times
  // sin 30 degrees.
  const TZYKTransformedChar c = Step("W", 1, s, TPoint{50, 50});
  EXPECT_EQ(c.escapement, 0);
  // 0.4 * sin 30 degrees is 0.2, so o is the length of the shift along the slanted line. It is
  // then split into cos 30 = 0.866 to the right and sin 30 = 0.5 upwards. For a cell 40 high, o is
  // 8 and the character moves about 7 right and 4 up. The tolerance of one pixel absorbs rounding.
  const int o = static_cast<int>(std::nearbyint(0.2 * c.cell.Y));
  EXPECT_NEAR(c.position.X, 50 + 0.866 * o, 1.0);
  EXPECT_NEAR(c.position.Y, 50 - 0.5 * o, 1.0);
  s.attributes = {taToggled};
  s.toggle = -180;
  // Escapement is in tenths of a degree, so a toggle of -180 becomes -1800.
  EXPECT_EQ(Step("W", 1, s).escapement, -1800);
  // The toggle is still -180 but no longer counts: with taAutoToggled the caption's own 30 degrees
  // decide, giving 300.
  s.attributes = {taAutoToggled};
  EXPECT_EQ(Step("W", 1, s).escapement, 300);
}

TEST_F(TextTransform, EqualLettersAdvanceByTheWidestCharacterOnlyOnTheStraightOutlines) {
  TZYKTransformSettings s;
  s.transform = T::tmWave;
  s.attributes = {taEqualLetters};
  TRect wide, plain;
  CalcSize(picture->Canvas(), wide, *font, *fx, "iWi", s);
  // The fixture sets no font on the canvas, so W is measured in the one CalcSize left there. This
  // line has to stay after that call.
  const int w = picture->Canvas().TextWidth("W");
  // Each of the three letters takes the width of W, the widest, even the two narrow ones.
  EXPECT_EQ(wide.Right, 3 * w);
  s.attributes = {};
  CalcSize(picture->Canvas(), plain, *font, *fx, "iWi", s);
  EXPECT_LT(plain.Right, wide.Right);
  // On the stairs the attribute must change nothing, so the extents with and without it are
  // compared as whole rectangles.
  s.transform = T::tmStairs;
  s.attributes = {taEqualLetters};
  TRect stairs, stairsPlain;
  CalcSize(picture->Canvas(), stairs, *font, *fx, "iWi", s);
  s.attributes = {};
  CalcSize(picture->Canvas(), stairsPlain, *font, *fx, "iWi", s);
  EXPECT_EQ(stairs, stairsPlain);
}

TEST_F(TextTransform, OneCharacterIsDrawnAndMeasuredOnEveryOutline) {
  // The loop covers all outlines only while tmHalfmoon is the last value of the enumeration; a
  // value added after it would go untested.
  for (int t = 0; t <= static_cast<int>(T::tmHalfmoon); ++t) {
    TZYKTransformSettings s;
    s.transform = static_cast<T>(t);
    SCOPED_TRACE(t);
    TRect extent;
    CalcSize(picture->Canvas(), extent, *font, *fx, "A", s);
    EXPECT_GT(extent.Right, 0);
    EXPECT_GT(extent.Bottom, 0);
    // Those two give the last character the size 0, which stands for the face's own size.
    if (s.transform != T::tmEnterprise && s.transform != T::tmHalfmoon) {
      EXPECT_GT(Inked(Drawn("A", s)), 10);
    }
  }
  // Empty text is the lower limit: it must measure as a zero rectangle and leave the canvas white.
  TRect none;
  CalcSize(picture->Canvas(), none, *font, *fx, "", TZYKTransformSettings{});
  EXPECT_EQ(none, (TRect{0, 0, 0, 0}));
  EXPECT_EQ(Inked(Drawn("", TZYKTransformSettings{})), 0);
}

TEST_F(TextTransform, InvertedTextDrawsItsCharactersInReverseOrderAlongTheSameOutline) {
  TZYKTransformSettings s;
  s.transform = T::tmStairs;
  const std::vector<TColor> abc = Drawn("abc", s);
  s.invert = true;
  // Inverted, "cba" is drawn from its last character, so "a" lands on the first stair, just as in
  // plain "abc". Stairs make this visible, as each character's place depends on its step.
  EXPECT_EQ(Drawn("cba", s), abc);
  // Characters, not bytes: a reversed umlaut stays whole.
  const std::vector<TColor> reversed = Drawn("äö", s);
  s.invert = false;
  EXPECT_EQ(reversed, Drawn("öä", s));
}

TEST_F(TextTransform, PerspectiveAndEffectLayersAddInk) {
  TZYKTransformSettings s;
  s.transform = T::tmNone;
  const int plain = Inked(Drawn("Hi", s));
  s.attributes = {taPerspective};
  s.depth = 6;
  EXPECT_GT(Inked(Drawn("Hi", s)), plain);
  // Perspective is switched off again, so that any red pixel found below can only come from the
  // shadow layer.
  s.attributes = {};
  fx->SetStyle(tdShadow);
  fx->SetColor(TZYK3DCaption::kShadow, clRed);
  bool red = false;
  for (TColor c : Drawn("Hi", s)) red |= c == clRed;
  EXPECT_TRUE(red);
}

TEST_F(TextTransform, OutOfRangeSettingsOnlyMoveTheCharactersAndADeepExtrusionStopsAtTheCanvas) {
  // The extremes of int are where careless arithmetic overflows; the lowest value cannot even be
  // negated within int.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  for (const T transform : {T::tmHalfcircle, T::tmArrow, T::tmSpeaker})
    for (const int factor : {kMin, -100000, 0, 100000, kMax})
      for (const int depth : {kMin, -5, 0, 200, kMax}) {
        TZYKTransformSettings s;
        s.transform = transform;
        s.factor = factor;
        s.depth = depth;
        // taPerspective is what makes the depth count; without it the depth loop would repeat the
        // same case.
        s.attributes = {taPerspective, taAutoToggled};
        TRect extent;
        CalcSize(picture->Canvas(), extent, *font, *fx, "xyz", s);
        // No result is checked in these 75 combinations: the test is that measuring and drawing
        // return at all, and in reasonable time.
        SpecialTextOut(picture->Canvas(), Rect(0, 0, 400, 110), *font, *fx, "xyz", s);
      }
  // The copies of an extrusion deeper than the canvas that reach it still show.
  TZYKTransformSettings s;
  s.transform = T::tmNone;
  s.attributes = {taPerspective};
  s.perspective = tpFrog;
  // Here the ink is checked: limiting the work for an enormous depth must not drop the whole text.
  s.depth = kMax;
  EXPECT_GT(Inked(Drawn("xyz", s)), 0);
}

// Tests the label as a control on a form. The form and labels are white and the text black, so
// what a label draws stands out.
class GraphicLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 500, 300);
    form->SetColor(clWhite);
    label = Make(10, 10);
  }
  TZYKGraphicLabel* Make(int left, int top) {
    auto* l = New<TZYKGraphicLabel>(form);
    l->SetParent(form);
    l->SetBounds(left, top, 300, 60);
    l->SetColor(clWhite);
    l->Font().SetColor(clBlack);
    // A new label starts with tmWave; the straight outline gives the tests a simple base, and
    // those that need another set it themselves.
    l->SetTransform(T::tmNone);
    return l;
  }
  std::vector<TColor> Picture(TControl* c) {
    std::vector<TColor> out;
    for (int y = 0; y < c->Height(); ++y)
      for (int x = 0; x < c->Width(); ++x) out.push_back(ui.Pixel(c, TPoint{x, y}));
    return out;
  }
  void Snap(const char* name) {
    // Writes a file only when ZYK_PICTURES is set, so normal runs leave nothing behind.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKGraphicLabel* label = nullptr;
};

TEST_F(GraphicLabel, ANewLabelIsWideOpaqueAndInTheDefaultFace) {
  // Built directly rather than with Make, which would overwrite the size, font colour and outline
  // whose starting values matter here.
  auto* fresh = New<TZYKGraphicLabel>(form);
  EXPECT_EQ(fresh->Width(), 350);
  EXPECT_EQ(fresh->Height(), 48);
  EXPECT_EQ(std::string(fresh->Font().Name()), "Arial");
  EXPECT_EQ(fresh->Font().Size(), 24);
  EXPECT_FALSE(fresh->Transparent());
  EXPECT_EQ(fresh->Transform(), T::tmWave);
  EXPECT_EQ(fresh->Attributes(), TZYKTransLabelAttr{taAutoToggled});
}

TEST_F(GraphicLabel, BothPaintingPathsDrawTheLabelText) {
  ui.Show(form);
  label->SetCaption("Row");
  auto* row = New<TRowLabel>(form);
  row->SetParent(form);
  // The same size as the other label; the different top does not matter, as pixels are read in
  // each control's own coordinates.
  row->SetBounds(10, 100, 300, 60);
  row->SetColor(clWhite);
  row->Font().SetColor(clBlack);
  row->SetTransform(T::tmNone);
  row->SetCaption("Caption");
  ui.Pump();
  EXPECT_EQ(Picture(row), Picture(label)) << "the plain path";
  // The cast gives both list elements one type, which the braced list needs for its type to be
  // deduced.
  for (TZYKGraphicLabel* l : {label, static_cast<TZYKGraphicLabel*>(row)}) {
    // Choosing a fill style moves both labels to the other painting path, which must ask for the
    // text in the same way.
    l->FillObject().SetFillStyle(sfBrush);
    l->FillObject().Brush().SetColor(clRed);
  }
  ui.Pump();
  Snap("graphic_label_paths");
  EXPECT_EQ(Picture(row), Picture(label)) << "the fill path";
}

TEST_F(GraphicLabel, OneCharacterShows) {
  ui.Show(form);
  label->SetCaption("7");
  ui.Pump();
  int black = 0;
  for (TColor c : Picture(label)) black += c == clBlack;
  EXPECT_GT(black, 20);
}

TEST_F(GraphicLabel, SettingsThatTakeNoPartAreStoredWithoutResizing) {
  label->SetCaption("Sized");
  // Boolean 1 is AutoSize. Turning it on fits the label to its text, and the size it gets is the
  // reference for the rest of the test.
  label->SetBoolean(1, true);
  const TPoint sized{label->Width(), label->Height()};
  TRect extent;
  CalcSize(label->Canvas(), extent, label->Font(), label->FontFx(), "Sized", label->Settings());
  // The control is the text's extent plus the bevel on both sides, in each direction.
  EXPECT_EQ(sized, (TPoint{extent.Right + label->DblBevelExt(), extent.Bottom + label->DblBevelExt()}));
  // Integer 4 is the perspective depth. It is kept for later, but with no perspective drawn it
  // must not touch the size.
  label->SetInteger(4, 40);  // without taPerspective
  EXPECT_EQ(label->PerspectiveDepth(), 40);
  EXPECT_EQ((TPoint{label->Width(), label->Height()}), sized);
  label->SetToggle(90);  // without taToggled
  EXPECT_EQ(label->Toggle(), 90);
  EXPECT_EQ((TPoint{label->Width(), label->Height()}), sized);
  // No new depth is given here: the stored 40 takes effect through the attribute alone, and the
  // label resizes.
  label->SetTransAttr({taPerspective});
  EXPECT_NE((TPoint{label->Width(), label->Height()}), sized) << "the depth counts now";
}

TEST_F(GraphicLabel, AssignCopiesTheLookButNotTheTextAndSizesOnce) {
  TZYKGraphicLabel* source = Make(10, 100);
  source->SetCaption("Other");
  source->SetTransform(T::tmSpeaker);
  source->SetInteger(2, 17);
  source->SetBoolean(2, true);
  source->Font().SetSize(30);
  source->SetBoolean(1, true);
  label->SetCaption("Mine");
  int sized = 0;
  // Attached only after the label's own setup, so the counter hears nothing but Assign.
  label->OnBoundsChange = [&sized](TObject*, TZYKBoundsChangeStates) { ++sized; };
  label->Assign(source);
  // The outline, factor, font size and AutoSize all change, and each could resize the label by
  // itself; one notification shows that the sizing waits until everything is copied.
  EXPECT_EQ(sized, 1);
  EXPECT_EQ(label->Transform(), T::tmSpeaker);
  EXPECT_EQ(label->Factor(), 17);
  EXPECT_EQ(label->Font().Size(), 30);
  EXPECT_TRUE(label->AutoSize());
  // Like the caption, the inversion belongs to the text and stays as the target had it.
  EXPECT_FALSE(label->InvertCaption());
  EXPECT_EQ(std::string(label->Caption()), "Mine");
}

TEST_F(GraphicLabel, EveryOutlineIsLookedAt) {
  ui.Show(form);
  form->SetBounds(30, 30, 700, 560);
  // The fixture's label sits where the first cell of the grid goes, so it is removed before the
  // grid is built.
  label->Free();
  for (int t = 0; t <= static_cast<int>(T::tmHalfmoon); ++t) {
    // Three columns, 230 apart, and six rows, 90 apart: outline 4 is in column 1 of row 1, at
    // (238, 98), and the last, 17, at (468, 458), which still fits the enlarged form.
    TZYKGraphicLabel* l = Make(8 + (t % 3) * 230, 8 + (t / 3) * 90);
    l->SetBounds(l->Left(), l->Top(), 224, 84);
    // Indexed by the outline's number, so the names have to stay in the order of the enumeration,
    // one for each value.
    static const char* const kNames[] = {"Wave",    "None",      "Halfcircle", "Arrow",     "Speaker", "InvSpeaker",
                                         "Fly",     "Chair",     "Stairs",     "InvStairs", "Buckled", "Enterprise",
                                         "LNoseUp", "LNoseDown", "RNoseUp",    "RNoseDown", "Cube",    "Halfmoon"};
    l->SetCaption(TCaption(kNames[t]));
    l->SetTransform(static_cast<T>(t));
    l->SetInteger(2, 80);
  }
  ui.Pump();
  // Nothing is compared: the test shows that every outline paints, and the saved picture is there
  // to be judged by eye.
  Snap("graphic_label_outlines");
}

}  // namespace
}  // namespace zyk
