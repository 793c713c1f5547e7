/*
 * Checks the list container through its string list: who is told of changes, how items are moved,
 * copied and owned, and the exact bytes of items, streams and files. Listener counts the two
 * channels separately, change links and OnChange, because BeginUpdate silences only the second.
 * ListOf builds the lists, and Written and FileBytes expose what was stored. Expected bytes are
 * written by hand, so a matching mistake in writer and reader cannot hide. The damaged inputs
 * check that a count is refused before items are made from it.
 */
#include <zyk/foundation/containers/custom_container.h>
#include <zyk/foundation/containers/string_list.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/list.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/streams/filer.h>
#include "stream_fixture.h"

namespace zyk {
namespace {

/// Counts what a container tells: link calls and OnChange senders.
struct Listener {
  int linkCalls = 0;
  std::vector<TObject*> changeSenders;
  void Watch(TZYKBaseContainer& container) {
    // The handlers here and in Link capture this, so the listener has to stay alive at the same
    // address for as long as either can signal.
    container.OnChange = [this](TObject* sender) { changeSenders.push_back(sender); };
  }
  // The caller owns the link and must hold on to it, even if it never uses the variable: a freed
  // link leaves the container and the counting stops.
  Owned<TZYKChangeLink> Link(TZYKBaseContainer& container) {
    Owned<TZYKChangeLink> link(New<TZYKChangeLink>());
    link->OnChange = [this](TObject*) { ++linkCalls; };
    container.RegisterChanges(link.Get());
    return link;
  }
};

std::string TempFile(const std::string& name) { return Home() + "/" + name; }

TEST(ChangeLinks, AreToldOfEveryStepAlsoInsideBeginUpdate) {
  Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
  Listener l;
  l.Watch(*list);
  list->Change();
  EXPECT_EQ(l.changeSenders.size(), 1u);  // no links: only OnChange
  l.changeSenders.clear();

  Owned<TZYKChangeLink> link = l.Link(*list);
  EXPECT_EQ(link->Sender(), list.Get());
  list->BeginUpdate();
  // Each Add calls the link at once, which makes three calls. Endupdate(true) adds a fourth and
  // the single OnChange.
  for (int i = 0; i < 3; ++i) list->Add(nullptr);
  EXPECT_EQ(l.linkCalls, 3);
  EXPECT_TRUE(l.changeSenders.empty());
  list->Endupdate(true);
  EXPECT_EQ(l.linkCalls, 4);
  EXPECT_EQ(l.changeSenders, std::vector<TObject*>{list.Get()});
}

TEST(ChangeLinks, ItemChangesReachOnChangeWithTheItemButNoLink) {
  Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
  list->Add(nullptr);
  Listener l;
  l.Watch(*list);
  Owned<TZYKChangeLink> link = l.Link(*list);
  // An item's own change arrives at OnChange with the item as sender. Links are called for changes
  // of the container itself.
  list->Items(0)->Change();
  EXPECT_EQ(l.linkCalls, 0);
  EXPECT_EQ(l.changeSenders, std::vector<TObject*>{list->Items(0)});
}

TEST(ChangeLinks, DuplicatesAreToldTwiceAndAFreedLinkLeavesEveryList) {
  Owned<TZYKStringList> a(New<TZYKStringList>(nullptr));
  Owned<TZYKStringList> b(New<TZYKStringList>(nullptr));
  Listener l;
  Owned<TZYKChangeLink> link = l.Link(*a);
  // The link now stands twice in a and once in b. Sender names the container that registered it
  // last.
  a->RegisterChanges(link.Get());
  b->RegisterChanges(link.Get());
  EXPECT_EQ(link->Sender(), b.Get());
  a->Change();
  EXPECT_EQ(l.linkCalls, 2);
  a->UnRegisterChanges(link.Get());
  // Removing one of the two entries in a clears Sender, although a and b both still list the link.
  // A null Sender therefore does not mean that the link is unregistered.
  EXPECT_EQ(link->Sender(), nullptr);
  a->Change();
  EXPECT_EQ(l.linkCalls, 3);  // still listed once

  link.Reset();
  EXPECT_EQ(a->LinkCount(), 0);
  EXPECT_EQ(b->LinkCount(), 0);
  a->Change();
  b->Change();
  EXPECT_EQ(l.linkCalls, 3);
}

TEST(ChangeLinks, EitherSideMayGoFirstAlsoDuringANotification) {
  Listener l;
  {  // the container first: the link stays valid and unregistered
    Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
    Owned<TZYKChangeLink> link = l.Link(*list);
    list.Reset();
    EXPECT_EQ(link->Sender(), nullptr);
  }
  {  // a handler frees its own link and the next one: neither is called after
    Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
    Owned<TZYKChangeLink> first = l.Link(*list);
    Owned<TZYKChangeLink> second = l.Link(*list);
    int secondCalls = 0;
    second->OnChange = [&](TObject*) { ++secondCalls; };
    first->OnChange = [&](TObject*) {
      first.Reset();
      second.Reset();
    };
    // The list of links shrinks while it is being walked: second was registered when the call
    // began and is gone before its turn.
    list->Change();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(list->LinkCount(), 0);
  }
  {  // a handler frees the container: the rest are not called, nothing dangles
    Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
    Owned<TZYKChangeLink> first = l.Link(*list);
    Owned<TZYKChangeLink> second = l.Link(*list);
    int secondCalls = 0;
    second->OnChange = [&](TObject*) { ++secondCalls; };
    first->OnChange = [&](TObject*) { list.Reset(); };
    // The container is freed inside its own Change, so nothing may touch it once the handler
    // returns, and the walk must stop before second.
    list->Change();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(first->Sender(), nullptr);
    EXPECT_EQ(second->Sender(), nullptr);
  }
}

// Returns the bytes of one item as it writes itself: header and data, without the count or index a
// list puts in front.
Bytes Written(TZYKListItem& item) {
  Owned<TMemoryStream> s(New<TMemoryStream>());
  item.WriteData(*s);
  return BytesOf(*s);
}

TEST(ListItemHeader, HandWrittenBytes) {
  Owned<TZYKStringListItem> item(New<TZYKStringListItem>(nullptr));
  // No list owns this item, so it has no position.
  EXPECT_EQ(item->GetIndex(), -1);
  EXPECT_EQ(Written(*item), Bytes{0x00});
  item->SetIdent(65535);
  // Flag 0x04 announces the identifier, stored in four bytes with the lowest first.
  EXPECT_EQ(Written(*item), (Bytes{0x04, 0xFF, 0xFF, 0x00, 0x00}));
  // A zero identifier is not stored: its flag stays off, and 0x03 is compressed (0x01) plus
  // description (0x02). The description follows as a length byte and its characters.
  item->SetIdent(0);
  item->SetDescription("Ok");
  item->SetCompressed(true);
  EXPECT_EQ(Written(*item), (Bytes{0x03, 0x02, 'O', 'k'}));

  // A value above 65535 keeps its low 16 bits; fields the header lacks are reset.
  item->ReadData(*StreamOf({0x04, 0x05, 0x00, 0x01, 0x00}));
  EXPECT_EQ(item->Ident(), 5);
  EXPECT_EQ(item->Description(), "");
  EXPECT_FALSE(item->Compressed());
  // 0x06 promises a description and an identifier, but only two bytes follow.
  EXPECT_THROW(item->ReadData(*StreamOf({0x06, 0x05, 'a'})), EReadError);
}

TEST(StringListItem, DataFollowsTheHeaderInTheItemsForm) {
  Owned<TZYKStringListItem> item(New<TZYKStringListItem>(nullptr));
  item->Items()->Add("x");
  // Flag 0x08 announces data: a four-byte size, here 3, then the lines, each ended by CR LF.
  EXPECT_EQ(Written(*item), (Bytes{0x08, 3, 0, 0, 0, 'x', 13, 10}));
  item->SetCompressed(true);
  // The outer size of 8 covers an inner four-byte length and the 4 bytes it counts. For so short a
  // text this is longer than the plain form.
  EXPECT_EQ(Written(*item), (Bytes{0x09, 8, 0, 0, 0, 4, 0, 0, 0, 0x80, 'x', 13, 10}));

  Owned<TZYKStringListItem> back(New<TZYKStringListItem>(nullptr));
  // Reading must replace this line and not append to it. A header without the data flag empties
  // the lines as well.
  back->Items()->Add("stale");
  back->ReadData(*StreamOf({0x09, 8, 0, 0, 0, 4, 0, 0, 0, 0x80, 'x', 13, 10}));
  EXPECT_EQ(back->Items()->Text(), "x\r\n");
  back->ReadData(*StreamOf({0x00}));
  EXPECT_EQ(back->Items()->Count(), 0);

  // Lines alone from a TStrings; header and lines from an item; itself: nothing changes.
  back->SetIdent(9);
  back->Assign(item->Items());
  EXPECT_EQ(back->Ident(), 9);
  EXPECT_FALSE(back->Compressed());
  back->Assign(item.Get());
  EXPECT_TRUE(back->Compressed());
  EXPECT_EQ(back->Ident(), 0);
  back->Assign(back.Get());
  EXPECT_EQ(back->Items()->Text(), "x\r\n");
}

Owned<TZYKStringList> ListOf(std::initializer_list<std::string> texts) {
  Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
  for (const std::string& text : texts) {
    auto* item = list->Items(list->Add(nullptr));
    // An empty text makes an item without lines, not one with an empty line, so it is stored as
    // the single byte 0x00.
    if (!text.empty()) item->Items()->Add(text);
  }
  return list;
}

TEST(Container, OperationsAndWhatTheySignal) {
  Owned<TZYKStringList> list = ListOf({"a", "b", "c"});
  Listener l;
  Owned<TZYKChangeLink> link = l.Link(*list);
  // Moving an item to its own place is no change and signals nothing.
  list->Move(1, 1);
  EXPECT_EQ(l.linkCalls, 0);
  list->Move(0, 2);
  // a, b, c has become b, c, a, and the item's index follows its new place.
  EXPECT_EQ(list->Items(2)->Items()->Strings(0), "a");
  EXPECT_EQ(list->Items(2)->GetIndex(), 2);
  EXPECT_EQ(l.linkCalls, 1);
  list->Delete(0);
  EXPECT_EQ(list->Count(), 2);
  EXPECT_THROW(list->Items(2), EListError);
  // A refused move raises before it signals, so it does not show in the total below.
  EXPECT_THROW(list->Move(0, 5), EListError);

  // An item freed by hand leaves the list.
  list->Items(0)->Free();
  EXPECT_EQ(list->Count(), 1);
  list->Clear();
  // Clearing an already empty list still signals, while the item freed by hand above did not.
  list->Clear();
  EXPECT_EQ(l.linkCalls, 4);  // Move, Delete, and both Clears
}

TEST(Container, AssignCopiesItemsAndAssigningItselfChangesNothing) {
  Owned<TZYKStringList> list = ListOf({"a", "", "c"});
  list->SetDefaultCompressed(true);
  // The items must survive even though source and target are one list.
  list->Assign(list.Get());
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Items(2)->Items()->Text(), "c\r\n");

