// The mask edit: the number bases, what each mask type lets in by typing and by inserting, the text of just
// before coming back when a change fails its check, the mask language with its template and blanks, the keys
// that keep mask positions in place, the typed values, and the value beside the text in a form file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/edit/mask/mask_edit.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

TEST(MaskNumbers, BasesConvertWholeAndFractionalNumbers) {
  ResetFormatSettings();
  struct Case {
    int base;
    const char* text;
    long double value;
  };
  for (const Case& c :
       std::vector<Case>{{16, "1F", 31}, {16, "-1F", -31}, {2, "101", 5}, {36, "Z", 35}, {10, "-42", -42}})
    EXPECT_EQ(StrToIntBase(c.base, c.text), c.value) << c.base << " " << c.text;
  for (const Case& c : std::vector<Case>{{10, "-3.5", -3.5L}, {10, ".5", 0.5L}, {2, "1.1", 1.5L}, {16, "A.8", 10.5L}})
    EXPECT_EQ(StrToFloatBase(c.base, c.text), c.value) << c.base << " " << c.text;
  // Past 32 bits the value wraps instead of overflowing; base 10 raises as StrToInt does.
  EXPECT_EQ(StrToIntBase(16, "100000001"), 1);
  EXPECT_EQ(StrToIntBase(16, "FFFFFFFF"), -1);
  EXPECT_THROW(StrToIntBase(10, "99999999999"), EConvertError);
  EXPECT_FALSE(ZYKIsBaseDigit(U'f', 16));
  EXPECT_TRUE(ZYKIsBaseDigit(U'F', 16));
  EXPECT_FALSE(ZYKIsBaseDigit(U'2', 2));
}

class MaskEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFormatSettings();
    InitializeUnit(ZYKClassUnit);
    ZYKApplication->SetEditMode({emInsert});
    form = New<TForm>(Application);
    form->SetBounds(50, 50, 320, 120);
    edit = New<TZYKMaskEdit>(form);
    edit->SetParent(form);
    edit->SetBounds(10, 10, 200, 24);
    edit->OnKeyPress = [this](TObject*, char32_t& c) { pressed += static_cast<char>(c < 128 ? c : '?'); };
    ui.Show(form);
    edit->SetFocus();
    ui.Pump();
  }
  void TearDown() override {
    if (ZYKApplication) ZYKApplication->SetEditMode({emInsert});
    ResetFormatSettings();
  }
  void Type(const std::string& s) {
    ui.Type(s);
    ui.Pump();
  }
  void Key(int vk) {
    ui.Key(vk);
    ui.Pump();
  }
  /// Puts the cursor at `pos` with no selection.
  void At(int32_t pos) {
    edit->SetCursorPos(pos);
    edit->SetSelStart(pos);
    edit->SetSelLength(0);
  }
  /// Inserts `s` at `pos` as a paste does.
  void Paste(int32_t pos, const std::string& s) {
    At(pos);
    edit->SetSelText(s);
  }
  std::string Shown() const { return edit->Text(); }

  ManualClock clock{EncodeDate(2027, 3, 9) + 0.75};
  ScopedClock useClock{clock};
  TestUi ui;
  TForm* form = nullptr;
  TZYKMaskEdit* edit = nullptr;
  std::string pressed;
};

TEST_F(MaskEditTest, WholeNumbersTakeTheDigitsOfTheirBaseAndOneLeadingMinus) {
  edit->SetMaskType(meInteger);
  EXPECT_EQ(edit->Text(), "0");
  edit->SetNumberBase(16);
  edit->SetText("");
  Type("1fF");
  EXPECT_EQ(edit->Text(), "1F") << "lower case is never a digit";
  EXPECT_EQ(edit->AsInteger(), 31);
  At(1);
  Type("-");
  EXPECT_EQ(edit->AsInteger(), -31);
  At(1);
  Type("5-");
  EXPECT_EQ(edit->Text(), "-1F") << "neither a digit before the minus nor a second minus";
  edit->SetNumberBase(2);
  EXPECT_EQ(edit->Text(), "-1F") << "a new base leaves the text";
  edit->SetText("");
  Type("1021");
  EXPECT_EQ(edit->AsInteger(), 5);
  edit->SetText("");
  EXPECT_EQ(edit->AsInteger(), 0);
  edit->SetMaskType(meWord);
  edit->SetText("");
  Type("-11");
  EXPECT_EQ(edit->AsCardinal(), 3u);
}

