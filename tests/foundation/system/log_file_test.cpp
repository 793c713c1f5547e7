// The application's log file: header, numbering, directives, the size limit
// with clearing and backups (no entry lost, a failed backup keeps the file),
// and the exception hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/params.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/vcl/forms/application.h>
#include "../../platform/system/child_process.h"

namespace zyk {
namespace {

// The rule that closes the header's fields, and the line that the #Line directive writes.
const std::string kStars(80, '*');

// Each test gets a folder of its own and a clock that stands still, so headers and time suffixes
// can be compared as exact text.
class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->SetTitle("App");
    app = New<TZYKApplication>(nullptr);
    folder = testing::FreshFolder("log");
    // Set before the name, because under the program prefix the name's folder is replaced and the
    // log would land beside the test program.
    app->SetLogPrefix(ppFixed);
    app->SetLogName(folder + "/app.log");
  }
  void TearDown() override {
    app->Free();
    DoneApplication();
  }
  std::string Log() const { return testing::FileText(app->LogName()); }
  // Fits only while app->Version is empty, since a version adds a line of its own.
  std::string Header() const {
    const TDateTime now = Now();
    return "\r\nLogFile started: " + DateToStr(now) + " " + TimeToStr(now) + "\r\nApplication    : App\r\n" +
           "Path/ExeName   : " + ParamStr(0) + "\r\n" + kStars + "\r\n\r\nEntries:\r\n";
  }
  // Has to stay declared before useClock: members are destroyed in reverse order, so the clock
  // outlives the scope that refers to it.
  ManualClock clock{EncodeDate(2026, 3, 14) + EncodeTime(9, 26, 53, 0), 0};
  ScopedClock useClock{clock};
  TZYKApplication* app = nullptr;
  std::string folder;
};

TEST_F(LogFile, NamesTakeThePrefixFolderAndTheLogExtension) {
  // A second object is needed because SetUp has already given app a fixed prefix and a name.
  Owned<TZYKApplication> fresh = MakeOwned<TZYKApplication>(nullptr);
  const std::filesystem::path program(ParamStr(0));
  const std::string programFolder = program.parent_path().string();
  EXPECT_EQ(fresh->LogPrefix(), ppProgram);
  EXPECT_EQ(fresh->LogName(), programFolder + "/" + program.stem().string() + ".LOG");
  fresh->SetLogName("mylog");
  // A bare name gets the extension .LOG, while app.txt below keeps its own and loses only its
  // folder.
  EXPECT_EQ(fresh->LogName(), programFolder + "/mylog.LOG");
  fresh->SetLogName("/some/where/app.txt");
  EXPECT_EQ(fresh->LogName(), programFolder + "/app.txt");
  fresh->SetLogPrefix(ppWindows);
  // The new prefix shows in the name at once, without another SetLogName.
  EXPECT_EQ(fresh->LogName(), ConfigFolder() + "/app.txt");
  fresh->SetLogPrefix(ppFixed);
  fresh->SetLogName("/some/where/app.txt");
  EXPECT_EQ(fresh->LogName(), "/some/where/app.txt");
}

TEST_F(LogFile, EachRunStartsANewFileWithAHeaderAndNumberedEntries) {
  testing::WriteText(app->LogName(), "an older run\r\n");
  app->LogWrite("first");
  app->LogWrite("second");
  // The default options include aoLogAlwaysClear, so the older text is gone. Clearing happens
  // once, at the first write; otherwise the second entry would have wiped the first.
  EXPECT_EQ(Log(), Header() + "00001: first\r\n00002: second\r\n");
  EXPECT_EQ(app->LogEntries(), 2);
}

TEST_F(LogFile, HeaderShowsTheVersionAndWhatTheHandlerAdds) {
  app->Version = "2.0";
  app->OnHeaderWrite = [](TObject*, TextFile& target) { Writeln(target, "Build          : 77"); };
  app->LogWrite("x");
  const std::string log = Log();
  // One search over the joined text checks the order as well: version, then the handler's line,
  // then the closing stars.
  EXPECT_NE(
      log.find("Path/ExeName   : " + ParamStr(0) + "\r\nVersion        : 2.0\r\nBuild          : 77\r\n" + kStars),
      std::string::npos);
}

