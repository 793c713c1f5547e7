// The designer's main window in a real window, for tools/x11-check-designer-all: the same window as zyk-designer
// with the form file of the command line, laid out on the screen as the check wants it (the window across the top,
// the inspector on the left), which says where the check is to click. Points are offsets from the top left corner
// of the window they lie in ("main", "form" or "inspector"), so that a window manager that moves a window moves
// nothing the check relies on.
//
//   ready                                  the windows are shown; then, once each:
//   tab PAGE DX DY                         the centre of a palette tab (main)
//   form DX DY                             the designed form's client origin (form)
//   grid DX DY                             a point on the first row's name (inspector)
//   pages PAGE DX DY                       the centre of the inspector's tab "Properties" (0) or "Events" (1)
// and whenever it changes:
//   page PAGE COUNT, button INDEX CLASS DX DY   the buttons of the palette page shown (main)
//   rows SERIAL NAME CLASS COUNT, row INDEX KIND NAME VALUE, event INDEX KIND NAME VALUE, end SERIAL
//                                          the inspector's rows of a newly selected component, then those of its
//                                          Events tab; KIND is "e" for a value typed in place, "l" for one picked
//                                          from a list, "-" for a row that Enter does not set (read only,
//                                          sub-properties, a dialog of its own)
//   committed NAME PROP VALUE              the inspector set a row of the component shown, which holds VALUE now
//   refused MESSAGE                        the inspector refused a value
#include <string>

#include <zyk/library/init.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/comctrls/tab_control.h>

#include "app/designer_module.h"
#include "app/main_window.h"
#include "object_inspector.h"
#include "palette/palette_bar.h"
#include "support/x11_probe.h"

using namespace zyk;
using namespace zyk::designer;

namespace {

/// A point of a control as an offset from the top left corner of the window it lies in.
std::string Offset(TControl& control, TPoint client) {
  TCustomForm* window = GetParentForm(&control);
  const TPoint at = control.ClientToScreen(client);
  return std::to_string(at.X - window->Left()) + " " + std::to_string(at.Y - window->Top());
}

TTabControl* PaletteTabs(TPaletteBar& palette) {
  for (int i = 0; i < palette.ControlCount(); ++i)
    if (auto* tabs = Cast<TTabControl>(palette.Controls(i))) return tabs;
  return nullptr;
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

char Kind(const InspectorRow& row) {
  if (row.ReadOnly() || row.Expandable()) return '-';
  const PropInfo* info = row.editor->GetPropInfo();
  if (!info || !(info->setOrd || info->setFloat || info->setString || info->setObject || info->setMethod)) return '-';
  return row.attributes.Contains(paValueList) ? 'l' : 'e';
}

/// Tells the check what changed since it last looked.
class Reporter {
 public:
  explicit Reporter(TDesignerWindow& window) : window_(window) {}

  void Look() {
    TPaletteBar& palette = window_.Palette();
    if (palette.PageIndex() != page_) {
      page_ = palette.PageIndex();
      probe::Say("page " + std::to_string(page_) + " " + std::to_string(palette.Buttons().size()));
      for (size_t i = 0; TPaletteButton * b : palette.Buttons())
        probe::Say("button " + std::to_string(i++) + " " + std::string(b->ComponentClass()->Name()) + " " +
                   Offset(*b, TPoint{b->Width() / 2, b->Height() / 2}));
    }
    const TComponentList& selection = window_.Inspector().Selection();
    TPersistent* shown = selection.Count() == 1 ? selection.Items(0) : nullptr;
    TInspectorGrid& grid = *window_.Inspector().Grid();
    if (shown != shown_ && grid.RowCount() > 0) {
      shown_ = shown;
      if (auto* c = Cast<TComponent>(shown)) SayRows(*c, grid);
    }
  }

 private:
  void SayRows(TComponent& component, TInspectorGrid& grid) {
    const std::string serial = std::to_string(++serial_);
    probe::Say("rows " + serial + " " + component.Name() + " " + std::string(component.ClassName()) + " " +
               std::to_string(grid.RowCount()));
    for (int i = 0; i < grid.RowCount(); ++i) {
      const InspectorRow& row = grid.Rows()[i];
      if (row.depth > 0) continue;
      probe::Say("row " + std::to_string(i) + " " + Kind(row) + " " + row.name + " " + OneLine(row.value));
    }
    // The rows of the Events tab, as the inspector makes them when it is shown.
    InspectorRows events;
    events.Fill(window_.Inspector().Selection(), &window_.Work().Designer(), InspectorPage::Events);
    for (int i = 0; i < events.Count(); ++i)
      probe::Say("event " + std::to_string(i) + " " + Kind(events[i]) + " " + events[i].name + " " +
                 OneLine(events[i].value));
    probe::Say("end " + serial);
  }

  TDesignerWindow& window_;
  int page_ = -2;
  TPersistent* shown_ = nullptr;
  int serial_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zyk_designer_x11_probe FILE\n");
    return 2;
  }
  InitLibrary();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  LoadLibraryDesignModule();
  auto* window = Application->CreateForm<TDesignerWindow>();
  window->SetBounds(0, 0, 1280, 120);
  window->Inspector().SetBounds(0, 130, 260, 880);
  window->Inspector().Grid()->OnRefused = [](const std::string& message) { probe::Say("refused " + OneLine(message)); };
  if (!window->OpenForm(argv[1])) return 1;
  window->Show();
  Application->ProcessMessages();
  probe::Say("ready");
  TPaletteBar& palette = window->Palette();
  TTabControl* tabs = PaletteTabs(palette);
  for (int i = 0; tabs && i < tabs->Tabs().Count(); ++i) {
    const TRect r = tabs->TabRect(i);
    probe::Say("tab " + std::to_string(i) + " " +
               Offset(*tabs, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
  }
  probe::Say("form " + Offset(window->Work().Designer().DesignedForm(), TPoint{0, 0}));
  TInspectorGrid& grid = *window->Inspector().Grid();
  probe::Say("grid " + Offset(grid, TPoint{grid.Splitter() / 2, grid.RowHeight() / 2}));
  TTabControl& pages = *window->Inspector().Tabs();
  for (int i = 0; i < pages.Tabs().Count(); ++i) {
    const TRect r = pages.TabRect(i);
    probe::Say("pages " + std::to_string(i) + " " +
               Offset(pages, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
  }
  // Each change that the inspector makes, as the value that its row then holds.
  FormDesigner& designer = window->Work().Designer();
  designer.OnChanged = [told = designer.OnChanged, window, &grid] {
    told();
    const TComponentList& selection = window->Inspector().Selection();
    if (!grid.Busy() || grid.Current() < 0 || selection.Count() != 1) return;
    auto* component = Cast<TComponent>(selection.Items(0));
    const InspectorRow& row = grid.Rows()[grid.Current()];
    if (component && row.depth == 0)
      probe::Say("committed " + component->Name() + " " + row.name + " " + OneLine(row.editor->GetValue()));
  };
  Reporter reporter(*window);
  Application->OnIdle = [&reporter](TObject*, bool& done) {
    reporter.Look();
    done = true;
  };
  Application->Run();
  UnloadLibraryDesignModule();
  DoneLibrary();
  return 0;
}
