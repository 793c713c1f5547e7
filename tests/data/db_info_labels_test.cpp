// The data set information labels on a memory data set of ten records: the composed line of every fact, the
// separators and units, a closed data set and a missing data source, the glyph of each state from the strip or an
// image list, following the data set, and sizing to the line.
#include <zyk/data/info/db_glyph_info_label.h>
#include <zyk/data/info/db_info_strings.h>
#include <zyk/data/info/db_information_label.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

#include "data_fixture.h"

namespace zyk::testing_data {
namespace {

// Checks the text, the glyph and the size of two labels that report facts about a ten-record
// memory data set. A label composes its line from a caption, an optional colon, tabs, a value and
// units, and the glyph label also picks an image index by state. Most tests change the data set or
// a setting and then ask for the line again. Others read painted pixels or pass the form through
// its text format.
class InfoLabels : public DataForm {
 protected:
  void SetUp() override {
    DataForm::SetUp();
    for (int i = 2; i <= 10; ++i) {
      data->Append();
      F("Amount")->SetAsInteger(i);
      data->Post();
    }
    data->First();
    info = Placed<TZYKDBInformationLabel>(10);
    glyph = Placed<TZYKDBGlyphInfoLabel>(40);
  }
  // Puts a label of either type on the form and connects it to the shared data source. The form
  // frees it.
  template <class T>
  T* Placed(int top) {
    auto* label = New<T>(form);
    label->SetParent(form);
    label->SetBounds(10, top, 100, 20);
    label->SetDataSource(source);
    return label;
  }
  std::string Line(TZYKDBInformationLabel* label) { return label->LabelText(); }
  TZYKDBInformationLabel* info = nullptr;
  TZYKDBGlyphInfoLabel* glyph = nullptr;
};

TEST(InfoCaption, SeparatorsAndUnitsFollowTheirRules) {
  struct Case {
    // insertDB is the number of tabs that stand before the colon, with -1 for no colon. With 2
    // tabs, 1 would put it between them, 2 puts it after both, and 3 lies past the end.
    int8_t insertDB, insertTabs;
    bool ownCaptionEmpty;
    const char* units;
    const char* expected;
  } const kCases[] = {
      {-1, 1, true, "", "Records\t42"},
      {0, 1, true, "", "Records:\t42"},
      {1, 1, true, "", "Records\t:42"},
      {2, 2, true, "", "Records\t\t:42"},
      {3, 2, true, "", "Records\t\t42"},  // a colon past the last tab is dropped
      {-1, 0, true, "", "Records42"},     // no tab, and an empty own caption: no space either
      {-1, 0, false, "", "Records 42"},   // the own Caption decides, also under the standard caption
      {-1, -3, true, "", "Records42"},    // a negative count gives no tab
      {-1, 1, true, " bytes", "Records\t42 bytes"},
      {-1, 127, true, "", nullptr},
  };
  for (const Case& c : kCases) {
    const std::string line = ZYKDBInfoCaption({"Records", c.ownCaptionEmpty, c.insertDB, c.insertTabs, "42", c.units});
    // A null expectation marks the row with 127 tabs, the largest int8_t value, whose line is
    // built here instead of being spelled out.
    if (c.expected)
      EXPECT_EQ(line, c.expected) << int{c.insertDB} << " " << int{c.insertTabs};
    else
      EXPECT_EQ(line, "Records" + std::string(127, '\t') + "42");
  }
}

TEST_F(InfoLabels, EachFactShowsItsStandardCaptionAndValue) {
  // SetUp leaves the data set on the first record, so two steps make the current record number 3.
  data->MoveBy(2);  // the third of ten
  // The field count of 6 comes from the base fixture's definitions. The record size is asked of
  // the data set, so the test does not depend on its layout.
  const struct {
    TZYKDBInfoTypes info;
    std::string expected;
  } kFacts[] = {
      {itDBRecords, "Records\t10"},
      {itDBCurrentRecord, "Current record\t3"},
      {itDBCurrent_All, "Current/All\t3/10"},
      {itDBState, "State\tbrowsing"},
      {itDBRecordSize, "Recordsize\t" + std::to_string(data->RecordSize())},
      {itDBFieldCount, "Fields\t6"},
      {itDBModified, "Modified\tno"},
      {itDBReadOnly, "ReadOnly\tno"},
  };
  for (const auto& fact : kFacts) {
    info->SetInfo(fact.info);
    EXPECT_EQ(Line(info), fact.expected);
  }
}

TEST_F(InfoLabels, TheLineFollowsTheDataSetAsItChanges) {
  info->SetInfo(itDBState);
  data->Edit();
  EXPECT_EQ(Line(info), "State\tediting");
  info->SetInfo(itDBModified);
  // Entering edit mode does not count as a modification. Only the assignment that follows does.
  EXPECT_EQ(Line(info), "Modified\tno");
  F("Amount")->SetAsInteger(77);
  EXPECT_EQ(Line(info), "Modified\tyes");
  data->Cancel();
  data->Insert();
  info->SetInfo(itDBState);
  EXPECT_EQ(Line(info), "State\tinserting");
  data->Cancel();
  // Painting follows: a field's change alone resizes the auto-sized label.
  info->SetInfo(itDBModified);
  // The width is taken while the line still ends in "no", as the baseline for the wider "yes".
  const int width = info->Width();
  data->Edit();
  F("Amount")->SetAsInteger(78);
  EXPECT_GT(info->Width(), width) << "yes is wider than no";
  data->Cancel();
}

TEST_F(InfoLabels, AClosedDataSetAndAMissingDataSource) {
  // A connected but closed data set has a known state, inactive with glyph 0, while its record
  // count is not available. Without a data source, even the state is not available and the glyph
  // changes to the one for that case.
  data->Close();
  info->SetInfo(itDBState);
  EXPECT_EQ(Line(info), "State\tinactive");
  info->SetInfo(itDBRecords);
  EXPECT_EQ(Line(info), "Records\tn/a");
  EXPECT_EQ(glyph->LabelText(), "State\tinactive");
  EXPECT_EQ(glyph->ImageIndex(), 0);

  info->SetDataSource(nullptr);
  glyph->SetDataSource(nullptr);
  info->SetInfo(itDBState);
  EXPECT_EQ(Line(info), "State\tn/a");
  EXPECT_EQ(glyph->LabelText(), "State\tn/a");
  EXPECT_EQ(glyph->ImageIndex(), kZYKDBGlyphNotAvailable);
}

TEST_F(InfoLabels, TheOwnCaptionReplacesTheStandardOne) {
  info->SetCaption(TCaption("Count"));
  info->SetStandartCaption(false);
  // Without a tab, a space separates the caption from the value, giving "Count 10".
  info->SetInsertTabs(0);
  EXPECT_EQ(Line(info), "Count 10");
  info->SetStandartCaption(true);
  EXPECT_EQ(Line(info), "Records 10") << "the own caption still asks for the space";
  glyph->SetCaption(TCaption("Now"));
  glyph->SetStandartCaption(false);
  // The colon goes before the first tab, and the tab count still has its default of one.
  glyph->SetInsertDB(0);
  EXPECT_EQ(glyph->LabelText(), "Now:\tbrowsing");
}

TEST_F(InfoLabels, UnitsFollowTheNumberAndResizeTheLabel) {
  info->SetInfo(itDBRecordSize);
  const int width = info->Width();
  // The units are appended as they stand, so the space before the word has to be part of them.
  info->SetUnits(" bytes");
  EXPECT_EQ(Line(info), "Recordsize\t" + std::to_string(data->RecordSize()) + " bytes");
  EXPECT_GT(info->Width(), width);
}

TEST_F(InfoLabels, TheGlyphFollowsTheState) {
  EXPECT_EQ(glyph->GlyphWidth(), 14);
  EXPECT_EQ(glyph->Glyph().Height(), 14);
  EXPECT_EQ(glyph->LabelText(), "State\tbrowsing");
  // Glyph indexes follow the state: 0 for inactive, 1 for browsing, 2 for editing and 3 for
  // inserting.
  EXPECT_EQ(glyph->ImageIndex(), 1);
  data->Edit();
  EXPECT_EQ(glyph->LabelText(), "State\tediting");
  EXPECT_EQ(glyph->ImageIndex(), 2);
  data->Cancel();
  data->Insert();
  // The result is dropped. The line is composed for the new state before the index is read.
  glyph->LabelText();
  EXPECT_EQ(glyph->ImageIndex(), 3);
  data->Cancel();
}

TEST_F(InfoLabels, TheStripsGlyphsArePaintedAndTheLastIsEmpty) {
  // A fixed size keeps the label wider than its content, so its bottom right corner shows plain
  // background.
  glyph->SetAutoSize(false);
  glyph->SetBounds(10, 40, 160, 24);
  auto glyphPixels = [&] {
    ui.Pump();
    // The corner pixel gives the background colour. Pixels that differ from it are counted in the
    // first 20 columns, which cover the 14-pixel glyph.
    const TColor ground = ui.Pixel(glyph, {glyph->Width() - 1, glyph->Height() - 1});
    int drawn = 0;
    for (int y = 0; y < glyph->Height(); ++y)
      for (int x = 0; x < 20; ++x)
        if (ui.Pixel(glyph, {x, y}) != ground) ++drawn;
    return drawn;
  };
  EXPECT_GT(glyphPixels(), 10) << "the browsing glyph";
  // The caption is emptied so that none of its letters fall into the counted columns.
  glyph->SetCaption(TCaption(""));
  glyph->SetStandartCaption(false);
  glyph->SetDataSource(nullptr);
  EXPECT_EQ(glyphPixels(), 0) << "not available: only background";
}

TEST_F(InfoLabels, AnImageListsItemReplacesTheStrip) {
  auto* images = New<TZYKImageList>(form);
  Owned<TBitmap> strip = MakeOwned<TBitmap>();
  // The strip holds eight glyphs of 20 by 20 pixels, all red, so any glyph taken from it can be
  // told from the text and the background.
  strip->SetSize(8 * 20, 20);
  strip->Canvas().Brush().SetColor(clRed);
  strip->Canvas().FillRect(TRect{0, 0, 8 * 20, 20});
  Cast<TZYKImageListItem>(images->Items(images->Add(nullptr)))->ConvertBmpToIML(strip.Get(), 8, false);
  glyph->SetImageList(images);
  EXPECT_FALSE(glyph->IMLEmpty());
  glyph->LabelText();
  EXPECT_EQ(glyph->ImageIndex(), 1);
  // Switching the automatic size off and on makes the label measure itself again, now with the
  // taller glyph from the list.
  glyph->SetAutoSize(false);
  glyph->SetAutoSize(true);
  EXPECT_GE(glyph->Height(), 20) << "sized for the list's glyph";
  ui.Pump();
  int red = 0;
  for (int y = 0; y < glyph->Height(); ++y)
    for (int x = 0; x < glyph->Width(); ++x)
      if (ui.Pixel(glyph, {x, y}) == clRed) ++red;
  // A whole glyph has 400 red pixels, so the limit of 100 shows it was painted without depending
  // on the exact number.
  EXPECT_GT(red, 100);
}

TEST_F(InfoLabels, FreeingTheDataSourceLetsBothGoAndFormFilesKeepTheirSettings) {
  // The components are named so that the text can refer to the source and the copy can be searched
  // for the label.
  source->SetName("PeopleSource");
  info->SetName("Facts");
  info->SetInfo(itDBCurrent_All);
  info->SetInsertDB(1);
  info->SetUnits(" rec");
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("Datasource = "), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKDBInformationLabel>(copy->FindComponent("Facts"));
  ASSERT_NE(read, nullptr);
  // These settings were changed from their defaults before writing, so finding them in the copy
  // shows that they were both stored and read.
  EXPECT_EQ(read->Info(), itDBCurrent_All);
  EXPECT_EQ(read->InsertDB(), 1);
  EXPECT_EQ(read->Units(), " rec");
  EXPECT_FALSE(read->Transparent());
  copy->Free();

  // Freeing the source must clear the reference in both labels, since they outlive it until
  // TearDown.
  source->Free();
  source = nullptr;
  EXPECT_EQ(info->Datasource(), nullptr);
  EXPECT_EQ(glyph->Datasource(), nullptr);
  // The value falls back to "n/a", while the other settings still apply: one tab, the colon after
  // it because insertDB is 1, and the units at the end.
  EXPECT_EQ(Line(info), "Current/All\t:n/a rec");
}

TEST_F(InfoLabels, BothAnswerTheDataLinkMessage) {
  // The message result is an integer that carries the address of the label's own link, so it is
  // cast back before comparing.
  EXPECT_EQ(reinterpret_cast<TDataLink*>(info->Perform(CM_GETDATALINK, 0, 0)), &info->DataLink());
  EXPECT_EQ(reinterpret_cast<TDataLink*>(glyph->Perform(CM_GETDATALINK, 0, 0)), &glyph->DataLink());
}

}  // namespace
}  // namespace zyk::testing_data
