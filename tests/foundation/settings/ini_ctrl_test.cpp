// The settings component on a real INI file and on the registry store: name
// resolution, every value type read back (also by a second process), and
// numbered lists written with one change of the store.
#include <zyk/foundation/settings/ini_ctrl.h>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/params.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry.h>
#include <zyk/platform/system/settings/registry_store.h>
#include <zyk/platform/vcl/forms/application.h>
#include "../../platform/system/child_process.h"

namespace zyk {
namespace {

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->SetTitle("App");
    ini = New<TZYKIniCtrl>(nullptr);
  }
  void TearDown() override {
    ini->Free();
    DoneApplication();
  }
  // Looks the value up through a TRegistry of its own, so a check does not lean on the component's
  // name resolution. The two bracketed texts tell a missing key from a missing value when a
  // comparison fails.
  std::string RegistryValue(const std::string& key, const std::string& name) {
    Owned<TRegistry> reg = MakeOwned<TRegistry>();
    if (!reg->OpenKeyReadOnly(key)) return "<no key>";
    return reg->ValueExists(name) ? reg->ReadString(name) : "<no value>";
  }
  TZYKIniCtrl* ini = nullptr;
};

/// Counts how often files in a folder are replaced or rewritten while `work` runs.
int RewritesDuring(const std::string& folder, const std::function<void()>& work) {
  // Non-blocking, so that the read loop below ends with -1 once the queue is empty instead of
  // waiting for further events.
  const int fd = ::inotify_init1(IN_NONBLOCK);
  EXPECT_GE(fd, 0);
  // A watch can be added only to an existing path, and the folder may not be there before the
  // first write.
  std::filesystem::create_directories(folder);
  EXPECT_GE(::inotify_add_watch(fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
  work();
  int events = 0;
  // The buffer is read through inotify_event pointers and therefore needs that type's alignment.
  alignas(inotify_event) char buffer[64 * 1024];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + n;) {
      auto* e = reinterpret_cast<inotify_event*>(at);
      const std::string name = e->len ? e->name : "";
      // Saving through a temporary file raises two events: the close of the ".tmp-" file, which is
      // skipped, and the rename into place, which counts. A file rewritten in place counts by its
      // close. Either way one save gives 1.
      if ((e->mask & IN_MOVED_TO) || ((e->mask & IN_CLOSE_WRITE) && name.find(".tmp-") == std::string::npos)) ++events;
      // Records vary in size: len bytes of name, padding included, follow the fixed header, so
      // both parts make up the step to the next record.
      at += sizeof(inotify_event) + e->len;
    }
  }
  ::close(fd);
  return events;
}

TEST_F(Settings, DefaultsWriteBelowTheApplicationsKeyInSectionCommon) {
  EXPECT_EQ(ini->Target(), itAuto);
  EXPECT_EQ(ini->EffectiveTarget(), itRegistry);
  EXPECT_EQ(ini->GetRegPath(), "Software\\App\\");
  // No section has been named yet, so the empty one means Common. Once a section has been used,
  // the empty name stands for that one, as the next test shows.
  ini->WriteString("", "Name", "first");
  EXPECT_EQ(RegistryValue("\\Software\\App\\Common", "Name"), "first");
  EXPECT_EQ(ini->ReadString("", "Name", "none"), "first");
  // The path is given without a closing backslash and comes back with one, so names can be
  // appended directly.
  ini->SetRegPath("Software\\Firm\\Tool");
  EXPECT_EQ(ini->GetRegPath(), "Software\\Firm\\Tool\\");
}

TEST_F(Settings, IniSectionsOfAUserAndTheirFallback) {
  ini->SetTarget(itIniFile);
  ini->SetIniFile("user");
  // With Common off, the user's name and a dot go in front of the section, which keeps the values
  // of several users apart in one file.
  ini->SetCommon(false);
  ini->SetUser("ann");
  EXPECT_EQ(ini->GetSectionName("Main"), "ann.Main");
  EXPECT_EQ(ini->GetSectionName(""), "ann.Main");  // the last section, not mapped again
  ini->WriteInteger("", "Width", 640);
  // A second object on the expected path proves three things at once: "user" became user.INI in
  // the configuration folder, the empty section went to ann.Main, and the value can already be
  // read from outside the component.
  Owned<TIniFile> file = MakeOwned<TIniFile>(ConfigFolder() + "/user.INI");
  EXPECT_EQ(file->ReadInteger("ann.Main", "Width", 0), 640);
  // An empty user name does not drop the dot. The network user then takes the place of the empty
  // name, both in User() and in the prefix.
  ini->SetUser("");
  EXPECT_EQ(ini->GetSectionName("Main"), ".Main");
  ini->SetNetUser(true);
  EXPECT_EQ(ini->User(), ini->GetNetUserName());
  EXPECT_EQ(ini->GetSectionName("Main"), ini->GetNetUserName() + ".Main");
  // ReadSections names the file's sections as they are.
  Owned<TStringList> sections = MakeOwned<TStringList>();
  // Asking for the name of a section does not create it: of the sections resolved above, just the
  // one written to is listed.
  ini->ReadSections(*sections);
  EXPECT_EQ(sections->Text(), "ann.Main\r\n");
}

