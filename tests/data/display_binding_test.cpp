// The display controls follow their field: labels, meters, the LED label, the image, the shapes and the graphic
// label.
#include "data_fixture.h"

#include <zyk/data/labels/db_graphic_label.h>
#include <zyk/data/shapes/db_shape_control.h>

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
  // Bound makes a control of the given type on the form, linked to the named field of the
  // fixture's record; the numbers are its position.
  auto* simple = Bound<TZYKDBSimpleLabel>("Amount", 10, 10);
  auto* label = Bound<TZYKDBLabel>("Amount", 10, 40);
  auto* fill = Bound<TZYKDBLabelFill>("Amount", 10, 70);
  // With the format "000" the value 7 becomes "007", which tells the display text apart from the
  // plain value.
  Cast<TIntegerField>(F("Amount"))->SetDisplayFormat("000");
  data->Refresh();
  for (TControl* control : std::initializer_list<TControl*>{simple, label, fill}) EXPECT_EQ(control->Caption(), "007");
  EXPECT_EQ(simple->Field(), F("Amount"));
  data->Close();
  for (TControl* control : std::initializer_list<TControl*>{simple, label, fill}) EXPECT_EQ(control->Caption(), "");
  // The field belongs to the open data set, so the link must not hand it out after closing.
  EXPECT_EQ(simple->Field(), nullptr);
}

