// The file search over a small tree made for each test: masks and folder lists (stray separators, many masks),
// sizes past 2 GB, attributes and result lines, contents (and the entries that cannot be read), dates, links that
// loop, cancelling, and freeing the component from its own handler or before its worker is served.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/search/file_grep.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {
namespace {

namespace fs = std::filesystem;

// The handlers gather each result line in found and count how searches end in finished and
// cancelled. Threading is off by default here, so Grep has done its work when it returns and a
// test can check the three at once; one test turns it on and serves the worker itself.
class FileGrepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "grep-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    root = pattern + "/";
    form = New<TForm>(Application);
    grep = New<TZYKFileGrep>(form);
    grep->SetThreadedSearch(false);
    grep->OnFound = [this](TObject*, const std::string& line) { found.push_back(line); };
    grep->OnFinished = [this](TObject*) { ++finished; };
    grep->OnCancel = [this](TObject*) { ++cancelled; };
  }
  void TearDown() override {
    form->Free();
    std::error_code ignored;
    // Tests without a "locked" folder make this call fail, which the error code absorbs instead of
    // an exception.
    fs::permissions(root + "locked", fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }
  void Write(const std::string& name, const std::string& text) {
    // Parent folders are created as needed, so a name such as "a/b/file" builds the tree too.
    fs::create_directories(fs::path(root + name).parent_path());
    std::ofstream(root + name, std::ios::binary) << text;
  }
  // Results are not cleared here. A test that searches twice clears found itself or counts the
  // lines of both runs; calling Grep alone repeats the search with the same folders and masks.
  void Search(const std::string& dirs, const std::string& masks) {
    grep->SetDirs(dirs);
    grep->SetFileMasks(masks);
    grep->Grep();
  }

  TestUi ui;
  LibraryApplication library;
  std::string root;
  TForm* form = nullptr;
  TZYKFileGrep* grep = nullptr;
  std::vector<std::string> found;
  int finished = 0, cancelled = 0;
};

