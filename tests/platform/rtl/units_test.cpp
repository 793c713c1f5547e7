// Units initialise once in the order of their uses and finalise in reverse; Halt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {
namespace {

// Global because the units' callbacks capture nothing. The order of its entries is what the tests
// check.
std::vector<std::string> journal;
bool failInit = false;

// The parts are the name, the initialisation, the finalisation and the units used; either callback
// may be null, as below.
const TUnit kBase{"Base", [] { journal.push_back("init Base"); }, [] { journal.push_back("done Base"); }, {}};
const TUnit kGraphics{
    "Graphics", [] { journal.push_back("init Graphics"); }, [] { journal.push_back("done Graphics"); }, {&kBase}};
// Base is reached both directly and through Graphics, so it would be initialised twice if units
// were not remembered.
const TUnit kControls{"Controls",
                      [] { journal.push_back("init Controls"); },
                      [] { journal.push_back("done Controls"); },
                      {&kGraphics, &kBase}};
const TUnit kFailing{"Failing",
                     [] {
                       // Raises before the journal entry, so a failed try leaves no trace of its
                       // own. The flag lets the same unit succeed later.
                       if (failInit) throw EInvalidOperation("no");
                       journal.push_back("init Failing");
                     },
                     nullptr,
                     {&kBase}};
// Declared ahead so that the two units can take each other's address.
extern const TUnit kLoopA;
const TUnit kLoopB{"LoopB", nullptr, nullptr, {&kLoopA}};
const TUnit kLoopA{"LoopA", nullptr, nullptr, {&kLoopB}};

class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    // Units stay initialised across tests in one process. The journal is cleared second, because
    // the finalisations write into it.
    FinalizeUnits();
    journal.clear();
  }
  void TearDown() override {
    FinalizeUnits();
    // Takes the throwing handler away, so that a later Halt ends the process again.
    SetHaltHandler(nullptr);
  }
};

TEST_F(Units, InitialiseOnceAfterWhatTheyUseAndFinaliseInReverse) {
  InitializeUnit(kControls);
  InitializeUnit(kGraphics);  // already done
  EXPECT_TRUE(UnitInitialized(kBase));
  FinalizeUnits();
  FinalizeUnits();  // once
  EXPECT_EQ(journal, (std::vector<std::string>{"init Base", "init Graphics", "init Controls", "done Controls",
                                               "done Graphics", "done Base"}));
  EXPECT_FALSE(UnitInitialized(kBase));
}

TEST_F(Units, AFailedInitialisationCanBeTriedAgainAndCirclesRaise) {
  failInit = true;
  EXPECT_THROW(InitializeUnit(kFailing), EInvalidOperation);
  EXPECT_FALSE(UnitInitialized(kFailing));
  // Base was initialised before Failing raised and is not rolled back; the second try only has to
  // do Failing.
  EXPECT_TRUE(UnitInitialized(kBase));
  failInit = false;
  InitializeUnit(kFailing);
  EXPECT_TRUE(UnitInitialized(kFailing));
  // LoopA needs LoopB, which needs LoopA again. The circle is noticed and raised instead of being
  // followed without end.
  EXPECT_THROW(InitializeUnit(kLoopA), EInvalidOperation);
}

// Carries the exit code out of Halt by exception, so the test goes on where the process would have
// ended.
struct Halted {
  int code;
};

TEST_F(Units, HaltRunsOnlyTheExitHandlersAndTheFinalisations) {
  InitializeUnit(kGraphics);
  AddExitProc([] { journal.push_back("exit 1"); });
  AddExitProc([] { journal.push_back("exit 2"); });
  // The journal is already complete when this throws: the exit handlers run first, the last added
  // in front, then the units finalise in reverse. Controls was never initialised and so does not
  // appear.
  SetHaltHandler([](int code) { throw Halted{code}; });
  try {
    Halt(0);
  } catch (const Halted& h) {
    EXPECT_EQ(h.code, 0);
  }
  EXPECT_EQ(journal,
            (std::vector<std::string>{"init Base", "init Graphics", "exit 2", "exit 1", "done Graphics", "done Base"}));
}

// EXPECT_EXIT runs the call in a child process, so the test program itself survives it.
TEST_F(Units, HaltEndsTheProcessWithItsCode) { EXPECT_EXIT(Halt(3), ::testing::ExitedWithCode(3), ""); }

}  // namespace
}  // namespace zyk
