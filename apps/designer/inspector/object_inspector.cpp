/*
 * Keeps its own copy of the selection and rebuilds the grid's rows and the combo box from it.
 * Selection changes, form modifications, deletions, a tab change and the grid's OnRefill lead to
 * Rebuild, which puts the work off while an editor's call is running in the grid. A pick in the
 * combo box goes the other way: it only asks the designer to select and leaves the copy alone.
 * comboEntries_ mirrors the combo box's lines, so the two must change together.
 */
#include "object_inspector.h"

#include "inspector_layouts.h"

#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TObjectInspector)
void TObjectInspector::Describe(ClassBuilder<TObjectInspector>& c) {}

void TObjectInspector::Create(TComponent* owner) {
  Inherited::Create(owner);
  selection_.Reset(New<TComponentList>());
  ReadInspectorLayout(*this, "ZYKOBJECTINSPECTOR");
  // Each lookup raises when the layout lacks the part, so the methods used after Create take these
  // pointers without a null check.
  combo_ = InspectorLayoutPart<TComboBox>(*this, "Components");
  tabs_ = InspectorLayoutPart<TTabControl>(*this, "Pages");
  grid_ = InspectorLayoutPart<TInspectorGrid>(*this, "Rows");
  combo_->OnChange = [this](TObject*) { ComboChanged(); };
  tabs_->OnChange = [this](TObject*) {
    SetPage(tabs_->TabIndex() == 1 ? InspectorPage::Events : InspectorPage::Properties);
  };
  grid_->OnRefill = [this](TObject*) { Rebuild(); };
}

void TObjectInspector::Destroy() {
  // The rows hold editors on the selected objects, so they are freed while the window's components
  // still exist. grid_ is null if Create raised before finding it.
  if (grid_) grid_->Clear();
  Inherited::Destroy();
}

void TObjectInspector::SetPage(InspectorPage value) {
  if (value == page_) return;
  // Set before the tab moves: should SetTabIndex fire OnChange, the nested SetPage finds the same
  // value and returns, and the rows are built once.
  page_ = value;
  tabs_->SetTabIndex(value == InspectorPage::Events ? 1 : 0);
  Rebuild();
}

void TObjectInspector::ShowDesignerSelection() {
  if (!Designer()) return;
  Owned<TComponentList> list(New<TComponentList>());
  Designer()->GetSelections(*list);
  SelectionChanged(*list);
}

void TObjectInspector::Rebuild() {
  // Filling now would free the editor whose call is on the stack. The grid fires OnRefill once
  // that call has returned, which leads back here.
  if (grid_->Busy()) {
    grid_->RequestRefill();
    return;
  }
  if (Designer())
    grid_->Fill(*selection_, Designer(), page_);
  else
    grid_->Clear();
  FillCombo();
}

void TObjectInspector::SelectionChanged(const TComponentList& selection) {
  // The copy is complete before it replaces the old list. Passing selection_ itself skips the copy
  // and only rebuilds.
  if (&selection != selection_.Get()) {
    Owned<TComponentList> copy(New<TComponentList>());
    for (int i = 0; i < selection.Count(); ++i) copy->Add(selection.Items(i));
    selection_ = std::move(copy);
  }
  Rebuild();
}

void TObjectInspector::FormModified() { Rebuild(); }

void TObjectInspector::ComponentDeleted(TPersistent* component) {
  // It is still on the form, but no longer in the combo box.
  going_ = component;
  // Resets going_ also when Rebuild raises, so no later fill compares against the address of a
  // freed component.
  ScopeExit gone([this] { going_ = nullptr; });
  bool held = false;
  for (int i = 0; i < selection_->Count(); ++i) held = held || selection_->Items(i) == component;
  if (held) {
    // Its rows go before it does; an editor's call that is running keeps its own rows until it returns.
    selection_->Remove(component);
    if (!grid_->Busy()) grid_->Clear();
  }
  Rebuild();
}

void TObjectInspector::FormClosed(TCustomForm* form) {
  if (!Designer() || Designer()->Form() != form) return;
  // Emptied by hand rather than through Rebuild, since Designer() still gives the closing form and
  // FillCombo would list its components again. comboEntries_ goes with the items, or the next
  // FillCombo could find no difference and leave the combo box empty.
  selection_->Clear();
  grid_->Clear();
  combo_->Items().Clear();
  comboEntries_.clear();
}

