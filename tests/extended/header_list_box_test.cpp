// The multi-column list box: columns drawn under the header's sections, grid lines, sections sized by dragging
// the header, widths kept in the settings, the form file with its older section list, and damaged input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/extended/lists/column_text.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

/// A list box whose loading ending can be played without a form file.
class TProbeList : public TZYKListBox {
  ZYK_LOCAL_CLASS(TProbeList, TZYKListBox)

 public:
  // Calls the inherited Loaded directly, so a test can assign events first and then end the
  // loading at a moment it chooses.
  void RunLoaded() { Loaded(); }
};

void TProbeList::Describe(ClassBuilder<TProbeList>&) {}

/// A form with a method that form files may bind the header's events to.
class TColumnsForm : public TForm {
  ZYK_LOCAL_CLASS(TColumnsForm, TForm)

 public:
  // The parameters match TSectionNotifyEvent, which the last test binds to this method.
  void SectionClicked(THeaderControl*, THeaderSection*) { ++clicks; }
  int clicks = 0;
};

void TColumnsForm::Describe(ClassBuilder<TColumnsForm>& c) {
  // Form text refers to an event handler by this string: the last test expects
  // "OnHeaderSectionClick = SectionClicked" and has it resolved again on another form.
  c.Method("SectionClicked", &TColumnsForm::SectionClicked);
}

namespace {

// Gives each test a shown form of 320 by 240 with one named list box on it. The form owns the list
// box and is freed in TearDown; a test that frees the list box early sets list to null, while the
// form is still freed here.
class HeaderListBox : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form texts in the tests name these three classes, and a reader has to find a class by
    // name before it can create an object of it.
    RegisterClass(TForm::StaticClass());
    RegisterClass(TZYKListBox::StaticClass());
    RegisterClass(TZYKIniCtrl::StaticClass());
    form = New<TForm>(Application);
    form->SetName("ListForm");
    form->SetBounds(30, 30, 320, 240);
    list = New<TZYKListBox>(form);
    // Tests that write the form to text look the list box up under this name in the copy, and the
    // inherited form texts address it by the same name.
    list->SetName("List");
    list->SetParent(form);
    list->SetBounds(10, 10, 200, 150);
    ui.Show(form);
    form->SetFocus();  // the form keeps the focus itself, away from its first control
    ui.Pump();
  }
  void TearDown() override {
    if (form) form->Free();
  }
  /// Sections of these widths in place of the constructor's one.
  void Columns(std::vector<int> widths) {
    // An empty vector therefore leaves a header without sections. The captions C0, C1 and so on
    // tell a section made here from one added while widths are read.
    list->HeaderSections().Clear();
    for (size_t i = 0; i < widths.size(); ++i) {
      THeaderSection* s = list->HeaderSections().Add();
      s->SetText("C" + std::to_string(i));
      s->SetWidth(widths[i]);
    }
    ui.Pump();
  }
  std::vector<int> Widths() {
    std::vector<int> out;
    for (int i = 0; i < list->HeaderSections().Count(); ++i) out.push_back(list->HeaderSections()[i]->Width());
    return out;
  }
  TListBox& Inner() { return list->InnerListBox(); }
  void Picture(const std::string& name) {
    // Pictures are written only when ZYK_PICTURES names a directory; otherwise this does nothing,
    // and no expectation depends on it.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // Coordinates are those of the inner list, so y = 0 is the top of the first item and not of the
  // header.
  TColor At(int x, int y) { return ui.Pixel(&Inner(), TPoint{x, y}); }
  /// Pixels in a part of the inner list that are neither the background nor one colour given.
  int Ink(int left, int top, int right, int bottom, TColor background = clWhite) {
    // Counts the pixels that differ from the one colour given, white by default. Right and bottom
    // are excluded: Ink(2, 0, 38, h) looks at x from 2 to 37.
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) != background;
    return n;
  }
  // The owner decides how long the control lives, which matters to the test where the link's owner
  // is freed before the list box.
  TZYKIniCtrl* IniFile(TComponent* owner, const std::string& name) {
    auto* ini = New<TZYKIniCtrl>(owner);
    ini->SetTarget(itIniFile);
    ini->SetIniFile(name);
    return ini;
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKListBox* list = nullptr;
};