TEST_F(LogFile, DirectivesWriteNoEntryAndAreCaseSensitive) {
  // Without aoLogHeader no header is written by itself, so the one expected below comes from
  // #Header alone.
  app->Options = {aoLogNr};
  app->LogWrite("#CR");
  app->LogWrite("#Line");
  app->LogWrite("#cr");
  app->LogWrite("#Header");
  // #CR gives the empty line and #Line the stars. #cr matches no directive, so it is logged as
  // entry 1, the only one of the four calls that counts.
  EXPECT_EQ(Log(), "\r\n" + kStars + "\r\n00001: #cr\r\n" + Header());
  EXPECT_EQ(app->LogEntries(), 1);
}

TEST_F(LogFile, TimeThenDateSuffixes) {
  app->Options = {aoLogTime, aoLogDate};
  app->LogWrite("entry");
  EXPECT_EQ(Log(), "entry [" + TimeToStr(Now()) + "] [" + DateToStr(Now()) + "]\r\n");
}

TEST_F(LogFile, WithoutAlwaysClearARunAppends) {
  app->Options = {aoLogNr};
  testing::WriteText(app->LogName(), "kept\r\n");
  app->LogWrite("added");
  // The number counts the entries written by this object, not the lines already in the file.
  EXPECT_EQ(Log(), "kept\r\n00001: added\r\n");
}

/// Every numbered entry in the log and its backups.
std::multiset<std::string> EntriesIn(const std::string& folder) {
  // A multiset keeps duplicates, so an entry that ended up both in the log and in a backup would
  // show as a difference.
  std::multiset<std::string> entries;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::string text = testing::FileText(file.path().string());
    for (size_t at = 0; (at = text.find("entry ", at)) != std::string::npos; at += 6) {
      // The text is cut before the carriage return, which leaves out the line end; the number in
      // front is left out because the search starts at the word itself.
      entries.insert(text.substr(at, text.find('\r', at) - at));
    }
  }
  return entries;
}

TEST_F(LogFile, BackupsTakeTheNextFreeNumberAndNoEntryIsLost) {
  // With .l0 and .l1 taken, the first backup has to become .l2, and neither old file may be
  // overwritten.
  testing::WriteText(folder + "/app.l0", "old 0");
  testing::WriteText(folder + "/app.l1", "old 1");
  // The forty numbered lines alone come to 9 * 16 + 31 * 17 = 671 bytes, more than twice the
  // limit, so the log must be backed up on the way.
  app->LogMaxsize = 300;
  app->LogMaxAction = laBackupLog;
  std::multiset<std::string> written;
  for (int i = 1; i <= 40; ++i) {
    app->LogWrite("entry " + std::to_string(i));
    written.insert("entry " + std::to_string(i));
  }
  EXPECT_EQ(EntriesIn(folder), written);
  EXPECT_EQ(testing::FileText(folder + "/app.l0"), "old 0");
  ASSERT_TRUE(std::filesystem::exists(folder + "/app.l2"));
  // rfind from position 0 can match only at the very start, which makes it a test for a prefix.
  EXPECT_EQ(testing::FileText(folder + "/app.l2").rfind(Header(), 0), 0u);  // the first run's file
  EXPECT_EQ(Log().rfind("\r\nLogFile started: ", 0), 0u);                   // a backup's successor
  EXPECT_NE(Log().find("00040: entry 40"), std::string::npos);              // numbers go on
}