TEST_F(Display, LabelsShowTheirNameInTheDesignerAndAmpersandsAsTheyAre) {
  auto* label = Bound<TZYKDBLabel>("Name");
  // Off from the start, because a name may contain an ampersand, which a label would otherwise
  // take as the mark of a shortcut letter.
  EXPECT_FALSE(label->ShowAccelChar());
  EXPECT_EQ(label->LabelText(), "Ann & Bob");
  label->SetName("Shown");
  label->SetDataSource(nullptr);
  label->SetDesigning(true);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  // Set before the text is read, so that the copy already counts as being designed when its label
  // chooses what to show.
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
  // These labels start with false. True therefore differs from the default and has to be in the
  // text, or the copies would come back with false.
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
  // In percent mode the field's value is the percentage, held between 0 and 100: -5 gives 0 and
  // 250 gives 100.
  const std::pair<int, int> percents[] = {{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {250, 100}};
  for (const auto& [value, shown] : percents) {
    Set("Amount", TFieldValue::Integer(value));
    EXPECT_EQ(progress->PercentValue(), shown) << value;
    EXPECT_EQ(fill->PercentValue(), shown) << value;
  }
  // With percent mode off, the value is measured against the limits: 50 of 200 is 25 percent. Back
  // in percent mode the same 50 shows as 50, whatever the maximum.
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
  // The label has two digits here: 7 is filled up to "07", while 123 does not fit and shows as
  // dashes instead of a cut number.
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
  // The length is passed along because a bitmap's bytes contain zeros, at which a plain C string
  // would end.
  Set("Picture", TFieldValue::Blob(std::string(reinterpret_cast<const char*>(bytes->Memory()), bytes->Size())));
  auto* image = Bound<TZYKDBNImage>("Picture");
  EXPECT_EQ(image->Bitmap()->Width(), 6);
  EXPECT_EQ(image->Bitmap()->Height(), 4);
  // A text field holds no picture, so the old one has to go instead of staying on show.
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
  // Binding was done before the handler was set, so the cursor moves away and back to raise the
  // event.
  data->Next();
  data->First();
  ASSERT_FALSE(senders.empty());
  // The sender is the control's data link and not the label. CM_GETDATALINK returns that link as a
  // number, hence the cast.
  EXPECT_EQ(senders.back(), reinterpret_cast<TObject*>(label->Perform(CM_GETDATALINK)));
  // The data set goes first and the source second, so the controls live through both losses one
  // after the other.
  data->Free();
  EXPECT_EQ(label->Caption(), "");
  source->Free();
  EXPECT_EQ(label->DataSource(), nullptr);
  EXPECT_EQ(progress->DataSource(), nullptr);
  EXPECT_EQ(led->DataSource(), nullptr);
  ui.Pump();  // and they still paint
}

// The text each of the shape control, the shape label and the graphic label shows (not paints).
std::string Shown(TControl* control) {
  // The shape controls keep their text in a caption object of their own; the graphic label uses
  // the ordinary control caption.
  if (auto* shape = Cast<TZYKDBShapeControl>(control)) return shape->Caption().Caption();
  return std::string(control->Caption());
}

TEST_F(Display, ShapesAndTheGraphicLabelFollowTheRecordAndEmptyOnceClosed) {
  auto* shape = Bound<TZYKDBShapeControl>("Name", 10, 10);
  auto* shapeLabel = Bound<TZYKDBShapeLabel>("Name", 10, 40);
  auto* graphic = Bound<TZYKDBGraphicLabel>("Amount", 10, 70);
  EXPECT_EQ(shape->Mode(), scmShapeFast);
  EXPECT_EQ(shapeLabel->Mode(), scmShapeFill);
  std::vector<TObject*> senders;
  shape->OnDataChange = [&](TObject* sender) { senders.push_back(sender); };
  EXPECT_EQ(Shown(shape), "Ann & Bob");
  EXPECT_EQ(Shown(shapeLabel), "Ann & Bob");
  EXPECT_EQ(Shown(graphic), "7");
  // The new record becomes the current one, so the controls must follow both the move and the
  // values typed into it.
  data->Append();
  F("Name")->SetAsString("Cy");
  F("Amount")->SetAsInteger(12);
  data->Post();
  EXPECT_EQ(Shown(shape), "Cy");
  EXPECT_EQ(Shown(graphic), "12");
  ASSERT_FALSE(senders.empty());
  EXPECT_EQ(senders.back(), reinterpret_cast<TObject*>(shape->Perform(CM_GETDATALINK)));
  // A text given to the caption object gives way to the field's at once.
  shape->Caption().SetCaption("typed");
  // The field owns the text of a bound shape, so a caption set by hand does not last.
  EXPECT_EQ(Shown(shape), "Cy");
  EXPECT_EQ(shape->GetLabelText(), "Cy");
  data->Close();
  for (TControl* control : std::initializer_list<TControl*>{shape, shapeLabel, graphic}) EXPECT_EQ(Shown(control), "");
  EXPECT_EQ(graphic->Field(), nullptr);
  ui.Pump();  // and they still paint
}

TEST_F(Display, ShapesAndTheGraphicLabelShowTheirNameInTheDesigner) {
  auto* shape = Bound<TZYKDBShapeLabel>("Name", 10, 10);
  auto* graphic = Bound<TZYKDBGraphicLabel>("Name", 10, 40);
  shape->SetName("Shape");
  graphic->SetName("Graphic");
  // The name stands in for a text just while there is no data to show, so both links are cut
  // before the form is written.
  shape->SetDataSource(nullptr);
  graphic->SetDataSource(nullptr);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  copy->SetDesigning(true);
  TextToComponent(text, copy);
  EXPECT_EQ(Shown(Cast<TControl>(copy->FindComponent("Shape"))), "Shape");
  EXPECT_EQ(Cast<TZYKDBShapeLabel>(copy->FindComponent("Shape"))->Mode(), scmShapeFill);
  EXPECT_EQ(Shown(Cast<TControl>(copy->FindComponent("Graphic"))), "Graphic");
  // The field name is kept without a source, so the binding is complete again once a source is
  // set.
  EXPECT_EQ(Cast<TZYKDBGraphicLabel>(copy->FindComponent("Graphic"))->DataField(), "Name");
  copy->Free();
}

// A replicating grid moves the data set from record to record without telling the controls, and paints each copy.
TEST_F(Display, ACopyPaintsThePaintedRecordAndLeavesTheShownTextAlone) {
  data->Append();
  F("Name")->SetAsString("Cy");
  data->Post();
  // Back to the first record before the controls are made, so that they take up "Ann & Bob".
  data->First();
  auto* shape = Bound<TZYKDBShapeControl>("Name", 10, 10);
  auto* graphic = Bound<TZYKDBGraphicLabel>("Name", 10, 40);
  auto* led = Bound<TZYKDBLEDLabel>("Name", 10, 70);
  std::vector<TControl*> controls{shape, graphic, led};
  std::vector<TFieldDataLink*> links;
  // Keeps the links' own handlers so that they can be put back at the end.
  std::vector<TNotifyEvent> told;
  for (TControl* control : controls) {
    links.push_back(reinterpret_cast<TFieldDataLink*>(control->Perform(CM_GETDATALINK)));
    told.push_back(links.back()->OnDataChange);
    // With the handler gone the control does not hear of the next move, which is the situation
    // inside a replicating grid.
    links.back()->OnDataChange = {};
  }
  // The data set is now on "Cy" while the controls still show "Ann & Bob". This difference lets
  // the checks tell the two texts apart.
  data->Next();
  // Asks each control for the text it would paint. The LED label fills a string it is given, while
  // the other two return theirs.
  const auto painted = [&](TControl* control) {
    if (auto* s = Cast<TZYKDBShapeControl>(control)) return s->GetLabelText();
    if (auto* g = Cast<TZYKDBGraphicLabel>(control)) return g->GetLabelText();
    std::string text;
    Cast<TZYKDBLEDLabel>(control)->GetLabelText(text);
    return text;
  };
  for (TControl* control : controls) {
    EXPECT_EQ(painted(control), "Ann & Bob");
    // With csPaintCopy the control must read the field directly, so it gives "Cy" although it was
    // not told of the move.
    control->SetControlState(control->ControlState() + TControlState{csPaintCopy});
    EXPECT_EQ(painted(control), "Cy");
    // A real paint while the flag is set; it must not store the record's text as the control's
    // own, which the checks after the flag is removed would reveal.
    control->Invalidate();
    ui.Pump();
    control->SetControlState(control->ControlState() - TControlState{csPaintCopy});
    EXPECT_EQ(painted(control), "Ann & Bob");
    EXPECT_EQ(Shown(control), "Ann & Bob");
  }
  for (std::size_t i = 0; i < links.size(); ++i) links[i]->OnDataChange = told[i];
}

}  // namespace
}  // namespace zyk
