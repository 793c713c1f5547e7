// Speed, office and explorer buttons: faces and frames by style, the combo part, opacity, standard glyphs and
// the form file; and the docking speed buttons beside an edit.
#include <gtest/gtest.h>

#include <zyk/controls/buttons/docking/dock_speed_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

/// Writes the blocks that older versions wrote (a raw byte, and a tagged Boolean), under a class name as long as
/// the one it stands for, so that a stream it writes reads back as that class. (The old "UnColorMain" block has
/// the name of a published property, which a reader takes first.)
class TOldExplorerButton : public TZYKExplorerButton {
  ZYK_LOCAL_CLASS(TOldExplorerButton, TZYKExplorerButton)
 public:
  uint8_t transparent = 0;

  void DefineProperties(TFiler& filer) override {
    TZYKExplorerButton::DefineProperties(filer);
    filer.DefineProperty(
        "Transparent", nullptr, [this](TWriter& w) { w.Write(&transparent, 1); }, true);
  }
};

void TOldExplorerButton::Describe(ClassBuilder<TOldExplorerButton>&) {}

class TOldDockSpeedButton : public TZYKDockSpeedButton {
  ZYK_LOCAL_CLASS(TOldDockSpeedButton, TZYKDockSpeedButton)
 public:
  void DefineProperties(TFiler& filer) override {
    TZYKDockSpeedButton::DefineProperties(filer);
    filer.DefineProperty(
        "AdjustSize", nullptr, [](TWriter& w) { w.WriteBoolean(false); }, true);
  }
};

void TOldDockSpeedButton::Describe(ClassBuilder<TOldDockSpeedButton>&) {}

namespace {

/// An 8 x 8 red glyph whose lower-left pixel (its transparent colour) is white.
Owned<TBitmap> RedGlyph() {
  Owned<TBitmap> glyph(New<TBitmap>());
  glyph->SetSize(8, 8);
  glyph->Canvas().Brush().SetColor(clRed);
  glyph->Canvas().FillRect({0, 0, 8, 8});
  glyph->Canvas().SetPixels(0, 7, clWhite);
  return glyph;
}

/// The colour as the screen shows it.
TColor Shown(TColor c) { return MakeColor(ColorToRGB(c)); }

class SpeedButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeUnit(ZYKClassUnit);
    RegisterClasses<TForm, TZYKSpeedButton, TZYKOfficeButton, TZYKExplorerButton, TZYKDockSpeedButton,
                    TZYKDockOfficeButton, TEdit>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    ui.Show(form);
  }
  void TearDown() override {
    form->Free();
    FinalizeUnits();
  }
  template <class B>
  B* Add(int left, int top, int width = 40, int height = 30) {
    auto* b = New<B>(form);
    b->SetParent(form);
    b->SetBounds(left, top, width, height);
    return b;
  }
  /// The left-most and top-most column and row of the button that show the colour.
  TPoint FirstPixel(TControl* c, TColor colour) {
    ui.Pump();
    for (int x = 0; x < c->Width(); ++x)
      for (int y = 0; y < c->Height(); ++y)
        if (ui.Pixel(c, {x, y}) == Shown(colour)) {
          int top = y;
          for (int x2 = x; x2 < c->Width(); ++x2)
            for (int y2 = 0; y2 < top; ++y2)
              if (ui.Pixel(c, {x2, y2}) == Shown(colour)) top = y2;
          return {x, top};
        }
    return {-1, -1};
  }

  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(SpeedButtons, TheContentStandsInsideTheStylesFrameAndMovesWhenPressed) {
  auto* b = Add<TZYKSpeedButton>(20, 20);
  Owned<TBitmap> glyph = RedGlyph();
  b->SetGlyph(glyph.Get());
  b->ButtonLayout().SetAlignment(agTopLeft);
  b->ButtonLayout().SetSpacing(0);
  struct Case {
    TZYKUserButtonStyle style;
    int frame;
  };
  TPoint win31;
  for (const Case& c : {Case{ubsWin31, 3}, Case{ubsWin40, 2}, Case{ubsAutoDetect, 2}, Case{ubsFlat, 1},
                        Case{ubsExplorer, 1}, Case{ubsNavigator, 2}}) {
    b->SetStyle(c.style);
    EXPECT_EQ(ZYKButtonFrameWidth(c.style), c.frame);
    const TPoint up = FirstPixel(b, clRed);
    if (c.style == ubsWin31) win31 = up;
    EXPECT_EQ(up.X - win31.X, c.frame - 3) << int(c.style);
    EXPECT_EQ(up.Y - win31.Y, c.frame - 3) << int(c.style);
    ui.MoveTo(b, TPoint{30, 25});
    ui.Press();
    EXPECT_EQ(FirstPixel(b, clRed), (TPoint{up.X + 1, up.Y + 1})) << int(c.style);
    ui.Release();
    ui.MoveTo(form, TPoint{300, 200});
  }
}

