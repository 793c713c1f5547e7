/*
 * Keeps a list box in step with a live collection and passes the picks made there to the form
 * designer. List positions stand for collection indexes, so after each change to the collection
 * the list is rebuilt by BuildList and the buttons are set again from the list's state. The
 * collection and its owner are held through weak references, which read null once the object is
 * gone. A TZYKCollection also gets a pointer back to the window, which Detach has to take away
 * before the window goes.
 */
#include "collection_editor.h"

#include "inspector_layouts.h"

#include <vector>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/editors/list_editors.h>
#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TCollectionEditor)
void TCollectionEditor::Describe(ClassBuilder<TCollectionEditor>& c) {}

void TCollectionEditor::Create(TComponent* owner) {
  Inherited::Create(owner);
  ReadInspectorLayout(*this, "ZYKCOLLECTIONEDITOR");
  list_ = InspectorLayoutPart<TListBox>(*this, "Items");
  add_ = InspectorLayoutPart<TButton>(*this, "AddButton");
  delete_ = InspectorLayoutPart<TButton>(*this, "DeleteButton");
  up_ = InspectorLayoutPart<TButton>(*this, "UpButton");
  down_ = InspectorLayoutPart<TButton>(*this, "DownButton");
  add_->OnClick = [this](TObject*) { AddItem(); };
  delete_->OnClick = [this](TObject*) { DeleteItems(); };
  up_->OnClick = [this](TObject*) { MoveUp(); };
  down_->OnClick = [this](TObject*) { MoveDown(); };
  list_->OnClick = [this](TObject*) { ListClicked(); };
  // The keys act only without modifiers, so Shift+Insert or Ctrl+Delete neither adds nor deletes
  // an item.
  list_->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
    if (key == win::VK_INSERT && shift.Empty()) AddItem();
    if (key == win::VK_DELETE && shift.Empty()) DeleteItems();
  };
  UpdateButtons();
}

// Detaching comes first: a TZYKCollection would otherwise keep a pointer to a window that no
// longer exists.
void TCollectionEditor::Destroy() {
  Detach();
  Inherited::Destroy();
}

// Lets go of the earlier collection before taking the new one, so one window can be pointed at
// another collection. With the owner path "Form1.Grid1" and the property "Columns" the caption
// reads "Editing Form1.Grid1.Columns"; with no owner or an empty path it is "Editing Columns".
void TCollectionEditor::SetCollection(TCollection* collection, TPersistent* owner, const std::string& propertyName) {
  Detach();
  collection_ = collection;
  owner_ = owner;
  propertyName_ = propertyName;
  if (auto* own = dynamic_cast<TZYKCollection*>(collection)) own->SetEditorForm(this);
  const std::string path = owner ? owner->GetNamePath() : std::string();
  SetCaption("Editing " + (path.empty() ? propertyName : path + "." + propertyName));
  BuildList();
}

void TCollectionEditor::Detach() {
  // The back pointer is cleared only while it still names this window, so a window that registered
  // later keeps its own. This must run before collection_ is reset, because the collection is
  // reached through it. A second call finds null and does nothing.
  if (auto* own = dynamic_cast<TZYKCollection*>(collection_.Get()))
    if (own->EditorForm() == this) own->SetEditorForm(nullptr);
  collection_ = nullptr;
  owner_ = nullptr;
}

std::string TCollectionEditor::ItemText(const TCollection& collection, int index) {
  const TCollectionItem* item = collection.Items(index);
  std::string name = item->DisplayName();
  if (name.empty()) name = item->ClassName();
  return std::to_string(index) + " - " + name;
}

