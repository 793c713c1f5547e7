// A form with a multi-column list box in a real window, driven by tools/x11-check-header-list under X11. It says
// what happens on standard output, a line at a time.
#include <cstdio>
#include <string>

#include "support/x11_probe.h"

#include <zyk/extended/lists/header_list_box.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk header list probe");
  form->SetBounds(100, 100, 360, 260);
  auto* list = New<TZYKListBox>(form);
  list->SetParent(form);
  list->SetBounds(10, 10, 330, 200);
  list->HeaderSections().Clear();
  for (const char* caption : {"Name", "Size", "Kind"}) {
    THeaderSection* section = list->HeaderSections().Add();
    section->SetText(caption);
    section->SetWidth(80);
  }
  list->SetGridLines(glBoth);
  for (int i = 0; i < 40; ++i) list->AddLine({"file" + std::to_string(i), std::to_string(i * 512), "text"});
  list->OnHeaderSized = [&](TObject*, int section, int width) {
    Say("sized " + std::to_string(section) + " " + std::to_string(width));
  };
  form->OnActivate = [&](TObject*) {
    const TPoint h = list->Header().ClientToScreen({0, 0});
    Say("ready " + std::to_string(h.X) + " " + std::to_string(h.Y) + " " + std::to_string(list->Header().Height()));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
