// The object inspector in a real window, for tools/x11-check-inspector: a designed form of two components and
// the inspector beside it showing the first. Says "ready" with the screen centres of the Caption and Shape
// values and of the Shape's name, then after each change the values that the script checks.
#include <string>

#include "designer/inspector/inspected.h"
#include "support/x11_probe.h"

#include <object_inspector.h>
#include <zyk/platform/ide/ide_classes.h>
#include <zyk/platform/rtl/units.h>

using namespace zyk;
using namespace zyk::test;

namespace {

/// Says each change as the script reads it.
class SayingDesigner : public FakeDesigner {
 public:
  SayingDesigner(TCustomForm* form, TInspected* watched) : FakeDesigner(form), watched_(watched) {}
  void Modified() override {
    FakeDesigner::Modified();
    probe::Say("changed Caption=" + watched_->Caption() +
               " Shape=" + TypeInfoOf<TInspectedShape>()->NameOf(watched_->Shape()));
  }

 private:
  TInspected* watched_;
};

std::string Centre(TInspectorGrid* grid, int row) {
  const TRect r = grid->ValueRect(row);
  const TPoint at = grid->ClientToScreen(TPoint{r.Left + 20, (r.Top + r.Bottom) / 2});
  return std::to_string(at.X) + " " + std::to_string(at.Y);
}

/// Where the row's name is, for its right-button menu.
std::string NameCentre(TInspectorGrid* grid, int row) {
  const TRect r = grid->RowRect(row);
  const TPoint at = grid->ClientToScreen(TPoint{grid->Splitter() / 2, (r.Top + r.Bottom) / 2});
  return std::to_string(at.X) + " " + std::to_string(at.Y);
}

}  // namespace

int main() {
  TForm* form = probe::OpenForm("zyk inspector probe form");
  InitializeUnit(IdeClassesUnit);
  form->SetName("Form1");
  form->SetBounds(300, 40, 400, 300);
  auto* first = New<TInspected>(form);
  first->SetName("First");
  New<TInspected>(form)->SetName("Second");
  SayingDesigner designer(form, first);
  auto* inspector = New<TObjectInspector>(Application);
  inspector->SetCaption("zyk inspector probe");
  inspector->SetDesigner(&designer);
  inspector->SetBounds(20, 40, 260, 480);
  form->Show();
  inspector->Show();
  designer.SelectComponent(first);
  Application->ProcessMessages();
  TInspectorGrid* grid = inspector->Grid();
  const int shape = grid->Rows().Find("Shape");
  probe::Say("ready " + Centre(grid, grid->Rows().Find("Caption")) + " " + Centre(grid, shape) + " " +
             NameCentre(grid, shape));
  Application->Run();
  DoneApplication();
  return 0;
}