// Selection and current line are carried over by position, not by item. Callers that move or
// delete items therefore clear the affected lines first, or other items would inherit their
// selection.
void TCollectionEditor::BuildList() {
  TCollection* collection = collection_.Get();
  const int current = list_->ItemIndex();
  std::vector<bool> selected;
  for (int i = 0; i < list_->Items().Count(); ++i) selected.push_back(list_->Selected(i));
  {
    UpdateBatch batch(list_->Items());
    list_->Items().Clear();
    if (collection)
      for (int i = 0; i < collection->Count(); ++i) list_->Items().Add(ItemText(*collection, i));
  }
  const int count = list_->Items().Count();
  for (int i = 0; i < count && i < static_cast<int>(selected.size()); ++i)
    if (selected[static_cast<size_t>(i)]) list_->SetSelected(i, true);
  if (current >= 0 && current < count) list_->SetItemIndex(current);
  UpdateButtons();
}

void TCollectionEditor::UpdateButtons() {
  const bool attached = collection_.Get() != nullptr;
  const int count = list_->Items().Count();
  const int current = list_->ItemIndex();
  const bool one = list_->SelCount() == 1;
  add_->SetEnabled(attached);
  delete_->SetEnabled(attached && list_->SelCount() > 0);
  up_->SetEnabled(attached && one && current > 0);
  down_->SetEnabled(attached && one && current >= 0 && current < count - 1);
}

void TCollectionEditor::Modified() {
  if (Designer()) Designer()->Modified();
}

void TCollectionEditor::Select(TPersistent* object) {
  if (!Designer()) return;
  Owned<TComponentList> list(New<TComponentList>());
  list->Add(object);
  Designer()->SetSelections(*list);
}

// The loop stops at the shorter of list and collection, since the list may lag behind until the
// next rebuild. With no line selected the owner becomes the selection.
void TCollectionEditor::SelectItems() {
  TCollection* collection = collection_.Get();
  if (!Designer() || !collection) return;
  Owned<TComponentList> list(New<TComponentList>());
  for (int i = 0; i < list_->Items().Count() && i < collection->Count(); ++i)
    if (list_->Selected(i)) list->Add(collection->Items(i));
  if (list->Count() == 0) list->Add(owner_.Get());
  Designer()->SetSelections(*list);
}

void TCollectionEditor::ListClicked() {
  SelectItems();
  UpdateButtons();
}

void TCollectionEditor::AddItem() {
  TCollection* collection = collection_.Get();
  if (!collection) return;
  TCollectionItem* item = collection->Add();
  BuildList();
  // BuildList has just restored the earlier selection; it is cleared so that the new item alone is
  // selected.
  for (int i = 0; i < list_->Items().Count(); ++i) list_->SetSelected(i, false);
  list_->SetItemIndex(item->Index());
  list_->SetSelected(item->Index(), true);
  UpdateButtons();
  Modified();
  Select(item);
}

void TCollectionEditor::DeleteItems() {
  TCollection* collection = collection_.Get();
  if (!collection || list_->SelCount() <= 0) return;
  // Nothing about to be freed may stay selected.
  Select(owner_.Get());
  // Freeing items can lead to this window being freed too; the weak reference tells, and nothing
  // of the window may be touched after that.
  Weak<TCollectionEditor> self(this);
  // The pointers are gathered before anything is freed, because each deletion shifts the indexes
  // of the items behind it.
  std::vector<TCollectionItem*> doomed;
  for (int i = 0; i < list_->Items().Count() && i < collection->Count(); ++i)
    if (list_->Selected(i)) doomed.push_back(collection->Items(i));
  const int current = list_->ItemIndex();
  {
    UpdateBatch batch(*collection);
    // Last to first, so the items still waiting keep their indexes: with 1 and 3 selected, 3 goes
    // and then 1.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) (*it)->Free();
  }
  if (!self) return;
  // Without this BuildList would select the items that slid into the deleted positions.
  for (int i = 0; i < list_->Items().Count(); ++i) list_->SetSelected(i, false);
  BuildList();
  const int count = list_->Items().Count();
  if (count > 0) list_->SetItemIndex(std::min(current, count - 1));
  UpdateButtons();
  Modified();
}

