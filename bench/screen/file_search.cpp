// file_search_*: the file search over a tree of 100,000 files that the bench makes in a temporary folder, against
// find and grep -rl on the same tree in the same run, with a warm cache: listing every name, and finding the
// files that hold a text (one in ten does). file_search_list_box: 50,000 hits into a list box, whose items take
// them in one update for each folder rather than a repaint for each. On the headless screen.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <zyk/extended/lists/header_list_box.h>
#include <zyk/forms/search/file_grep.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

extern char** environ;

using namespace zyk;

namespace {

constexpr int kFolders = 100, kFilesEach = 1000;

void MakeTree(const std::string& root) {
  for (int d = 0; d < kFolders; ++d) {
    const std::string folder = root + "/d" + std::to_string(d);
    std::filesystem::create_directories(folder);
    for (int f = 0; f < kFilesEach; ++f) {
      const std::string name = folder + "/file" + std::to_string(f) + (f % 2 ? ".txt" : ".dat");
      const int fd = open(name.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
      if (f % 10 == 0) {
        static const char kText[] = "a line of text\nanother line with the needle in it\n";
        if (write(fd, kText, sizeof kText - 1) < 0) std::abort();
      }
      close(fd);
    }
  }
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs a program with its output thrown away; answers its time.
double Run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  int status = 0;
  waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return Seconds(start);
}

double Search(TZYKFileGrep& grep, const std::string& root, const std::string& content, int& hits) {
  grep.SetDirs(root);
  grep.SetFileMasks("*");
  grep.SetContent(content);
  const auto start = std::chrono::steady_clock::now();
  grep.Grep();
  const double seconds = Seconds(start);
  hits = grep.Results().Count();
  return seconds;
}

template <class F>
double Best(int runs, F measure) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) best = std::min(best, measure());
  return best;
}

}  // namespace

int main() {
  TestUi ui;
  std::string pattern = (std::filesystem::temp_directory_path() / "zyk-search-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const std::string root = pattern;
  MakeTree(root);
  auto* form = New<TForm>(Application);
  auto* grep = New<TZYKFileGrep>(form);
  grep->SetThreadedSearch(false);
  grep->SetAttributes({fmArchive});  // the files, as find -type f lists them
  int hits = 0;
  Run({"find", root, "-type", "f"});  // warms the cache
  const double find = Best(3, [&] { return Run({"find", root, "-type", "f"}); });
  const double list = Best(3, [&] { return Search(*grep, root, "", hits); });
  std::printf("zyk file_search_find %.3f ms\n", find * 1000);
  std::printf("zyk file_search_list %.3f ms\n", list * 1000);
  std::printf("zyk file_search_list_hits %d files\n", hits);
  std::printf("zyk file_search_list_against_find %.2f times\n", list / find);
  const double grepRl = Best(3, [&] { return Run({"grep", "-rl", "needle", root}); });
  const double content = Best(3, [&] { return Search(*grep, root, "needle", hits); });
  std::printf("zyk file_search_grep_rl %.3f ms\n", grepRl * 1000);
  std::printf("zyk file_search_content %.3f ms\n", content * 1000);
  std::printf("zyk file_search_content_hits %d files\n", hits);
  std::printf("zyk file_search_content_against_grep %.2f times\n", content / grepRl);

  // Half the tree's files, into a shown list box.
  form->SetBounds(0, 0, 400, 300);
  form->Show();
  auto* box = New<TZYKListBox>(form);
  box->SetParent(form);
  box->SetBounds(0, 0, 380, 280);
  ui.Pump();
  grep->SetOutStringList(box);
  grep->SetFileMasks("*.txt");
  grep->SetContent("");
  const auto start = std::chrono::steady_clock::now();
  grep->Grep();
  ui.Pump();
  const double boxed = Seconds(start);
  std::printf("zyk file_search_list_box %.3f ms\n", boxed * 1000);
  std::printf("zyk file_search_list_box_per_item %.3f us\n", boxed * 1e6 / box->GetItems().Count());
  std::printf("zyk file_search_list_box_items %d lines\n", box->GetItems().Count());
  form->Free();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
