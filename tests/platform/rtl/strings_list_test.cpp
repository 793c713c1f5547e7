// String lists: editing, names and values, texts, sorting, change events,
// files and the form-file block.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {
namespace {

// Goes through Count and operator[], so one EXPECT_EQ checks number, order and text of the lines
// together. Attached objects are not in the result and need their own checks.
std::vector<std::string> Lines(const TStrings& s) {
  std::vector<std::string> out;
  for (int i = 0; i < s.Count(); ++i) out.push_back(s[i]);
  return out;
}

using V = std::vector<std::string>;

class StringList : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so a Sorted, Delimiter or event handler set in
  // one test does not reach the next.
  Owned<TStringList> list_{New<TStringList>()};
};

TEST_F(StringList, EditingLinesAndObjects) {
  // The list's own address serves as the object here: the test compares the pointer and never
  // calls through it.
  TObject* bitmap = list_.Get();  // any object owned elsewhere
  list_->Add("one");
  list_->AddObject("two", bitmap);
  list_->AddObject("three", IntToObject(7));
  list_->Insert(0, "zero");
  EXPECT_EQ(Lines(*list_), (V{"zero", "one", "two", "three"}));
  EXPECT_EQ(list_->Objects(2), bitmap);
  EXPECT_EQ(ObjectToInt(list_->Objects(3)), 7);
  EXPECT_EQ(list_->IndexOfObject(bitmap), 2);
  // The second index is the place the line has afterwards. "zero" leaves index 0, the other three
  // slide down by one, and it lands at 3.
  list_->Move(0, 3);
  EXPECT_EQ(Lines(*list_), (V{"one", "two", "three", "zero"}));
  EXPECT_EQ(list_->Objects(1), bitmap);  // objects travel with their lines
  list_->Exchange(0, 1);
  EXPECT_EQ(Lines(*list_), (V{"two", "one", "three", "zero"}));
  EXPECT_EQ(list_->Objects(0), bitmap);
  list_->Delete(3);
  list_->SetStrings(1, "uno");
  EXPECT_EQ(Lines(*list_), (V{"two", "uno", "three"}));
  EXPECT_EQ(list_->IndexOf("THREE"), 2);  // ignoring case
  EXPECT_EQ(list_->IndexOf("four"), -1);
  // The length has to be given: 3 letters, the zero and 4 more letters make 8. Built from the bare
  // literal, the string would end at the zero with 3.
  list_->Add(std::string("nul\0byte", 8));
  EXPECT_EQ(list_->Strings(3).size(), 8u);
  try {
    // Four lines are present, so the last valid index is 3. FAIL is reached only if no exception
    // comes.
    list_->Strings(9);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (9)");
  }
  EXPECT_THROW(list_->Delete(-1), EListError);
  EXPECT_THROW(list_->Insert(99, "x"), EListError);
  // 4 equals Count and is already out of range as a target, since Move keeps the number of lines
  // and the last place is 3.
  EXPECT_THROW(list_->Move(0, 4), EListError);
  // Still four lines: the refused Delete, Insert and Move took nothing out and put nothing in
  // before they raised.
  EXPECT_EQ(list_->Count(), 4);
  EXPECT_EQ(list_->ClassName(), "TStringList");
}

TEST_F(StringList, NamesAndValues) {
  list_->SetText("Width=10\r\nname=first\r\nplain\r\nNAME=second\r\n");
  EXPECT_EQ(list_->Values("Name"), "first");  // the first of that name, any case
  EXPECT_EQ(list_->Values("missing"), "");
  EXPECT_EQ(list_->IndexOfName("width"), 0);
  EXPECT_EQ(list_->Names(1), "name");
  // "plain" has no equals sign, so it has no name; the answer is an empty string and not an
  // exception.
  EXPECT_EQ(list_->Names(2), "");
  EXPECT_EQ(list_->ValueFromIndex(3), "second");
  // The first line whose name matches in any case is rewritten with the name as passed, so
  // "name=first" becomes "NAME=new". The later "NAME=second" is a duplicate of that name and stays
  // as it is.
  list_->SetValues("NAME", "new");  // replaced in place
  list_->SetValues("Height", "5");  // appended
  EXPECT_EQ(Lines(*list_), (V{"Width=10", "NAME=new", "plain", "NAME=second", "Height=5"}));
  list_->SetValues("width", "");  // an empty value deletes
  EXPECT_EQ(list_->IndexOfName("Width"), -1);
}