  Owned<TZYKStringList> copy = ListOf({"old"});
  copy->Assign(list.Get());
  ASSERT_EQ(copy->Count(), 3);
  EXPECT_TRUE(copy->DefaultCompressed());
  EXPECT_EQ(copy->Items(0)->Items()->Text(), "a\r\n");
  // The copy holds new items of its own, so either list can be freed without harm to the other.
  EXPECT_NE(copy->Items(0), list->Items(0));
  EXPECT_EQ(copy->Items(0)->Owner(), copy.Get());

  Owned<TStringList> other(New<TStringList>());
  EXPECT_THROW(copy->Assign(other.Get()), EConvertError);
}

TEST(ListStream, HandWrittenWithAndWithoutIndex) {
  Owned<TZYKStringList> list = ListOf({"x", ""});
  list->Items(1)->SetDescription("12345678");
  Owned<TMemoryStream> s(New<TMemoryStream>());
  list->SaveToStream(*s);
  // After the count of 2, the first item takes 8 bytes (flag, size, three of text) and the second
  // 10 (flag, length, eight characters).
  const Bytes plain{2, 0, 0, 0, 0x08, 3, 0, 0, 0, 'x', 13, 10, 0x02, 8, '1', '2', '3', '4', '5', '6', '7', '8'};
  EXPECT_EQ(BytesOf(*s), plain);

  s->Clear();
  s->Write("pad", 3);
  list->WriteData(*s, true);
  // The first item starts at 3 + 4 + 8 = 15, after the padding, the count and two index entries of
  // four bytes. The second starts 8 bytes later, at 23. Positions count from the start of the
  // stream, not from where the list begins.
  Bytes indexed{'p', 'a', 'd', 2, 0, 0, 0, 15, 0, 0, 0, 23, 0, 0, 0};  // absolute positions
  indexed.insert(indexed.end(), plain.begin() + 4, plain.end());
  EXPECT_EQ(BytesOf(*s), indexed);

  Owned<TZYKStringList> back = ListOf({"old"});
  back->LoadFromStream(*StreamOf(plain));
  ASSERT_EQ(back->Count(), 2);
  EXPECT_EQ(back->Items(0)->Items()->Text(), "x\r\n");
  EXPECT_EQ(back->Items(1)->Description(), "12345678");
}

TEST(ListStream, DamagedCountsRaiseWithoutMakingItems) {
  Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
  Listener l;
  l.Watch(*list);
  // An item takes at least one byte, which bounds a believable count. The cases are 2147483647
  // items with one byte left, a count of -1, and two items with a single byte between them.
  for (const Bytes& bytes : {Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{2, 0, 0, 0, 0}}) {
    EXPECT_THROW(list->LoadFromStream(*StreamOf(bytes)), EReadError);
    EXPECT_LE(list->Count(), 1);
  }
  EXPECT_TRUE(l.changeSenders.empty());  // a count refused changes nothing
  // An item cut short (a description of 5 bytes, none there) raises inside the read, which still ends its update.
  EXPECT_THROW(list->LoadFromStream(*StreamOf({1, 0, 0, 0, ZYKItemFlagDescription, 5})), EReadError);
  EXPECT_FALSE(l.changeSenders.empty());
  // Two index entries need 8 bytes and only 4 are left.
  EXPECT_THROW(list->ReadData(*StreamOf({2, 0, 0, 0, 0, 0}), true), EReadError);
}

TEST(ListFile, SignatureIndexAndProbe) {
  const std::string name = TempFile("two.sll");
  Owned<TZYKStringList> empty(New<TZYKStringList>(nullptr));
  empty->SaveToFile(name);
  // The signature is a length byte and eight characters, 9 bytes in all. With a count of 0 no
  // index follows.
  EXPECT_EQ(FileBytes(name), (Bytes{8, 'Z', 'Y', 'K', 'S', 'L', 'L', '3', '0', 0, 0, 0, 0}));

  Owned<TZYKStringList> list = ListOf({""});
  list->Items(0)->SetDescription("12345678");  // 10 bytes
  list->Add(nullptr);
  list->SaveToFile(name);
  const Bytes file = FileBytes(name);
  // Signature, count, two index entries, the 10-byte item and the empty item of one byte: 32 in
  // all.
  ASSERT_EQ(file.size(), 9u + 4 + 8 + 10 + 1);
  // The first item starts at 9 + 4 + 8 = 21 and the second at 21 + 10 = 31, both counted from the
  // start of the file.
  EXPECT_EQ(Bytes(file.begin() + 9, file.begin() + 21), (Bytes{2, 0, 0, 0, 21, 0, 0, 0, 31, 0, 0, 0}));

  int32_t count = 0;
  Owned<TList> offsets(New<TList>());
  EXPECT_EQ(ZYKListGetFileType(name, count, offsets.Get()), icStringList);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(offsets->Count(), 2);
  Owned<TZYKStringListItem> item(New<TZYKStringListItem>(nullptr));
  // Without a list of offsets the function finds the item by itself. With the one filled by the
  // probe above, the item is located through that.
  EXPECT_TRUE(ZYKListGetItemFromFile(name, icStringList, nullptr, 0, item.Get()));
  EXPECT_EQ(item->Description(), "12345678");
  EXPECT_TRUE(ZYKListGetItemFromFile(name, icStringList, offsets.Get(), 1, item.Get()));
  EXPECT_EQ(item->Description(), "");
  EXPECT_THROW(ZYKListGetItemFromFile(name, icStringList, offsets.Get(), 2, item.Get()), EListError);
  item->SetDescription("kept");
  // The kind is compared before the item is read into, so a mismatch leaves its old contents in
  // place.
  EXPECT_THROW(ZYKListGetItemFromFile(name, icWave, nullptr, 0, item.Get()), Exception);
  EXPECT_EQ(item->Description(), "kept");

  Owned<TZYKStringList> back = ListOf({"old"});
  back->LoadFromFile(name);
  EXPECT_EQ(back->Count(), 2);
  std::filesystem::remove(name);
}

TEST(ListFile, ForeignAndDamagedFiles) {
  const std::string name = TempFile("text.txt");
  // "hello wor" fills the nine bytes of a signature, so the next four are taken as the count. The
  // probe reports that 5 even for a foreign file, which makes the count meaningless unless the
  // kind is valid.
  WriteFile(name, Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 0x05, 0, 0, 0, 'x'});
  int32_t count = 0;
  Owned<TList> offsets(New<TList>());
  EXPECT_EQ(ZYKListGetFileType(name, count, offsets.Get()), icInvalid);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(offsets->Count(), 0);
  Owned<TZYKStringList> list = ListOf({"kept"});
  EXPECT_THROW(list->LoadFromFile(name), Exception);
  // The signature is checked before the old items are dropped.
  EXPECT_EQ(list->Count(), 1);