TEST_F(Settings, RootStandsForTheKeyItselfOnlyInThatSpelling) {
  ini->WriteString("#ROOT", "Direct", "1");
  // Both writes use the value name Direct on purpose: if the lower-case spelling also meant the
  // key itself, the first check below would find "2" there.
  ini->WriteString("#root", "Direct", "2");
  EXPECT_EQ(RegistryValue("\\Software\\App", "Direct"), "1");
  EXPECT_EQ(RegistryValue("\\Software\\App\\#root", "Direct"), "2");
  EXPECT_EQ(ini->ReadString("#ROOT", "Direct", ""), "1");
}

TEST_F(Settings, IniFileNamesAndFolders) {
  const std::string config = ConfigFolder();
  struct Case {
    const char *given, *stored;
  };
  // The bare name gains .INI, while the path with an extension and the empty name are stored as
  // given.
  for (const Case& c :
       {Case{"settings", "settings.INI"}, Case{"/elsewhere/app.cfg", "/elsewhere/app.cfg"}, Case{"", ""}}) {
    ini->SetIniFile(c.given);
    EXPECT_EQ(ini->IniFile(), c.stored) << c.given;
  }
  ini->SetIniFile("/elsewhere/app.cfg");
  // Under the default prefix the folder of the given name is dropped: /elsewhere/app.cfg becomes
  // app.cfg in the configuration folder. With ppFixed, below, the path is used whole.
  EXPECT_EQ(ini->GetIniName(), config + "/app.cfg");
  const std::string fixed = testing::FreshFolder("fixed") + "/exact.ini";
  ini->SetIniFile(fixed);
  ini->SetIniPrefix(ppFixed);
  EXPECT_EQ(ini->GetIniName(), fixed);
  ini->SetTarget(itIniFile);
  ini->WriteBool("S", "On", true);
  EXPECT_TRUE(std::filesystem::exists(fixed));
  ini->SetIniFile("");
  ini->SetIniPrefix(ppWindows);
  // Without a file name the program's own name is used: the stem of ParamStr(0) plus .INI.
  EXPECT_EQ(ini->GetIniName(), config + "/" + std::filesystem::path(ParamStr(0)).stem().string() + ".INI");
  ini->SetTarget(itAuto);
  EXPECT_EQ(ini->EffectiveTarget(), itRegistry);
  EXPECT_EQ(ZYKGetRootKey(rpLocalMachine), win::HKEY_LOCAL_MACHINE);
  // A number outside the enumeration yields 0 and not one of the root keys.
  EXPECT_EQ(ZYKGetRootKey(static_cast<TZYKRegRootKey>(9)), 0u);
}