TEST_F(StringList, TextEndsEveryLineAndReadsEveryBreak) {
  // CR LF, LF, CR and LF CR each count as one break, so no empty line appears between "d" and "e".
  // The two CR LF pairs after "e" do make one. "f" has no break behind it and is a line all the
  // same; Text then gives it one.
  list_->SetText("a\r\nb\nc\rd\n\re\r\n\r\nf");
  EXPECT_EQ(Lines(*list_), (V{"a", "b", "c", "d", "e", "", "f"}));
  EXPECT_EQ(list_->Text(), "a\r\nb\r\nc\r\nd\r\ne\r\n\r\nf\r\n");
  list_->SetText("");
  EXPECT_EQ(list_->Count(), 0);
  EXPECT_EQ(list_->Text(), "");
  // A break ends a line and does not open another, so two breaks are two empty lines and not
  // three.
  list_->SetText("\n\n");
  EXPECT_EQ(Lines(*list_), (V{"", ""}));
}

TEST_F(StringList, CommaAndDelimitedText) {
  // The blank after the first comma is skipped, quotes protect the blank in "b c", and a doubled
  // quote stands for one. Outside quotes a blank separates as a comma does, so "d e" gives two
  // lines. The comma at the very end adds an empty one.
  list_->SetCommaText("a, \"b c\",\"say \"\"hi\"\"\",d e,");
  EXPECT_EQ(Lines(*list_), (V{"a", "b c", "say \"hi\"", "d", "e", ""}));
  // The fifth line is empty and shows up only as the comma at the end of the text. Lines with a
  // blank, a quote or a comma are put in quotes, and the inner quote is doubled.
  list_->SetText("plain\r\nwith space\r\nq\"uote\r\nco,mma\r\n\r\n");
  EXPECT_EQ(list_->CommaText(), "plain,\"with space\",\"q\"\"uote\",\"co,mma\",");
  // A single empty line has no comma to show it, so it is written as a pair of quotes.
  list_->SetText("\r\n");
  EXPECT_EQ(list_->CommaText(), "\"\"");
  // Length 6 takes in both written zeros and the literal's own closing zero. Here blanks follow
  // the last comma, and no empty line is added, unlike the comma that ended the text above.
  list_->SetCommaText(std::string("a\0b,\0", 6));  // #0 separates like any blank
  EXPECT_EQ(Lines(*list_), (V{"a", "b"}));
  list_->SetDelimiter(';');
  list_->SetQuoteChar('\'');
  // With these settings the semicolon inside the single quotes belongs to the line. Writing it
  // back has to quote "y;z" again, or it would read as two lines.
  list_->SetDelimitedText("x;'y;z';w");
  EXPECT_EQ(Lines(*list_), (V{"x", "y;z", "w"}));
  EXPECT_EQ(list_->DelimitedText(), "x;'y;z';w");
  EXPECT_EQ(list_->Delimiter(), ';');  // CommaText leaves the settings alone
  list_->SetCommaText("p,q");
  EXPECT_EQ(list_->Delimiter(), ';');
}

