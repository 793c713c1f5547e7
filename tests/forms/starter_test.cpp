// The process starter: real programs started with their arguments, their end watched and their exit code read; every
// kind of failed start reported through OnError without touching the program started before; the start at a set
// time taken by a late check too; the verbs and show commands handed on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <zyk/forms/dates/date_time.h>
#include <zyk/forms/process/starter.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/system/process/process.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Runs a TZYKStarter against small shell scripts written to a temporary folder, or against a
// launcher function that a test puts in place of the system's. SetUp connects the four events to
// one journal of text lines, so a test can compare what fired, in which order and with which code.
// Execute reports before, error and after while it runs; the end of a program is noticed later,
// while TestUi::Advance lets time pass. A test therefore clears the journal, executes, checks,
// advances and checks again.
class StarterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    starter = New<TZYKStarter>(form);
    starter->OnBeforeStart = [this](TObject*) { events.push_back("before"); };
    starter->OnAfterStart = [this](TObject*) { events.push_back("after"); };
    // The codes are read inside the handlers, so the journal holds what a user's handler would see
    // at that moment. Both handlers go through the member starter: a test that clears it must
    // replace OnError and must not let OnFinished fire.
    starter->OnError = [this](TObject*) { events.push_back("error " + std::to_string(starter->GetLastError())); };
    starter->OnFinished = [this](TObject*) { events.push_back("finished " + std::to_string(starter->ExitCode())); };
    // The process id keeps test programs that run side by side apart. The folder is emptied first
    // because ids are used again and an earlier run may have left one behind.
    folder = (std::filesystem::temp_directory_path() / ("zyk-starter-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // The form goes first and takes the starter it owns with it, so nothing can start any more when
  // the launcher and the folder go. Launchers set by the tests refer to local variables of the
  // test body, which have ended by now, so the launcher must not stay set for the next test.
  void TearDown() override {
    form->Free();
    SetLauncher(nullptr);
    std::filesystem::remove_all(folder);
  }
  // The unnamed stream closes the file at the end of its statement, before anything runs it: Linux
  // refuses to execute a file that is still open for writing. Writing the same name again replaces
  // the text, which the loop over "tool" relies on.
  std::string Script(const std::string& name, const std::string& text, mode_t mode = 0755) {
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
    return path;
  }
  // Waits in real time and serves no messages, so OnFinished still needs an Advance afterwards.
  // There is no time limit: call it when the program is sure to end.
  void WaitForEnd() {
    while (starter->ExitCode() == win::STILL_ACTIVE) std::this_thread::yield();
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKStarter* starter = nullptr;
  std::vector<std::string> events;
  std::string folder;
};

// A null parameters entry stands for the line built at run time, as the folder is not known
// earlier. That line, "a b" ;rm <folder>, must arrive as three arguments: a b, then ;rm, then the
// folder. The script exits with 0 if all three fit and its working directory is the third, and
// with 9 otherwise, so a semicolon read by a shell would show as a wrong code.
TEST_F(StarterTest, AProgramRunsWithItsArgumentsAndItsEndIsToldWithItsExitCode) {
  struct Case {
    const char* script;
    const char* parameters;
    const char* finished;
  } cases[] = {
      {"#!/bin/sh\n[ \"$1\" = 'a b' ] && [ \"$2\" = ';rm' ] && [ \"$(pwd)\" = \"$3\" ] && exit 0\nexit 9\n", nullptr,
       "finished 0"},
      {"#!/bin/sh\nexit 7\n", "", "finished 7"},
  };
  for (const Case& c : cases) {
    events.clear();
    starter->SetCommand(Script("tool", c.script));
    starter->SetParameters(c.parameters ? std::string(c.parameters) : "\"a b\" ;rm " + folder);
    starter->SetDefaultDir(folder);
    starter->Wait = true;
    starter->Execute();
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
    ui.Advance(500);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after", c.finished}));
    ui.Advance(1000);
    EXPECT_EQ(events.size(), 3u) << "OnFinished fires once";
  }
}

TEST_F(StarterTest, EveryFailedStartIsReportedAndLeavesTheRunningProgramWatched) {
  starter->SetCommand("/bin/sleep");
  starter->SetParameters("30");
  starter->Execute();
  ASSERT_EQ(starter->ExitCode(), win::STILL_ACTIVE);
  // Missing file, missing folder, no execute permission, and a file with the ELF mark but no
  // program behind it. The last text is split in two literals because E is a hex digit and would
  // otherwise be taken into the \x7F escape.
  struct Case {
    std::string command;
    const char* error;
  } cases[] = {
      {folder + "/missing", "error 2"},
      {folder + "/none/missing", "error 3"},
      {Script("not-executable", "#!/bin/sh\nexit 0\n", 0644), "error 5"},
      {Script("bad-executable",
              "\x7F"
              "ELF not really a program"),
       "error 11"},
  };
  for (const Case& c : cases) {
    events.clear();
    starter->SetCommand(c.command);
    starter->Execute();
    EXPECT_EQ(events, (std::vector<std::string>{"before", c.error, "after"})) << c.command;
    ui.Advance(500);
    EXPECT_EQ(events.size(), 3u) << c.command << ": the first program still runs and is still watched";
    EXPECT_EQ(starter->ExitCode(), win::STILL_ACTIVE);
  }
  // The journal is emptied so that the one line left comes from the sleep started at the top: its
  // exit code 1 is that of TerminateProcess, which shows that the four failed starts did not
  // replace it.
  events.clear();
  starter->TerminateProcess();
  WaitForEnd();
  ui.Advance(500);
  EXPECT_EQ(events, (std::vector<std::string>{"finished 1"}));
}

TEST_F(StarterTest, EveryFailureCodeOfTheShellIsReported) {
  for (const int code : {8, 11, 26, 31, 32}) {
    events.clear();
    SetLauncher([code](const LaunchRequest&) { return LaunchResult{code, 0}; });
    starter->SetCommand("document.txt");
    starter->Execute();
    EXPECT_EQ(events, (std::vector<std::string>{"before", "error " + std::to_string(code), "after"}));
  }
}

// The handler frees the starter while Execute is still on the stack, so Execute must return
// without touching its object or firing OnAfterStart. The Advance gives a timer left behind the
// chance to show itself.
TEST_F(StarterTest, AHandlerMayFreeTheStarter) {
  TZYKStarter* doomed = starter;
  starter = nullptr;
  doomed->OnError = [&](TObject*) { doomed->Free(); };
  doomed->OnAfterStart = [](TObject*) { ADD_FAILURE() << "a freed starter fires nothing more"; };
  doomed->SetCommand(folder + "/missing");
  doomed->Execute();
  ui.Advance(500);
}

// The journal is cleared after the second Execute, so the lines of both starts are dropped and a
// single end remains: 4 from the script, nothing from the sleep.
TEST_F(StarterTest, StartingAgainWatchesOnlyTheNewProgram) {
  starter->SetCommand("/bin/sleep");
  starter->SetParameters("3");
  starter->Execute();
  starter->SetCommand(Script("quick", "#!/bin/sh\nexit 4\n"));
  starter->SetParameters("");
  starter->Wait = true;
  starter->Execute();
  events.clear();
  ui.Advance(500);
  ui.Advance(500);
  EXPECT_EQ(events, (std::vector<std::string>{"finished 4"}));
}

TEST_F(StarterTest, VerbsShowCommandsAndTheExploredFolderAreHandedOn) {
  std::vector<LaunchRequest> asked;
  SetLauncher([&](const LaunchRequest& request) {
    asked.push_back(request);
    return LaunchResult{0, 0};
  });
  starter->SetCommand("/home/ann/letters/dear.txt");
  starter->SetParameters("-x");
  starter->SetDefaultDir("/tmp");
  starter->SetStartOption(soSW_SHOWMAXIMIZED);
  starter->Execute();
  starter->SetStartOption(soSW_MAXIMIZE);
  starter->SetStartOperation(smPrint);
  starter->Execute();
  // Exploring opens the folder of the command, not the file: /home/ann/letters/dear.txt becomes
  // /home/ann/letters/, and the parameters and default directory set above are left out.
  starter->SetStartOperation(smExplore);
  starter->Execute();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].verb, "open");
  EXPECT_EQ(asked[0].showCommand, 3);
  EXPECT_EQ(asked[0].arguments, (std::vector<std::string>{"-x"}));
  EXPECT_TRUE(asked[0].keepProcess) << "the opener's process is the one watched";
  EXPECT_EQ(asked[1].verb, "print");
  EXPECT_EQ(asked[1].showCommand, 3);
  EXPECT_EQ(asked[2].verb, "explore");
  EXPECT_EQ(asked[2].target, "/home/ann/letters/");
  EXPECT_TRUE(asked[2].arguments.empty());
  EXPECT_EQ(asked[2].directory, "");
  // Indexed by the option's own value, so the enumeration has to run from 0 to 9 in this order.
  // Different options may share a show command, as the two maximizing ones do with 3.
  const int expected[] = {0, 3, 6, 9, 5, 3, 2, 7, 8, 1};
  for (int option = soSW_HIDE; option <= soSW_SHOWNORMAL; ++option)
    EXPECT_EQ(ZYKStarterShowCommand(static_cast<TZYKStarterOptions>(option)), expected[option]);
}