/// Writes one value of every kind.
void WriteEveryKind(TZYKIniCtrl& ini) {
  // "=" separates name and value in an INI file and ";" starts a comment there, so this text comes
  // back whole only if the value is not split or cut at them.
  ini.WriteString("Kinds", "String", "text with = and ;");
  ini.WriteInteger("Kinds", "Integer", -123456);
  ini.WriteBool("Kinds", "Bool", true);
  ini.WriteDate("Kinds", "Date", EncodeDate(2024, 2, 29));
  ini.WriteTime("Kinds", "Time", EncodeTime(13, 45, 10, 0));
  ini.WriteDateTime("Kinds", "DateTime", EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 0));
  ini.WriteFloat("Kinds", "Float", 2.5);
  ini.WriteColor("Kinds", "Color", clRed);
  ini.WriteColor("Kinds", "Custom", MakeColor(0x123456));
  // 70000 needs more than 16 bits and -5 needs a sign, so a point packed into two halves of 32
  // bits would not survive.
  ini.WritePoint("Kinds", "Point", {-5, 70000});
  ini.WriteRect("Kinds", "Rect", {1, 2, 300, 400});
  Owned<TFont> font = MakeOwned<TFont>();
  font->SetName("Courier New");
  font->SetSize(14);
  font->SetColor(clBlue);
  font->SetStyle({fsBold, fsItalic});
  ini.WriteFont("Kinds", "Font", *font);
  Owned<TStringList> colors = MakeOwned<TStringList>();
  // The middle line is no name=value pair. It is dropped on the way, and CheckEveryKind expects
  // just the two colours.
  colors->SetText("ColorA=FFFFFF\nno equals sign\nColorB=808080\n");
  ini.WriteColorList("Custom Colors", *colors);
  Owned<TStringList> recent = MakeOwned<TStringList>();
  // Numbering starts at 0, so these become H0, H1 and H2.
  recent->SetText("a.txt\nb.txt\nc.txt\n");
  ini.WriteStrings("Recent", "H", *recent);
}

/// 0 when every value of WriteEveryKind reads back; otherwise the number of the first that does not.
int CheckEveryKind(TZYKIniCtrl& ini) {
  int check = 0;
  // Counts first and then passes the result on, so at every failing return check holds the number
  // of that comparison: a wrong Bool gives 3. A plain number also suits the child process, whose
  // result the parent compares with 0.
  auto expect = [&check](bool ok) { return ++check, ok; };
  if (!expect(ini.ReadString("Kinds", "String", "") == "text with = and ;")) return check;
  if (!expect(ini.ReadInteger("Kinds", "Integer", 0) == -123456)) return check;
  if (!expect(ini.ReadBool("Kinds", "Bool", false))) return check;
  if (!expect(ini.ReadDate("Kinds", "Date", 0) == EncodeDate(2024, 2, 29))) return check;
  // Times are fractions of a day and may lose their last bits as text. 1e-9 of a day is about 86
  // microseconds, far less than the one-second steps used here. Dates are whole numbers and are
  // compared exactly.
  if (!expect(std::abs(ini.ReadTime("Kinds", "Time", 0) - EncodeTime(13, 45, 10, 0)) < 1e-9)) return check;
  const TDateTime when = EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 0);
  if (!expect(std::abs(ini.ReadDateTime("Kinds", "DateTime", 0) - when) < 1e-9)) return check;
  // 2.5 has an exact binary form, so plain equality is enough.
  if (!expect(ini.ReadFloat("Kinds", "Float", 0) == 2.5)) return check;
  if (!expect(ini.ReadColor("Kinds", "Color", clBlack) == clRed)) return check;
  if (!expect(ini.ReadColor("Kinds", "Custom", clBlack) == MakeColor(0x123456))) return check;
  if (!expect(ini.ReadPoint("Kinds", "Point", {}) == TPoint{-5, 70000})) return check;
  if (!expect(ini.ReadRect("Kinds", "Rect", {}) == TRect{1, 2, 300, 400})) return check;
  Owned<TFont> font = MakeOwned<TFont>();
  if (!expect(ini.ReadFont("Kinds", "Font", *font) && font->Name() == "Courier New" && font->Size() == 14 &&
              font->Color() == clBlue && font->Style() == TFontStyles{fsBold, fsItalic}))
    return check;
  Owned<TStringList> list = MakeOwned<TStringList>();
  ini.ReadColorList("Custom Colors", *list);
  if (!expect(list->Text() == "ColorA=FFFFFF\r\nColorB=808080\r\n")) return check;
  // The list still holds the two colours. The exact text expected next shows that reading replaces
  // the content and does not append to it.
  ini.ReadStrings("Recent", "H", *list);
  if (!expect(list->Text() == "a.txt\r\nb.txt\r\nc.txt\r\n")) return check;
  return 0;
}

TEST_F(Settings, EveryKindMakesTheRoundTripThroughAnIniFileAndASecondProcess) {
  ini->SetTarget(itIniFile);
  ini->SetIniFile("kinds");
  WriteEveryKind(*ini);
  EXPECT_EQ(CheckEveryKind(*ini), 0);
  EXPECT_NE(testing::FileText(ini->GetIniName()).find("H2=c.txt"), std::string::npos);
  // The child builds a component of its own from the target and the file name alone, so the values
  // it finds must come from the file and not from the object that wrote them.
  const int child = testing::RunInChild([] {
    Owned<TZYKIniCtrl> other = MakeOwned<TZYKIniCtrl>(nullptr);
    other->SetTarget(itIniFile);
    other->SetIniFile("kinds");
    return CheckEveryKind(*other);
  });
  EXPECT_EQ(child, 0);
}

