// Binary form files: the bytes as the format has them, round trips of every
// property kind, references and events resolved after loading, and damaged files.
#include <gtest/gtest.h>

#include <cmath>

#include "form_fixture.h"

namespace zyk::test {
namespace {

// Builds binary form files in memory and checks them in both directions. Save writes a component
// tree to bytes and Load reads bytes into a new or a given root, while Bytes and Short put files
// together by hand to pin the layout. A component is its class name, its name, its properties up
// to a zero byte, then its children up to another zero byte. The fixture registers the classes
// before each test, because the reader finds them by name. The journal of each thing shows the
// order of the loading steps.
std::vector<uint8_t> Bytes(std::initializer_list<std::string_view> parts) {
  std::vector<uint8_t> out;
  for (auto p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// The length is a single byte before the text, so "T1" becomes 02 54 31. This form holds at most
// 255 bytes.
std::string Short(std::string_view s) { return std::string(1, static_cast<char>(s.size())) + std::string(s); }

std::vector<uint8_t> Save(TComponent* root) {
  Owned<TMemoryStream> s(New<TMemoryStream>());
  WriteComponentToStream(*s, root);
  // The bytes are copied into the result before the stream is freed. The tree still belongs to the
  // caller.
  return {s->Bytes().begin(), s->Bytes().end()};
}

// Without a root the reader makes one, and the caller has to take ownership, as the tests do with
// Owned. The bytes are only viewed, so they must stay alive during the call.
TComponent* Load(const std::vector<uint8_t>& bytes, TComponent* root = nullptr) {
  Owned<TBytesStream> s(New<TBytesStream>(std::span<const uint8_t>(bytes)));
  return ReadComponentFromStream(*s, root);
}

class FormFiles : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFixtureClasses(); }
};

// Root1: Title 'Hi', one child T1 with Count = 5 and nothing else off its defaults.
const std::vector<uint8_t> kSmallForm =
    Bytes({"TPF0", Short("TFixtureRoot"), Short("Root1"),                                                 //
           Short("Title"), "\x06\x02Hi", std::string_view("\0", 1), Short("TFixtureThing"), Short("T1"),  //
           Short("Count"), "\x02\x05", std::string_view("\0\0\0", 3)});

TEST_F(FormFiles, ReadsTheBytesOfTheFormat) {
  Owned<TComponent> root(Load(kSmallForm));
  auto* r = Cast<TFixtureRoot>(root.Get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Name(), "Root1");
  EXPECT_EQ(r->Title(), "Hi");
  ASSERT_EQ(r->ComponentCount(), 1);
  auto* t = Cast<TFixtureThing>(r->Components(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Name(), "T1");
  EXPECT_EQ(t->Count(), 5);
  EXPECT_FALSE(t->ComponentState().Contains(csLoading));
  // The child is already in the loading state when it is created, and its loaded step comes once
  // the reading is done.
  EXPECT_EQ(t->journal, (std::vector<std::string>{"create loading", "loaded"}));
}

TEST_F(FormFiles, WritesTheBytesOfTheFormat) {
  Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
  root->SetName("Root1");
  root->SetTitle("Hi");
  auto* t = New<TFixtureThing>(root.Get());
  t->SetName("T1");
  t->SetCount(5);
  // A font starts with a name that is not empty and would be written, so it is cleared to keep
  // Font.Name out of the expected bytes.
  t->Font().SetName("");
  EXPECT_EQ(Save(root.Get()), kSmallForm);
}

TEST_F(FormFiles, ValueTagsFollowTheValue) {
  struct Case {
    int64_t value;
    std::string bytes;
  };
  // The tag is the narrowest that holds the value: 200 is over 127 and takes 16 bits, -40000 is
  // under -32768 and takes 32, and 2^40 takes 64. Bytes are lowest first, so -40000, or
  // 0xFFFF63C0, is stored as C0 63 FF FF. The strings get explicit lengths because some hold zero
  // bytes.
  const Case cases[] = {{5, std::string("\x02\x05", 2)},
                        {-128, std::string("\x02\x80", 2)},
                        {200, std::string("\x03\xC8\x00", 3)},
                        {-40000, std::string("\x04\xC0\x63\xFF\xFF", 5)},
                        {int64_t{1} << 40, std::string("\x13\x00\x00\x00\x00\x00\x01\x00\x00", 9)}};
  for (const auto& c : cases) {
    Owned<TMemoryStream> s(New<TMemoryStream>());
    Owned<TWriter> w(New<TWriter>(*s));
    w->WriteInteger(c.value);
    EXPECT_EQ(std::string(s->Bytes().begin(), s->Bytes().end()), c.bytes) << c.value;
    // Writing left the position at the end, so it goes back to the start before the value is read.
    s->SetPosition(0);
    Owned<TReader> r(New<TReader>(*s));
    EXPECT_EQ(r->ReadInt64(), c.value);
  }
  Owned<TMemoryStream> s(New<TMemoryStream>());
  Owned<TWriter> w(New<TWriter>(*s));
  w->WriteString("ab");
  w->WriteString(std::string(300, 'x'));
  w->WriteString("\xC3\xA9");  // é as UTF-8
  w->WriteFloat(1.5L);
  const auto b = s->Bytes();
  EXPECT_EQ(b[0], 0x06);
  EXPECT_EQ(b[1], 2);
  EXPECT_EQ(b[4], 0x0C);  // long string: 32-bit length
  EXPECT_EQ(b[5] | (b[6] << 8), 300);
  // "ab" takes 4 bytes: tag, length and two letters. The long string takes a tag, 4 length bytes
  // and 300 letters, so the UTF-8 string starts at 309.
  const size_t utf8At = 4 + 5 + 300;
  EXPECT_EQ(b[utf8At], 0x14);
  EXPECT_EQ(b[utf8At + 1], 2);
  // The UTF-8 string has a tag, 4 length bytes and 2 bytes of text, which puts the float at 316.
  const size_t floatAt = utf8At + 5 + 2;
  EXPECT_EQ(b[floatAt], 0x05);
  // 1.5 as an 80-bit extended: mantissa 0xC000000000000000, exponent 0x3FFF.
  const uint8_t extended[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F};
  EXPECT_EQ(std::memcmp(&b[floatAt + 1], extended, 10), 0);
}

TEST_F(FormFiles, EveryPropertyKindSurvivesTheRoundTrip) {
  Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
  root->SetName("Form1");
  auto* a = New<TFixtureThing>(root.Get());
  a->SetName("A");
  auto* b = New<TFixtureThing>(root.Get());
  b->SetName("B");
  a->SetCount(-7);
  a->SetSmall(255);
  a->SetOffset(-32768);
  a->SetBig(int64_t{1} << 50);
  a->SetAlign(faClient);
  a->SetVisible(false);
  a->SetStyles({fsBold, fsStrikeOut});
  a->SetMark(U'\u00E9');
  // One third has no exact binary form, so passing through a narrower type on the way would change
  // it and fail the exact comparison below.
  a->SetRatio(1.0L / 3);
  a->SetScale(0.25f);
  a->SetWhen(45291.5);
  a->SetCaption(TFixtureCaption("Grüße"));
  // The explicit length of 21 keeps the text after the embedded zero, where a plain literal would
  // stop at "with". The 400 letters push it past the 255 bytes of a short string.
  a->SetText(std::string("with\0zero\r\nand a line", 21) + std::string(400, 'y'));
  a->Font().SetName("Courier New");
  a->Font().SetSize(12);
  a->Font().SetStyle({fsItalic});
  a->SetBuddy(b);  // a reference forward to a later sibling
  // The two refer to each other, so whichever is read first names a component that does not exist
  // yet. The name has to wait until both are there.
  b->SetBuddy(a);
  auto* item = static_cast<TFixtureItem*>(a->Items().Add());
  item->SetCaption("First");
  static_cast<TFixtureItem*>(a->Items().Add())->SetWidth(7);
  a->OnClick = TNotifyEvent::Bind(root.Get(), &TFixtureRoot::ThingClick);
  a->Lines() = {"one", "two"};
  a->Blob() = {0, 1, 2, 255};
  // Two 16-bit halves in one number, 40 in the high half and 30 in the low one.
  a->SetDesignInfo((40 << 16) | 30);

  const auto bytes = Save(root.Get());
  Owned<TComponent> copy(Load(bytes));
  auto* r = Cast<TFixtureRoot>(copy.Get());
  ASSERT_NE(r, nullptr);
  auto* ca = Cast<TFixtureThing>(r->FindComponent("A"));
  auto* cb = Cast<TFixtureThing>(r->FindComponent("B"));
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(ca->Count(), -7);
  EXPECT_EQ(ca->Small(), 255);
  EXPECT_EQ(ca->Offset(), -32768);
  EXPECT_EQ(ca->Big(), int64_t{1} << 50);
  EXPECT_EQ(ca->Align(), faClient);
  EXPECT_FALSE(ca->Visible());
  EXPECT_EQ(ca->Styles(), (TFixtureStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(ca->Mark(), U'\u00E9');
  EXPECT_EQ(ca->Ratio(), 1.0L / 3);
  EXPECT_EQ(ca->Scale(), 0.25f);
  EXPECT_EQ(ca->When(), 45291.5);
  EXPECT_EQ(ca->Caption(), "Grüße");
  EXPECT_EQ(ca->Text(), a->Text());
  EXPECT_EQ(ca->Font().Name(), "Courier New");
  EXPECT_EQ(ca->Font().Size(), 12);
  EXPECT_EQ(ca->Font().Style(), TFixtureStyles{fsItalic});
  EXPECT_EQ(ca->Buddy(), cb);
  EXPECT_EQ(cb->Buddy(), ca);
  // References are set while loading, before any Loaded.
  EXPECT_EQ(ca->journal, (std::vector<std::string>{"create loading", "buddy loading", "loaded"}));
  ASSERT_EQ(ca->Items().Count(), 2);
  EXPECT_EQ(static_cast<TFixtureItem*>(ca->Items().Items(0))->Caption(), "First");
  EXPECT_EQ(static_cast<TFixtureItem*>(ca->Items().Items(1))->Width(), 7);
  // Calling the copy's event must reach the copied root, not the original it was bound to before
  // saving. That shows the method was found again by name.
  ca->OnClick(ca);
  ASSERT_EQ(r->clicks.size(), 1u);
  EXPECT_EQ(r->clicks[0], ca);
  EXPECT_EQ(ca->Lines(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(ca->Blob(), (std::vector<uint8_t>{0, 1, 2, 255}));
  EXPECT_EQ(ca->DesignInfo(), (40 << 16) | 30);
  EXPECT_EQ(Save(copy.Get()), bytes);  // and the copy writes the same bytes
}

TEST_F(FormFiles, DefaultsAreLeftOutAndNoDefaultIsAlwaysWritten) {
  Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
  root->SetName("F");
  // Nothing is set on the child but its name, so whatever else appears in the file was written
  // because it differs from a default or has none.
  New<TFixtureThing>(root.Get())->SetName("T");
  const auto bytes = Save(root.Get());
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("Count"), std::string::npos);  // no default
  for (const char* name : {"Small", "Align", "Visible", "Styles", "Mark", "Ratio", "Caption", "Items", "Lines"})
    EXPECT_EQ(text.find(name), std::string::npos) << name;
  EXPECT_NE(text.find("Font.Name"), std::string::npos);  // a string that is not empty
  EXPECT_EQ(text.find("Font.Size"), std::string::npos);
}

// One broken file with the error expected from it; the label only serves to tell which case
// failed.
struct DamageCase {
  const char* what;
  std::vector<uint8_t> bytes;
  std::string message;  // a part of the error's text
};

std::vector<DamageCase> DamageCases() {
  // Wraps the given property bytes in an otherwise whole file. The three closing zeros end T1's
  // properties, T1's children and the root's children.
  auto body = [](std::string props) {
    return Bytes({"TPF0", Short("TFixtureRoot"), Short("Root1"), std::string_view("\0", 1), Short("TFixtureThing"),
                  Short("T1"), props, std::string_view("\0\0\0", 3)});
  };
  std::vector<DamageCase> cases;
  cases.push_back({"no signature", Bytes({"TPF1"}), "Invalid stream format"});
  cases.push_back({"unknown class",
                   Bytes({"TPF0", Short("TFixtureRoot"), Short("R"), std::string_view("\0", 1), Short("TNoSuchThing"),
                          Short("X1"), std::string_view("\0\0\0", 3)}),
                   "X1: Class TNoSuchThing not found"});
  cases.push_back(
      {"unknown property", body(Short("Colour") + "\x02\x05"), "T1.Colour: Property Colour does not exist"});
  // The value carries the tag of a string where the property holds an integer.
  cases.push_back({"wrong value type",
                   body(Short("Count") + "\x06\x01"
                                         "x"),
                   "T1.Count: Invalid property value"});
  // The literal is split because the "fa" of the name would otherwise be read as more hex digits
  // of \x05.
  cases.push_back({"enumeration name",
                   body(Short("Align") + "\x07\x05"
                                         "faTip"),
                   "T1.Align: Invalid property value"});
  // The value is 0x0100, or 256, one more than the 255 that the round trip stores in Small.
  cases.push_back({"byte out of range", body(Short("Small") + std::string("\x03\x00\x01", 3)), "T1.Small"});
  cases.push_back({"missing method",
                   body(Short("OnClick") + "\x07\x04"
                                           "Nope"),
                   "Method Nope not found"});
  // The length claims 2,147,483,647 bytes while only the three closing zeros follow.
  cases.push_back({"lying length", body(Short("Text") + std::string("\x0C\xFF\xFF\xFF\x7F", 5)), "Stream read error"});
  // The length bytes F0 FF FF FF are -16 as a signed number, which must not pass as a size.
  cases.push_back(
      {"negative length", body(Short("Blob") + std::string("\x0A\xF0\xFF\xFF\xFF", 5)), "Stream read error"});
  auto truncated = kSmallForm;
  // Cuts the three closing zeros and the 5 of Count, so the file ends right after a value tag.
  truncated.resize(truncated.size() - 4);
  cases.push_back({"truncated", truncated, "Stream read error"});
  return cases;
}

TEST_F(FormFiles, DamagedFilesRaiseNamingTheComponentAndProperty) {
  for (const auto& c : DamageCases()) {
    try {
      Owned<TComponent>(Load(c.bytes));
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST_F(FormFiles, AFailedReadIntoAGivenRootLeavesNoHalfBuiltChild) {
  Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
  // T1 is complete, but T2 ends after the tag of its Count value. The failure thus comes when one
  // child is already finished.
  auto bytes = Bytes({"TPF0", Short("TFixtureRoot"), Short("Root1"), std::string_view("\0", 1),  //
                      Short("TFixtureThing"), Short("T1"), std::string_view("\0\0", 2),          // a whole child
                      Short("TFixtureThing"), Short("T2"), Short("Count"), "\x06"});             // a broken one
  EXPECT_THROW(Load(bytes, root.Get()), EReadError);
  // The finished T1 goes as well as the broken T2, while the root stays with its owner and is no
  // longer marked as loading.
  EXPECT_EQ(root->ComponentCount(), 0);
  EXPECT_FALSE(root->ComponentState().Contains(csLoading));
}

TEST_F(FormFiles, DeepNestingIsRefused) {
  // A file that nests components far deeper than any form: each level opens a child.
  std::vector<uint8_t> bytes = Bytes({"TPF0", Short("TFixtureRoot"), Short("R"), std::string_view("\0", 1)});
  for (int i = 0; i < 5000; ++i) {
    // The two zeros are an empty name and the end of the properties. The next level then starts
    // where this one's children belong, so each pass goes one deeper.
    auto level = Bytes({Short("TFixtureRoot"), std::string_view("\0\0", 2)});
    bytes.insert(bytes.end(), level.begin(), level.end());
  }
  EXPECT_THROW(Owned<TComponent>(Load(bytes)), EReadError);
}

TEST_F(FormFiles, ADescendantFormWritesOnlyWhatDiffersFromItsAncestor) {
  Owned<TFixtureRoot> ancestor(New<TFixtureRoot>(nullptr));
  ancestor->SetName("Base");
  ancestor->SetTitle("Same");
  auto* at = New<TFixtureThing>(ancestor.Get());
  at->SetName("T");
  at->SetCount(3);
  Owned<TFixtureRoot> derived(New<TFixtureRoot>(nullptr));
  derived->SetName("Derived");
  derived->SetTitle("Same");
  auto* dt = New<TFixtureThing>(derived.Get());
  // The same name as the ancestor's child, which pairs the two for the comparison. Only Count
  // differs, 4 against 3.
  dt->SetName("T");
  dt->SetCount(4);

  Owned<TMemoryStream> s(New<TMemoryStream>());
  Owned<TWriter> w(New<TWriter>(*s));
  w->WriteDescendent(derived.Get(), ancestor.Get());
  const std::string text(s->Bytes().begin(), s->Bytes().end());
  EXPECT_EQ(text.find("Title"), std::string::npos);
  EXPECT_EQ(text.find("Font.Name"), std::string::npos);  // same as the ancestor's
  EXPECT_NE(text.find("Count"), std::string::npos);
  // The offset skips the signature (4), the class name with its length (13), the name Derived with
  // its length (8) and the zero ending an empty property list (1). Byte 26 is therefore the flag
  // in front of the child's class name.
  EXPECT_EQ(static_cast<uint8_t>(text[4 + 1 + 12 + 1 + 7 + 1]), 0xF1);  // the child is marked inherited

  // Reading it over a copy of the ancestor finds T instead of creating it.
  Owned<TComponent> base(Load(Save(ancestor.Get())));
  // The writer left the stream at its end, so reading has to start over from 0.
  s->SetPosition(0);
  ReadComponentFromStream(*s, base.Get());
  ASSERT_EQ(base->ComponentCount(), 1);
  EXPECT_EQ(Cast<TFixtureThing>(base->Components(0))->Count(), 4);
}

TEST_F(FormFiles, FreeingAReferencedComponentClearsTheReference) {
  Owned<TComponent> copy;
  {
    Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
    root->SetName("R");
    auto* a = New<TFixtureThing>(root.Get());
    a->SetName("A");
    auto* b = New<TFixtureThing>(root.Get());
    b->SetName("B");
    a->SetBuddy(b);
    // The copy is declared outside the block, so it outlives the original tree, which is freed at
    // the closing brace. The checks below thus concern a reference made by loading.
    copy = Owned<TComponent>(Load(Save(root.Get())));
  }
  auto* a = Cast<TFixtureThing>(copy->FindComponent("A"));
  // A freed component must vanish from its owner's list and from the references to it, or A would
  // keep a dangling pointer.
  copy->FindComponent("B")->Free();
  EXPECT_EQ(a->Buddy(), nullptr);
  EXPECT_EQ(copy->ComponentCount(), 1);
}

}  // namespace
}  // namespace zyk::test