TEST_F(StringList, SortedListsAndDuplicates) {
  list_->SetText("pear\r\nApple\r\nbanana\r\n");
  // Switching Sorted on sorts the lines already there, ignoring case: by bytes "Apple" would also
  // come first, but the later "APPLE" and "BANANA" are found only because case does not count.
  list_->SetSorted(true);
  EXPECT_EQ(Lines(*list_), (V{"Apple", "banana", "pear"}));
  // Add answers where the line went, not the last index: "cherry" falls between "banana" at 1 and
  // "pear".
  EXPECT_EQ(list_->Add("cherry"), 2);
  EXPECT_EQ(list_->Add("APPLE"), 0);  // dupIgnore: the line that is there
  EXPECT_EQ(list_->Count(), 4);
  int index;
  EXPECT_TRUE(list_->Find("BANANA", index));
  EXPECT_EQ(index, 1);
  // On a miss index is still set, to the place where the line would have to go: "date" belongs
  // after "cherry" at 2, so 3, where "pear" stands now.
  EXPECT_FALSE(list_->Find("date", index));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(list_->IndexOf("Pear"), 3);
  list_->SetDuplicates(dupAccept);
  list_->Add("apple");
  EXPECT_EQ(list_->Count(), 5);
  // The setting acts on later additions only. "Apple" and "apple" are both in the list by now, and
  // the change of mode does not raise over them.
  list_->SetDuplicates(dupError);
  EXPECT_THROW(list_->Add("Pear"), EStringListError);
  // A sorted list chooses the places itself, so the calls that name a position raise, even when
  // the text would be no duplicate.
  EXPECT_THROW(list_->Insert(0, "x"), EStringListError);
  EXPECT_THROW(list_->SetStrings(0, "x"), EStringListError);
  EXPECT_THROW(list_->Move(0, 2), EStringListError);
  EXPECT_EQ(list_->Count(), 5);  // the line moved nowhere and is still there
  // Sorted has to go off first, or the text set below would be put in order on the way in and Sort
  // would have nothing to show.
  list_->SetSorted(false);
  list_->SetCaseSensitive(true);
  EXPECT_EQ(list_->IndexOf("PEAR"), -1);
  list_->Clear();
  list_->SetText("b\r\nB\r\na\r\nA\r\n");
  // The letter decides first, and case only between equal letters, small before capital. Byte
  // order would have put both capitals in front.
  list_->Sort();
  EXPECT_EQ(Lines(*list_), (V{"a", "A", "b", "B"}));
  // The comparison gets the list and two indexes, not two texts. Comparing b with a turns the
  // order round, so the bytes fall: b, a, B, A.
  list_->CustomSort([](TStringList& l, int a, int b) { return l[b].compare(l[a]); });  // reversed bytes
  EXPECT_EQ(Lines(*list_), (V{"b", "a", "B", "A"}));
}

TEST_F(StringList, ChangeEventsFollowEveryChangeOutsideAnUpdate) {
  std::vector<std::string> journal;
  list_->OnChanging = [&](TObject* sender) { journal.push_back("changing"); };
  // Runs after the edit, so Count already has the new value; the journal relies on that.
  list_->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, list_.Get());
    journal.push_back("change " + std::to_string(list_->Count()));
  };
  list_->Add("a");
  list_->Add("b");
  list_->Delete(0);
  EXPECT_EQ(journal, (V{"changing", "change 1", "changing", "change 2", "changing", "change 1"}));
  journal.clear();
  list_->BeginUpdate();
  // Update calls nest. OnChanging comes once at the outermost BeginUpdate and OnChange once at the
  // matching EndUpdate, so the inner EndUpdate adds nothing. The count reported is 0, as Clear
  // came after the Add.
  list_->BeginUpdate();
  list_->Add("c");
  list_->Clear();
  list_->EndUpdate();
  EXPECT_EQ(journal, (V{"changing"}));
  list_->EndUpdate();
  EXPECT_EQ(journal, (V{"changing", "change 0"}));
  journal.clear();
  list_->SetText("x\r\ny\r\nz");  // one change for the whole text
  EXPECT_EQ(journal, (V{"changing", "change 3"}));
  journal.clear();
  Owned<TStringList> other(New<TStringList>());
  other->Add("o");
  // Replacing three lines by one is still a single pair of events, as with SetText.
  list_->Assign(other.Get());
  EXPECT_EQ(journal, (V{"changing", "change 1"}));
  EXPECT_EQ(Lines(*list_), (V{"o"}));
}

