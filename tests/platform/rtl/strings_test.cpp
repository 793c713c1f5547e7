// String routines, character classes, the OEM code page and UTF-8 stepping.
#include <gtest/gtest.h>

#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {
namespace {

TEST(Strings, PositionsAreOneBasedAndClamped) {
  // Positions start at 1, which leaves 0 free for "not found". Searching for an empty text also
  // gives 0.
  EXPECT_EQ(Pos("lo", "hello"), 4);
  EXPECT_EQ(Pos("", "hello"), 0);
  EXPECT_EQ(Pos("x", "hello"), 0);
  // The start position is included: the fourth letter is itself an l. A start past the end finds
  // nothing and does not raise.
  EXPECT_EQ(PosEx("l", "hello", 4), 4);
  EXPECT_EQ(PosEx("l", "hello", 9), 0);
  EXPECT_EQ(Copy("hello", 2, 3), "ell");
  // A start below 1 counts as 1 with the full length kept, and a length past the end is cut.
  // Delete below treats a start of 0 differently and removes nothing.
  EXPECT_EQ(Copy("hello", 0, 2), "he");
  EXPECT_EQ(Copy("hello", 4, 100), "lo");
  EXPECT_EQ(Copy("hello", 6, 1), "");
  EXPECT_EQ(Copy("hello", 2, -1), "");
  std::string s = "hello";
  Delete(s, 2, 2);
  EXPECT_EQ(s, "hlo");
  Delete(s, 0, 5);  // outside: nothing
  Delete(s, 4, 1);
  EXPECT_EQ(s, "hlo");
  Delete(s, 2, 99);
  EXPECT_EQ(s, "h");
  // "h" becomes "hey". Insert moves a position out of range to the nearer end, so -3 puts the text
  // in front and 99 behind.
  Insert("ey", s, 2);
  Insert("<", s, -3);
  Insert(">", s, 99);
  EXPECT_EQ(s, "<hey>");
}

TEST(Strings, TrimTakesEveryCharacterUpTo32) {
  // The length 10 is needed to bring the closing zero along. Only the ends are trimmed, so the
  // blank between x and y stays.
  EXPECT_EQ(Trim(std::string("\t\r\n \x01x y\x1f\0", 10)), "x y");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, CaseOfAsciiAndOfEveryLetter) {
  EXPECT_EQ(UpperCase("straße é"), "STRAßE é");  // ASCII only, same length
  EXPECT_EQ(LowerCase("ÉCOLE"), "École");
  EXPECT_EQ(AnsiUpperCase("école ñ"), "ÉCOLE Ñ");
  EXPECT_EQ(AnsiLowerCase("ÀÖ Ж"), "àö ж");
  EXPECT_EQ(AnsiLowerCaseFileName("Read.ME"), "read.me");
  // E9 alone is no valid UTF-8, yet the letters on both sides still change.
  EXPECT_EQ(AnsiUpperCase("a\xE9z"), "A\xE9Z");  // a stray byte is kept
  EXPECT_EQ(UpCase('q'), 'Q');
  EXPECT_EQ(UpCase('1'), '1');
}

TEST(Strings, Comparisons) {
  EXPECT_LT(CompareText("apple", "BANANA"), 0);
  EXPECT_EQ(CompareText("Hello", "hELLO"), 0);
  EXPECT_GT(CompareText("abc", "ab"), 0);
  EXPECT_LT(CompareStr("B", "a"), 0);  // bytes: upper case first
  EXPECT_TRUE(SameText("Tag", "TAG"));
  EXPECT_FALSE(SameText("Tag", "Tags"));
  EXPECT_EQ(AnsiCompareText("école", "ÉCOLE"), 0);
  EXPECT_LT(AnsiCompareText("école", "fable"), 0);  // é sorts with e
  // The accent counts only when the letters are otherwise equal, which is why "école" comes before
  // "fable" but after "ecole".
  EXPECT_LT(AnsiCompareText("ecole", "école"), 0);
  // Small before capital here, while CompareStr goes by bytes and puts capitals first. "A" before
  // "b" shows that case only breaks ties.
  EXPECT_LT(AnsiCompareStr("a", "A"), 0);
  EXPECT_LT(AnsiCompareStr("A", "b"), 0);
  EXPECT_TRUE(AnsiSameText("Ärger", "äRGER"));
}

TEST(Strings, QuotingReplacingAndHints) {
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
  EXPECT_EQ(AnsiDequotedStr("\"say \"\"hi\"\"\"", '"'), "say \"hi\"");
  EXPECT_EQ(AnsiDequotedStr("plain", '"'), "plain");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", {}), "a+b-c");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", {rfReplaceAll}), "a+b+c");
  EXPECT_EQ(StringReplace("Cat cAT", "cat", "dog", {rfReplaceAll, rfIgnoreCase}), "dog dog");
  EXPECT_EQ(StringOfChar('-', 3), "---");
  // The count is of characters, not bytes: two é are four bytes in UTF-8.
  EXPECT_EQ(StringOfChar(U'é', 2), "éé");
  EXPECT_EQ(StringOfChar('x', -1), "");
  EXPECT_EQ(GetShortHint("Open|Opens a file"), "Open");
  // The hint is split at the first bar only, so later bars stay in the long part. Without a bar
  // both parts are the whole text.
  EXPECT_EQ(GetLongHint("Open|Opens a file|really"), "Opens a file|really");
  EXPECT_EQ(GetShortHint("Open"), "Open");
  EXPECT_EQ(GetLongHint("Open"), "Open");
}

