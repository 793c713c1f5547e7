// The object inspector: a window beside the form designer that shows the properties and events of the designer's
// selection and sets them as they are typed or picked. A combo box at its top lists the form's components and
// selects through the designer; the tabs "Properties" and "Events" choose the rows.
#pragma once

#include <string>
#include <vector>

#include "inspector_grid.h"

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/design_window.h>
#include <zyk/platform/vcl/comctrls/tab_control.h>
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

namespace zyk {

class TObjectInspector : public TDesignWindow {
  ZYK_CLASS(TObjectInspector, TDesignWindow)

 public:
  void Create(TComponent* owner) override;

  /// Shows the designer's selection of now (`GetSelections`).
  void ShowDesignerSelection();
  InspectorPage Page() const { return page_; }
  void SetPage(InspectorPage value);

  TInspectorGrid* Grid() const { return grid_; }
  TComboBox* ComponentCombo() const { return combo_; }
  TTabControl* Tabs() const { return tabs_; }
  /// What the selection holds now; the inspector's own copy.
  const TComponentList& Selection() const { return *selection_; }

  // The designer's notifications.
  void ComponentDeleted(TPersistent* component) override;
  void FormClosed(TCustomForm* form) override;
  void FormModified() override;
  void SelectionChanged(const TComponentList& selection) override;
  /// While a value is being typed, the edit actions are the edit's: Delete clears its selection, never a component.
  TEditState GetEditState() override;
  void EditAction(TEditAction action) override;

 protected:
  void Destroy() override;

 private:
  void Rebuild();
  void FillCombo();
  void ShowComboSelection();
  void ComboChanged();
  std::string ComboText(TComponent* component) const;
  /// The line of a selection that is no one listed component: "3 objects", "Button1.Items[0]: TItem"; empty
  /// for none.
  std::string SelectionText() const;

  struct ComboEntry {
    std::string text;
    TComponent* component;  ///< nullptr for the line of the selection
    friend bool operator==(const ComboEntry&, const ComboEntry&) = default;
  };
  std::vector<ComboEntry> comboEntries_;
  TComboBox* combo_ = nullptr;
  TTabControl* tabs_ = nullptr;
  TInspectorGrid* grid_ = nullptr;
  Owned<TComponentList> selection_;
  InspectorPage page_ = InspectorPage::Properties;
  TPersistent* going_ = nullptr;  ///< the component being deleted, while the inspector hears of it
};

}  // namespace zyk