void TCollectionEditor::MoveUp() {
  TCollection* collection = collection_.Get();
  const int current = list_->ItemIndex();
  if (!collection || list_->SelCount() != 1 || current < 1 || current >= collection->Count()) return;
  TCollectionItem* item = collection->Items(current);
  item->SetIndex(current - 1);
  // The old line is deselected before the rebuild, which would otherwise select it again by
  // position and leave two lines selected.
  list_->SetSelected(current, false);
  BuildList();
  list_->SetItemIndex(current - 1);
  list_->SetSelected(current - 1, true);
  UpdateButtons();
  Modified();
}

void TCollectionEditor::MoveDown() {
  TCollection* collection = collection_.Get();
  const int current = list_->ItemIndex();
  if (!collection || list_->SelCount() != 1 || current < 0 || current >= collection->Count() - 1) return;
  TCollectionItem* item = collection->Items(current);
  item->SetIndex(current + 1);
  list_->SetSelected(current, false);
  BuildList();
  list_->SetItemIndex(current + 1);
  list_->SetSelected(current + 1, true);
  UpdateButtons();
  Modified();
}

// Null is turned away first, because a weak reference that has lost its object also reads null and
// would match it.
void TCollectionEditor::ComponentDeleted(TPersistent* component) {
  if (!component) return;
  if (component == owner_.Get() || component == collection_.Get()) {
    // Detaching before closing makes DoClose see no collection, so it does not select an owner
    // that is being deleted.
    Detach();
    Close();
    return;
  }
  if (auto* item = dynamic_cast<TCollectionItem*>(component); item && item->Collection() == collection_.Get())
    BuildList();
}

void TCollectionEditor::FormClosed(TCustomForm* form) {
  if (Designer() && Designer()->Form() == form) {
    Detach();
    Close();
  }
}

void TCollectionEditor::FormModified() {
  // A plain collection cannot tell its window it goes: whatever the designer did may have freed it.
  if (!collection_.Get()) {
    Close();
    return;
  }
  BuildList();
}

void TCollectionEditor::DoClose(TCloseAction& action) {
  Inherited::DoClose(action);
  // A close that was refused leaves the window attached and the designer's selection as it was.
  if (action == caNone) return;
  if (Designer()) {
    // The items leave the selection with the window; the component that holds them takes their place while both
    // stand.
    TCollection* collection = collection_.Get();
    TPersistent* owner = owner_.Get();
    const bool standing = collection && !collection->Freeing() && owner && !owner->Freeing();
    Owned<TComponentList> list(New<TComponentList>());
    list->Add(standing ? owner : nullptr);
    Designer()->SetSelections(*list);
  }
  // Comes after the selection was set, since both references are read for it.
  Detach();
  action = caFree;
}

// Keeps one window per collection. A window found this way is only shown and raised; its designer,
// owner and property name stay as first set.
TCollectionEditor* ShowCollectionEditor(TFormDesigner* designer, TPersistent* owner, TCollection* collection,
                                        const std::string& propertyName) {
  TCollectionEditor* found = nullptr;
  ForEachDesignWindow([&](TDesignWindow& window) {
    if (auto* editor = dynamic_cast<TCollectionEditor*>(&window); editor && editor->Collection() == collection)
      found = editor;
  });
  if (!found) {
    // Application owns the window, which frees itself on closing, so callers must not free the
    // returned pointer.
    found = New<TCollectionEditor>(Application);
    found->SetDesigner(designer);
    found->SetCollection(collection, owner, propertyName);
  }
  found->Show();
  found->BringToFront();
  return found;
}

void InstallCollectionEditor() {
  SetCollectionEditor(
      [](TFormDesigner* designer, TPersistent* owner, TCollection* collection, const std::string& propertyName) {
        ShowCollectionEditor(designer, owner, collection, propertyName);
      });
}

}  // namespace zyk