TEST_F(StarterTest, AutoStartStartsOnceWhenTheTimeHasComeEvenAfterALateCheck) {
  int starts = 0;
  SetLauncher([&](const LaunchRequest&) {
    ++starts;
    return LaunchResult{0, 0};
  });
  const TDateTime noon = EncodeDate(2026, 5, 1) + EncodeTime(12, 0, 0, 0);
  const TDateTime second = EncodeTime(0, 0, 1, 0);
  // Three seconds before noon, so that StartTime is still ahead when AutoStart is switched on.
  ManualClock clock(noon - 3 * second);
  ScopedClock scoped(clock);
  starter->StartTime()->SetDateTime(noon);
  starter->SetAutoStart(true);
  const struct {
    // No check falls on noon itself: the clock jumps from 2 seconds before to 2.5 seconds after,
    // and that late check has to start the program. The two later steps must not start it again.
    TDateTime at;
    int starts;
  } steps[] = {{noon - 2 * second, 0}, {noon + 2.5 * second, 1}, {noon + 3.5 * second, 1}, {noon + 9 * second, 1}};
  for (const auto& step : steps) {
    clock.Set(step.at);
    ui.Advance(1000);
    EXPECT_EQ(starts, step.starts);
  }
  EXPECT_TRUE(starter->AutoStart()) << "AutoStart stays set";

  // The clock stands at 9 seconds past noon here, so switching AutoStart on again meets a time
  // that has already gone by, and the count stays at 1 through three more checks.
  starter->SetAutoStart(false);
  starter->StartTime()->SetDateTime(noon);  // now in the past
  starter->SetAutoStart(true);
  for (int i = 0; i < 3; ++i) {
    clock.Set(clock.Now() + second);
    ui.Advance(1000);
  }
  EXPECT_EQ(starts, 1) << "a StartTime already past never starts";
}

}  // namespace
}  // namespace zyk