TEST_F(HeaderListBox, StartsWithOneSectionAboveAnOwnerDrawnListThatFillsTheRest) {
  // Integer index 5 is the number of sections.
  EXPECT_EQ(list->GetInteger(5), 1);
  EXPECT_EQ(list->Header().Align(), alTop);
  EXPECT_EQ(Inner().Style(), lbOwnerDrawFixed);
  EXPECT_EQ(Inner().Top(), list->Header().Height());
  // Header and inner list share the client height without a gap or an overlap.
  EXPECT_EQ(Inner().Height(), list->ClientHeight() - list->Header().Height());
  EXPECT_EQ(Inner().Width(), list->ClientWidth());
  EXPECT_FALSE(list->ControlStyle().Contains(csAcceptsControls));
  EXPECT_FALSE(list->VertScrollBar().Visible());
}

TEST_F(HeaderListBox, EachColumnTextIsDrawnInItsSectionAndPartsBeyondTheLastSectionAreNot) {
  Columns({40, 30});
  // Three parts for two sections: the third has no column to be drawn in but must stay in the
  // item.
  list->AddLine({"WWWW", "WWWW", "WWWW"});
  ui.Pump();
  const int h = Inner().ItemHeight();
  EXPECT_GT(Ink(2, 0, 38, h), 0);
  // Column 1 starts one pixel past the end of column 0 and is clipped at its own width.
  EXPECT_GT(Ink(43, 0, 71, h), 0);
  // Column 1 begins at 41 and is 30 wide, so it ends before 72. Ink from there on would be the
  // third part or an unclipped second one.
  EXPECT_EQ(Ink(72, 0, 190, h), 0);
  EXPECT_EQ(list->ItemPart(0, 2), "WWWW");
}

TEST_F(HeaderListBox, WithoutSectionsTheWholeItemIsOneText) {
  Columns({});
  list->AddLine({"WW", "WW"});
  ui.Pump();
  EXPECT_GT(Ink(2, 0, 40, Inner().ItemHeight()), 0);
}

TEST_F(HeaderListBox, GridLinesRunAlongTheSectionsAndUnderEachItemButNotOnABlankOne) {
  Columns({40, 30});
  // Colour index 2 is for the lines under the items and index 3 for the lines along the sections.
  // Two different colours let one pixel tell which line was drawn.
  list->SetColor(2, clRed);
  list->SetColor(3, clBlue);
  list->SetGridLines(glBoth);
  list->AddLine({"a", "b"});
  // Added straight to the items as spaces without a separator, so that the item is blank yet still
  // takes up a row.
  Inner().Items().Add("   ");
  list->AddLine({"c", "d"});
  ui.Pump();
  const int h = Inner().ItemHeight();
  // A section's line lies on its last pixel: 40 wide gives x = 39, and 40 + 30 gives x = 69.
  EXPECT_EQ(At(39, h / 2), clBlue);
  EXPECT_EQ(At(69, h / 2), clBlue);
  // x = 100 is past both sections, so the line under an item runs on beyond the last column.
  EXPECT_EQ(At(100, h - 1), clRed);
  // The blank item in between draws no line of its own; the third item has both.
  EXPECT_EQ(At(100, 2 * h - 1), clWhite);
  // The third item starts at 2 * h; half a row further down is its middle, and 3 * h - 1 is its
  // last pixel row.
  EXPECT_EQ(At(39, 2 * h + h / 2), clBlue);
  EXPECT_EQ(At(100, 3 * h - 1), clRed);
  // Integer index 1 is the selected item, counted from 0, so this selects the third one.
  list->SetInteger(1, 2);
  list->SetFocus();
  ui.Pump();
  Picture("header_list_box_grid");
  // The vertical lines run on below the last item, down to the bottom of the box.
  EXPECT_EQ(At(39, Inner().ClientHeight() - 2), clBlue);
  EXPECT_EQ(At(100, 3 * h + 5), clWhite);
  // The grid colours are read through their properties, not through GetColor.
  EXPECT_EQ(list->GetColor(2), clWhite);
  EXPECT_EQ(list->GridVertColor(), clBlue);
}