  // A forged count: the probe and the list read raise instead of reserving or making items.
  WriteFile(name, Bytes{8, 'Z', 'Y', 'K', 'S', 'L', 'L', '3', '0', 0xFF, 0xFF, 0xFF, 0x0F, 13, 0, 0, 0});
  EXPECT_THROW(ZYKListGetFileType(name, count, offsets.Get()), EReadError);
  EXPECT_THROW(list->LoadFromFile(name), EReadError);
  std::filesystem::remove(name);
}

TEST(ListFile, ACountBeyondWhatAListHoldsIsRefusedBeforeAnyItemIsMade) {
  // Empty items take a byte each and four in the index: 8 MB name 1.6 million of them.
  const std::string name = TempFile("many.sll");
  const auto file = [&](int32_t count) {
    Bytes bytes{8, 'Z', 'Y', 'K', 'S', 'L', 'L', '3', '0'};
    const auto put = [&](int32_t v) {
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    put(count);
    // Items begin after the 9-byte signature, the count and the index. Each is a single zero byte,
    // so the index entries rise by one.
    const int32_t first = 9 + 4 + 4 * count;
    for (int32_t i = 0; i < count; ++i) put(first + i);
    bytes.insert(bytes.end(), static_cast<size_t>(count), uint8_t{0});
    WriteFile(name, bytes);
  };
  Owned<TZYKStringList> list = ListOf({"kept"});
  // This file is complete and consistent, so only the limit on the count can refuse it. The item
  // already in the list stays.
  file(kMaxListItems + 1);
  EXPECT_THROW(list->LoadFromFile(name), EReadError);
  EXPECT_EQ(list->Count(), 1);
  int32_t count = 0;
  Owned<TList> offsets(New<TList>());
  EXPECT_THROW(ZYKListGetFileType(name, count, offsets.Get()), EReadError);
  // 13 bytes of signature and count, 6400000 of index and 1600000 of items. The size agrees with
  // the count, so comparing the two would not catch this.
  file(1600000);
  EXPECT_THROW(list->LoadFromFile(name), EReadError);
  // The most a list holds reads, and a list of more is not written.
  file(kMaxListItems);
  list->LoadFromFile(name);
  EXPECT_EQ(list->Count(), kMaxListItems);
  list->Add(nullptr);
  EXPECT_THROW(list->SaveToFile(name), EWriteError);
  // The refused save has left the earlier file as it was, and it still loads with the full number
  // of items.
  list->LoadFromFile(name);
  EXPECT_EQ(list->Count(), kMaxListItems);
  std::filesystem::remove(name);
}

TEST(Suffixes, ListAndItemExtensions) {
  std::string s;
  // The flag adds the leading dot. A list and its items have different extensions, and an invalid
  // kind yields an empty string with no lone dot.
  ZYKICGetSuffix(icBitmap, true, s);
  EXPECT_EQ(s, ".bml");
  ZYKICGetItemSuffix(icBitmap, false, s);
  EXPECT_EQ(s, "bmp");
  ZYKICGetSuffix(icInvalid, true, s);
  EXPECT_EQ(s, "");
  ZYKICGetItemSuffix(icWave, true, s);
  EXPECT_EQ(s, ".wav");
}

TEST(FormFiles, ItemsTravelAsChildrenWithTheirInternalBlock) {
  for (bool compressed : {false, true}) {
    Owned<TZYKStringList> list = ListOf({"one", "", "three"});
    list->Items(0)->SetIdent(7);
    list->Items(2)->SetCompressed(compressed);
    Owned<TMemoryStream> form(New<TMemoryStream>());
    WriteComponentToStream(*form, list.Get());
    form->SetPosition(0);
    Owned<TZYKStringList> back(New<TZYKStringList>(nullptr));
    ReadComponentFromStream(*form, back.Get());
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(back->Items(0)->Ident(), 7);
    EXPECT_EQ(back->Items(0)->Items()->Text(), "one\r\n");
    EXPECT_EQ(back->Items(1)->Items()->Count(), 0);
    EXPECT_EQ(back->Items(2)->Items()->Text(), "three\r\n");
    EXPECT_EQ(back->Items(2)->Compressed(), compressed);
    // Items made by the reader belong to the list that was read, not to the reader or the source
    // list.
    EXPECT_EQ(back->Items(2)->Owner(), back.Get());
  }
}

}  // namespace
}  // namespace zyk
