// zyk_edit_select_move_{100,10000}: a hundred mouse moves with the left button held, each extending the selection
// and drawn at once, in a line of 100 and of 10,000 characters scrolled to its middle; zyk_edit_paint_{100,10000}:
// a hundred whole paints of each; zyk_edit_key_10000: one typed character in the long line, until it is on the
// screen. Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <chrono>
#include <string>

#include <zyk/edit/single/custom_edit.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

template <class F>
double Timed(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string Line(int length) {
  std::string s;
  while (static_cast<int>(s.size()) < length) s += "lorem ipsum dolor sit amet ";
  s.resize(static_cast<size_t>(length));
  return s;
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  InitializeUnit(ZYKClassUnit);
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 520, 120);
  form->Show();
  auto* edit = New<TZYKEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(10, 10, 480, 24);
  bench::Painted(form);
  edit->SetFocus();
  bench::Painted(form);
  for (const int length : {100, 10000}) {
    edit->SetText(TCaption(Line(length)));
    edit->SetCursorPos(length / 2);
    bench::Painted(edit);
    const std::string size = std::to_string(length);
    bench::Report("zyk_edit_select_move_" + size, 5, [&] {
      return Timed([&] {
        edit->Perform(win::WM_MOUSEMOVE, 0, win::MAKELPARAM(100, 8));
        for (int i = 0; i < 100; ++i)
          edit->Perform(win::WM_MOUSEMOVE, win::MK_LBUTTON, win::MAKELPARAM(static_cast<uint16_t>(100 + i * 3), 8));
        bench::Painted(edit);
      });
    });
    bench::Report("zyk_edit_paint_" + size, 5, [&] {
      return Timed([&] {
        for (int i = 0; i < 100; ++i) edit->Repaint();
        bench::Painted(edit);
      });
    });
  }
  edit->SetCursorPos(5000);
  bench::Painted(edit);
  bench::Report("zyk_edit_key_10000", 9, [&] {
    return Timed([&] {
      edit->Perform(win::WM_CHAR, 'x');
      bench::Painted(edit);
    });
  });
  form->Free();
  FinalizeUnits();
  return 0;
}
