// A real window for tools/x11-check-drops: the form takes dropped files through its add-on, and a panel on it
// through its own hook; a shadow follows it. Each drop is one line: where, the count, the longest name's length
// and the first name; each move another, with the place the form snapped to and whether the shadow shows; the
// start and end of each move or size one more, and so is each new size of the screen.
#include <algorithm>
#include <string>

#include <zyk/controls/base/panels.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>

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
  auto* shadow = New<TZYKFormShadow>(form);
  shadow->SetEnabled(false);
  shadow->SetEnabled(true);
  addOn->OnMove = [form, shadow](TObject*) {
    probe::Say("moved " + std::to_string(form->Left()) + "," + std::to_string(form->Top()) + " shadow " +
               (win::IsWindowVisible(shadow->RightStrip()) ? "shown" : "hidden"));
  };
  addOn->OnDisplayChange = [](TObject*, uint16_t width, uint16_t height, uint16_t) {
    probe::Say("display " + std::to_string(width) + " " + std::to_string(height));
  };
  form->WindowProc = [form, old = form->WindowProc](TMessage& m) {
    if (m.Msg == win::WM_ENTERSIZEMOVE || m.Msg == win::WM_EXITSIZEMOVE)
      probe::Say(std::string(m.Msg == win::WM_ENTERSIZEMOVE ? "sizemove enter " : "sizemove exit ") +
                 std::to_string(form->Left()) + "," + std::to_string(form->Top()));
    old(m);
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