TEST_F(HeaderListBox, TheSelectedItemTakesTheSelectedColour) {
  Columns({60});
  list->AddLine({"x"});
  // Colour index 1 is the fill of the selected item, while integer index 1 in the next line is
  // which item is selected.
  list->SetColor(1, clLime);
  list->SetInteger(1, 0);
  ui.Pump();
  // x = 50 is still inside the 60 pixel column but right of its single letter, so the pixel shows
  // the fill and not the text.
  EXPECT_EQ(At(50, 3), clLime);
}

TEST_F(HeaderListBox, TheFocusedItemShowsOneFocusRectangle) {
  Columns({60});
  list->AddLine({"x"});
  list->AddLine({"y"});
  list->SetFocus();
  list->SetInteger(1, 1);
  ui.Pump();
  const int h = Inner().ItemHeight();
  // A dotted frame: some pixels of the row's top edge differ from the selection's fill.
  int dots = 0;
  // y = h is the top edge of the second item. The reference pixel is in the same row, past the
  // column and at half height, where neither text nor frame reaches.
  for (int x = 0; x < 60; ++x) dots += At(x, h) != At(100, h + h / 2);
  EXPECT_GT(dots, 10);
}

TEST_F(HeaderListBox, DraggingADividerSizesTheSectionAndRedrawsTheColumns) {
  Columns({40, 30});
  list->AddLine({"WWWW", "WWWW"});
  std::vector<std::string> told;
  // Each call is noted as "section:width", so the comparison below checks the number of calls as
  // well as their values.
  list->OnHeaderSized = [&](TObject* sender, int section, int width) {
    EXPECT_EQ(sender, &list->Header());
    told.push_back(std::to_string(section) + ":" + std::to_string(width));
  };
  int resized = 0;
  list->OnHeaderSectionResize = [&](THeaderControl*, THeaderSection*) { ++resized; };
  ui.Pump();
  const int h = Inner().ItemHeight();
  // Before the drag column 1 ends near 71, so this strip is blank. Afterwards column 1 starts at
  // 81, and ink in nearly the same strip proves that the items were redrawn and not just the
  // header.
  ASSERT_EQ(Ink(80, 0, 110, h), 0);
  const int y = list->Header().Height() / 2;
  // The divider of section 0 lies at its right edge, x = 40; moving it by 40 makes the section 80
  // wide and leaves section 1 at 30.
  ui.Drag(&list->Header(), TPoint{40, y}, TPoint{80, y});
  ui.Pump();
  EXPECT_EQ(Widths(), (std::vector<int>{80, 30}));
  EXPECT_EQ(told, std::vector<std::string>{"0:80"});
  // Both events come once for the whole drag.
  EXPECT_EQ(resized, 1);
  EXPECT_GT(Ink(83, 0, 111, h), 0);
  // Without AllowResize the header takes no drag.
  list->SetBool(5, false);
  // If this drag were taken, section 0 would become 50 wide.
  ui.Drag(&list->Header(), TPoint{80, y}, TPoint{50, y});
  EXPECT_EQ(Widths(), (std::vector<int>{80, 30}));
}

TEST_F(HeaderListBox, SettingASectionWidthInCodeTellsAsADragDoes) {
  Columns({40, 30});
  int told = 0;
  list->OnHeaderSized = [&](TObject*, int, int) { ++told; };
  // Of these three calls only the first tells: it changes 30 to 55. The second sets the width that
  // is already there, and the third names a section that does not exist.
  list->Header().SetSectionWidth(1, 55);
  list->Header().SetSectionWidth(1, 55);
  list->Header().SetSectionWidth(7, 55);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(list->Header().GetSectionWidth(1), 55);
}