TEST_F(SpeedButtons, TheComboPartSharesAnEdgeAndKeepsTheCaptionStillWhileTheMenuIsOpen) {
  auto* b = Add<TZYKSpeedButton>(20, 20, 40, 24);
  b->SetStyle(ubsWin40);
  b->SetCaption("Go");
  auto* menu = New<TPopupMenu>(form);
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("One");
  menu->Items()->Add(item);
  b->SetDropDownMenu(menu);
  b->SetDropDownCombo(true);
  ASSERT_EQ(b->Width(), 52);
  const TPoint caption = FirstPixel(b, clBtnText);
  ASSERT_NE(caption.X, -1);
  // The arrow: three rows pointing down in the combo part's middle.
  const int arrowX = 40 + (12 - 3) / 2, arrowY = (24 - 3) / 2;
  EXPECT_EQ(ui.Pixel(b, {arrowX, arrowY}), clBlack);
  EXPECT_EQ(ui.Pixel(b, {arrowX + 2, arrowY + 2}), clBlack);
  EXPECT_NE(ui.Pixel(b, {arrowX, arrowY + 2}), clBlack);
  TPoint whileOpen{-1, -1};
  b->OnDropDown = [&](TObject*) { whileOpen = FirstPixel(b, clBtnText); };
  ui.CancelMenu();
  ui.Click(b, TPoint{45, 12});
  EXPECT_EQ(whileOpen, caption);
  EXPECT_EQ(b->State(), bsMouseOver);
  EXPECT_TRUE(ui.MenuProblem().empty());
  // The main face ends on the combo face's first column: the combo face's light edge is at x 40.
  EXPECT_EQ(ui.Pixel(b, {40, 12}), Shown(clBtnHighlight));
}

TEST_F(SpeedButtons, FlatFacesShowHotWhileDesignedAndOpacityFollowsTheExplorerStyles) {
  auto* b = Add<TZYKSpeedButton>(20, 20);
  b->SetStyle(ubsFlat);
  ui.Pump();
  const TColor upEdge = ui.Pixel(b, {0, 0});
  b->SetDesigning(true);
  b->Invalidate();
  ui.Pump();
  EXPECT_NE(ui.Pixel(b, {0, 0}), upEdge);  // the hot frame
  b->SetDesigning(false);
  EXPECT_FALSE(b->Transparent());
  b->SetStyle(ubsExplorer);
  EXPECT_TRUE(b->Transparent());
  EXPECT_FALSE(b->ControlStyle().Contains(csOpaque));
  EXPECT_TRUE(b->UnColorMain());
  b->SetStyle(ubsFlat);
  EXPECT_FALSE(b->Transparent());
  EXPECT_TRUE(b->ControlStyle().Contains(csOpaque));
  EXPECT_FALSE(b->UnColorMain());
  b->SetStyle(ubsWin40);
  EXPECT_FALSE(b->Transparent());
  auto* office = Add<TZYKOfficeButton>(80, 20);
  EXPECT_EQ(office->Style(), ubsFlat);
  EXPECT_FALSE(office->ControlStyle().Contains(csOpaque));
  auto* explorer = New<TZYKExplorerButton>(form);
  EXPECT_EQ(explorer->Style(), ubsExplorer);
  EXPECT_EQ(explorer->Width(), 54);
  EXPECT_EQ(explorer->Height(), 40);
  EXPECT_TRUE(explorer->Transparent());
  EXPECT_TRUE(explorer->UnColorMain());
}

