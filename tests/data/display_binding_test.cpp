// The display controls follow their field: labels, meters, the LED label and the image.
#include "data_fixture.h"

#include <zyk/data/zykdbcta.h>
#include <zyk/data/zykdbctr.h>
#include <zyk/platform/db/fields/field_kinds.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {
namespace {

using Display = testing_data::DataForm;

TEST_F(Display, LabelsShowTheDisplayTextAndNothingOnceClosed) {
  auto* simple = Bound<TZYKDBSimpleLabel>("Amount", 10, 10);
  auto* label = Bound<TZYKDBLabel>("Amount", 10, 40);
  auto* fill = Bound<TZYKDBLabelFill>("Amount", 10, 70);
  Cast<TIntegerField>(F("Amount"))->SetDisplayFormat("000");
  data->Refresh();
  for (TControl* control : std::initializer_list<TControl*>{simple, label, fill}) EXPECT_EQ(control->Caption(), "007");
  EXPECT_EQ(simple->Field(), F("Amount"));
  data->Close();
  for (TControl* control : std::initializer_list<TControl*>{simple, label, fill}) EXPECT_EQ(control->Caption(), "");
  EXPECT_EQ(simple->Field(), nullptr);
}

TEST_F(Display, LabelsShowTheirNameInTheDesignerAndAmpersandsAsTheyAre) {
  auto* label = Bound<TZYKDBLabel>("Name");
  EXPECT_FALSE(label->ShowAccelChar());
  EXPECT_EQ(label->LabelText(), "Ann & Bob");
  label->SetName("Shown");
  label->SetDataSource(nullptr);
  label->SetDesigning(true);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  copy->SetDesigning(true);
  TextToComponent(text, copy);
  EXPECT_EQ(Cast<TZYKDBLabel>(copy->FindComponent("Shown"))->Caption(), "Shown");
  copy->Free();
}

TEST_F(Display, ShowAccelCharTrueIsStoredAndReadBack) {
  auto* simple = Bound<TZYKDBSimpleLabel>("Name");
  auto* label = Bound<TZYKDBLabel>("Name", 10, 40);
  simple->SetName("Simple");
  label->SetName("Plain");
  simple->SetShowAccelChar(true);
  label->SetShowAccelChar(true);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  EXPECT_TRUE(Cast<TZYKDBSimpleLabel>(copy->FindComponent("Simple"))->ShowAccelChar());
  EXPECT_TRUE(Cast<TZYKDBLabel>(copy->FindComponent("Plain"))->ShowAccelChar());
  copy->Free();
}

TEST_F(Display, MetersShowTheFieldAsAPercentOrBetweenTheirLimits) {
  auto* progress = Bound<TZYKDBProgress>("Amount", 10, 10);
  auto* fill = Bound<TZYKDBProgressFill>("Amount", 10, 40);
  const std::pair<int, int> percents[] = {{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {250, 100}};
  for (const auto& [value, shown] : percents) {
    Set("Amount", TFieldValue::Integer(value));
    EXPECT_EQ(progress->PercentValue(), shown) << value;
    EXPECT_EQ(fill->PercentValue(), shown) << value;
  }
  for (auto* meter : std::initializer_list<TZYKBaseMeter*>{progress, fill}) meter->SetMaxValue(200);
  progress->SetPercentMode(false);
  fill->SetPercentMode(false);
  Set("Amount", TFieldValue::Integer(50));
  EXPECT_EQ(progress->PercentValue(), 25);
  EXPECT_EQ(fill->PercentValue(), 25);
  progress->SetPercentMode(true);
  EXPECT_EQ(progress->PercentValue(), 50);
  data->Close();
  EXPECT_EQ(progress->PercentValue(), 0);
}

TEST_F(Display, TheLEDLabelShowsNumbersInItsDigitsOrTheText) {
  auto* led = Bound<TZYKDBLEDLabel>("Amount");
  led->SetStyle(lsInteger);
  const std::pair<int, const char*> cases[] = {{7, "07"}, {123, "--"}};
  for (const auto& [value, shown] : cases) {
    Set("Amount", TFieldValue::Integer(value));
    EXPECT_EQ(led->Caption(), shown);
  }
  led->SetStyle(lsString);
  led->SetDataField("Name");
  EXPECT_EQ(led->Caption(), "Ann & Bob");
}

TEST_F(Display, TheImageShowsTheBlobsPictureAndNothingForOtherFields) {
  Owned<TBitmap> picture = MakeOwned<TBitmap>();
  picture->SetSize(6, 4);
  Owned<TMemoryStream> bytes = MakeOwned<TMemoryStream>();
  picture->SaveToStream(*bytes);
  Set("Picture", TFieldValue::Blob(std::string(reinterpret_cast<const char*>(bytes->Memory()), bytes->Size())));
  auto* image = Bound<TZYKDBNImage>("Picture");
  EXPECT_EQ(image->Bitmap()->Width(), 6);
  EXPECT_EQ(image->Bitmap()->Height(), 4);
  image->SetDataField("Name");
  EXPECT_TRUE(image->Bitmap()->Empty());
  image->SetDataField("Picture");
  Set("Picture", TFieldValue{});
  EXPECT_TRUE(image->Bitmap()->Empty());
}

TEST_F(Display, FreeingTheSourceOrTheDataSetLeavesEveryControlEmptyAndUnbound) {
  auto* label = Bound<TZYKDBLabel>("Name", 10, 10);
  auto* progress = Bound<TZYKDBProgress>("Amount", 10, 40);
  auto* led = Bound<TZYKDBLEDLabel>("Name", 10, 70);
  std::vector<TObject*> senders;
  label->OnDataChange = [&](TObject* sender) { senders.push_back(sender); };
  data->Next();
  data->First();
  ASSERT_FALSE(senders.empty());
  EXPECT_EQ(senders.back(), reinterpret_cast<TObject*>(label->Perform(CM_GETDATALINK)));
  data->Free();
  EXPECT_EQ(label->Caption(), "");
  source->Free();
  EXPECT_EQ(label->DataSource(), nullptr);
  EXPECT_EQ(progress->DataSource(), nullptr);
  EXPECT_EQ(led->DataSource(), nullptr);
  ui.Pump();  // and they still paint
}

}  // namespace
}  // namespace zyk