TEST_F(Settings, EveryKindMakesTheRoundTripThroughTheRegistryAndASecondProcess) {
  WriteEveryKind(*ini);
  EXPECT_EQ(CheckEveryKind(*ini), 0);
  EXPECT_EQ(RegistryValue("\\Software\\App\\Recent", "H1"), "b.txt");
  // Neither target nor path is set in the child: the defaults must lead it to the same key.
  const int child = testing::RunInChild([] {
    Owned<TZYKIniCtrl> other = MakeOwned<TZYKIniCtrl>(nullptr);
    return CheckEveryKind(*other);
  });
  EXPECT_EQ(child, 0);
}

TEST_F(Settings, MissingAndDamagedTypedValues) {
  Owned<TFont> font = MakeOwned<TFont>();
  font->SetName("Arial");
  // A missing font is reported by false and leaves the caller's font as it was. The other readers
  // answer a missing value with the default they are given.
  EXPECT_FALSE(ini->ReadFont("None", "Font", *font));
  EXPECT_EQ(font->Name(), "Arial");
  EXPECT_EQ(ini->ReadColor("None", "Color", clLime), clLime);
  EXPECT_EQ(ini->ReadFloat("None", "Float", 0.25), 0.25);
  ini->WriteString("Bad", "Float", "two and a half");
  ini->WriteString("Bad", "Date", "yesterday");
  // The default covers a missing value only. One that is present but cannot be converted raises,
  // so callers have to be ready for the exception.
  EXPECT_THROW(ini->ReadFloat("Bad", "Float", 1), EConvertError);
  EXPECT_THROW(ini->ReadDate("Bad", "Date", 0), EConvertError);
}

TEST_F(Settings, NumberedListsByNumberAndByLetter) {
  for (TZYKIniTarget target : {itIniFile, itRegistry}) {
    SCOPED_TRACE(target);
    ini->SetTarget(target);
    ini->SetIniFile("lists");
    // Needed for the second round, which starts with the letter counting that the first one left
    // on.
    ini->SetAlphaCounter(false);
    Owned<TStringList> five = MakeOwned<TStringList>();
    five->SetText("a\nb\nc\nd\ne\n");
    Owned<TStringList> read = MakeOwned<TStringList>();
    ini->WriteStringsExt("L", "H", *five, 2);
    ini->ReadStringsExt("L", "H", *read, 10);
    EXPECT_EQ(read->Text(), "a\r\nb\r\n");
    // A limit of 0 writes no entry, yet H0 and H1 from the write before are gone: writing a list
    // empties its section first.
    ini->WriteStringsExt("L", "H", *five, 0);
    ini->ReadSection("L", *read);
    EXPECT_EQ(read->Count(), 0);
    // An empty value ends the list on reading.
    five->SetStrings(1, "");
    // Stored are H0=a, an empty H1 and then c, d and e. The reader stops at H1, so the three
    // entries behind it are not returned.
    ini->WriteStrings("L", "H", *five);
    ini->ReadStrings("L", "H", *read);
    EXPECT_EQ(read->Text(), "a\r\n");
    ini->SetAlphaCounter(true);
    five->SetStrings(1, "b");
    ini->WriteStrings("L", "H", *five);
    // Just the letter names are left. Had the numbered ones stayed, H0 to H4 would be listed too.
    ini->ReadSection("L", *read);
    EXPECT_EQ(read->Text(), "HA\r\nHB\r\nHC\r\nHD\r\nHE\r\n");
  }
  // Letter counting is still on from the last round. The number is added to the code of "A": 65 +
  // 25 = 90 is "Z", and 65 + 26 = 91 is "[".
  EXPECT_EQ(ini->CounterName("H", 25), "HZ");
  EXPECT_EQ(ini->CounterName("H", 26), "H[");  // on past "Z" in character-code order
}