TEST_F(FileGrepTest, EachFolderIsSearchedForEachMaskInOrderAndAStraySeparatorIsNoFolder) {
  Write("one/a.txt", "");
  Write("one/b.ini", "");
  Write("two/c.txt", "");
  Write("two/d.doc", "");
  std::vector<std::string> entered;
  grep->OnDirChange = [&](TObject*, const std::string& dir) { entered.push_back(dir); };
  grep->SetReturnValues({rvFilename});
  // The leading, doubled and trailing semicolons leave empty parts, which are skipped rather than
  // taken as folders.
  Search(";" + root + "one;;" + root + "two;", "*.txt;*.ini");
  EXPECT_EQ(found, (std::vector<std::string>{"a.txt;", "b.ini;", "c.txt;"}));
  // Two masks do not make two visits: each folder is announced once, with a closing slash.
  EXPECT_EQ(entered, (std::vector<std::string>{root + "one/", root + "two/"}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(grep->Results().Count(), 3);
}

TEST_F(FileGrepTest, AnyNumberOfMasksIsHonouredAndAFileFittingTwoIsReportedTwice) {
  std::string masks;
  // Makes 150 masks, *.x0 to *.x149; f.x149 fits just the last of them, so a limit on the number
  // of masks would lose it.
  for (int i = 0; i < 150; ++i) masks += "*.x" + std::to_string(i) + ";";
  // Masks ignore case, so g.last fits both of these and is reported once for each.
  masks += "*.last;*.LAST";
  Write("f.x149", "");
  Write("g.last", "");
  grep->SetReturnValues({rvFilename});
  Search(root, masks);
  EXPECT_EQ(found, (std::vector<std::string>{"f.x149;", "g.last;", "g.last;"}));
}

TEST_F(FileGrepTest, SizesAreComparedInFullAlsoPastTwoGigabytes) {
  Write("ten", std::string(10, 'x'));
  Write("eleven", std::string(11, 'x'));
  const int fd = open((root + "sparse").c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  // A sparse file of 3221225472 bytes; read as a signed 32-bit number that would be -1073741824.
  ASSERT_EQ(ftruncate(fd, int64_t{3} << 30), 0);
  close(fd);
  grep->SetReturnValues({rvFilename, rvSize});
  grep->SetAttributes({fmArchive});
  Search(root, "*");
  EXPECT_EQ(found, (std::vector<std::string>{"eleven;11;", "sparse;3221225472;", "ten;10;"}));
  found.clear();
  // Both limits include their own value: equal limits of 10 keep the file of 10 bytes and drop the
  // one of 11.
  grep->SetMinSize(10);
  grep->SetMaxSize(10);
  grep->Grep();
  EXPECT_EQ(found, (std::vector<std::string>{"ten;10;"}));
  found.clear();
  grep->SetMinSize(2147483647);
  // A maximum of 0 means no upper limit, otherwise the sparse file could not be reported.
  grep->SetMaxSize(0);
  grep->Grep();
  EXPECT_EQ(found, (std::vector<std::string>{"sparse;3221225472;"}));
}

TEST_F(FileGrepTest, ResultLinesAndTheAttributesThatListEntries) {
  Write("sub/readme.txt", "");
  Write(".secret", "");
  // Leaving only the owner's read bit makes the file read-only, which gives it the r in "rah"; the
  // leading dot gives the h.
  fs::permissions(root + ".secret", fs::perms::owner_read);
  // The folder and its name, each followed by the delimiter.
  Search(root + "sub", "readme.txt");
  EXPECT_EQ(found, (std::vector<std::string>{root + "sub/;readme.txt;"}));
  // The attribute letters come last, with nothing after them.
  found.clear();
  grep->SetReturnValues({rvFilename, rvAttr});
  Search(root, "*");
  EXPECT_EQ(found, (std::vector<std::string>{".secret;rah", "sub;d", "readme.txt;a"}));
  // Without fmAnyfile neither hidden files nor folders are listed.
  found.clear();
  grep->SetAttributes({fmReadOnly});
  grep->Grep();
  // readme.txt is not read-only and is still listed, so this attribute does not narrow the search
  // to read-only files. The hidden .secret is left out although it is read-only.
  EXPECT_EQ(found, (std::vector<std::string>{"readme.txt;a"}));
}

TEST_F(FileGrepTest, ContentIsFoundWithinALineAndWhatCannotBeReadFailsTheTestOnly) {
  // The match starts at the second a of "aab". A comparison that gave up after "aa" without trying
  // that a again would miss it.
  Write("hit.txt", "zz\naab\n");
  // Here a and b are on different lines, so "ab" must not match across the break.
  Write("split.txt", "a\nb\n");
  // The folder's own name fits *.txt, but there is no content to read in it; the file inside does
  // not fit the mask.
  Write("folder.txt/inner", "ab");
  // A pipe without a writer would block a plain open for reading, and the test would hang.
  ASSERT_EQ(mkfifo((root + "pipe.txt").c_str(), 0644), 0);
  // Reading this device never reaches an end, so a search that followed the link for its content
  // would not return.
  ASSERT_EQ(symlink("/dev/zero", (root + "zero.txt").c_str()), 0);
  Write("locked/closed.txt", "ab");
  fs::permissions(root + "locked/closed.txt", fs::perms::none);
  grep->SetReturnValues({rvFilename});
  grep->SetContent("ab");
  Search(root, "*.txt");
  // Someone who may read anything reads the closed file too.
  std::vector<std::string> expected{"hit.txt;"};
  if (geteuid() == 0) expected.insert(expected.begin(), "closed.txt;");
  // Only the set of files matters here, so the order in which folders were visited is sorted away.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
  // An entry that cannot be read counts as no match; the search still finishes normally, once.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(FileGrepTest, LinksToFoldersAreNeverFollowedAndDotFoldersOnlyWhenHiddenIsAsked) {
  Write("a/b/file", "");
  Write(".cache/file", "");
  // One link leads from a/b back up to a, the other from a to the root. Following either would go
  // round in circles and report the file again.
  ASSERT_EQ(symlink("..", (root + "a/b/up").c_str()), 0);
  ASSERT_EQ(symlink(root.c_str(), (root + "a/loop").c_str()), 0);
  grep->SetReturnValues({rvDir, rvFilename});
  Search(root, "file");
  EXPECT_EQ(found, (std::vector<std::string>{root + ".cache/;file;", root + "a/b/;file;"}));
  found.clear();
  // With only fmArchive asked for, hidden entries are out, so .cache is not entered and its file
  // disappears from the results.
  grep->SetAttributes({fmArchive});
  grep->Grep();
  EXPECT_EQ(found, (std::vector<std::string>{root + "a/b/;file;"}));
}

TEST_F(FileGrepTest, ModifiedAfterKeepsFilesWrittenOnOrAfterTheMomentInLocalTime) {
  Write("old", "");
  Write("new", "");
  auto stamp = [&](const std::string& name, TDateTime when) {
    // 25569 is the day number of 1 January 1970 in TDateTime, and the half rounds to the nearest
    // second. 1 January 2000 is day 36526, so 10957 days give 946684800.
    const int64_t seconds = static_cast<int64_t>((when - 25569.0) * 86400.0 + 0.5);
    tm local{};
    const time_t guess = static_cast<time_t>(seconds);
    localtime_r(&guess, &local);
    // The seconds were counted as if the local clock were UTC, so the zone's offset is taken off.
    // At one hour ahead of UTC, 946684800 becomes 946681200, which is local midnight.
    const timeval times[2] = {{seconds - local.tm_gmtoff, 0}, {seconds - local.tm_gmtoff, 0}};
    ASSERT_EQ(utimes((root + name).c_str(), times), 0);
  };
  // One second before the limit, while the other file lies exactly on it; together they show that
  // the limit itself is included.
  stamp("old", EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 0));
  stamp("new", EncodeDate(2000, 1, 1));
  grep->SetReturnValues({rvFilename});
  grep->SetLookForDates({lfModifiedAfter});
  grep->ModifiedAfter()->SetDateTime(EncodeDate(2000, 1, 1));
  Search(root, "*");
  EXPECT_EQ(found, (std::vector<std::string>{"new;"}));
}

TEST_F(FileGrepTest, CancelEndsWithOnCancelAndACancelWhileIdleDoesNotStopTheNextSearch) {
  Write("a/1", "");
  Write("b/2", "");
  grep->SetReturnValues({rvFilename});
  // Nothing is running, so this must leave no mark: the next search finishes and OnCancel is not
  // called.
  grep->Cancel();
  Search(root, "*");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(cancelled, 0);
  found.clear();
  // Replaces the fixture's handler and cancels from inside the first report, so the second file is
  // not reported.
  grep->OnFound = [this](TObject*, const std::string& line) {
    found.push_back(line);
    grep->Cancel();
  };
  grep->Grep();
  EXPECT_EQ(found.size(), 1u);
  // Still 1 from the first search: a cancelled search calls OnCancel instead of OnFinished, not
  // both.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(FileGrepTest, TheListBoxKeepsEarlierLinesAndTheOwnListOnlyTheLast) {
  auto* list = New<TZYKListBox>(form);
  list->SetParent(form);
  grep->SetOutStringList(list);
  Write("x", "");
  grep->SetReturnValues({rvFilename});
  Search(root, "x");
  grep->Grep();
  // Two searches with one hit each: the list box holds both lines, while Results was started
  // afresh and holds one.
  EXPECT_EQ(list->GetItems().Count(), 2);
  EXPECT_EQ(list->GetItems()[1], "x;");
  EXPECT_EQ(grep->Results().Count(), 1);
  // The list box goes first. The component must drop its pointer to it, and the next search then
  // fills only its own list.
  list->Free();
  grep->Grep();
  EXPECT_EQ(grep->OutStringList(), nullptr);
  EXPECT_EQ(grep->Results().Count(), 1);
}

TEST_F(FileGrepTest, NamesWithLineBreaksAndQuotesAreReportedAsTheyAre) {
  // The name contains the delimiter itself. It is reported without escaping, so a line cannot be
  // split reliably at semicolons.
  const std::string odd = "a\nb \"c' ;d";
  Write(odd, "");
  grep->SetReturnValues({rvFilename});
  Search(root, "*");
  EXPECT_EQ(found, (std::vector<std::string>{odd + ";"}));
}

TEST_F(FileGrepTest, FreedFromItsOwnHandlerTheSearchEndsWithoutAnotherEvent) {
  Write("a/1", "");
  Write("b/2", "");
  grep->OnFound = [this](TObject*, const std::string& line) {
    found.push_back(line);
    // The component is freed while its own search is still calling this handler. After this the
    // test must not use grep, and the search may neither go on to b/2 nor raise an ending event.
    grep->Free();
  };
  Search(root, "*");
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(finished + cancelled, 0);
}

TEST_F(FileGrepTest, AThreadedSearchRunsWhenServedAndOneFreedBeforeThatDoesNothing) {
  Write("x", "");
  grep->SetThreadedSearch(true);
  grep->SetReturnValues({rvFilename});
  Search(root, "x");
  // Grep returns at once, and results arrive only when the main thread calls CheckSynchronize.
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(grep->Searching());
  // Had this second call been queued, the line and the finish would each be counted twice below.
  grep->Grep();  // ignored while one waits
  while (grep->Searching()) CheckSynchronize(5000);
  EXPECT_EQ(found, (std::vector<std::string>{"x;"}));
  EXPECT_EQ(finished, 1);

  Search(root, "x");
  grep->Free();
  // Serves whatever the worker left behind. The component is gone, so the counts must stay as the
  // first search left them.
  CheckSynchronize(5000);
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace zyk
