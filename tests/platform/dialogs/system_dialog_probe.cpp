// The folder browser and the print dialog in a real window, driven by tools/x11-check-dialogs3: the probe says
// where the box of the tree's first branch is, which folder is selected as the user moves, and what each dialog
// gave back, so that clicks and keys can be checked from outside.
#include <cstdio>
#include <cstring>
#include <string>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/folder_dialog.h>
#include <zyk/platform/dialogs/print_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace {

using namespace zyk;

void Say(const char* format, auto... args) {
  std::printf(format, args...);
  std::printf("\n");
  std::fflush(stdout);
}

win::HWND browser = 0;

/// Where a person clicks, from the dialog window's top left corner: the box of the tree's second row.
void TellPlaces(TObject*, bool& done) {
  done = true;
  static bool told = false;
  if (told || !browser || !win::IsWindowVisible(browser)) return;
  told = true;
  win::RECT window, tree;
  win::GetWindowRect(browser, &window);
  win::GetWindowRect(win::GetDlgItem(browser, win::IDC_BROWSE_TREE), &tree);
  auto* list = Cast<TDialogList>(TWinControl::FromHandle(win::GetDlgItem(browser, win::IDC_BROWSE_TREE)));
  const int rowHeight = list ? list->ItemHeight() : 13;
  Say("ready %d %d", tree.Left - window.Left + 4 + 16 + 5, tree.Top - window.Top + 2 + rowHeight + rowHeight / 2);
}

int Callback(win::HWND dialog, win::UINT msg, win::LPARAM lParam, win::LPARAM) {
  if (msg == win::BFFM_INITIALIZED) browser = dialog;
  if (msg == win::BFFM_SELCHANGED) {
    char path[win::MAX_PATH];
    Say("selected %s", win::SHGetPathFromIDList(reinterpret_cast<win::LPCITEMIDLIST>(lParam), path) ? path : "-");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  Application->SetTitle("zyk system dialog probe");
  Application->OnIdle = &TellPlaces;
  win::LPITEMIDLIST root = ItemListOfPath(argc > 1 ? argv[1] : "/");
  char name[win::MAX_PATH] = {};
  win::BROWSEINFO bi;
  bi.pidlRoot = root;
  bi.pszDisplayName = name;
  bi.lpszTitle = "zyk folder probe: choose a folder";
  bi.ulFlags = win::BIF_RETURNONLYFSDIRS | win::BIF_STATUSTEXT;
  bi.lpfn = &Callback;
  win::LPITEMIDLIST chosen = win::SHBrowseForFolder(&bi);
  char path[win::MAX_PATH] = {};
  Say("folder %d %s", chosen ? 1 : 0, chosen && win::SHGetPathFromIDList(chosen, path) ? path : "");
  win::CoTaskMemFree(chosen);
  win::CoTaskMemFree(root);
  win::PRINTDLG pd;
  pd.Flags = win::PD_PAGENUMS | win::PD_NOWARNING;
  pd.nMinPage = 1;
  pd.nMaxPage = 9;
  pd.nFromPage = 1;
  pd.nToPage = 9;
  Say("print shown");
  const bool printed = win::PrintDlg(&pd);
  Say("print %d %d %d %d", printed ? 1 : 0, pd.nFromPage, pd.nToPage, pd.nCopies);
  win::GlobalFree(pd.hDevMode);
  win::GlobalFree(pd.hDevNames);
  DoneApplication();
  Say("exit");
}