TEST_F(Settings, ARegistryListWithAValueOfAnotherKindReadsAsTheRegistryObjectDoes) {
  Owned<TRegistry> reg = MakeOwned<TRegistry>();
  ASSERT_TRUE(reg->OpenKey("\\Software\\App\\Typed", true));
  reg->WriteString("H0", "first");
  reg->WriteInteger("H1", 7);
  // What an integer gives when read as a string is not fixed here but taken from the registry
  // object. If that raises, the list must raise as well; if it returns text, that text must be the
  // second entry.
  Owned<TZYKRegIniFile> direct = MakeOwned<TZYKRegIniFile>(win::HKEY_CURRENT_USER, ini->GetRegPath());
  Owned<TStringList> read = MakeOwned<TStringList>();
  std::string second;
  try {
    second = direct->ReadString("Typed", "H1", "");
  } catch (const ERegistryException&) {
    EXPECT_THROW(ini->ReadStrings("Typed", "H", *read), ERegistryException);
    return;
  }
  ini->ReadStrings("Typed", "H", *read);
  // Stops the test before Strings(0) would be asked of an empty list.
  ASSERT_GE(read->Count(), 1);
  EXPECT_EQ(read->Strings(0), "first");
  if (!second.empty()) {
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->Strings(1), second);
  }
}

TEST_F(Settings, AUserPrefixedSectionHoldsItsNumberedList) {
  ini->SetTarget(itIniFile);
  ini->SetIniFile("prefixed");
  ini->SetCommon(false);
  ini->SetUser("bob");
  Owned<TStringList> list = MakeOwned<TStringList>();
  list->SetText("x\ny\n");
  ini->WriteStrings("Files", "E", *list);
  Owned<TIniFile> file = MakeOwned<TIniFile>(ini->GetIniName());
  // Read past the component, to show that the prefix is applied to lists as it is to single
  // values: y is the second entry and so lies in E1.
  EXPECT_EQ(file->ReadString("bob.Files", "E1", ""), "y");
  Owned<TStringList> read = MakeOwned<TStringList>();
  ini->ReadStrings("Files", "E", *read);
  EXPECT_EQ(read->Text(), "x\r\ny\r\n");
}

TEST_F(Settings, LetterCountingHoldsMaxEntriesTo26) {
  // The cap of 26, one entry per letter, works at two moments: switching letters on cuts the 40
  // already set, and a later 30 is cut on being set. A smaller value such as 20 passes, and with
  // letters off 30 is accepted again.
  ini->SetMaxEntries(40);
  EXPECT_EQ(ini->MaxEntries(), 40);
  ini->SetAlphaCounter(true);
  EXPECT_EQ(ini->MaxEntries(), 26);
  ini->SetMaxEntries(30);
  EXPECT_EQ(ini->MaxEntries(), 26);
  ini->SetMaxEntries(20);
  EXPECT_EQ(ini->MaxEntries(), 20);
  ini->SetAlphaCounter(false);
  ini->SetMaxEntries(30);
  EXPECT_EQ(ini->MaxEntries(), 30);
}

TEST_F(Settings, WritingAListOf255EntriesChangesTheStoreOnce) {
  Owned<TStringList> list = MakeOwned<TStringList>();
  for (int i = 0; i < 255; ++i) list->Add("entry " + std::to_string(i));
  Owned<TStringList> read = MakeOwned<TStringList>();

  ini->SetTarget(itIniFile);
  ini->SetIniFile("long");
  // Saving after each entry would give 255 here. The expected 1 means that the whole list is
  // gathered before the file is replaced.
  EXPECT_EQ(RewritesDuring(ConfigFolder(), [&] { ini->WriteStringsExt("Long", "N", *list, 255); }), 1);
  ini->ReadStringsExt("Long", "N", *read, 255);
  EXPECT_EQ(read->Count(), 255);
  EXPECT_EQ(read->Strings(254), "entry 254");

  ini->SetTarget(itRegistry);
  // Written before counting starts, so its own save is not included. The list must then remove it
  // and add 255 values within one change, so that no state with a half-filled section is stored.
  ini->WriteString("Long", "Stale", "goes");
  const std::string store = std::filesystem::path(registry::StoreFile(win::HKEY_CURRENT_USER)).parent_path();
  EXPECT_EQ(RewritesDuring(store, [&] { ini->WriteStringsExt("Long", "N", *list, 255); }), 1);
  ini->ReadStringsExt("Long", "N", *read, 255);
  EXPECT_EQ(read->Count(), 255);
  EXPECT_EQ(ini->ReadString("Long", "Stale", "gone"), "gone");
}

}  // namespace
}  // namespace zyk