TEST_F(MaskEditTest, AMinusOrASecondSeparatorInsertedInsideANumberIsRefused) {
  edit->SetMaskType(meInteger);
  edit->SetText("123");
  Paste(2, "-3");
  EXPECT_EQ(edit->Text(), "123");
  EXPECT_EQ(edit->AsInteger(), 123);
  Paste(1, "-3");
  EXPECT_EQ(edit->AsInteger(), -3123);

  edit->SetMaskType(meFloat);
  edit->SetText("4");
  Paste(2, "1.2.3");
  EXPECT_EQ(edit->Text(), "4");
  Paste(2, ".25");
  EXPECT_EQ(edit->AsFloat(), 4.25);
  Paste(5, ".5");
  EXPECT_EQ(edit->Text(), "4.25") << "the text holds its separator already";
  Paste(1, "-");
  Paste(2, "--");
  EXPECT_EQ(edit->Text(), "-4.25");
  EXPECT_EQ(edit->AsFloat(), -4.25);
}

TEST_F(MaskEditTest, FractionsTakeOneSeparatorAfterTheMinus) {
  edit->SetMaskType(meFloat);
  edit->SetText("");
  Type("-3.5.");
  EXPECT_EQ(edit->Text(), "-3.5");
  EXPECT_EQ(edit->AsFloat(), -3.5);
  edit->SetText("-35");
  At(1);
  Type(".");
  EXPECT_EQ(edit->Text(), "-35") << "a separator before the minus";
  edit->SetNumberBase(2);
  edit->SetText("");
  Type("1.1");
  EXPECT_EQ(edit->AsFloat(), 1.5);
}

TEST_F(MaskEditTest, CurrencyAmountsStayBeforeTheCurrencyAndNeverTurnNegative) {
  edit->SetMaskType(meCurrency);
  EXPECT_EQ(edit->Text(), "0$");
  At(3);
  Type("7");
  EXPECT_EQ(edit->Text(), "0$") << "nothing after the currency";
  Key(win::VK_BACK);
  EXPECT_EQ(edit->Text(), "0$") << "Backspace does not eat the currency";
  At(1);
  Type("-");
  EXPECT_EQ(edit->Text(), "0$");
  At(2);
  Type("5.2");
  EXPECT_EQ(edit->Text(), "05.2$");
  EXPECT_EQ(edit->AsCurrency(), 5.2);
  Type("57");
  EXPECT_EQ(edit->Text(), "05.25$") << "no more decimals than the currency has";
  Paste(2, "1.5");
  EXPECT_EQ(edit->Text(), "05.25$") << "a second separator";
  CurrencyString = "€";  // decoded as one character
  edit->SetMaskType(meInteger);
  edit->SetMaskType(meCurrency);
  EXPECT_EQ(edit->Text(), "0€");
  At(2);
  Type("9");
  EXPECT_EQ(edit->Text(), "09€");
  EXPECT_EQ(edit->AsCurrency(), 9.0);
}

