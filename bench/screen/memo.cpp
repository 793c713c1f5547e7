// The layer's memo, under the names vcl_memo_load and vcl_memo_key. vcl_memo_load: a new, shown, focused, empty
// 600x400 word-wrapping memo takes a text, puts the caret at its end and scrolls there, until painted.
// vcl_memo_key: with the caret at the middle character and in the middle of the view, the memo is handed an `x`
// key, until painted. Texts of 64 KiB and 1 MiB of words in paragraphs of about 400 characters. Prints
// `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/prose.h"
#include "support/screen_bench.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/edits/memo.h>

using namespace zyk;

namespace {

using bench::Ms;
using bench::Painted;
using bench::Prose;
using bench::Report;

TMemo* NewMemo(TForm* form) {
  auto* memo = New<TMemo>(form);
  memo->SetParent(form);
  memo->SetBounds(0, 0, 600, 400);
  memo->Font().SetName("Liberation Sans");
  memo->Font().SetSize(8);
  memo->SetFocus();
  Painted(memo);
  return memo;
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 620, 440);
  form->Show();
  Application->ProcessMessages();
  const struct {
    const char* suffix;
    size_t bytes;
  } sizes[] = {{"_64k", 64 << 10}, {"_1m", 1 << 20}};
  for (const auto& size : sizes) {
    const TCaption text(Prose(size.bytes));
    Report(std::string("vcl_memo_load") + size.suffix, 3, [&] {
      TMemo* memo = NewMemo(form);
      const double ms = Ms([&] {
        memo->SetText(text);
        memo->SetSelStart(static_cast<int>(text.size()));
        Painted(memo);
      });
      memo->Free();
      return ms;
    });
    TMemo* memo = NewMemo(form);
    memo->SetText(text);
    memo->SetSelStart(static_cast<int>(text.size() / 2));
    // The caret's row in the middle of the view.
    const auto row = memo->Perform(win::EM_LINEFROMCHAR, static_cast<win::WPARAM>(-1));
    const auto top = memo->Perform(win::EM_GETFIRSTVISIBLELINE);
    memo->Perform(win::EM_LINESCROLL, 0, row - top - 400 / 2 / 13);
    Painted(memo);
    Report(std::string("vcl_memo_key") + size.suffix, 50, [&] {
      return Ms([&] {
        memo->Perform(win::WM_KEYDOWN, 'X', 0);
        memo->Perform(win::WM_CHAR, 'x', 0);
        memo->Perform(win::WM_KEYUP, 'X', 0);
        Painted(memo);
      });
    });
    memo->Free();
  }
  DoneApplication();
  return 0;
}
