/*
 * Tests a registry kept in one INI file per root key under the configuration folder, from the
 * bottom up. JoinKey and the Reg functions come first, with their handles and error codes; then
 * TRegistry, which raises exceptions for bad reads and refused writes; then TRegIniFile, which
 * maps sections to subkeys. The last test lets several processes write to the same store at once.
 * The tests share these stores, so each works below a key name of its own.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry.h>
#include <zyk/platform/system/settings/registry_api.h>
#include <zyk/platform/system/settings/registry_store.h>

#include "child_process.h"

namespace zyk {
namespace {

using namespace win;

// Paths are split at backslashes only. Empty parts vanish, so doubled, leading and trailing
// separators do no harm, while a part that is "." or ".." makes the whole join fail, even where
// the path would end up inside the base again. A forward slash is an ordinary character, which
// lets a program's path serve as a single key name.
TEST(RegistryKeys, PathsAreJoinedAsNamesAndCannotClimbOut) {
  struct Case {
    const char* base;
    const char* sub;
    std::optional<std::string> joined;
  };
  const Case cases[] = {
      {"", "\\Software\\Zyk\\", "Software\\Zyk"},
      {"Software", "Zyk\\\\Tools", "Software\\Zyk\\Tools"},
      {"Software", "", "Software"},
      {"Software\\App", "/usr/bin/app", "Software\\App\\/usr/bin/app"},  // a program's path is one name
      {"Software", "..", std::nullopt},
      {"Software", "a\\..\\..\\b", std::nullopt},
      {"Software", ".\\x", std::nullopt},
      {"..", "x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(registry::JoinKey(c.base, c.sub), c.joined) << c.base << " + " << c.sub;

  HKEY key = 0;
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "..\\..\\escape", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_BADKEY);
  // A refused path must leave the handle at zero.
  EXPECT_EQ(key, 0u);
  // An absolute path is one name of the key, never a place on the disk.
  const std::string outside = (std::filesystem::temp_directory_path() / "zyk-key-never-made").string();
  ASSERT_FALSE(std::filesystem::exists(outside));
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, outside.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_TRUE(std::filesystem::exists(ConfigFolder() + "/zyk-registry/HKEY_CURRENT_USER.ini"));
  // Looks at the first directory entry alone, so it expects no other root to have a file in the
  // folder yet.
  EXPECT_EQ(std::filesystem::directory_iterator(ConfigFolder() + "/zyk-registry")->path().filename(),
            "HKEY_CURRENT_USER.ini");
}

TEST(RegistryFunctions, ValuesOfEveryTypeRoundTrip) {
  HKEY key = 0;
  DWORD disposition = 0;
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Types", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
      ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);

  struct Case {
    const char* name;
    DWORD type;
    std::vector<uint8_t> data;
  };
  // The data holds what a text store could trip over: line breaks, brackets, an equals sign,
  // embedded zeros, and a name with a line break in it. Count is 0x12345678 with its lowest byte
  // first.
  const std::vector<Case> cases = {
      {"Text", REG_SZ, {'h', 'i', 0}},
      {"Path", REG_EXPAND_SZ, {'%', 'H', 'O', 'M', 'E', '%', 0}},
      {"Count", REG_DWORD, {0x78, 0x56, 0x34, 0x12}},
      {"Blob", REG_BINARY, {0, 0xFF, '\n', '[', 0}},
      {"List", REG_MULTI_SZ, {'a', 0, 'b', '=', 'c', 0, 0}},
      {"", REG_SZ, {'d', 'e', 'f', 0}},  // the key's default value
      {"Line\nBreak]", REG_SZ, {'x', '\r', '\n', '[', 'y', ']', 0}},
  };
  // Everything is written before anything is read back, so a value that spoiled its neighbours
  // would show.
  for (const Case& c : cases)
    ASSERT_EQ(RegSetValueEx(key, c.name, 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())), ERROR_SUCCESS);
  for (const Case& c : cases) {
    DWORD type = 0, size = 0;
    // Without a data buffer the call reports only type and size, which then sizes the vector for
    // the second call.
    ASSERT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS) << c.name;
    EXPECT_EQ(type, c.type);
    std::vector<uint8_t> data(size);
    ASSERT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, data.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(data, c.data) << c.name;
  }
  BYTE small[2];
  DWORD size = sizeof small;
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  // The text "hi" needs three bytes with its zero; the size reports that need although only two
  // were offered.
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(RegQueryValueEx(key, "TEXT", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);  // names ignore case
  EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);

  char name[64];
  DWORD nameSize = sizeof name;
  // Values are numbered from 0 in the order they were written, so index 2 is the third case.
  ASSERT_EQ(RegEnumValue(key, 2, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Count");
  nameSize = sizeof name;
  // An index equal to the number of values is the first one past the end.
  EXPECT_EQ(RegEnumValue(key, static_cast<DWORD>(cases.size()), name, &nameSize, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegDeleteValue(key, "count"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(key, "count"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // A closed handle is dead for every further use, here and in the query below.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
}

TEST(RegistryFunctions, KeysOpenEnumerateAndDelete) {
  HKEY parent = 0, child = 0, readOnly = 0;
  // Opening never creates: the key is missing until the calls below make it.
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Tree", 0, KEY_READ, &parent), ERROR_FILE_NOT_FOUND);
  // Creating B also makes the missing Tree above it. B comes before A so that the enumeration can
  // tell creation order from alphabetical order.
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Tree\\B", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
      ERROR_SUCCESS);
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Tree\\A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &parent, nullptr),
      ERROR_SUCCESS);
  // The variable held the handle of A and is used next for Tree, so A has to be closed first.
  RegCloseKey(parent);
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\tree", 0, KEY_READ, &parent), ERROR_SUCCESS);
  std::vector<std::string> names;
  for (DWORD i = 0;; ++i) {
    char name[32];
    DWORD size = sizeof name;
    if (RegEnumKeyEx(parent, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    // The size comes back as the length without the final zero, 1 for "B".
    names.emplace_back(name, size);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"B", "A"}));  // in the order they were made

  const BYTE data[] = {1, 0, 0, 0};
  EXPECT_EQ(RegSetValueEx(parent, "x", 0, REG_DWORD, data, 4), ERROR_ACCESS_DENIED);  // opened for reading
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &readOnly), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_ACCESS_DENIED);  // it has subkeys
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree\\B"), ERROR_SUCCESS);
  // The handle is still open but its key is gone, which has an error code of its own, distinct
  // from that of a closed handle.
  EXPECT_EQ(RegSetValueEx(child, "x", 0, REG_DWORD, data, 4), ERROR_KEY_DELETED);
  RegCloseKey(child);
  RegCloseKey(parent);
  RegCloseKey(readOnly);
}

// A path with a leading backslash starts at the root key, one without it at the key now open. The
// second argument of OpenKey says whether a missing key is created.
TEST(Registry, ReadsWritesAndRaises) {
  Owned<TRegistry> reg(New<TRegistry>());
  EXPECT_EQ(reg->RootKey(), HKEY_CURRENT_USER);
  EXPECT_FALSE(reg->OpenKey("\\Software\\Obj", false));
  ASSERT_TRUE(reg->OpenKey("\\Software\\Obj\\", true));
  EXPECT_EQ(reg->CurrentPath(), "Software\\Obj");
  ASSERT_TRUE(reg->OpenKey("Sub", true));  // relative to the open key
  EXPECT_EQ(reg->CurrentPath(), "Software\\Obj\\Sub");

  reg->WriteString("Name", "Ann");
  reg->WriteInteger("Age", -7);
  reg->WriteBool("Admin", true);
  reg->WriteFloat("Ratio", 0.125);
  reg->WriteDateTime("When", 36526.5);
  const uint8_t bytes[] = {9, 8, 7};
  reg->WriteBinaryData("Bytes", bytes, 3);
  EXPECT_EQ(reg->ReadString("Name"), "Ann");
  // A missing string reads as empty, whereas a missing integer raises an exception further down.
  EXPECT_EQ(reg->ReadString("Nobody"), "");
  EXPECT_EQ(reg->ReadInteger("Age"), -7);
  EXPECT_TRUE(reg->ReadBool("Admin"));
  EXPECT_DOUBLE_EQ(reg->ReadFloat("Ratio"), 0.125);
  EXPECT_DOUBLE_EQ(reg->ReadDateTime("When"), 36526.5);
  uint8_t back[8] = {};
  EXPECT_EQ(reg->ReadBinaryData("Bytes", back, sizeof back), 3);
  EXPECT_EQ(back[2], 7);
  // Three stored bytes do not fit into two: the read raises instead of handing back a part.
  EXPECT_THROW(reg->ReadBinaryData("Bytes", back, 2), ERegistryException);
  // A value of another type raises as well; text is not converted to a number, nor a number to
  // text.
  EXPECT_THROW(reg->ReadInteger("Name"), ERegistryException);
  EXPECT_THROW(reg->ReadInteger("Nobody"), ERegistryException);
  EXPECT_THROW(reg->ReadString("Age"), ERegistryException);
  // The size counts the final zero, so "Ann" gives 4. A missing value gives -1, which no real size
  // can be.
  EXPECT_EQ(reg->GetDataSize("Name"), 4);
  EXPECT_EQ(reg->GetDataSize("Nobody"), -1);
  EXPECT_EQ(reg->GetDataType("Age"), rdInteger);
  EXPECT_EQ(reg->GetDataType("Bytes"), rdBinary);
  std::vector<std::string> names;
  reg->GetValueNames(names);
  // Name, Age, Admin, Ratio, When and Bytes.
  EXPECT_EQ(names.size(), 6u);
  EXPECT_TRUE(reg->DeleteValue("Admin"));
  EXPECT_FALSE(reg->ValueExists("Admin"));

  // Goes back up to the parent, so that Sub is seen as a subkey and is not the open key when it is
  // deleted.
  ASSERT_TRUE(reg->OpenKey("\\Software\\Obj", false));
  EXPECT_TRUE(reg->HasSubKeys());
  EXPECT_TRUE(reg->KeyExists("Sub"));
  TRegKeyInfo info;
  ASSERT_TRUE(reg->GetKeyInfo(info));
  EXPECT_EQ(info.NumSubKeys, 1);
  EXPECT_TRUE(reg->DeleteKey("\\Software\\Obj\\Sub"));
  EXPECT_FALSE(reg->KeyExists("\\Software\\Obj\\Sub"));
  EXPECT_FALSE(reg->HasSubKeys());

  ASSERT_TRUE(reg->OpenKeyReadOnly("\\Software\\Obj"));
  // The value exists and could be written before; only the way the key was opened makes this fail.
  EXPECT_THROW(reg->WriteString("Name", "refused"), ERegistryException);
}

// TRegistry removes a whole tree in one call, where RegDeleteKey refuses a key that still has
// subkeys. Keys above the deleted one remain.
TEST(Registry, DeleteKeyTakesEverythingBelow) {
  Owned<TRegistry> reg(New<TRegistry>());
  ASSERT_TRUE(reg->OpenKey("\\Software\\Deep\\A\\B\\C", true));
  reg->WriteString("v", "1");
  reg->CloseKey();
  EXPECT_TRUE(reg->DeleteKey("\\Software\\Deep"));
  EXPECT_FALSE(reg->KeyExists("\\Software\\Deep\\A\\B\\C"));
  EXPECT_FALSE(reg->KeyExists("\\Software\\Deep"));
  EXPECT_TRUE(reg->KeyExists("\\Software"));
}

TEST(RegIniFile, SectionsAreSubkeysAndTheEmptySectionIsTheKey) {
  Owned<TRegIniFile> ini(New<TRegIniFile>("Software\\Zyk\\Demo\\"));
  EXPECT_EQ(ini->CurrentPath(), "Software\\Zyk\\Demo");  // created on opening
  ini->WriteString("Window", "Caption", "Hello");
  ini->WriteInteger("Window", "Left", 40);
  ini->WriteBool("Window", "Visible", false);
  ini->WriteString("", "Direct", "in the key");
  EXPECT_EQ(ini->ReadString("window", "caption", "?"), "Hello");
  EXPECT_EQ(ini->ReadString("Window", "Missing", "?"), "?");
  // A missing section gives the default just as a missing value does, without an exception.
  EXPECT_EQ(ini->ReadString("NoSection", "Missing", "?"), "?");
  EXPECT_EQ(ini->ReadInteger("Window", "Left", 0), 40);
  EXPECT_FALSE(ini->ReadBool("Window", "Visible", true));
  EXPECT_EQ(ini->ReadString("", "Direct", "?"), "in the key");
  EXPECT_EQ(ini->CurrentPath(), "Software\\Zyk\\Demo");  // the file's key stays open

  // A second, independent object reads the same key, which shows how the section was really
  // stored.
  Owned<TRegistry> reg(New<TRegistry>());
  ASSERT_TRUE(reg->OpenKey("\\Software\\Zyk\\Demo\\Window", false));
  EXPECT_EQ(reg->GetDataType("Left"), rdString);  // numbers are stored as text
  EXPECT_EQ(reg->ReadString("Left"), "40");

  std::vector<std::string> lines;
  ini->ReadSectionValues("Window", lines);
  // The lines come in the order of writing, and false is stored as 0.
  EXPECT_EQ(lines, (std::vector<std::string>{"Caption=Hello", "Left=40", "Visible=0"}));
  ini->ReadSections(lines);
  // "Direct" does not appear, since it is a value of the key itself and not a section.
  EXPECT_EQ(lines, (std::vector<std::string>{"Window"}));
  Owned<TStringList> list(New<TStringList>());
  ini->ReadSectionValues("Window", *list);
  EXPECT_EQ(list->Values("Left"), "40");
  ini->DeleteKey("Window", "Left");
  ini->ReadSection("Window", lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"Caption", "Visible"}));
  ini->EraseSection("Window");
  EXPECT_EQ(ini->ReadString("Window", "Caption", "?"), "?");

  TObject* asObject = ini.Get();
  EXPECT_TRUE(asObject->Is(TRegIniFile::StaticClass()));
  // Despite the similar methods it does not descend from TCustomIniFile, so code that expects that
  // class cannot take it.
  EXPECT_FALSE(asObject->Is(TCustomIniFile::StaticClass()));
}

// A descendant that opens its key below a root of its choice, without the
// usual constructor.
class RootedRegIniFile : public TRegIniFile {
  // Describe is defined below the class and gets its declaration from this macro; its body is
  // empty because the class has nothing to add.
  ZYK_LOCAL_CLASS(RootedRegIniFile, TRegIniFile)

 public:
  // New passes its arguments on to this method. It calls TRegistry::Create directly and so skips
  // the one of TRegIniFile, which means that the file name, the root and the open key must all be
  // set here. The root has to come before OpenKey, because the key is looked up below the root set
  // at that moment.
  void Create(HKEY root, const std::string& key) {
    TRegistry::Create();
    SetLazyWrite(true);
    SetFileName(key);
    SetRootKey(root);
    OpenKey(key, true);
  }
};
void RootedRegIniFile::Describe(ClassBuilder<RootedRegIniFile>&) {}

TEST(RegIniFile, ADescendantMayChooseItsRoot) {
  Owned<RootedRegIniFile> ini(New<RootedRegIniFile>(HKEY_LOCAL_MACHINE, "Software\\Rooted\\"));
  // FileName keeps the text as it was given, with the trailing backslash that CurrentPath would
  // drop.
  EXPECT_EQ(ini->FileName(), "Software\\Rooted\\");
  ini->WriteString("Options", "Mode", "fast");
  Owned<TRegistry> reg(New<TRegistry>());
  reg->SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg->OpenKeyReadOnly("\\Software\\Rooted\\Options"));
  EXPECT_EQ(reg->ReadString("Mode"), "fast");
  // The same path below the other root must be missing, or the chosen root was not used.
  reg->SetRootKey(HKEY_CURRENT_USER);
  EXPECT_FALSE(reg->KeyExists("\\Software\\Rooted"));
}

TEST(Registry, RegisteredOwnerDefaultsToTheUsersFullNameAndCanBeSet) {
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  // The full name is the part of the account's comment field before the first comma: "Ann Lee,Room
  // 4" gives "Ann Lee". Without a comma, find returns npos and substr keeps everything. The field
  // may be null, from which no string can be built.
  std::string expected = std::string(entry->pw_gecos ? entry->pw_gecos : "")
                             .substr(0, std::string(entry->pw_gecos ? entry->pw_gecos : "").find(','));
  // An account without a full name falls back to its login name.
  if (expected.empty()) expected = entry->pw_name;

  Owned<TRegistry> reg(New<TRegistry>());
  reg->SetRootKey(HKEY_LOCAL_MACHINE);
  // Opened without creating, so the key must already be there before anything is written to it.
  ASSERT_TRUE(reg->OpenKey("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", false));
  EXPECT_EQ(reg->ReadString("RegisteredOwner"), expected);
  EXPECT_EQ(reg->ReadString("RegisteredOrganization"), "");
  reg->WriteString("RegisteredOrganization", "Example Ltd");
  reg->CloseKey();
  // The owner can be read from both the Windows and the Windows NT key.
  ASSERT_TRUE(reg->OpenKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion"));
  EXPECT_EQ(reg->ReadString("RegisteredOwner"), expected);
  // Opening the key again shows that the written value replaced the empty default and outlived
  // CloseKey.
  ASSERT_TRUE(reg->OpenKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"));
  EXPECT_EQ(reg->ReadString("RegisteredOrganization"), "Example Ltd");
  EXPECT_TRUE(std::filesystem::exists(ConfigFolder() + "/zyk-registry/HKEY_LOCAL_MACHINE.ini"));

  reg->SetRootKey(HKEY_CURRENT_USER);  // a store of its own
  EXPECT_FALSE(reg->KeyExists("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"));
}

// Five processes write 30 values each into two keys: writers 0, 2 and 4 share W0, writers 1 and 3
// share W1. The writer's number is part of each value name, so no two overwrite each other and all
// 150 must survive. A process that saved an outdated copy of the store would lose values of the
// others.
TEST(Registry, ProcessesWritingAtOnceLoseNothing) {
  constexpr int kWriters = 5, kValues = 30;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w)
    children.push_back(testing::StartChild([w] {
      // Each child builds its own registry object after it has started, so none is shared with the
      // parent.
      Owned<TRegistry> reg(New<TRegistry>());
      for (int i = 0; i < kValues; ++i) {
        // The result becomes the exit status, which the parent expects to be 0.
        if (!reg->OpenKey("\\Software\\Race\\W" + std::to_string(w % 2), true)) return 1;
        reg->WriteInteger("V" + std::to_string(w) + "_" + std::to_string(i), i);
      }
      return 0;
    }));
  // All children must have ended before the parent reads, otherwise values could still be on their
  // way.
  for (pid_t child : children) EXPECT_EQ(testing::WaitForChild(child), 0);
  Owned<TRegistry> reg(New<TRegistry>());
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_TRUE(reg->OpenKey("\\Software\\Race\\W" + std::to_string(w % 2), false));
    for (int i = 0; i < kValues; ++i) ASSERT_EQ(reg->ReadInteger("V" + std::to_string(w) + "_" + std::to_string(i)), i);
  }
}

}  // namespace
}  // namespace zyk
