// The open dialog in a real window, driven by tools/x11-check-dialogs2: a child dialog from a template holds a
// program's form, the hook tells each folder the dialog shows, and the probe says where the name box and the
// tool bar are and what the dialog gave back, so that clicks and keys can be checked from outside.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/dialogs/file_toolbar.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace {

using namespace zyk;

void Say(const char* format, auto... args) {
  std::printf(format, args...);
  std::printf("\n");
  std::fflush(stdout);
}

TForm* embedded = nullptr;
win::HWND shown = 0;  // the dialog, once it told its first notice

/// Where a person clicks, from the dialog window's top left corner: the middle of the name box, and of the tool
/// bar's second button (up).
void TellPlaces(TObject*, bool& done) {
  done = true;
  static bool told = false;
  if (told || !shown || !win::IsWindowVisible(shown)) return;
  told = true;
  win::RECT window, edit, bar;
  win::GetWindowRect(shown, &window);
  win::GetWindowRect(win::GetDlgItem(shown, win::edt1), &edit);
  win::GetWindowRect(win::FindWindowEx(shown, 0, kToolbarClass, nullptr), &bar);
  Say("ready %d %d %d %d", (edit.Left + edit.Right) / 2 - window.Left, (edit.Top + edit.Bottom) / 2 - window.Top,
      bar.Left + (bar.Right - bar.Left) * 3 / 8 - window.Left, (bar.Top + bar.Bottom) / 2 - window.Top);
}

win::UINT_PTR Hook(win::HWND hwnd, win::UINT msg, win::WPARAM, win::LPARAM lParam) {
  if (msg == win::WM_INITDIALOG) {
    embedded->SetParentWindow(hwnd);
    win::RECT r;
    win::GetClientRect(win::GetParent(hwnd), &r);
    embedded->SetBounds(0, 0, r.Right, r.Bottom);
    win::SetWindowPos(embedded->Handle(), win::HWND_BOTTOM, 0, 0, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  }
  if (msg == win::WM_DESTROY) embedded->SetParentWindow(0);
  if (msg != win::WM_NOTIFY) return 0;
  const auto* notice = reinterpret_cast<const win::OFNOTIFY*>(lParam);
  const win::HWND dialog = notice->hdr.hwndFrom;
  if (notice->hdr.code == win::CDN_FOLDERCHANGE) {
    char folder[512] = {};
    win::SendMessage(dialog, win::CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<win::LPARAM>(folder));
    static int shownFolders = 0;
    Say("folder %d %s", ++shownFolders, folder);
  }
  if (notice->hdr.code == win::CDN_INITDONE) shown = dialog;
  return 0;
}

std::vector<uint8_t> Template() {
  // A dialog of 300 x 200 dialog units with the standard controls' place, stc32, at (0, 40).
  std::vector<uint8_t> t;
  auto word = [&](uint16_t v) {
    t.push_back(static_cast<uint8_t>(v & 0xFF));
    t.push_back(static_cast<uint8_t>(v >> 8));
  };
  for (uint16_t w : {0x0000, 0x4400, 0, 0, 1, 0, 0, 300, 200, 0, 0, 0}) word(w);
  for (uint16_t w : {0x0000, 0x4002, 0, 0, 0, 40, 215, 141, 0x045F, 0xFFFF, 0x0082, 0, 0, 0}) word(w);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  Application->SetTitle("zyk file dialog probe");
  Application->OnIdle = &TellPlaces;
  Owned<TForm> form(New<TForm>(Application));
  embedded = form.Get();
  auto* label = New<TLabel>(form.Get());
  label->SetParent(form.Get());
  label->SetBounds(12, 12, 400, 20);
  label->SetCaption("The program's own form, above the dialog's controls");
  const std::vector<uint8_t> bytes = Template();
  const win::HANDLE block = win::GlobalAlloc(win::GMEM_FIXED, bytes.size());
  std::memcpy(win::GlobalLock(block), bytes.data(), bytes.size());
  win::GlobalUnlock(block);
  char buffer[1024] = {};
  win::OPENFILENAME ofn;
  ofn.hInstance = block;
  ofn.lpstrFile = buffer;
  ofn.nMaxFile = sizeof buffer;
  ofn.lpstrFilter = "All files\0*\0";
  ofn.lpstrInitialDir = argc > 1 ? argv[1] : ".";
  ofn.lpstrTitle = "zyk file dialog probe";
  ofn.lpfnHook = &Hook;
  ofn.Flags = win::OFN_EXPLORER | win::OFN_ENABLEHOOK | win::OFN_ENABLETEMPLATEHANDLE | win::OFN_HIDEREADONLY;
  const bool chosen = win::GetOpenFileName(&ofn);
  Say("result %d %s", chosen ? 1 : 0, buffer);
  win::GlobalFree(block);
  form.Reset();
  DoneApplication();
  Say("exit");
}