TEST_F(SpeedButtons, AnExplorerButtonShowsThePanelsPictureThroughItsFace) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) image->Canvas().SetPixels(x, y, (x + y) % 2 ? clTeal : clPurple);
  list->Items(0)->Add(image.Get(), nullptr);
  auto* panel = New<TZYKBackPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(20, 20, 200, 100);
  panel->SetImageList(list);
  auto* b = New<TZYKExplorerButton>(form);
  b->SetParent(panel);
  b->SetBounds(30, 20, 54, 40);
  ui.Pump();
  const TColor inside = ui.Pixel(b, {20, 20});
  EXPECT_TRUE(inside == clTeal || inside == clPurple);
  EXPECT_NE(ui.Pixel(b, {20, 20}), ui.Pixel(b, {21, 20}));  // the picture's checks, not a face colour
}

TEST_F(SpeedButtons, StandardGlyphKindsReplaceTheGlyphAndDropTheImageList) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(16, 16);
  list->Items(0)->Add(image.Get(), nullptr);
  auto* b = Add<TZYKSpeedButton>(20, 20);
  b->SetImageList(list);
  EXPECT_EQ(b->Glyph()->Width(), 16);
  b->SetNumGlyphs(2);
  b->SetGlyphKind(gkFolder);
  EXPECT_EQ(b->Glyph()->Width(), 13);
  EXPECT_EQ(b->Glyph()->Height(), 14);
  EXPECT_EQ(b->NumGlyphs(), 1);
  EXPECT_EQ(b->ImageList(), nullptr);
  b->SetGlyphKind(gkCustom);
  EXPECT_TRUE(b->Glyph()->Empty());
}

// Unlinking a list takes its picture away; setting no list where there was none leaves the button's own glyph.
TEST_F(SpeedButtons, NoImageListSetAgainKeepsTheOwnGlyph) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(16, 16);
  list->Items(0)->Add(image.Get(), nullptr);
  auto* b = Add<TZYKSpeedButton>(20, 20);
  b->SetImageList(list);
  b->SetImageList(nullptr);
  EXPECT_TRUE(b->Glyph()->Empty());
  Owned<TBitmap> own(New<TBitmap>());
  own->SetSize(12, 10);
  b->SetGlyph(own.Get());
  b->SetImageList(nullptr);
  EXPECT_EQ(b->Glyph()->Width(), 12);
}

TEST_F(SpeedButtons, StylesChosenOnTheFlatKindsSurviveTheFormFile) {
  for (const ClassInfo* cls : {TZYKOfficeButton::StaticClass(), TZYKExplorerButton::StaticClass(),
                               TZYKDockOfficeButton::StaticClass(), TZYKSpeedButton::StaticClass()}) {
    auto* holder = New<TForm>(Application);
    holder->SetName("Holder");
    auto* b = Cast<TZYKCustomSpeedButton>(CreateComponent(cls, holder));
    b->SetName("B");
    b->SetParent(holder);
    b->SetStyle(ubsAutoDetect);
    const std::string text = ComponentToText(holder);
    holder->Free();
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    auto* read = Cast<TZYKCustomSpeedButton>(copy->FindComponent("B"));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->Style(), ubsAutoDetect) << cls->Name();
    copy->Free();
  }
}

