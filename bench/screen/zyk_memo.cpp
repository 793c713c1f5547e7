// The library's memo on a real X server. memo_load: a new, shown, focused, empty 600x400 word-wrapping memo takes
// a text, puts the caret at its end and scrolls there, until painted. memo_key: with the caret at the middle
// character and in the middle of the view, the memo is handed an `x` key, until painted. Texts of 64 KiB and
// 1 MiB of words in paragraphs of about 400 characters. memo_page_1m_start and _end: one Page Down at the start
// and one Page Up at the end of a single paragraph of 1 MiB, until painted. memo_add_1k and memo_add_10k: that
// many lines put in one Lines.Add at a time, until painted. Prints `zyk workload value unit` lines: the median of
// n samples after one warm-up.
#include "support/prose.h"
#include "support/screen_bench.h"

#include <string>

#include <zyk/edit/memo/custom_memo.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

using bench::Ms;
using bench::Painted;
using bench::Prose;
using bench::Report;

constexpr win::WPARAM kVkPrior = 0x21, kVkNext = 0x22;

TZYKMemo* NewMemo(TForm* form) {
  auto* memo = New<TZYKMemo>(form);
  memo->SetParent(form);
  memo->SetBounds(0, 0, 600, 400);
  memo->SetParentFont(false);
  memo->Font().SetName("Liberation Sans");
  memo->Font().SetSize(8);
  memo->SetFocus();
  Painted(memo);
  return memo;
}

void Key(TZYKMemo* memo, win::WPARAM vk) {
  memo->Perform(win::WM_KEYDOWN, vk, 0);
  memo->Perform(win::WM_KEYUP, vk, 0);
  Painted(memo);
}

void LoadAndType(TForm* form) {
  const struct {
    const char* suffix;
    size_t bytes;
  } sizes[] = {{"_64k", 64 << 10}, {"_1m", 1 << 20}};
  for (const auto& size : sizes) {
    const TCaption text(Prose(size.bytes));
    Report(std::string("memo_load") + size.suffix, 3, [&] {
      TZYKMemo* memo = NewMemo(form);
      const double ms = Ms([&] {
        memo->SetText(text);
        memo->SetCursorPos(memo->GetLength() + 1);
        Painted(memo);
      });
      memo->Free();
      return ms;
    });
    TZYKMemo* memo = NewMemo(form);
    memo->SetText(text);
    memo->SetCursorPos(memo->GetLength() / 2);
    // The caret's row in the middle of the view.
    memo->ScrollRowsUp(memo->RowsThatFit() / 2);
    Painted(memo);
    Report(std::string("memo_key") + size.suffix, 50, [&] {
      return Ms([&] {
        memo->Perform(win::WM_KEYDOWN, 'X', 0);
        memo->Perform(win::WM_CHAR, 'x', 0);
        memo->Perform(win::WM_KEYUP, 'X', 0);
        Painted(memo);
      });
    });
    memo->Free();
  }
}

void PageThroughOneParagraph(TForm* form) {
  TZYKMemo* memo = NewMemo(form);
  memo->SetText(TCaption(Prose(1 << 20, ' ')));
  Painted(memo);
  Report("memo_page_1m_start", 50, [&] { return Ms([&] { Key(memo, kVkNext); }); });
  memo->SetCursorPos(memo->GetLength() + 1);
  Painted(memo);
  Report("memo_page_1m_end", 50, [&] { return Ms([&] { Key(memo, kVkPrior); }); });
  memo->Free();
}

void AddLines(TForm* form) {
  for (const int lines : {1000, 10000}) {
    Report("memo_add_" + std::to_string(lines / 1000) + "k", 3, [&] {
      TZYKMemo* memo = NewMemo(form);
      const double ms = Ms([&] {
        for (int i = 0; i < lines; ++i) memo->Lines()->Add("Line " + std::to_string(i) + " of the memo");
        Painted(memo);
      });
      memo->Free();
      return ms;
    });
  }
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
  LoadAndType(form);
  PageThroughOneParagraph(form);
  AddLines(form);
  DoneApplication();
  return 0;
}
