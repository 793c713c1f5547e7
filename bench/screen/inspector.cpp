// inspector_select: the object inspector beside a 1024x768 form of 500 push buttons, labels and check boxes (as
// form500 makes them); the designer selects the next control, and the time runs until the inspector's rows for it
// are made, valued and on the screen. inspector_refill_open_rows: the form itself selected with every
// sub-property open (inspector_open_rows of them), its rows made anew and painted, as after each change of a
// value. inspector_form_repaint: the whole form painted again in the same process,
// the measure the first is held to. Prints `zyk workload value unit` lines.
#include "support/screen_bench.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <object_inspector.h>
#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/ide/ide_classes.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

/// Just enough of a form designer to select: the selection goes to every design window.
class SelectingDesigner : public TFormDesigner {
 public:
  explicit SelectingDesigner(TCustomForm* form) : form_(form) {}
  TCustomForm* Form() override { return form_; }
  void SelectComponent(TPersistent* instance) override {
    Owned<TComponentList> list(New<TComponentList>());
    list->Add(instance);
    SetSelections(*list);
  }
  void SetSelections(const TComponentList& list) override {
    selection_ = list.Count() > 0 ? list.Items(0) : nullptr;
    ForEachDesignWindow([&](TDesignWindow& window) { window.SelectionChanged(list); });
  }
  void GetSelections(TComponentList& list) override {
    list.Clear();
    if (selection_) list.Add(selection_);
  }
  void GetComponentNames(const ClassInfo* cls, FunctionRef<void(const std::string&)> add) override {
    for (int i = 0; i < form_->ComponentCount(); ++i)
      if (form_->Components(i)->InheritsFrom(cls)) add(form_->Components(i)->Name());
  }
  TComponent* GetComponent(std::string_view name) override { return form_->FindComponent(std::string(name)); }
  std::string GetComponentName(TComponent* component) override { return component ? component->Name() : ""; }
  bool IsDesignMsg(TControl*, TMessage&) override { return false; }
  void Modified() override {
    ForEachDesignWindow([](TDesignWindow& window) { window.FormModified(); });
  }
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
  std::string UniqueName(const std::string& base) override { return base + "1"; }
  TComponent* GetRoot() override { return form_; }

 private:
  TCustomForm* form_;
  TPersistent* selection_ = nullptr;
};

TForm* OpenForm(std::vector<TControl*>& controls) {
  auto* form = New<TForm>(Application);
  form->SetName("Form1");
  form->SetBounds(260, 0, 1024, 768);
  for (int i = 0; i < 500; ++i) {
    const TCaption caption("Item " + std::to_string(i));
    TControl* control = nullptr;
    switch (i % 3) {
      case 0:
        control = New<TZYKSimpleLabel>(form);
        break;
      case 1:
        control = New<TZYKButton>(form);
        break;
      default:
        control = New<TZYKCheckBox>(form);
        break;
    }
    control->SetName("Control" + std::to_string(i));
    control->SetCaption(caption);
    control->SetBounds(i % 16 * 64, i / 16 * 24, 62, 22);
    control->SetParent(form);
    controls.push_back(control);
  }
  form->Show();
  bench::Painted(form);
  return form;
}

}  // namespace

int main() {
  desktop::UseDefaultDisplay();
  InitApplication();
  Application->Initialize();
  InitializeUnit(IdeClassesUnit);
  std::vector<TControl*> controls;
  TForm* form = OpenForm(controls);
  SelectingDesigner designer(form);
  auto* inspector = New<TObjectInspector>(Application);
  inspector->SetDesigner(&designer);
  inspector->SetBounds(0, 0, 256, 768);
  inspector->Show();
  bench::Painted(inspector);

  size_t next = 0;
  bench::Report("inspector_select", 50, [&] {
    TControl* control = controls[next++ % controls.size()];
    const auto start = std::chrono::steady_clock::now();
    designer.SelectComponent(control);
    bench::Painted(inspector);
    return Ms(start);
  });
  // The form itself with every sub-property open (sets, fonts, ...): the rows made anew after each change.
  designer.SelectComponent(form);
  TInspectorGrid* grid = inspector->Grid();
  for (int i = 0; i < grid->RowCount(); ++i)
    if (grid->Rows()[i].Expandable()) grid->Expand(i);
  std::printf("zyk inspector_open_rows %d rows\n", grid->RowCount());
  bench::Report("inspector_refill_open_rows", 50, [&] {
    const auto start = std::chrono::steady_clock::now();
    designer.Modified();
    bench::Painted(inspector);
    return Ms(start);
  });
  bench::Report("inspector_form_repaint", 50, [form] {
    const auto start = std::chrono::steady_clock::now();
    form->Invalidate();
    bench::Painted(form);
    return Ms(start);
  });
  inspector->Free();
  form->Free();
  DoneApplication();
  return 0;
}