TEST_F(SpeedButtons, AnExplorerButtonStoresUnColorMainOnlyWhenOffAndReadsItBackWhateverTheStyle) {
  struct Case {
    TZYKUserButtonStyle style;
    bool unColored;
  };
  for (const Case c : {Case{ubsExplorer, true}, Case{ubsExplorer, false}, Case{ubsFlat, true}, Case{ubsFlat, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.style) << " " << c.unColored);
    auto* holder = New<TForm>(Application);
    holder->SetName("Holder");
    auto* b = New<TZYKExplorerButton>(holder);
    b->SetName("B");
    b->SetParent(holder);
    b->SetStyle(c.style);
    b->SetUnColorMain(c.unColored);
    const std::string text = ComponentToText(holder);
    holder->Free();
    EXPECT_EQ(text.find("UnColorMain") == std::string::npos, c.unColored) << text;
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    auto* read = Cast<TZYKExplorerButton>(copy->FindComponent("B"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Style(), c.style);
    EXPECT_EQ(read->UnColorMain(), c.unColored);
    copy->Free();
  }
}

TEST_F(SpeedButtons, EveryStyleInEveryStateDrawsItsGlyphAndCaption) {
  form->SetBounds(0, 0, 420, 440);
  Owned<TBitmap> glyph = RedGlyph();
  const TZYKButtonState states[] = {bsUp, bsMouseOver, bsDown, bsOptionSet, bsDisabledUp};
  std::vector<TZYKSpeedButton*> buttons;
  for (int style = ubsAutoDetect; style <= ubsIntegrated; ++style) {
    for (int i = 0; i < 5; ++i) {
      auto* b = Add<TZYKSpeedButton>(8 + i * 76, 8 + style * 36, 70, 30);
      b->SetStyle(static_cast<TZYKUserButtonStyle>(style));
      b->SetCaption("Aa");
      b->SetGlyph(glyph.Get());
      if (states[i] == bsDisabledUp)
        b->SetEnabled(false);
      else
        b->StateChange(states[i]);
      buttons.push_back(b);
    }
  }
  form->Invalidate();
  ui.Pump();
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/speed_buttons.png");
  for (TZYKSpeedButton* b : buttons) {
    if (!b->Enabled()) continue;  // a disabled glyph and caption are embossed
    EXPECT_NE(FirstPixel(b, clRed).X, -1) << int(b->Style()) << " " << int(b->State());
    EXPECT_NE(FirstPixel(b, clBtnText).X, -1) << int(b->Style()) << " " << int(b->State());
  }
}

/// Writes the holder (and frees it), then reads the stream back into `into` with the class name replaced.
template <class T>
T* ReadAs(TComponent* holder, std::string_view oldName, std::string_view newName, TComponent* into) {
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  WriteComponentToStream(*stream, holder);
  holder->Free();
  std::string bytes(static_cast<size_t>(stream->Size()), '\0');
  stream->SetPosition(0);
  stream->ReadBuffer(bytes.data(), stream->Size());
  for (size_t at = bytes.find(oldName); at != std::string::npos; at = bytes.find(oldName, at))
    bytes.replace(at, oldName.size(), newName);
  Owned<TMemoryStream> patched(New<TMemoryStream>());
  patched->WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  patched->SetPosition(0);
  ReadComponentFromStream(*patched, into);
  return Cast<T>(into->FindComponent("B"));
}

TEST_F(SpeedButtons, BlocksOfOlderVersionsAreReadAndNeverWritten) {
  RegisterClasses<TOldExplorerButton, TOldDockSpeedButton>();
  for (const uint8_t value : {uint8_t{0}, uint8_t{7}}) {
    auto* holder = New<TForm>(Application);
    holder->SetName("Holder");
    auto* old = New<TOldExplorerButton>(holder);
    old->SetName("B");
    old->SetParent(holder);
    old->transparent = value;
    auto* copy = New<TForm>(Application);
    auto* read = ReadAs<TZYKExplorerButton>(holder, "TOldExplorerButton", "TZYKExplorerButton", copy);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ClassName(), "TZYKExplorerButton");
    EXPECT_EQ(read->Transparent(), value != 0);
    const std::string text = ComponentToText(copy);
    EXPECT_EQ(text.find("Transparent"), std::string::npos) << text;
    copy->Free();
  }
  auto* holder = New<TForm>(Application);
  holder->SetName("Holder");
  auto* old = New<TOldDockSpeedButton>(holder);
  old->SetName("B");
  old->SetParent(holder);
  auto* copy = New<TForm>(Application);
  auto* read = ReadAs<TZYKDockSpeedButton>(holder, "TOldDockSpeedButton", "TZYKDockSpeedButton", copy);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->GetDockBool(0));
  EXPECT_EQ(ComponentToText(copy).find("AdjustSize"), std::string::npos);
  copy->Free();
}