TEST_F(StringList, AssignCopiesListsAndRefusesOthers) {
  list_->AddObject("a", IntToObject(1));
  // A list that cleared itself before copying would lose the very lines it is about to read, so
  // assigning to itself needs care.
  list_->Assign(list_.Get());  // itself: harmless
  EXPECT_EQ(Lines(*list_), (V{"a"}));
  Owned<TStringList> copy(New<TStringList>());
  copy->Add("old");
  copy->Assign(list_.Get());
  EXPECT_EQ(Lines(*copy), (V{"a"}));
  EXPECT_EQ(ObjectToInt(copy->Objects(0)), 1);
  Owned<TComponent> foreign(New<TComponent>(nullptr));
  try {
    // The classes do not fit, and the exception must come before the old lines are dropped; the
    // check after the catch holds Assign to that order.
    copy->Assign(foreign.Get());
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TComponent to a TStringList");
  }
  EXPECT_EQ(Lines(*copy), (V{"a"}));  // left alone
}

TEST_F(StringList, StreamsAndFiles) {
  const std::string path = std::string(std::getenv("HOME")) + "/lines.txt";
  list_->SetText("one\r\ntwo");
  list_->SaveToFile(path);
  // Read as binary so that the CR LF pairs arrive untranslated. The file ends with a break that
  // the text given to SetText did not have.
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "one\r\ntwo\r\n");
  Owned<TStringList> loaded(New<TStringList>());
  loaded->Add("replaced");
  loaded->LoadFromFile(path);
  EXPECT_EQ(Lines(*loaded), (V{"one", "two"}));
  // The file has to be opened before the old lines are cleared, or a wrong path would empty the
  // list.
  EXPECT_THROW(loaded->LoadFromFile(path + ".missing"), EFOpenError);
  EXPECT_EQ(Lines(*loaded), (V{"one", "two"}));  // a failed open leaves the lines

  Owned<TMemoryStream> stream(New<TMemoryStream>());
  // Five bytes go in front, so SaveToStream starts writing at position 5. Going back to 5 and not
  // 0 keeps "head|" out of the first line. list_ still holds two lines from before, so appending
  // would have given four.
  stream->WriteBuffer("head|", 5);
  loaded->SaveToStream(*stream);
  stream->SetPosition(5);
  list_->LoadFromStream(*stream);  // from the position, replacing
  EXPECT_EQ(Lines(*list_), (V{"one", "two"}));
}

// Lines kept elsewhere (as an edit control keeps its own): only the storage is its own.
class TOwnStorage : public TStrings {
  ZYK_LOCAL_CLASS(TOwnStorage, TStrings)

 public:
  int Count() const override { return static_cast<int>(lines.size()); }
  // The null object keeps both vectors the same length. The index may run from 0 to Count, where
  // Count appends; it is used unchecked.
  void Insert(int index, const std::string& text) override {
    lines.insert(lines.begin() + index, text);
    objects.insert(objects.begin() + index, nullptr);
  }
  // Both vectors lose the same place, so later objects stay with their lines. The index must name
  // an existing line.
  void Delete(int index) override {
    lines.erase(lines.begin() + index);
    objects.erase(objects.begin() + index);
  }
  void Clear() override {
    lines.clear();
    objects.clear();
  }
  // The two vectors run in parallel: objects[i] belongs to lines[i]. They are public so that the
  // test can look at the storage without going through TStrings.
  std::vector<std::string> lines;
  std::vector<TObject*> objects;

 protected:
  // A negative index becomes a huge size_t, so at() refuses it with std::out_of_range just as it
  // does one past the end.
  std::string Get(int index) const override { return lines.at(static_cast<size_t>(index)); }
  TObject* GetObject(int index) const override { return objects.at(static_cast<size_t>(index)); }
  void PutObject(int index, TObject* object) override { objects.at(static_cast<size_t>(index)) = object; }
};
void TOwnStorage::Describe(ClassBuilder<TOwnStorage>&) {}