TEST_F(MaskEditTest, AnInvalidDateComesBackAsItWasJustBeforeInEitherMode) {
  edit->SetMaskType(meDate);
  EXPECT_EQ(edit->Text(), "3/9/2027") << "an empty edit shows today";
  EXPECT_EQ(edit->AsDate(), EncodeDate(2027, 3, 9));
  At(1);
  Type("9");  // 93/9/2027 is no date
  EXPECT_EQ(edit->Text(), "3/9/2027");
  ZYKApplication->SetEditMode({});
  At(3);
  Type("4");  // overwrites the 9
  EXPECT_EQ(edit->Text(), "3/4/2027");
  At(1);
  Type("7");  // 7/4/2027
  EXPECT_EQ(edit->Text(), "7/4/2027");
  EXPECT_EQ(edit->CursorPos(), 3) << "the cursor steps over the separator";
  At(3);
  Type("x");
  Key(win::VK_BACK);
  EXPECT_EQ(edit->Text(), "7/4/2027");
  edit->SetText("not a date");
  EXPECT_EQ(edit->Text(), "7/4/2027") << "a refused text leaves the one before";
  edit->SetMaskType(meTime);
  EXPECT_EQ(edit->Text(), "18:00:00");
  EXPECT_THROW(edit->AsDate(), EZYKWrongDataType);
  try {
    edit->AsDate();
  } catch (const EZYKWrongDataType& e) {
    EXPECT_EQ(e.Message(), "No date entered");
  }
}

TEST_F(MaskEditTest, AMaskIsFilledInPlaceAndShowsItsBlanks) {
  edit->SetMaskType(meMask);
  edit->SetMask("00\\-00");
  EXPECT_EQ(edit->Text(), "  -  ");
  EXPECT_EQ(edit->DisplayChars(), U"__-__");
  Type("12x5");
  EXPECT_EQ(edit->Text(), "12-  ") << "x is no digit and 5 does not fit the literal";
  Type("-34");
  EXPECT_EQ(edit->Text(), "12-34");
  EXPECT_FALSE(ZYKApplication->EditMode().Contains(emInsert)) << "the mask turned overwriting on for everyone";
  Type("9");
  EXPECT_EQ(edit->Text(), "12-34") << "past the last position";
  edit->SetSelStart(2);
  edit->SetSelLength(3);
  Key(win::VK_DELETE);
  EXPECT_EQ(edit->Text(), "1 - 4");
  EXPECT_EQ(edit->DisplayChars(), U"1_-_4");
  At(6);
  Key(win::VK_DELETE);
  Key(win::VK_BACK);
  EXPECT_EQ(edit->Text(), "1 - 4");
  edit->SetBlankChar(U'#');
  EXPECT_EQ(edit->DisplayChars(), U"1#-#4");
  edit->SetText("12-ab");
  EXPECT_EQ(edit->Text(), "1 - 4") << "a refused text leaves the one before";
  Type(std::string("\r\x1b", 2));
  EXPECT_TRUE(pressed.find('\r') == std::string::npos && pressed.find('\x1b') == std::string::npos) << pressed;
}

