// form_open_dialog_open_scroll_500 and _50000 (per entry): the open dialog that holds a form, from Execute until its
// list has been scrolled from the first entry to the last and drawn, in a folder of 500 and of 50,000 files; the
// cost of one entry stays alike. form_open_dialog_files_200 and _2000 (per name): reading the live list of
// several chosen names, one by one in an indexed loop, while the dialog runs; it stays linear. On the headless
// screen.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <zyk/forms/embedding/form_open_dialog.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

using namespace zyk;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

std::string Numbered(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "entry%06d.txt", i);
  return name;
}

fs::path Folder(int entries) {
  const fs::path folder =
      fs::temp_directory_path() / ("zyk-bench-open-" + std::to_string(::getpid()) + "-" + std::to_string(entries));
  fs::create_directories(folder);
  for (int i = 0; i < entries; ++i) std::ofstream(folder / Numbered(i));
  return folder;
}

struct Paper {
  TForm* form;
  TZYKFormOpenDialog* dialog;
};

Paper MakePaper(const fs::path& folder, bool multi) {
  auto* form = New<TForm>(Application);
  form->SetClientWidth(640);
  form->SetClientHeight(320);
  auto* dialog = New<TZYKFormOpenDialog>(form);
  dialog->SetParent(form);
  dialog->SetInitialDir(folder.string());
  if (multi) dialog->SetOptions({TZYKFormOpenOption::ofHideReadOnly, TZYKFormOpenOption::ofAllowMultiSelect});
  return {form, dialog};
}

TWinControl* Item(TCustomForm& host, int id) { return TWinControl::FromHandle(win::GetDlgItem(host.Handle(), id)); }

/// Microseconds per entry to open the dialog on `entries` files and scroll its list to the end.
double OpenAndScroll(TestUi& ui, int entries) {
  const fs::path folder = Folder(entries);
  Paper paper = MakePaper(folder, false);
  Clock::time_point start;
  double us = 0;
  ui.AnswerModal([&](TCustomForm& host) {
    TWinControl* list = Item(host, win::lst1);
    ui.Click(list);
    ui.Key(win::VK_END);
    ui.Pump();
    us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / entries;
    host.SetModalResult(mrCancel);
  });
  start = Clock::now();
  paper.dialog->Execute();
  paper.form->Free();
  fs::remove_all(folder);
  return us;
}

/// Microseconds per name to read the live list of `names` chosen names in an indexed loop.
double ReadFiles(TestUi& ui, int names) {
  const fs::path folder = Folder(0);
  Paper paper = MakePaper(folder, true);
  std::string text;
  for (int i = 0; i < names; ++i) text += "\"" + Numbered(i) + "\" ";
  double us = 0;
  size_t total = 0;
  ui.AnswerModal([&](TCustomForm& host) {
    win::SetDlgItemText(host.Handle(), win::edt1, text.c_str());
    const auto start = Clock::now();
    for (int i = 0; i < paper.dialog->Files().Count(); ++i) total += paper.dialog->Files().Strings(i).size();
    us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / names;
    host.SetModalResult(mrCancel);
  });
  paper.dialog->Execute();
  paper.form->Free();
  fs::remove_all(folder);
  return total > 0 ? us : -1;
}

}  // namespace

int main() {
  TestUi ui;
  std::printf("zyk form_open_dialog_open_scroll_500_per_entry %.3f us\n", OpenAndScroll(ui, 500));
  std::printf("zyk form_open_dialog_open_scroll_50000_per_entry %.3f us\n", OpenAndScroll(ui, 50000));
  std::printf("zyk form_open_dialog_files_200_per_name %.3f us\n", ReadFiles(ui, 200));
  std::printf("zyk form_open_dialog_files_2000_per_name %.3f us\n", ReadFiles(ui, 2000));
  return 0;
}
