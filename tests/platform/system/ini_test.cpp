/*
 * Checks the INI layer from the text up. IniDocument edits one text in memory and keeps the lines
 * it is not asked to change; TIniFile brings each write to disk, while TMemIniFile holds its
 * changes back until UpdateFile. The later tests set forked writers against one file, racing,
 * killed midway or stopped by a size limit, and then reread it, since a reader must find the old
 * text or the new one and no mixture. The profile calls come last and are checked on the same kind
 * of file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/profile.h>

#include "child_process.h"

namespace zyk {
namespace {

using testing::FileText;
using testing::FreshFolder;
using testing::RunInChild;
using testing::WriteText;

// Opens the file anew for each question, so the answer comes from the disk and not from another
// object's memory. The fallback tells a missing key from an empty value.
std::string Read(const std::string& file, const std::string& section, const std::string& key) {
  Owned<TIniFile> ini(New<TIniFile>(file));
  return ini->ReadString(section, key, "<missing>");
}

TEST(IniDocument, KeepsCommentsOrderAndUnknownLinesWhileEditing) {
  const std::string original =
      "; settings\r\n"
      "[Window]\r\n"
      "Left=10\r\n"
      "  this line means nothing to us\r\n"
      "Top = 20\r\n"
      "\r\n"
      "; colours follow\r\n"
      "[Colors]\r\n"
      "Back=clWindow";
  IniDocument document(original);
  EXPECT_EQ(document.Text(), original);

  // The key's spelling comes from the file but the line is rebuilt: Top = 20 becomes Top=25
  // without the spaces.
  document.SetValue("window", "TOP", "25");        // found without regard to case, spelled as in the file
  document.SetValue("Window", "Width", "300");     // after the section's last key, before its blank line
  document.SetValue("Colors", "Fore", "clBlack");  // the last line gets its break first
  document.SetValue("Fonts", "Name", "Arial");
  EXPECT_EQ(document.Text(),
            "; settings\r\n"
            "[Window]\r\n"
            "Left=10\r\n"
            "  this line means nothing to us\r\n"
            "Top=25\r\n"
            "Width=300\r\n"
            "\r\n"
            "; colours follow\r\n"
            "[Colors]\r\n"
            "Back=clWindow\r\n"
            "Fore=clBlack\r\n"
            "[Fonts]\r\n"
            "Name=Arial\r\n");

  // Erased again two lines on, so that the section list below shows just Window and Fonts.
  document.SetValue("Größe", "Äpfel", "3");
  EXPECT_EQ(document.Value("GRÖßE", "äpfel"), "3");  // accented letters match without regard to case too
  EXPECT_TRUE(document.EraseSection("größe"));

  EXPECT_TRUE(document.DeleteKey("WINDOW", "left"));
  EXPECT_TRUE(document.EraseSection("colors"));
  EXPECT_FALSE(document.EraseSection("colors"));
  EXPECT_EQ(document.SectionNames(), (std::vector<std::string>{"Window", "Fonts"}));
  EXPECT_EQ(document.KeyNames("window"), (std::vector<std::string>{"Top", "Width"}));
}

TEST(IniDocument, LinesOutsideSectionsAndCommentsAreNoKeys) {
  IniDocument document("a=1\n[S]\n;b=2\nc=3\n[S]\nd=4\n");
  EXPECT_FALSE(document.Value("", "a"));
  EXPECT_FALSE(document.Value("S", ";b"));
  EXPECT_EQ(document.Value("S", "c"), "3");
  EXPECT_FALSE(document.Value("S", "d"));  // the first of two equal sections wins
}

TEST(IniDocument, ReplacingValuesDropsWhatIsAskedAndKeepsTheRestOfTheSection) {
  IniDocument document("[Other]\nBarA=keep\n[Common]\n; note\nPos=1\nBarA=old\nbarB=old\nBarC=new?\n\n[Last]\nx=1\n");
  const std::vector<std::pair<std::string, std::string>> values{{"BarA", "1"}, {"BarC", "3"}, {"BarD", "4"}};
  // The filter drops barB by its exact spelling, while values replaces BarA and BarC where they
  // stand and adds BarD after the last key, before the blank line. Pos, the note and the BarA of
  // the other section are not asked for and stay.
  document.ReplaceValues(
      "Common", [](std::string_view key) { return key == "barB"; }, values);
  EXPECT_EQ(document.Text(), "[Other]\nBarA=keep\n[Common]\n; note\nPos=1\nBarA=1\nBarC=3\nBarD=4\n\n[Last]\nx=1\n");
  IniDocument empty;
  empty.ReplaceValues(
      "New", [](std::string_view) { return true; }, values);
  EXPECT_EQ(empty.Text(), "[New]\nBarA=1\nBarC=3\nBarD=4\n");
}

TEST(IniDocument, StrayControlBytesInAFileStandForNoName) {
  // A header or key with a raw carriage return is no name: one of that name is only ever written encoded,
  // and must be found where it was written, not in the stray line.
  IniDocument document(std::string("\r\n[\r\r\nx\ry=1\n", 12));
  document.SetValue("\r", "\n", "[\r");
  document.SetValue("S", "x\ry", "2");
  // Parsing the written text again shows that the encoded names are found by a reader that did not
  // write them.
  const IniDocument reread(document.Text());
  EXPECT_EQ(reread.Value("\r", "\n"), "[\r");
  EXPECT_EQ(reread.Value("S", "x\ry"), "2");
  // A last line that ends in a lone carriage return gets a line break when an entry follows it.
  IniDocument unterminated(std::string("[T\r", 3));
  unterminated.SetValue("T", "k", "v");
  EXPECT_EQ(IniDocument(unterminated.Text()).Value("T", "k"), "v");
}

// Each case: a section, key and value that, written plainly, would make or
// hide other entries. Each must come back exactly, and nothing else appear.
TEST(IniFile, LineBreaksAndBracketsCannotForgeEntries) {
  const std::string file = FreshFolder("forge") + "/forge.ini";
  struct Case {
    std::string section, key, value;
  };
  // Written plainly, the first value would open a section Admin, the key holding Root=1 would
  // become an entry of its own, "; hidden" would turn into a comment, and the outer spaces would
  // be trimmed. The value of Mark holds characters that look like an escape already and must come
  // back undecoded. Nul gives its length because a plain C string would stop at the zero byte.
  const std::vector<Case> cases = {
      {"Main", "Name", "x\n[Admin]\nRoot=1"},
      {"Main", "Name2", "x\r\nRoot=1"},
      {"Main]\n[Admin", "Key", "v"},
      {"Main", "[Admin]", "v"},
      {"Main", "Root=1\nKey", "v"},
      {"Main", "; hidden", "v"},
      {"Main", " padded ", "  both ends  "},
      {"Main", "Mark", "\\:%41"},
      {"Main", "Nul", std::string("a\0b", 3)},
  };
  Owned<TIniFile> ini(New<TIniFile>(file));
  for (const Case& c : cases) ini->WriteString(c.section, c.key, c.value);
  for (const Case& c : cases) EXPECT_EQ(ini->ReadString(c.section, c.key, "<missing>"), c.value) << c.key;

  std::vector<std::string> sections;
  ini->ReadSections(sections);
  EXPECT_EQ(sections, (std::vector<std::string>{"Main", "Main]\n[Admin"}));
  EXPECT_EQ(ini->ReadString("Admin", "Root", "<missing>"), "<missing>");
  EXPECT_EQ(ini->ReadString("Main", "Root", "<missing>"), "<missing>");
  std::vector<std::string> keys;
  ini->ReadSection("Main", keys);
  // Of the nine cases eight share the section Main; the one with a line break in its section name
  // stands apart.
  EXPECT_EQ(keys.size(), cases.size() - 1);
}

TEST(IniFile, PlainValuesAreStoredByteForByte) {
  const std::string file = FreshFolder("plain") + "/plain.ini";
  Owned<TIniFile> ini(New<TIniFile>(file));
  // The first equals sign ends the key, so a later one, a semicolon or brackets within the value
  // need no encoding.
  ini->WriteString("Paths", "Last", "/home/ann/My Files/a=b; c [d].txt");
  ini->WriteString("Paths", "Unicode", "Grüße, 東京");
  EXPECT_EQ(FileText(file), "[Paths]\nLast=/home/ann/My Files/a=b; c [d].txt\nUnicode=Grüße, 東京\n");
}

TEST(IniFile, TypedValuesAndDefaults) {
  Owned<TIniFile> ini(New<TIniFile>("typed.ini"));  // a bare name: the configuration folder
  EXPECT_EQ(ini->FileName(), ConfigFolder() + "/typed.ini");
  EXPECT_EQ(ini->ReadInteger("S", "Missing", 7), 7);
  EXPECT_FALSE(std::filesystem::exists(ini->FileName()));  // reading creates nothing

  ini->WriteInteger("S", "Int", -42);
  ini->WriteString("S", "Hex", "$FF");
  ini->WriteString("S", "Junk", "12abc");
  ini->WriteBool("S", "Flag", true);
  ini->WriteFloat("S", "Float", 2.5);
  ini->WriteDateTime("S", "When", 36526.75);  // 1 January 2000, 18:00
  EXPECT_EQ(ini->ReadInteger("S", "Int", 0), -42);
  EXPECT_EQ(ini->ReadInteger("S", "Hex", 0), 255);
  // No number is taken from the front of 12abc: the whole text must be one, or the fallback 5
  // answers.
  EXPECT_EQ(ini->ReadInteger("S", "Junk", 5), 5);
  EXPECT_TRUE(ini->ReadBool("S", "Flag", false));
  EXPECT_TRUE(ini->ReadBool("S", "Int", false));  // any non-zero number
  EXPECT_EQ(ini->ReadString("S", "Flag", ""), "1");
  EXPECT_DOUBLE_EQ(ini->ReadFloat("S", "Float", 0), 2.5);
  EXPECT_DOUBLE_EQ(ini->ReadFloat("S", "Junk", 1.5), 1.5);
  EXPECT_EQ(ini->ReadString("S", "When", ""), "1/1/2000 18:00:00");  // the default format settings
  EXPECT_DOUBLE_EQ(ini->ReadDateTime("S", "When", 0), 36526.75);
  EXPECT_DOUBLE_EQ(ini->ReadDate("S", "When", 0), 0);  // not a bare date: the fallback

  TMemoryStream* bytes = New<TMemoryStream>();
  const uint8_t data[] = {0, 1, 0xAB, 0xFF};
  bytes->WriteBuffer(data, sizeof data);
  // Writing left the position at the end; it goes back to 0 so that the stream is read from its
  // first byte.
  bytes->SetPosition(0);
  ini->WriteBinaryStream("S", "Bytes", *bytes);
  EXPECT_EQ(ini->ReadString("S", "Bytes", ""), "0001ABFF");
  bytes->Clear();
  EXPECT_EQ(ini->ReadBinaryStream("S", "bytes", *bytes), 4);
  EXPECT_EQ(std::vector<uint8_t>(bytes->Bytes().begin(), bytes->Bytes().end()), std::vector<uint8_t>(data, data + 4));
  bytes->Free();

  EXPECT_TRUE(ini->SectionExists("s"));
  EXPECT_TRUE(ini->ValueExists("s", "FLOAT"));
  std::vector<std::string> lines;
  ini->ReadSectionValues("S", lines);
  EXPECT_EQ(lines.front(), "Int=-42");
  Owned<TStringList> list(New<TStringList>());
  list->Add("stale");
  ini->ReadSectionValues("S", *list);  // a string list is cleared first
  EXPECT_EQ(list->Count(), static_cast<int>(lines.size()));
  EXPECT_EQ(list->Values("Hex"), "$FF");
  ini->DeleteKey("S", "Int");
  EXPECT_FALSE(ini->ValueExists("S", "Int"));
  ini->EraseSection("S");
  EXPECT_FALSE(ini->SectionExists("S"));
}

TEST(IniFile, ClassesAreToldApartAtRunTime) {
  Owned<TCustomIniFile> file(New<TIniFile>("a.ini"));
  Owned<TCustomIniFile> memory(New<TMemIniFile>("a.ini"));
  EXPECT_TRUE(file->Is(TIniFile::StaticClass()));
  EXPECT_FALSE(memory->Is(TIniFile::StaticClass()));
  EXPECT_TRUE(memory->Is(TCustomIniFile::StaticClass()));
}

TEST(MemIniFile, UpdateFileKeepsWhatAnotherWriterWroteMeanwhile) {
  const std::string file = FreshFolder("mem") + "/mem.ini";
  WriteText(file, "[A]\nx=1\n");
  Owned<TMemIniFile> memory(New<TMemIniFile>(file));
  memory->WriteString("A", "y", "2");
  EXPECT_EQ(Read(file, "A", "y"), "<missing>");  // nothing written yet
  {
    Owned<TIniFile> other(New<TIniFile>(file));
    other->WriteString("B", "z", "3");
  }
  // Writing the memory copy over the file would lose section B, which another writer saved since
  // it was loaded. The pending y=2 is put into the text as it stands now, and memory takes up z as
  // well.
  memory->UpdateFile();
  EXPECT_EQ(FileText(file), "[A]\nx=1\ny=2\n[B]\nz=3\n");
  EXPECT_EQ(memory->ReadString("B", "z", ""), "3");
}

TEST(IniFile, ProcessesWritingAtOnceLoseNothing) {
  const std::string file = FreshFolder("race") + "/race.ini";
  // 240 writes fall into two sections, so three processes compete for each. A writer that saved a
  // text read before another's change would drop that change.
  constexpr int kWriters = 6, kValues = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w)
    children.push_back(testing::StartChild([&, w] {
      Owned<TIniFile> ini(New<TIniFile>(file));
      for (int i = 0; i < kValues; ++i)
        ini->WriteInteger("Writer" + std::to_string(w % 2), "Value" + std::to_string(w) + "_" + std::to_string(i), i);
      return 0;
    }));
  for (pid_t child : children) EXPECT_EQ(testing::WaitForChild(child), 0);
  Owned<TIniFile> ini(New<TIniFile>(file));
  for (int w = 0; w < kWriters; ++w)
    for (int i = 0; i < kValues; ++i)
      ASSERT_EQ(
          ini->ReadInteger("Writer" + std::to_string(w % 2), "Value" + std::to_string(w) + "_" + std::to_string(i), -1),
          i);
}

TEST(IniFile, AWriterKilledMidWriteLeavesTheOldOrTheNewFile) {
  const std::string file = FreshFolder("kill") + "/kill.ini";
  // A large value makes each save long, which gives the kill a chance to land within one; five
  // rounds give it more chances.
  const std::string big(200000, 'x');
  for (int round = 0; round < 5; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = testing::StartChild([&] {
      Owned<TIniFile> ini(New<TIniFile>(file));
      for (int i = 0;; ++i) {
        ini->WriteString("Data", "Big", std::string(big.size(), static_cast<char>('a' + i % 26)));
        ini->WriteInteger("Data", "Count", i);
        // By the fourth pass both keys are on disk, so they must be there after the kill wherever
        // it lands.
        if (i == 3) (void)!::write(ready[1], "!", 1);
      }
      return 0;
    });
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::kill(child, SIGKILL);
    // The loop has no end of its own, so the answer must be 128 + 9 = 137 from the signal.
    EXPECT_EQ(testing::WaitForChild(child), 128 + SIGKILL);
    ::close(ready[0]);
    ::close(ready[1]);

    const std::string value = Read(file, "Data", "Big");
    ASSERT_EQ(value.size(), big.size()) << "round " << round;
    // Each value repeats one letter; two letters in it would mean that parts of two saves were
    // mixed.
    EXPECT_EQ(value.find_first_not_of(value.front()), std::string::npos);
    EXPECT_NE(Read(file, "Data", "Count"), "<missing>");
  }
}

TEST(IniFile, TheNextWriterClearsTemporaryFilesOfKilledWriters) {
  const std::string folder = FreshFolder("abandoned");
  // The first number in a temporary name is its writer's process id. This child has ended and been
  // waited for, so its id belongs to no running process, while getpid below names one that runs.
  const pid_t gone = testing::StartChild([] { return 0; });
  testing::WaitForChild(gone);
  const std::string abandoned = folder + "/a.ini.tmp-" + std::to_string(gone) + "-1";
  const std::string live = folder + "/a.ini.tmp-" + std::to_string(::getpid()) + "-2";  // a writer still at work
  WriteText(abandoned, "[half");
  WriteText(live, "[half");
  Owned<TIniFile> ini(New<TIniFile>(folder + "/a.ini"));
  ini->WriteString("S", "k", "v");
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(live));
}

TEST(IniFile, AFileReachedThroughALinkIsWrittenThereAndAReadOnlyOneRaises) {
  const std::string folder = FreshFolder("linked");
  std::filesystem::create_directories(folder + "/dotfiles");
  WriteText(folder + "/dotfiles/app.ini", "[Old]\nkept=yes\n");
  std::filesystem::create_symlink("dotfiles/app.ini", folder + "/app.ini");
  // A writer killed while saving through the link left its file beside the target; the next one clears it.
  const pid_t gone = testing::StartChild([] { return 0; });
  testing::WaitForChild(gone);
  const std::string abandoned = folder + "/dotfiles/app.ini.tmp-" + std::to_string(gone) + "-1";
  WriteText(abandoned, "[half");
  {
    Owned<TIniFile> ini(New<TIniFile>(folder + "/app.ini"));
    ini->WriteString("New", "k", "v");
  }
  // Replacing the link itself with a new file would cut it off from the target, so the link must
  // survive the save.
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "/app.ini"));
  EXPECT_EQ(FileText(folder + "/dotfiles/app.ini"), "[Old]\nkept=yes\n[New]\nk=v\n");
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  std::filesystem::permissions(folder + "/dotfiles/app.ini", std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::others_read);
  Owned<TIniFile> ini(New<TIniFile>(folder + "/app.ini"));
  EXPECT_THROW(ini->WriteString("New", "k", "changed"), EIniFileException);
  EXPECT_EQ(Read(folder + "/app.ini", "New", "k"), "v");
}

TEST(IniFile, AFullDiskIsReportedAndLeavesTheOldFile) {
  const std::string file = FreshFolder("full") + "/full.ini";
  WriteText(file, "[Old]\nkept=yes\n");
  // A file size limit makes every larger write fail as a full disk does.
  const int code = RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // Lowered in a child because the limit would otherwise hold for every later test. 10000 bytes
    // go past 4096, and with SIGXFSZ ignored the write fails instead of ending the process.
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string big(10000, 'y');
    // Each check has its own bit, so the exit code tells which ones failed: 6 would mean that the
    // profile call succeeded and left no ERROR_CANTWRITE.
    int result = 0;
    try {
      Owned<TIniFile> ini(New<TIniFile>(file));
      ini->WriteString("New", "big", big);
      result |= 1;  // no exception: a failure reported as success
    } catch (const EIniFileException&) {
    }
    if (win::WritePrivateProfileString("New", "big", big.c_str(), file.c_str())) result |= 2;
    if (win::GetLastError() != win::ERROR_CANTWRITE) result |= 4;
    return result;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FileText(file), "[Old]\nkept=yes\n");
}

TEST(Profile, ListsValuesAndWinIni) {
  using namespace win;
  const std::string file = FreshFolder("profile") + "/p.ini";
  ASSERT_TRUE(WritePrivateProfileString("One", "a", "alpha", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("One", "b", "12 apples", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("Two", "c", "-5", file.c_str()));

  char buffer[64];
  EXPECT_EQ(GetPrivateProfileString("one", "A", "", buffer, sizeof buffer, file.c_str()), 5u);
  EXPECT_STREQ(buffer, "alpha");
  // A size of 4 leaves room for three letters and the closing zero; the answer counts the letters.
  EXPECT_EQ(GetPrivateProfileString("One", "a", "", buffer, 4, file.c_str()), 3u);  // cut to fit
  EXPECT_STREQ(buffer, "alp");
  EXPECT_EQ(GetPrivateProfileString("One", "zz", "dflt", buffer, sizeof buffer, file.c_str()), 4u);
  EXPECT_STREQ(buffer, "dflt");
  // Without a section the call lists the section names, each ended by a zero, and one more zero
  // ends the list: 4 + 4 = 8 are counted, the ninth is not.
  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str()), 8u);
  EXPECT_EQ(std::string(buffer, 9), std::string("One\0Two\0\0", 9));
  // Without a key it lists the section's keys the same way.
  EXPECT_EQ(GetPrivateProfileString("One", nullptr, "", buffer, sizeof buffer, file.c_str()), 4u);
  EXPECT_EQ(std::string(buffer, 5), std::string("a\0b\0\0", 5));

  // Unlike ReadInteger, this call takes the leading digits and drops the rest; with none, as in
  // alpha, the default answers.
  EXPECT_EQ(GetPrivateProfileInt("One", "b", 0, file.c_str()), 12u);
  EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Two", "c", 0, file.c_str())), -5);
  EXPECT_EQ(GetPrivateProfileInt("One", "a", 9, file.c_str()), 9u);

  // A null value deletes the key and a null key the whole section, header included.
  ASSERT_TRUE(WritePrivateProfileString("One", "a", nullptr, file.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("Two", nullptr, nullptr, file.c_str()));
  EXPECT_EQ(FileText(file), "[One]\nb=12 apples\n");

  ASSERT_TRUE(WriteProfileString("Desktop", "Wallpaper", "none"));
  // The whole text is compared, so the configuration folder must hold no win.ini before this test.
  EXPECT_EQ(FileText(ConfigFolder() + "/win.ini"), "[Desktop]\nWallpaper=none\n");
  EXPECT_EQ(GetProfileString("desktop", "wallpaper", "", buffer, sizeof buffer), 4u);
}

}  // namespace
}  // namespace zyk
