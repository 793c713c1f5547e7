// Compiled-in resources and string tables.
#include <gtest/gtest.h>

#include <string>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/list.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/resources/TestResources.h>

namespace zyk {
namespace {

// Checks how compiled-in resources and string tables are found, replaced and restored. The
// resource tests look up entries by type and by name or number, directly or through a stream, and
// this helper turns the bytes into a string to compare. Both kinds of table are shared by the
// whole process, so the tests that replace a resource or a library text put it back before they
// end.
std::string Text(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

class Resources : public ::testing::Test {
 protected:
  // Runs before each test and may repeat, since registering the same resources again is allowed.
  void SetUp() override { resources::RegisterTestResources(); }
};

TEST_F(Resources, FoundByTypeAndByNameOrNumber) {
  const ResourceEntry* byName = FindResource("checkbox", RT_BITMAP);  // any case
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->data.size(), 70u);
  EXPECT_EQ(Text(byName->data.first(2)), "BM");
  const ResourceEntry* byNumber = FindResource(100, RT_BITMAP);
  ASSERT_NE(byNumber, nullptr);
  // The bitmap is registered under a name and under a number, with the same bytes.
  EXPECT_EQ(Text(byNumber->data), Text(byName->data));
  // A text that starts with # stands for the number after it, so it leads to the very same entry.
  EXPECT_EQ(FindResource("#100", RT_BITMAP), byNumber);
  EXPECT_EQ(FindResource("100", RT_BITMAP), nullptr);  // a text, not the number
  EXPECT_EQ(FindResource("CHECKBOX", RT_RCDATA), nullptr);
  EXPECT_EQ(Text(LoadResource("Hello", RT_RCDATA)), "Hello, resources!\r\n");
  EXPECT_EQ(Text(LoadResource("TMAINFORM", "form")), "object Main: TComponent\nend\n");
  resources::RegisterTestResources();  // twice is harmless
  // Compares addresses, not contents: registering again must leave data that was handed out
  // earlier in place.
  EXPECT_EQ(FindResource(100, RT_BITMAP)->data.data(), byNumber->data.data());
}

TEST_F(Resources, AMissingResourceRaisesAnErrorThatCanBeCaught) {
  try {
    LoadResource("missing", RT_BITMAP);
    FAIL();
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource MISSING not found");
  }
  EXPECT_THROW(LoadResource(7, RT_CURSOR), EResNotFound);
  EXPECT_THROW(New<TResourceStream>("missing", RT_RCDATA), EResNotFound);
}

TEST_F(Resources, AResourceStreamReadsTheBytes) {
  Owned<TResourceStream> stream(New<TResourceStream>("HELLO", RT_RCDATA));
  // 17 characters of text and the two of the line end.
  EXPECT_EQ(stream->Size(), 19);
  char buffer[5] = {};
  stream->ReadBuffer(buffer, 5);
  EXPECT_EQ(std::string(buffer, 5), "Hello");
  EXPECT_EQ(stream->Write("x", 1), 0);  // read-only
}

TEST_F(Resources, RegisteredEntriesReplaceAndLeave) {
  // Static, so the bytes stay valid for as long as the table may refer to them.
  static const uint8_t bytes[] = {1, 2, 3};
  const ResourceEntry mine[] = {{RT_RCDATA, "HELLO", bytes}};
  RegisterResources(mine);
  EXPECT_EQ(LoadResource("hello", RT_RCDATA).size(), 3u);
  // Removing the replacement does not bring back the entry it replaced. HELLO is gone until the
  // test resources are registered again below.
  UnregisterResources(mine);
  EXPECT_EQ(FindResource("hello", RT_RCDATA), nullptr);
  resources::RegisterTestResources();
  EXPECT_EQ(LoadResource("hello", RT_RCDATA).size(), 19u);
}

TEST(StringTables, TheClassLibrarysTexts) {
  const std::pair<ResString, const char*> texts[] = {
      {SListIndexError, "List index out of bounds (%d)"},
      {SFOpenError, "Cannot open file %s"},
      {SFCreateError, "Cannot create file %s"},
      {SNoTimers, "Not enough timers available"},
      {SInvalidImageSize, "Invalid image size"},
      {STooManyImages, "Too many images"},
      {SInvalidBitmap, "Bitmap image is not valid"},
      {SCustomColors, "Custom Colors"},
      {srUnknown, "(Unknown)"},
      {srNone, "(None)"},
      {SDefaultFilter, "All files (*.*)|*.*"},
      {SColorPrefix, "Color"},
      {SColorTags, "ABCDEFGHIJKLMNOP"},
      {SAssignError, "Cannot assign a %s to a %s"},
      {SHelpButton, "&Help"},
      {SOKButton, "OK"},
  };
  for (const auto& [resource, text] : texts) {
    EXPECT_EQ(LoadResString(resource), text);
    // The same text must be reachable by the bare number, as code that knows only an id asks for
    // it.
    EXPECT_EQ(LoadStr(resource.id), text);
  }
  EXPECT_EQ(LoadStr(1), "");
}

TEST(StringTables, TextsAreFetchedAtEachUseFromAReplaceableTable) {
  // Only the text changes, under the same id. The list is not told about it, so its error shows
  // the new wording only if it fetches the text when it raises; %d then becomes the 5 passed to
  // Delete.
  ReplaceResString(SListIndexError.id, "Index %d is outside the list");
  Owned<TList> list(New<TList>());
  try {
    list->Delete(5);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Index 5 is outside the list");
  }
  EXPECT_EQ(std::string(SListIndexError), "Index %d is outside the list");
  // Needed for the tests that follow, which expect the library's own wording.
  RestoreAllResStrings();
  EXPECT_EQ(std::string(SListIndexError), "List index out of bounds (%d)");

  // One new id and one that the library already uses; only the new one is taken.
  static const StringTableEntry unit[] = {{1000, "Unit text"}, {SNoTimers.id, "not taken"}};
  RegisterStringTable(unit);
  EXPECT_EQ(LoadStr(1000), "Unit text");
  EXPECT_EQ(LoadStr(SNoTimers.id), "Not enough timers available");  // an id in use keeps its text
  ReplaceResString(1000, "Translated");
  EXPECT_EQ(LoadStr(1000), "Translated");
  // Goes back to the text the table was registered with, not to an empty one.
  RestoreResString(1000);
  EXPECT_EQ(LoadStr(1000), "Unit text");
}

}  // namespace
}  // namespace zyk