TEditState TObjectInspector::GetEditState() {
  TInspectorEdit* edit = grid_->ValueEdit();
  // Without a visible, focused edit the empty set offers no edit action.
  if (!edit->Visible() || !edit->Focused()) return {};
  TEditState state{esCanPaste, esCanSelectAll};
  if (edit->CanUndo()) state.Include(esCanUndo);
  if (edit->SelLength() > 0) state.Include(esCanCut).Include(esCanCopy).Include(esCanDelete);
  return state;
}

void TObjectInspector::EditAction(TEditAction action) {
  TInspectorEdit* edit = grid_->ValueEdit();
  if (!edit->Visible() || !edit->Focused()) return;
  switch (action) {
    case eaUndo:
      edit->Undo();
      break;
    case eaCut:
      edit->CutToClipboard();
      break;
    case eaCopy:
      edit->CopyToClipboard();
      break;
    case eaPaste:
      edit->PasteFromClipboard();
      break;
    case eaDelete:
      edit->ClearSelection();
      break;
    case eaSelectAll:
      edit->SelectAll();
      break;
    default:
      break;
  }
}

// The combo box of components -----------------------------------------------------------------------------------

std::string TObjectInspector::ComboText(TComponent* component) const {
  return component->Name() + ": " + component->ClassName();
}

std::string TObjectInspector::SelectionText() const {
  // The components of the form have lines of their own; what has none is named here: several objects by their
  // number, one collection or collection item by its path.
  int count = 0;
  TPersistent* only = nullptr;
  for (int i = 0; i < selection_->Count(); ++i)
    if (TPersistent* object = selection_->Items(i)) {
      ++count;
      only = object;
    }
  if (count > 1) return std::to_string(count) + " objects";
  if (count == 0) return {};
  // Relies on FillCombo having put the new components into comboEntries_ already.
  for (const ComboEntry& entry : comboEntries_)
    if (entry.component == only) return {};
  const std::string path = only->GetNamePath();
  return path.empty() || path == only->ClassName() ? only->ClassName() : path + ": " + only->ClassName();
}

void TObjectInspector::FillCombo() {
  // Made again only when a name or the components changed: a form of hundreds refills its rows often.
  std::vector<ComboEntry> entries;
  if (TCustomForm* form = Designer() ? Designer()->Form() : nullptr) {
    entries.reserve(static_cast<size_t>(form->ComponentCount()) + 2);
    entries.push_back({ComboText(form), form});
    for (int i = 0; i < form->ComponentCount(); ++i) {
      TComponent* component = form->Components(i);
      if (!component->Name().empty() && component != going_) entries.push_back({ComboText(component), component});
    }
  }
  // From here comboEntries_ holds the new lines and entries the old ones, which the comparison
  // below needs.
  std::swap(entries, comboEntries_);
  // A selection that is no one component of the list shows as a last line of its own, which selects nothing.
  const std::string selected = SelectionText();
  if (!selected.empty()) comboEntries_.push_back({selected, nullptr});
  if (entries != comboEntries_) {
    TStrings& items = combo_->Items();
    UpdateBatch batch(items);
    items.Clear();
    for (const ComboEntry& entry : comboEntries_) items.AddObject(entry.text, entry.component);
  }
  ShowComboSelection();
}

void TObjectInspector::ShowComboSelection() {
  int index = -1;
  // Only the selection's own line has a null component, and it is last. With a form, three listed
  // components and two of them selected there are five entries, so the index is 4. An empty
  // selection leaves -1.
  if (!comboEntries_.empty() && !comboEntries_.back().component)
    index = static_cast<int>(comboEntries_.size()) - 1;
  else if (selection_->Count() == 1 && selection_->Items(0))
    index = combo_->Items().IndexOfObject(selection_->Items(0));
  combo_->SetItemIndex(index);
}

void TObjectInspector::ComboChanged() {
  const int index = combo_->ItemIndex();
  if (index < 0 || !Designer()) return;
  // The cast holds because FillCombo adds only TComponent pointers, or null, as the items'
  // objects.
  auto* component = static_cast<TComponent*>(combo_->Items().Objects(index));
  if (component) Designer()->SelectComponent(component);
}

}  // namespace zyk