TEST(Strings, TheBaseServesADescendantThatOnlyStoresLines) {
  Owned<TOwnStorage> own(New<TOwnStorage>());
  own->SetText("a=1\r\nb\r\nc");
  own->AddObject("d", IntToObject(4));
  own->SetStrings(1, "B");  // Put through Delete and Insert, keeping the object
  // From a=1, B, c, d the move gives d, a=1, B, c, and the exchange of 1 and 3 then gives d, c, B,
  // a=1. The object 4 has to go with "d", although Insert itself stores null.
  own->Move(3, 0);
  own->Exchange(1, 3);
  EXPECT_EQ(own->lines, (V{"d", "c", "B", "a=1"}));
  EXPECT_EQ(ObjectToInt(own->Objects(0)), 4);
  EXPECT_EQ(own->IndexOf("b"), 2);
  own->SetValues("A", "2");
  EXPECT_EQ(own->Values("a"), "2");
  EXPECT_EQ(own->CommaText(), "d,c,B,A=2");  // the line takes the name as given
  Owned<TStringList> copy(New<TStringList>());
  copy->Assign(own.Get());
  // The two lists are of different classes, so the comparison goes by content. Assigning back
  // afterwards shows that the base can also fill a descendant that has no Assign of its own.
  EXPECT_TRUE(copy->Equals(*own));
  own->Assign(copy.Get());
  EXPECT_EQ(own->Text(), "d\r\nc\r\nB\r\nA=2\r\n");
}

// A component with a published string list, as memos and list boxes have.
class TLinesHolder : public TComponent {
  ZYK_LOCAL_CLASS(TLinesHolder, TComponent)

 public:
  // The list must be made here, because Lines and SetLines use it without a check for null.
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    lines_.Reset(New<TStringList>());
  }
  TStringList& Lines() const { return *lines_; }
  // Copies the lines into the holder's own list. The caller keeps its list, and references handed
  // out by Lines stay valid.
  void SetLines(TStringList& value) { lines_->Assign(&value); }

 private:
  Owned<TStringList> lines_;
};

void TLinesHolder::Describe(ClassBuilder<TLinesHolder>& c) {
  // The published getter and setter are how the component's text and binary forms reach the list.
  c.Published("Lines", &TLinesHolder::Lines, &TLinesHolder::SetLines);
}

TEST(StringListForms, TheStringsBlockRoundTripsInBothForms) {
  // Reading back makes the component from the class name in the stream, so the class has to be
  // registered first.
  RegisterClass(TLinesHolder::StaticClass());
  Owned<TLinesHolder> holder(New<TLinesHolder>(nullptr));
  holder->SetName("Memo1");
  // The 15 characters are 7 for "first", 6 for "it's" and 2 for the empty line, breaks included.
  // The second piece needs its own length 5 because of the zero inside.
  holder->Lines().SetText(std::string("first\r\nit's\r\n\r\n", 15) + std::string("nul\0!", 5));
  holder->Lines().Add(std::string(300, 'x') + "Grüße");  // longer than a short string, and not ASCII
  const std::string text = ComponentToText(holder.Get());
  EXPECT_NE(text.find("Lines.Strings = (\n    'first'\n    'it''s'\n    ''\n"), std::string::npos) << text;
  Owned<TComponent> back(TextToComponent(text, nullptr));
  auto* copy = Cast<TLinesHolder>(back.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Lines().Equals(holder->Lines()));
  EXPECT_EQ(copy->Lines()[3], std::string("nul\0!", 5));
  // 300 x's and 7 bytes, since ü and ß take two each in UTF-8.
  EXPECT_EQ(copy->Lines()[4].size(), 307u);

  // Binary: the block's name, then a list of strings.
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  WriteComponentToStream(*binary, holder.Get());
  const std::string bytes(reinterpret_cast<const char*>(binary->Memory()), static_cast<size_t>(binary->Size()));
  // 0D is 13, the length of "Lines.Strings", and 05 that of "first": 1 + 13 + 1 + 1 + 1 + 5 makes
  // 22. The literal is split before "first" because f is a hex digit and would be read into the
  // escape.
  const std::string block = std::string(
      "\x0DLines.Strings\x01\x06\x05"
      "first",
      22);
  EXPECT_NE(bytes.find(block), std::string::npos);
  // Writing left the position at the end, so reading has to start over from 0.
  binary->SetPosition(0);
  Owned<TComponent> fromBinary(ReadComponentFromStream(*binary, nullptr));
  EXPECT_TRUE(Cast<TLinesHolder>(fromBinary.Get())->Lines().Equals(holder->Lines()));

  Owned<TLinesHolder> empty(New<TLinesHolder>(nullptr));
  EXPECT_EQ(ComponentToText(empty.Get()).find("Strings"), std::string::npos);  // nothing to write
}

}  // namespace
}  // namespace zyk
