// Text that another program puts on the clipboard, as this program reads it in each text format: any bytes are
// taken, none read past their block, and the UTF-16 form ends in its terminator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/display/headless/headless_display.h>
#include <zyk/platform/user/messages/clipboard.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  static TestUi* ui = new TestUi;  // the headless display, for the whole run
  ui->Driver().Display().SetForeignClipboard(std::string(reinterpret_cast<const char*>(data), size));
  ui->Pump();
  (void)user::ClipboardText();
  if (win::OpenClipboard(0)) {
    for (const win::UINT format : {win::CF_TEXT, win::CF_OEMTEXT, win::CF_UNICODETEXT}) {
      const win::HANDLE block = win::GetClipboardData(format);
      if (!block) continue;
      const size_t bytes = win::GlobalSize(block);
      const auto* p = static_cast<const uint8_t*>(win::GlobalLock(block));
      if (format == win::CF_UNICODETEXT && (bytes < 2 || p[bytes - 1] != 0 || p[bytes - 2] != 0)) std::abort();
      if (format != win::CF_UNICODETEXT && (bytes < 1 || p[bytes - 1] != 0)) std::abort();
      win::GlobalUnlock(block);
    }
    win::CloseClipboard();
  }
  ui->Driver().Display().SetForeignClipboard(std::nullopt);
  return 0;
}
