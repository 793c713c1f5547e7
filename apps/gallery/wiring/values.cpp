#include <string>

#include <zyk/extended/edits/spin_edit.h>

#include "wiring.h"

namespace zyk::gallery {

void WireValues(TForm& page) {
  // The plain spin edit tells its value in its note as it changes.
  auto* plain = Find<TZYKSpinEdit>(page, "SpinPlain");
  auto* note = Find<TControl>(page, "SpinPlainNote");
  if (plain && note)
    plain->OnChange = [plain, note](TObject*) {
      note->SetCaption(TCaption("Spin edit, 0 to 100: " + std::string(plain->Text())));
    };
}

}  // namespace zyk::gallery
