// Dialog templates in memory, as a program hands them to the file dialogs: a damaged one is refused, never read
// past its end; what is read is made into a dialog, whose items all exist.
#include <cstddef>
#include <cstdint>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/dialog_template.h>
#include <zyk/platform/user/windows/windows.h>

namespace {

zyk::win::INT_PTR Proc(zyk::win::HWND, zyk::win::UINT, zyk::win::WPARAM, zyk::win::LPARAM) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  static TestUi* ui = new TestUi;  // the headless display, for the whole run
  TDialogTemplate parsed;
  if (!ParseDialogTemplate(data, size, parsed)) return 0;
  // Far-off or huge bounds are the template's own business; the dialog is made and goes again.
  const win::HWND parent = win::CreateWindowEx(0, "STATIC", "", win::WS_POPUP, 0, 0, 100, 100, 0, 0, 0, nullptr);
  const win::HWND dialog = CreateChildDialog(parsed, parent, Proc);
  if (dialog) win::DestroyWindow(dialog);
  win::DestroyWindow(parent);
  ui->Pump();
  return 0;
}