TEST_F(HeaderListBox, WidthsAreSavedAsNumbersAndReadBackAddingTheMissingSections) {
  TZYKIniCtrl* ini = IniFile(form, "columns");
  list->SetIniUse(ioUseLink);
  list->SetIniLink(ini);
  Columns({100, 80, 60});
  // No section name was set, so the widths go under "Common", joined by commas in the order of the
  // sections.
  list->WriteData();
  EXPECT_EQ(ini->ReadString("Common", "ListBoxData", ""), "100,80,60");
  // One section is left for three saved numbers. Reading sets the width of the existing one, which
  // keeps its caption C0, and adds two more captioned by their position counted from 1.
  Columns({50});
  std::vector<std::string> events;
  list->OnIniReadData = [&](TObject*, TZYKIniCtrl* from, const std::string& section) {
    events.push_back(section + (from == ini ? " from the link" : " from nothing"));
  };
  list->ReadData();
  EXPECT_EQ(Widths(), (std::vector<int>{100, 80, 60}));
  EXPECT_EQ(list->HeaderSections()[0]->Text(), "C0");
  EXPECT_EQ(list->HeaderSections()[1]->Text(), "S. 2");
  EXPECT_EQ(list->HeaderSections()[2]->Text(), "S. 3");
  EXPECT_EQ(events, std::vector<std::string>{"Common from the link"});
  // No sections: the key goes.
  Columns({});
  list->WriteData();
  // The default comes back, which shows that the key itself was removed and not set to an empty
  // text.
  EXPECT_EQ(ini->ReadString("Common", "ListBoxData", "gone"), "gone");
}

TEST_F(HeaderListBox, WithoutAStoreOnlyTheEventsHearOfReadingAndWriting) {
  std::vector<std::string> events;
  list->OnIniWriteData = [&](TObject*, TZYKIniCtrl* ini, const std::string& section) {
    events.push_back(section + (ini ? " store" : " none"));
  };
  list->SetIniUse(ioUseLink);  // and no link
  list->WriteData();
  list->SetIniUse(ioNone);
  // Freeing writes once more, even with ioNone. Together with the WriteData above that makes two
  // events, both without a store.
  list->Free();
  list = nullptr;
  EXPECT_EQ(events, (std::vector<std::string>{"Common none", "Common none"}));
}

TEST_F(HeaderListBox, AFormRestoresItsColumnsWhenLoadedAndSavesThemWhenFreed) {
  // The text states one section of 50, so any other width or count after loading must come from
  // the ini file. The link names Ini, a control on the same form.
  const std::string layout =
      "object Saved: TForm\n"
      "  object Ini: TZYKIniCtrl\n    Target = itIniFile\n    IniFile = 'saved'\n  end\n"
      "  object Cols: TZYKListBox\n    Left = 0\n    Top = 0\n    Width = 200\n    Height = 100\n"
      "    HeaderSections = <\n      item\n        Text = 'Name'\n        Width = 50\n      end>\n"
      "    IniLink = Ini\n    IniUse = ioUseLink\n    Section = 'Lists'\n  end\nend\n";
  auto load = [&] {
    auto* saved = New<TForm>(Application);
    TextToComponent(layout, saved);
    return saved;
  };
  TForm* first = load();
  auto* cols = Cast<TZYKListBox>(first->FindComponent("Cols"));
  ASSERT_NE(cols, nullptr);
  EXPECT_EQ(cols->GetInteger(5), 1);
  cols->Header().SetSectionWidth(0, 120);
  cols->HeaderSections().Add()->SetWidth(33);
  // The list box and its ini control both belong to this form, so the widths have to be written
  // while the ini control can still be used.
  first->Free();
  TForm* second = load();
  cols = Cast<TZYKListBox>(second->FindComponent("Cols"));
  // The saved 120 wins over the 50 in the form text, while the caption still comes from the text.
  // The section of 33, which the text does not know, is added from the saved widths.
  EXPECT_EQ(cols->HeaderSections()[0]->Width(), 120);
  EXPECT_EQ(cols->HeaderSections()[0]->Text(), "Name");
  ASSERT_EQ(cols->GetInteger(5), 2);
  EXPECT_EQ(cols->HeaderSections()[1]->Width(), 33);
  second->Free();
}

