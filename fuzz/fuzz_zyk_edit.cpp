// The library's single-line edit given arbitrary text (bytes that are not UTF-8, NULs, stray CRs and LFs) and then
// arbitrary selections, insertions, keys, undo and MaxLength: the text always comes back byte for byte where it was
// not edited, the cursor stays inside it, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <zyk/edit/single/custom_edit.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TestUi* ui = [] {
    auto* made = new TestUi;  // the headless display and the application, for the whole run
    InitializeUnit(ZYKClassUnit);
    return made;
  }();
  if (size < 2) return 0;
  // The first half is the text, the rest a list of edits of four bytes each.
  const size_t split = size / 2;
  const std::string text(reinterpret_cast<const char*>(data), split);
  Owned<TForm> form(New<TForm>(Application));
  auto* edit = New<TZYKEdit>(form.Get());
  edit->SetParent(form.Get());
  edit->SetBounds(0, 0, 200, 24);
  form->Show();
  edit->SetText(TCaption(text));
  Check(std::string(edit->Text()) == text);
  for (size_t i = split; i + 4 <= size; i += 4) {
    const uint8_t op = data[i], a = data[i + 1], b = data[i + 2], c = data[i + 3];
    switch (op % 8) {
      case 0:
        edit->SetSelStart(a - 8);
        edit->SetSelLength(b - 8);
        break;
      case 1:
        edit->SetSelText(std::string(reinterpret_cast<const char*>(&data[i + 1]), 3));
        break;
      case 2:
        edit->SetCursorPos(a);
        break;
      case 3:
        edit->Perform(win::WM_KEYDOWN, static_cast<win::WPARAM>(a));
        break;
      case 4:
        edit->Perform(win::WM_CHAR, static_cast<win::WPARAM>(a | (b << 8)));
        break;
      case 5:
        edit->Undo();
        break;
      case 6:
        edit->SetMaxLength(a % 16);
        break;
      default:
        ZYKApplication->SetEditMode(c % 2 ? TZYKEditModes{emInsert} : TZYKEditModes{});
        break;
    }
    Check(edit->CursorPos() >= 1 && edit->CursorPos() <= edit->GetLength() + 1);
  }
  // What is left goes out and comes back unchanged.
  const std::string left = edit->Text();
  edit->SetText(TCaption(""));
  edit->SetMaxLength(0);
  edit->SetText(TCaption(left));
  Check(std::string(edit->Text()) == left);
  ZYKApplication->SetEditMode({emInsert});
  ui->Pump();
  return 0;
}