// Docking.

class DockSpeedButton : public SpeedButtons {
 protected:
  void SetUp() override {
    SpeedButtons::SetUp();
    edit = New<TEdit>(form);
    edit->SetParent(form);
    edit->SetBounds(100, 50, 80, 21);
    button = New<TZYKDockSpeedButton>(form);
    button->SetParent(form);
    ui.Pump();
    original = win::GetWindowLongPtr(edit->Handle(), win::GWLP_WNDPROC);
  }
  win::LONG_PTR Proc() { return win::GetWindowLongPtr(edit->Handle(), win::GWLP_WNDPROC); }
  TEdit* edit = nullptr;
  TZYKDockSpeedButton* button = nullptr;
  win::LONG_PTR original = 0;
};

TEST_F(DockSpeedButton, StandsRightOfTheEditWithItsHeightAndTheEllipsis) {
  EXPECT_EQ(button->GlyphKind(), gkEllipsis);
  EXPECT_EQ(button->Glyph()->Width(), 13);
  EXPECT_EQ(button->Width(), 22);
  button->SetControl(edit);
  EXPECT_EQ(button->BoundsRect(), (TRect{181, 50, 203, 71}));
  // Moving the edit moves the button; moving the button moves the edit; neither loops.
  edit->SetBounds(120, 80, 80, 21);
  EXPECT_EQ(button->BoundsRect(), (TRect{201, 80, 223, 101}));
  button->SetBounds(250, 30, 22, 21);
  EXPECT_EQ(edit->BoundsRect(), (TRect{169, 30, 249, 51}));
  EXPECT_EQ(button->BoundsRect(), (TRect{250, 30, 272, 51}));
}

TEST_F(DockSpeedButton, FollowsVisibilityAndEnabledAndFocusesTheEditWhenPressed) {
  button->SetControl(edit);
  edit->SetVisible(false);
  EXPECT_FALSE(button->Visible());
  edit->SetLeft(10);
  edit->SetVisible(true);
  EXPECT_TRUE(button->Visible());
  EXPECT_EQ(button->Left(), 91);
  edit->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  edit->SetEnabled(true);
  EXPECT_TRUE(button->Enabled());
  form->SetFocus();
  button->OnClick = ui.Record("click");
  ui.Click(button);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"click"});
}

TEST_F(DockSpeedButton, RecreatingTheEditsWindowEndsTheDockingUntilItIsGivenAgain) {
  button->SetControl(edit);
  EXPECT_NE(Proc(), original);
  edit->RecreateWnd();
  edit->HandleNeeded();
  EXPECT_EQ(button->Control(), nullptr);
  const win::LONG_PTR fresh = Proc();  // the new window's own procedure
  edit->SetLeft(10);
  EXPECT_EQ(button->Left(), 181);
  button->SetControl(edit);
  EXPECT_EQ(button->Left(), 91);
  EXPECT_NE(Proc(), fresh);
  // Docking off puts back the procedure that the button found.
  button->SetDockBool(1, false);
  EXPECT_EQ(Proc(), fresh);
  EXPECT_FALSE(button->Hooked());
  // Freed: the edit is let go.
  button->SetDockBool(1, true);
  EXPECT_TRUE(button->Hooked());
  edit->Free();
  EXPECT_EQ(button->Control(), nullptr);
  ui.Click(button);
}

}  // namespace
}  // namespace zyk