TEST(CharClasses, AccentedLettersHaveClassesAndCases) {
  struct Case {
    char32_t c;
    bool alpha, upper, lower, alnum;
  };
  const Case cases[] = {
      {U'a', true, false, true, true},    {U'Z', true, true, false, true},    {U'é', true, false, true, true},
      {U'Ø', true, true, false, true},    {U'ж', true, false, true, true},    {U'7', false, false, false, true},
      {U' ', false, false, false, false}, {U'€', false, false, false, false},
  };
  for (const Case& c : cases) {
    // Prints the code point as a number, so a failure tells which row of the table it belongs to.
    SCOPED_TRACE(static_cast<uint32_t>(c.c));
    EXPECT_EQ(win::IsCharAlpha(c.c), c.alpha);
    EXPECT_EQ(win::IsCharUpper(c.c), c.upper);
    EXPECT_EQ(win::IsCharLower(c.c), c.lower);
    EXPECT_EQ(win::IsCharAlphaNumeric(c.c), c.alnum);
  }
  // The capital of ÿ is U+0178, outside Latin-1, so the fixed distance of 32 between small and
  // capital letters does not reach it.
  EXPECT_EQ(CharUpper(U'ÿ'), U'Ÿ');
  EXPECT_EQ(CharLower(U'Ω'), U'ω');
}

TEST(CharClasses, OemRoundTripReplacesWhatCodePage437Lacks) {
  // The expected literal is in two pieces because the letter a is a hex digit and would otherwise
  // become part of the escape.
  EXPECT_EQ(win::CharToOem("Ça"),
            "\x80"
            "a");
  EXPECT_EQ(win::CharToOem("ñ½"), "\xA4\xAB");
  EXPECT_EQ(win::OemToChar(win::CharToOem("Müller ß é")), "Müller ß é");  // all in the code page
  EXPECT_EQ(win::OemToChar(win::CharToOem("ÀÕ€x")), "AO?x");              // unaccented letters, or '?'
  EXPECT_EQ(win::OemToChar("\xC4\xDB"), "─█");
}

TEST(Utf8, StepsByCharactersAndReadsStrayBytesAsWindows1252) {
  const std::string text = "aé€\xF0\x9F\x98\x80z";  // 1, 2, 3, 4 and 1 bytes
  EXPECT_EQ(CharCount(text), 5u);
  // Offsets here count bytes from 0, unlike Pos and Copy. The characters start at 0, 1, 3, 6 and
  // 10, and the text is 11 bytes long.
  EXPECT_EQ(NextCharPos(text, 1), 3u);
  EXPECT_EQ(PrevCharPos(text, 10), 6u);
  EXPECT_EQ(PrevCharPos(text, 6), 3u);
  // The character index counts from 0 as well, so 3 is the emoji at byte 6. An index past the end
  // gives the size of the text.
  EXPECT_EQ(CharIndexToByte(text, 3), 6u);
  EXPECT_EQ(CharIndexToByte(text, 99), text.size());
  EXPECT_EQ(ByteToCharIndex(text, 6), 3u);
  EXPECT_EQ(CharBoundary(text, 4), 3u);  // inside the euro sign
  size_t pos = 6;
  EXPECT_EQ(DecodeUtf8(text, pos), U'\U0001F600');

  const std::string old = "caf\xE9 \x80\xC3";  // Windows-1252 é, €, and a cut sequence
  EXPECT_FALSE(IsValidUtf8(old));
  // Each byte that fits no sequence counts as one character, so seven bytes are seven characters.
  // C3 would open a two-byte sequence, but the text ends there.
  EXPECT_EQ(CharCount(old), 7u);
  EXPECT_EQ(RepairUtf8(old), "café €Ã");
  EXPECT_EQ(PrevCharPos(old, 4), 3u);
  EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32("ok€")), "ok€");
  EXPECT_EQ(Utf8Of(0xD800), "\xEF\xBF\xBD");                                      // a surrogate cannot be written
  // These three bytes would spell the surrogate D800. They are refused as a sequence and read one
  // by one as Windows-1252, where 80 is the euro sign.
  EXPECT_EQ(Utf8ToUtf32("\xED\xA0\x80"), std::u32string(U"\u00ED\u00A0\u20AC"));  // nor read
}

}  // namespace
}  // namespace zyk