TEST_F(LogFile, AFailedBackupKeepsTheLogAndAppendsToIt) {
  app->Options = {aoLogNr};
  // The smallest limit that has an effect, as limits up to 100 are ignored.
  app->LogMaxsize = 101;
  app->LogMaxAction = laBackupLog;
  // At 202 bytes the file is over the limit before the run begins, so the first write already
  // tries a backup.
  const std::string old = std::string(200, 'o') + "\r\n";
  testing::WriteText(app->LogName(), old);
  // A folder in the backup's place: the rename cannot be made.
  std::filesystem::create_directories(folder + "/app.l0/inside");
  app->LogWrite("after");
  EXPECT_EQ(Log(), old + "00001: after\r\n");
}

TEST_F(LogFile, ClearingAtTheLimitStartsWithAHeaderAndKeepsCounting) {
  app->LogMaxsize = 101;
  app->LogMaxAction = laClearLog;
  // The size is looked at before an entry is written: this one goes in whole, and the next finds
  // the file too long and clears it.
  app->LogWrite(std::string(200, 'a'));
  app->LogWrite("next");
  EXPECT_EQ(Log(), Header() + "00002: next\r\n");
}

TEST_F(LogFile, TheSizeEventIsAskedOnEveryWriteAndMayDropTheEntry) {
  app->Options = {};
  app->LogMaxsize = 101;
  int asked = 0;
  bool cancel = false;
  app->OnMaxLogSize = [&](TObject* sender, const std::string& name, bool& c) {
    EXPECT_EQ(sender, app);
    EXPECT_EQ(name, app->LogName());
    ++asked;
    c = cancel;
  };
  // The log is still empty before this write, so the handler is not asked. The next two writes
  // find 122 bytes or more and ask once each.
  app->LogWrite(std::string(120, 'b'));
  app->LogWrite("grows");
  app->LogWrite("grows more");
  EXPECT_EQ(asked, 2);
  // A handler that leaves the flag false lets the log grow past its limit.
  EXPECT_EQ(Log(), std::string(120, 'b') + "\r\ngrows\r\ngrows more\r\n");
  cancel = true;
  app->LogWrite("dropped");
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(Log().find("dropped"), std::string::npos);
  // The limit counts only above 100.
  app->LogMaxsize = 100;
  app->LogWrite("free");
  EXPECT_EQ(asked, 3);
}

TEST_F(LogFile, ALogThatCannotBeOpenedDropsTheEntrySilently) {
  app->SetLogName(folder + "/missing/folder/app.log");
  EXPECT_NO_THROW(app->LogWrite("lost"));
  app->SetLogName(folder + "/app.log");
  app->LogWrite("found");
  EXPECT_EQ(Log().rfind(Header(), 0), 0u);  // the first successful write still starts the run
}

TEST_F(LogFile, TheExceptionHookLogsWithTheSenderAndShowsUnlessCancelled) {
  app->Options = {aoLogException};
  Owned<TComponent> button = MakeOwned<TComponent>(nullptr);
  button->SetName("Button1");
  app->LogException(button.Get());  // outside a handler: nothing
  EXPECT_FALSE(std::filesystem::exists(app->LogName()));
  // The counter runs on for the whole program, so later checks compare with its value from here.
  const int shown = Application->ShownExceptions();
  ::testing::internal::CaptureStderr();
  try {
    throw Exception("boom");
  } catch (const Exception& e) {
    // Called while the exception is still being handled, since LogException writes nothing outside
    // a catch block, as tried above.
    app->HandleException(button.Get(), e);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), Application->Title() + ": boom\n");
  // The address differs between builds and runs, so only the text up to it is compared.
  EXPECT_EQ(Log().rfind("TComponent (Name: Button1): boom, Address: ", 0), 0u) << Log();
  EXPECT_EQ(Application->ShownExceptions(), shown + 1);

  app->OnException = [](TObject*, const std::exception&, bool& cancel) { cancel = true; };
  const std::string before = Log();
  try {
    throw Exception("quiet");
  } catch (const Exception& e) {
    app->HandleException(nullptr, e);
  }
  // Cancelling in OnException stops both the log entry and the message.
  EXPECT_EQ(Log(), before);
  EXPECT_EQ(Application->ShownExceptions(), shown + 1);
}

}  // namespace
}  // namespace zyk
