// Splitter panels (one nested in another's pane) and a split control in a real window, driven by
// tools/x11-check-splitters under X11. It says what happens on standard output, a line at a time.
#include <cstdio>
#include <string>

#include "support/x11_probe.h"

#include <zyk/extended/splitters/split_controls.h>
#include <zyk/extended/splitters/splitter_panel.h>

using zyk::probe::Say;

namespace {

// Builds a form with an outer splitter panel, an inner one filling its first pane, and a four-pane
// split control, then runs the message loop. On activation it prints the screen points to drag and
// the bars' starting positions, so a driver can aim the mouse without knowing the layout. Each
// finished drag prints the resulting positions, and destroying the form prints the last line.
std::string At(zyk::TControl* control, zyk::TPoint p) {
  const zyk::TPoint s = control->ClientToScreen(p);
  return std::to_string(s.X) + " " + std::to_string(s.Y);
}

zyk::TPoint Centre(const zyk::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

}  // namespace

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk splitters probe");
  form->SetBounds(100, 100, 620, 260);
  auto* outer = New<TZYKSplitterPanel>(form);
  outer->SetName("Outer");
  outer->SetParent(form);
  outer->SetBounds(10, 10, 300, 200);
  // The panel starts with two panes, so this one is number 2.
  outer->AddPane(New<TZYKSplitterPane>(form));
  outer->GetPane(1)->SetColor(clWhite);
  outer->GetPane(2)->SetColor(clAqua);
  auto* inner = New<TZYKSplitterPanel>(form);
  inner->SetName("Inner");
  inner->SetParent(outer->GetPane(0));
  inner->SetAlign(alClient);
  inner->SetOrientation(spHorzDown);
  inner->InstantUpdate = true;
  inner->GetPane(0)->SetColor(clYellow);
  auto* split = New<TZYK4PaneSplitCtrl>(form);
  split->SetParent(form);
  split->SetBounds(320, 10, 280, 200);
  split->GetPaneInfo(2)->SetColor(clLime);
  // The handler outlives this call, so it keeps its own copy of the pointer.
  auto tell = [](TZYKSplitterPanel* panel) {
    panel->OnSplitChange = [panel](TObject*, int bar) {
      Say("panel " + panel->Name() + " bar " + std::to_string(bar) + " " +
          std::to_string(panel->Bars()[bar]->Position()));
    };
  };
  tell(outer);
  tell(inner);
  split->OnSplitChange = [split](TObject*, TZYKCustomSplitter*) {
    Say("split " + std::to_string(split->SplitterMain().Position()) + " " +
        std::to_string(split->Splitter2()->Position()));
  };
  form->OnActivate = [&](TObject*) {
    // The main bar gives the left and right edges and the second the top and bottom, which leaves
    // just the square where they cross.
    const TRect cross = Rect(split->SplitterMain().BarRect.Left, split->Splitter2()->BarRect.Top,
                             split->SplitterMain().BarRect.Right, split->Splitter2()->BarRect.Bottom);
    // Three points as x and y, for outer, inner and crossing, then two bar positions: eight
    // numbers in a fixed order.
    Say("ready " + At(outer, Centre(outer->GetBarRect(0))) + " " + At(inner, Centre(inner->GetBarRect(0))) + " " +
        At(split, Centre(cross)) + " " + std::to_string(outer->Bars()[0]->Position()) + " " +
        std::to_string(inner->Bars()[0]->Position()));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