TEST_F(HeaderListBox, DamagedSavedWidthsLeaveTheirColumnsAndNothingElseChanges) {
  TZYKIniCtrl* ini = IniFile(form, "damaged");
  list->SetIniUse(ioUseLink);
  list->SetIniLink(ini);
  Columns({40, 41, 42, 43, 44});
  list->AddLine({"kept", "line"});
  // The cases mix words, empty parts, a sign alone, a negative number, one too large for an int,
  // an exponent and more parts than there are sections.
  for (const char* damaged : {"90,abc,,-5,99999999999999", "90, 7x,  ,+,1e3", ",,,,", "90,,,,,,,"}) {
    SCOPED_TRACE(damaged);
    // Sections are rebuilt for each case, so widths taken from one text cannot hide what the next
    // one does.
    Columns({40, 41, 42, 43, 44});
    ini->WriteString("Common", "ListBoxData", damaged);
    list->ReadData();
    const std::vector<int> widths = Widths();
    // At least five and not exactly five, because a text with more parts than sections may add
    // some.
    ASSERT_GE(widths.size(), 5u);
    // Section 0 is left out since a leading 90 is a good number and is applied. The other four
    // must keep the widths set above.
    EXPECT_EQ(std::vector<int>(widths.begin() + 1, widths.begin() + 5), (std::vector<int>{41, 42, 43, 44}));
    EXPECT_EQ(Inner().Items().Count(), 1);
    ui.Pump();
  }
  // Each part that is not a usable width still holds its place as nullopt. That keeps the 12 at
  // position 5 instead of sliding it to an earlier column.
  EXPECT_EQ(ZYKParseColumnWidths("90,abc,,-5,99999999999999,12"),
            (std::vector<std::optional<int>>{90, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 12}));
}

TEST_F(HeaderListBox, MalformedItemTextsDrawWithoutHarm) {
  Columns({40, 30, 20});
  list->SetGridLines(glBoth);
  // A very long part, thousands of separators, broken UTF-8, control characters and an empty item.
  // The explicit length 5 keeps the text after the zero character, where a plain C string would
  // end.
  const std::string cases[] = {std::string(20000, 'W') + ";x",
                               std::string(5000, ';'),
                               ";;;",
                               "\xff\xfe;\xc3;\xe2\x82",
                               std::string("a\0b;c", 5),
                               "\t\r\n;",
                               ""};
  for (const std::string& item : cases) Inner().Items().Add(item);
  ui.Pump();
  EXPECT_EQ(list->ItemPart(0, 1), "x");
  // ";;;" has four empty parts, 0 to 3. Part 9 does not exist and also answers with an empty text.
  EXPECT_EQ(list->ItemPart(2, 3), "");
  EXPECT_EQ(list->ItemPart(2, 9), "");
  // Item 6 is empty, so the parts before the one being set are filled in: part 2 becomes "z" after
  // two separators.
  list->SetItemPart(6, 2, "z");
  EXPECT_EQ(Inner().Items()[6], ";;z");
  EXPECT_EQ(list->GetPartString("p", 0), "p");
}

TEST_F(HeaderListBox, TheHeaderHeightIsStoredOffItsDefaultOf25AndEveryHeightReadsBack) {
  auto* fresh = New<TZYKListBox>(form);
  const int own = fresh->GetInteger(0);  // a new list box keeps the header control's own height
  fresh->Free();
  // The heights in the loop must include the default 25 and another value the header has by
  // itself; were they equal, the case below would test nothing.
  ASSERT_NE(own, 25);
  for (const int height : {25, own, 40}) {
    SCOPED_TRACE(height);
    list->SetInteger(0, height);
    const std::string text = ComponentToText(form);
    // The property is missing from the text exactly when the height is 25.
    EXPECT_EQ(text.find("HeaderHeight") == std::string::npos, height == 25) << text;
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    // For 25 the text states no height, yet a new list box starts with another one. Reading must
    // therefore set 25 itself.
    EXPECT_EQ(Cast<TZYKListBox>(copy->FindComponent("List"))->GetInteger(0), height);
    copy->Free();
  }
}

