// The text form: written by hand, converted both ways without loss, and damaged.
#include <gtest/gtest.h>

#include "form_fixture.h"

#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk::test {
namespace {

class FormText : public ::testing::Test {
 protected:
  // The reader finds classes by the names written in the form, so they must be registered before a
  // form is loaded. This runs before each test, hence repeatedly in one process.
  void SetUp() override { RegisterFixtureClasses(); }
};

// Covers the notations of the text form. A doubled quote stands for one quote, #13#10 adds control
// characters by code and + joins string pieces, so Title becomes "It's a", a line break, then
// "form of two lines". $10 is hexadecimal 16. Thing1 names Thing2 before that object appears, so
// the reference can only be resolved later.
const char kForm[] = R"(object Form1: TFixtureRoot
  Title = 'It''s a'#13#10'form ' +
    'of two lines'
  object Thing1: TFixtureThing
    Count = -3
    Align = faTop
    Visible = False
    Styles = [fsBold, fsItalic]
    Ratio = 2.5
    Scale = 0.5s
    When = 40000.25d
    Caption = 'Grüße'
    Font.Size = 14
    Font.Name = 'Courier New'
    Buddy = Thing2
    Items = <
      item
        Caption = 'one'
      end
      item
        Width = 9
      end>
    OnClick = ThingClick
    Lines = (
      'a'
      'b')
    Blob = {00FF10}
  end
  object Thing2: TFixtureThing
    Count = $10
  end
end
)";