TEST_F(MaskEditTest, MaskClassesAndPlaceholders) {
  struct Case {
    const char* mask;
    int at;
    char32_t c;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"a", 1, U'q', true},   {"a", 1, U'Q', false},  {"a", 1, U'é', true},   {"A", 1, U'É', true},
      {"b", 1, U'ж', true},   {"b", 1, U'3', false},  {"0", 1, U'0', true},   {"9", 1, U'0', false},
      {"c", 1, U'7', true},   {"c", 1, U'-', false},  {"v", 1, U'+', true},   {"1", 1, U'2', false},
      {"8", 1, U' ', true},   {"0x", 2, U'4', true},  {"x0", 1, U'4', false}, {"x0", 1, U'x', false},
      {"\\", 1, U'\0', true}, {"\\", 2, U'a', false}, {"r", 1, U'k', false},  {"0", 5, U'1', false},
  };
  for (const Case& c : cases) {
    edit->SetMask(c.mask);
    EXPECT_EQ(edit->CharFitsMask(c.at, c.c), c.fits) << c.mask << " @" << c.at << " " << static_cast<int>(c.c);
  }
  edit->SetMask("rr");
  edit->OnUserRule = [](TObject*, bool& ok, char32_t c, int32_t at) { ok = at == 2 && c == U'k'; };
  EXPECT_TRUE(edit->CharFitsMask(2, U'k'));
  EXPECT_FALSE(edit->CharFitsMask(1, U'k'));
  // With the defaults nothing can be typed or pasted at all.
  edit->SetMask("");
  Type("abc");
  edit->SetSelText("12");
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(MaskEditTest, TypedGettersRaiseForAnotherTypeOrATextThatDoesNotConvert) {
  const struct {
    TZYKMaskType type;
    const char* message;
  } cases[] = {{meInteger, "No integer entered"}, {meWord, "No word entered"}, {meFloat, "No float entered"},
               {meDate, "No date entered"},       {meTime, "No time entered"}, {meCurrency, "No currency entered"}};
  edit->SetMaskType(meMask);
  for (const auto& c : cases) {
    try {
      switch (c.type) {
        case meInteger:
          edit->AsInteger();
          break;
        case meWord:
          edit->AsCardinal();
          break;
        case meFloat:
          edit->AsFloat();
          break;
        case meDate:
          edit->AsDate();
          break;
        case meTime:
          edit->AsTime();
          break;
        default:
          edit->AsCurrency();
          break;
      }
      ADD_FAILURE() << c.message;
    } catch (const EZYKWrongDataType& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  edit->SetMaskType(meInteger);
  edit->SetText("zz");
  EXPECT_THROW(edit->AsInteger(), EConvertError);
  EXPECT_EQ(edit->AsString(), "zz");
}

class MaskEditFileTest : public MaskEditTest {
 protected:
  /// Writes the form and reads it into a new one; the edit read.
  TZYKMaskEdit* RoundTrip(const std::string& readWithSeparator = ".") {
    RegisterClasses<TZYKMaskEdit, TForm>();
    form->SetName("MaskForm");
    edit->SetName("Value");
    text = ComponentToText(form);
    DecimalSeparator = readWithSeparator[0];
    copy = New<TForm>(Application);
    TextToComponent(text, copy);
    return Cast<TZYKMaskEdit>(copy->FindComponent("Value"));
  }
  void TearDown() override {
    if (copy) copy->Free();
    MaskEditTest::TearDown();
  }
  std::string text;
  TForm* copy = nullptr;
};

TEST_F(MaskEditFileTest, AFloatWrittenWithOneSeparatorReadsWithTheOther) {
  DecimalSeparator = ',';
  edit->SetMaskType(meFloat);
  edit->SetText("3,5");
  TZYKMaskEdit* read = RoundTrip(".");
  ASSERT_NE(read, nullptr) << text;
  EXPECT_NE(text.find("DateTime"), std::string::npos) << text;
  EXPECT_EQ(read->Text(), "3.5");
  EXPECT_EQ(read->AsFloat(), 3.5);
}

TEST_F(MaskEditFileTest, ATextThatDoesNotConvertIsSavedWithoutTheValue) {
  edit->SetMaskType(meFloat);
  edit->SetNumberBase(16);
  edit->SetText("A");
  TZYKMaskEdit* read = RoundTrip();
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(text.find("DateTime"), std::string::npos) << text;
  EXPECT_EQ(read->Text(), "A") << text;
  EXPECT_EQ(read->AsFloat(), 10.0);
}

TEST_F(MaskEditFileTest, AMaskAndItsTextComeBack) {
  edit->SetMask("AA\\-0");
  Type("XY-7");
  TZYKMaskEdit* read = RoundTrip();
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(read->Mask(), "AA\\-0");
  EXPECT_EQ(read->Text(), "XY-7");
  EXPECT_NE(text.find("DateTime = 0"), std::string::npos) << "written for every type" << text;
}

}  // namespace
}  // namespace zyk