TEST_F(HeaderListBox, ImeSettingsAreKeptInTheFormFile) {
  list->SetImeMode(imHira);
  list->SetImeName(std::string("Kana"));
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* again = Cast<TZYKListBox>(copy->FindComponent("List"));
  EXPECT_EQ(again->ImeMode(), imHira);
  EXPECT_EQ(std::string(again->ImeName()), "Kana");
  copy->Free();
  // Back at these values neither property is written, so the search for "Ime" finds nothing.
  list->SetImeMode(imDontCare);
  list->SetImeName(std::string());
  EXPECT_EQ(ComponentToText(form).find("Ime"), std::string::npos);
}

TEST_F(HeaderListBox, TheItemHeightIsKeptInItsOwnBlockOnlyForOwnerDrawnStyles) {
  // The style is still standard here, so the height is neither taken nor stored.
  list->SetInteger(4, 30);
  EXPECT_EQ(ComponentToText(form).find("ItemHeight"), std::string::npos);
  list->SetStyle(lbOwnerDrawFixed);
  // Set again because the first call had no effect before the style changed.
  list->SetInteger(4, 30);
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("ItemHeight = 30"), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* again = Cast<TZYKListBox>(copy->FindComponent("List"));
  EXPECT_EQ(again->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(again->GetInteger(4), 30);
  copy->Free();
}

TEST_F(HeaderListBox, EveryReadingStartsFromAClearedHeader) {
  Columns({70, 20});
  const std::string base = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(base, copy);
  auto* again = Cast<TZYKListBox>(copy->FindComponent("List"));
  ASSERT_EQ(again->GetInteger(5), 2);
  // An inherited form's sections replace those of the first reading, and one that states none leaves none.
  TextToComponent(
      "inherited ListForm: TForm\n  inherited List: TZYKListBox\n    HeaderSections = <\n"
      "      item\n        Width = 40\n      end>\n  end\nend\n",
      copy);
  // One section and not three: the second reading replaced the two sections instead of adding to
  // them.
  ASSERT_EQ(again->GetInteger(5), 1);
  EXPECT_EQ(again->HeaderSections()[0]->Width(), 40);
  // States a property but no sections. The header is cleared all the same, and the property is
  // applied.
  TextToComponent("inherited ListForm: TForm\n  inherited List: TZYKListBox\n    GridLines = glBoth\n  end\nend\n",
                  copy);
  EXPECT_EQ(again->GridLines(), glBoth);
  EXPECT_EQ(again->GetInteger(5), 0);
  copy->Free();
}

TEST_F(HeaderListBox, AnIniControlOfAnotherOwnerFreedFirstIsForgotten) {
  auto* other = New<TForm>(Application);
  TZYKIniCtrl* ini = IniFile(other, "elsewhere");
  list->SetIniUse(ioUseLink);
  list->SetIniLink(ini);
  // Frees the ini control along with its owner while the list box still links to it; the link must
  // become null by itself.
  other->Free();
  EXPECT_EQ(list->IniLink(), nullptr);
  int written = 0;
  // Counts only calls without a store, so the 1 below means that freeing the list box wrote once
  // and did not reach for the freed control.
  list->OnIniWriteData = [&](TObject*, TZYKIniCtrl* to, const std::string&) { written += to == nullptr; };
  list->Free();
  list = nullptr;
  EXPECT_EQ(written, 1);
}

TEST_F(HeaderListBox, OlderFormFilesGiveTheirSectionListAndTheListCannotBeSetAnyMore) {
  const std::string text =
      "object Old: TForm\n  object OldList: TZYKListBox\n"
      "    Sections.Sections = (\n      #0'120'#0'Name'\n      'Plain'\n      #0'x'#0'Bad'\n      '')\n"
      "  end\nend\n";
  auto* old = New<TForm>(Application);
  TextToComponent(text, old);
  auto* legacy = Cast<TZYKListBox>(old->FindComponent("OldList"));
  ASSERT_NE(legacy, nullptr);
  ASSERT_EQ(legacy->GetInteger(5), 4);
  EXPECT_EQ(legacy->HeaderSections()[0]->Text(), "Name");
  // The width read is one more than the 120 in the text. Entries without a usable number get 76.
  EXPECT_EQ(legacy->HeaderSections()[0]->Width(), 121);
  EXPECT_EQ(legacy->HeaderSections()[1]->Text(), "Plain");
  EXPECT_EQ(legacy->HeaderSections()[1]->Width(), 76);
  EXPECT_EQ(legacy->HeaderSections()[2]->Width(), 76);
  EXPECT_EQ(legacy->HeaderSections()[3]->Text(), "");
  EXPECT_EQ(legacy->GetHeaderStrings(), nullptr);  // gone once loaded at run time
  // Read again, the old list has nowhere to go: the reading fails as a damaged file does, and the list box stays,
  // its header cleared as every reading clears it.
  EXPECT_THROW(TextToComponent("inherited Old: TForm\n  inherited OldList: TZYKListBox\n"
                               "    Sections.Sections = ('Again')\n  end\nend\n",
                               old),
               EReadError);
  EXPECT_EQ(legacy->GetInteger(5), 0);
  old->Free();
  EXPECT_THROW(list->SetHeaderStrings(nullptr), Exception);
}

TEST_F(HeaderListBox, TheStyleDecidesWhoDrawsAndWhetherTheItemHeightCanChange) {
  list->AddLine({"a"});
  int drawn = 0;
  // The inner list is owner-drawn in either style, but under lbStandard the list box draws the
  // items itself and does not ask this handler.
  list->OnDrawItem = [&](TWinControl* control, int, TRect, TOwnerDrawState) {
    EXPECT_EQ(control, &Inner());
    ++drawn;
  };
  ui.Pump();
  // Forces a repaint, so that a count of 0 means the handler was passed over and not that nothing
  // was drawn.
  Inner().Invalidate();
  ui.Pump();
  EXPECT_EQ(drawn, 0);
  const int standard = list->GetInteger(4);
  // Integer index 4 is the item height. Under the standard style a new value is ignored.
  list->SetInteger(4, standard + 9);
  EXPECT_EQ(list->GetInteger(4), standard);
  list->SetStyle(lbOwnerDrawFixed);
  Inner().Invalidate();
  ui.Pump();
  EXPECT_GT(drawn, 0);
  list->SetInteger(4, 30);
  EXPECT_EQ(list->GetInteger(4), 30);
  // Back to standard: the rows take the font's height, and the list stays owner-drawn.
  list->SetStyle(lbStandard);
  EXPECT_EQ(Inner().Style(), lbOwnerDrawFixed);
  auto* plain = New<TListBox>(form);
  plain->SetParent(form);
  // A plain list box with the same font supplies the expected row height, so the test does not
  // depend on the font installed.
  plain->SetFont(&Inner().Font());
  EXPECT_EQ(list->GetInteger(4), plain->ItemHeight());
}

TEST_F(HeaderListBox, AVirtualWidthScrollsTheColumnsSideways) {
  list->SetBounds(10, 10, 100, 100);
  // Wider than the box of 100, so header and inner list both grow to 400 and the box scrolls them
  // together.
  list->SetVirtualWidth(400);
  ui.Pump();
  EXPECT_EQ(list->HorzScrollBar().Range(), 400);
  EXPECT_TRUE(list->HorzScrollBar().IsScrollBarVisible());
  EXPECT_EQ(Inner().Width(), 400);
  EXPECT_EQ(list->Header().Width(), 400);
  EXPECT_EQ(Inner().Top(), list->Header().Height());
  // The heights must still add up with the horizontal scroll bar showing.
  EXPECT_EQ(Inner().Top() + Inner().Height(), list->ClientHeight());
  list->HorzScrollBar().SetPosition(50);
  EXPECT_EQ(Inner().Left(), -50);
  list->AddLine({"first", "second column", "third"});
  ui.Pump();
  Picture("header_list_box_virtual");
  // A negative width is ignored and the 400 stays.
  list->SetVirtualWidth(-3);
  EXPECT_EQ(list->VirtualWidth(), 400);
  // Zero turns the virtual width off. The inner list fills the box again and returns to Left 0,
  // although it was scrolled by 50.
  list->SetVirtualWidth(0);
  ui.Pump();
  EXPECT_FALSE(list->HorzScrollBar().IsScrollBarVisible());
  EXPECT_EQ(Inner().Align(), alClient);
  EXPECT_EQ(Inner().Width(), list->ClientWidth());
  EXPECT_EQ(Inner().Left(), 0);
}

TEST_F(HeaderListBox, IndexedAccessorsAnswerTheirNeutralValueForAnUnknownIndex) {
  list->SetBool(12, true);
  EXPECT_TRUE(list->GetBool(12));
  EXPECT_TRUE(list->Header().HotTrack());
  // Indexes 6 and 0 each act on the header and the inner list together.
  list->SetBool(6, true);
  EXPECT_TRUE(list->Header().ShowHint());
  EXPECT_TRUE(Inner().ShowHint());
  list->SetBool(0, false);
  EXPECT_FALSE(Inner().Enabled());
  EXPECT_FALSE(list->Header().Enabled());
  EXPECT_EQ(list->GetInteger(9), 0);
  EXPECT_FALSE(list->GetBool(9));
  EXPECT_EQ(list->GetColor(7), clWhite);
  EXPECT_EQ(list->GetFont(2), nullptr);
  EXPECT_EQ(list->GetCursor(3), 0);
  // Index 5 can be read but not set, so the count stays at 1. The font index in the next line is
  // unknown and is ignored.
  list->SetInteger(5, 9);
  list->SetFont(4, nullptr);
  EXPECT_EQ(list->GetInteger(5), 1);
}

TEST_F(HeaderListBox, EventsReachTheInnerListOnlyWhenLoadedWithTheInnerListAsSender) {
  int boxClicks = 0;
  // Assigned in code on a list box whose loading was never played, so a click on the inner list
  // does not reach it.
  list->OnClick = [&](TObject*) { ++boxClicks; };
  list->AddLine({"one"});
  ui.Pump();
  ui.Click(&Inner(), TPoint{10, 3});
  EXPECT_EQ(boxClicks, 0);
  auto* loaded = New<TProbeList>(form);
  loaded->SetParent(form);
  // Placed right of the first list box, which ends at x = 210, so that the click lands on this
  // one.
  loaded->SetBounds(220, 10, 90, 90);
  std::vector<TObject*> senders;
  loaded->OnClick = [&](TObject* sender) { senders.push_back(sender); };
  // The inner list takes over the handler at this point. Had it followed the later change, the
  // vector would hold a null instead of the inner list.
  loaded->RunLoaded();
  loaded->OnClick = [&](TObject*) { senders.push_back(nullptr); };  // later changes stay with the box
  loaded->AddLine({"one"});
  ui.Pump();
  ui.Click(&loaded->InnerListBox(), TPoint{10, 3});
  EXPECT_EQ(senders, std::vector<TObject*>{&loaded->InnerListBox()});
}

TEST_F(HeaderListBox, AnEventOfTheHeaderIsWrittenAndReadAsTheListBoxsOwn) {
  auto* source = New<TColumnsForm>(Application);
  auto* columns = New<TZYKListBox>(source);
  columns->SetName("Columns");
  columns->SetParent(source);
  // Bound to a method the form describes, which gives the writer a name to put in the text.
  columns->Header().OnSectionClick = TSectionNotifyEvent::Bind(source, &TColumnsForm::SectionClicked);
  const std::string text = ComponentToText(source);
  source->Free();
  EXPECT_NE(text.find("OnHeaderSectionClick = SectionClicked"), std::string::npos) << text;
  // The header's own name for the event must not appear. The search cannot match the longer name,
  // which has "Header" between "On" and "Section".
  EXPECT_EQ(text.find("OnSectionClick"), std::string::npos) << text;

  auto* copy = New<TColumnsForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKListBox>(copy->FindComponent("Columns"));
  ASSERT_NE(read, nullptr);
  // The event must be bound to the new form; the one it was written from is already freed.
  EXPECT_TRUE(read->Header().OnSectionClick == TSectionNotifyEvent::Bind(copy, &TColumnsForm::SectionClicked));
  copy->Free();
}

}  // namespace
}  // namespace zyk