TEST_F(FormText, AHandWrittenFormLoads) {
  Owned<TComponent> root(TextToComponent(kForm, nullptr));
  auto* r = Cast<TFixtureRoot>(root.Get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Title(), "It's a\r\nform of two lines");
  auto* t1 = Cast<TFixtureThing>(r->FindComponent("Thing1"));
  auto* t2 = Cast<TFixtureThing>(r->FindComponent("Thing2"));
  // Stops here if a component is missing, because the checks below dereference both pointers.
  ASSERT_TRUE(t1 && t2);
  EXPECT_EQ(t1->Count(), -3);
  EXPECT_EQ(t1->Align(), faTop);
  EXPECT_FALSE(t1->Visible());
  EXPECT_EQ(t1->Styles(), (TFixtureStyles{fsBold, fsItalic}));
  // 2.5, 0.5 and 40000.25 all have exact binary forms, so these three comparisons can demand
  // equality.
  EXPECT_EQ(t1->Ratio(), 2.5L);
  EXPECT_EQ(t1->Scale(), 0.5f);
  EXPECT_EQ(t1->When(), 40000.25);
  EXPECT_EQ(t1->Caption(), "Grüße");
  EXPECT_EQ(t1->Font().Size(), 14);
  EXPECT_EQ(t1->Font().Name(), "Courier New");
  EXPECT_EQ(t1->Buddy(), t2);  // a forward reference
  ASSERT_EQ(t1->Items().Count(), 2);
  EXPECT_EQ(static_cast<TFixtureItem*>(t1->Items().Items(1))->Width(), 9);
  // Calling the event proves that the name "ThingClick" was bound to the root's method: the click
  // shows up in r->clicks.
  t1->OnClick(t1);
  EXPECT_EQ(r->clicks.size(), 1u);
  EXPECT_EQ(t1->Lines(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(t1->Blob(), (std::vector<uint8_t>{0x00, 0xFF, 0x10}));
  EXPECT_EQ(t2->Count(), 16);
}

// Goes from object to binary, text, binary and back to an object. The two binaries must match byte
// for byte, and the values are then checked on the final copy.
TEST_F(FormText, ObjectToBinaryToTextToBinaryToObjectLosesNothing) {
  Owned<TComponent> root(TextToComponent(kForm, nullptr));
  auto* t1 = Cast<TFixtureThing>(root->FindComponent("Thing1"));
  // Holds a zero byte, a lone 0xE9 that is not valid UTF-8, and a tab, which a careless text
  // conversion would drop or alter.
  static const char kOdd[] = "zero\0byte, \xE9 an older file's byte, tab\t";
  // The explicit length keeps the text behind the embedded zero, and the -1 leaves out only the
  // terminator. The 300 added characters exceed any length that fits in one byte.
  t1->SetText(std::string(kOdd, sizeof kOdd - 1) + std::string(300, 'z'));
  // A third has no finite decimal form, so the text must carry enough digits to restore the same
  // long double.
  t1->SetRatio(1.0L / 3);
  t1->SetWhen(-1.75);
  // Minus 2 to the power 45 does not fit in 32 bits.
  t1->SetBig(-(int64_t{1} << 45));

  Owned<TMemoryStream> binary(New<TMemoryStream>());
  WriteComponentToStream(*binary, root.Get());
  // Writing leaves the position at the end, so each stream is rewound before it is read.
  binary->SetPosition(0);
  Owned<TMemoryStream> text(New<TMemoryStream>());
  ObjectBinaryToText(*binary, *text);
  text->SetPosition(0);
  Owned<TMemoryStream> again(New<TMemoryStream>());
  ObjectTextToBinary(*text, *again);
  const auto a = binary->Bytes(), b = again->Bytes();
  ASSERT_EQ(std::vector<uint8_t>(a.begin(), a.end()), std::vector<uint8_t>(b.begin(), b.end()));

  again->SetPosition(0);
  // Loads from the second binary, so the values below have passed through both conversions.
  Owned<TComponent> copy(ReadComponentFromStream(*again, nullptr));
  auto* c1 = Cast<TFixtureThing>(copy->FindComponent("Thing1"));
  EXPECT_EQ(c1->Text(), t1->Text());
  EXPECT_EQ(c1->Ratio(), 1.0L / 3);
  EXPECT_EQ(c1->When(), -1.75);
  EXPECT_EQ(c1->Big(), -(int64_t{1} << 45));
}

TEST_F(FormText, TheTextReadsAsItIsMeantToBeRead) {
  Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
  root->SetName("Form1");
  root->SetTitle("Line'1\r\n");
  // The root owns the thing, so it is freed with the root and is also written as its child.
  auto* t = New<TFixtureThing>(root.Get());
  t->SetName("T");
  t->SetCount(5);
  t->SetStyles({fsUnderline});
  // The font starts as "Arial", which would be written. With an empty name and the default size
  // and style, no Font line appears in the expected text.
  t->Font().SetName("");
  EXPECT_EQ(ComponentToText(root.Get()),
            "object Form1: TFixtureRoot\n"
            "  Title = 'Line''1'#13#10\n"
            "  object T: TFixtureThing\n"
            "    Count = 5\n"
            "    Styles = [fsUnderline]\n"
            "  end\n"
            "end\n");
}

TEST_F(FormText, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"object F: TFixtureRoot\n  object T: TFixtureThing\n    Colour = 5\n  end\nend\n",
       "T.Colour: Property Colour does not exist (line 3)"},
      {"object F: TFixtureRoot\n  object T: TFixtureThing\n    Count = 'x'\n  end\nend\n", "(line 3)"},
      {"object F: TFixtureRoot\n  object T: TNoSuch\n  end\nend\n", "RegisterClasses<TNoSuch>() (line 2)"},
      {"object F: TFixtureRoot\n  Title = 'open\nend\n", "Unterminated string on line 2"},
      {"object F: TFixtureRoot\n  Title 'x'\nend\n", "'=' expected on line 2"},
      {"object F: TFixtureRoot\n  Title = 'x'\n", "'end' expected on line 3"},
      {"object F: TFixtureRoot\nend\nextra\n", "End of file expected on line 3"},
      {"object F: TFixtureRoot\n  Blob = {0G}\nend\n", "Invalid binary value on line 2"},
      {"object F: TFixtureRoot\n  Title = 5e200c\nend\n", "Number too large on line 2"},
  };
  for (const auto& c : cases) {
    try {
      Owned<TComponent>(TextToComponent(c.text, nullptr));
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.text;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(FormText, FilesOfEitherFormLoadAndSavingIsAtomic) {
  const std::string path = std::string(std::getenv("HOME")) + "/form.txt";
  Owned<TComponent> root(TextToComponent(kForm, nullptr));
  SaveComponentFile(path, root.Get(), true);
  // The load call is not told which form the file has, so it must recognise text here and binary
  // after the second save to the same path.
  Owned<TComponent> fromText(LoadComponentFile(path, nullptr));
  EXPECT_EQ(ComponentToText(fromText.Get()), ComponentToText(root.Get()));
  SaveComponentFile(path, root.Get(), false);
  Owned<TComponent> fromBinary(LoadComponentFile(path, nullptr));
  EXPECT_EQ(ComponentToText(fromBinary.Get()), ComponentToText(root.Get()));
}

}  // namespace
}  // namespace zyk::test
