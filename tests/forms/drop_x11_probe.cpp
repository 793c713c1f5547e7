// A real window for tools/x11-check-drops: the form takes dropped files through its add-on, and a panel on it
// through its own hook. Each drop is one line: where, the count, the longest name's length and the first name;
// each move another, with the place the form snapped to.
#include <algorithm>
#include <string>

#include <zyk/controls/base/panels.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/platform/rtl/lists/strings_list.h>

#include "support/x11_probe.h"

using namespace zyk;

namespace {

TZYKFMDragDropEvent Report(std::string where) {
  return [where](TObject*, int count, int x, int y, TStrings* names) {
    size_t longest = 0;
    for (int i = 0; i < names->Count(); ++i) longest = std::max(longest, names->Strings(i).size());
    probe::Say("drop " + where + " " + std::to_string(count) + " names " + std::to_string(names->Count()) +
               " longest " + std::to_string(longest) + " at " + std::to_string(x) + "," + std::to_string(y) +
               " first " + (names->Count() ? names->Strings(0) : std::string()));
  };
}

}  // namespace

int main() {
  TForm* form = probe::OpenForm("zyk drops");
  form->SetBounds(100, 100, 400, 300);
  auto* addOn = New<TZYKForm>(form);
  addOn->SetEnabled(false);
  addOn->SetEnabled(true);
  addOn->SetAcceptFiles(true);
  addOn->AutoDock()->Enabled = true;
  addOn->OnFMDragDrop = Report("form");
  addOn->OnMove = [form](TObject*) {
    probe::Say("moved " + std::to_string(form->Left()) + "," + std::to_string(form->Top()));
  };
  auto* panel = New<TZYKSimplePanel>(form);
  panel->SetParent(form);
  panel->SetBounds(200, 20, 180, 200);
  auto* drop = New<TZYKFMDrop>(form);
  drop->SetCharCase(ccUpperCase);
  drop->OnFMDragDrop = Report("panel");
  form->Show();
  drop->SetControl(panel);
  probe::Say("ready");
  Application->Run();
  return 0;
}
