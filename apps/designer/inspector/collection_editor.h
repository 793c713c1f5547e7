// The plain collection editor: a window beside the form designer that lists a collection's items and adds,
// deletes and moves them; the items picked in its list become the designer's selection, so that the object
// inspector shows them. It works on the live collection: there is nothing to confirm or cancel.
#pragma once

#include <string>

#include <zyk/foundation/lists/collection.h>
#include <zyk/platform/ide/design_window.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {

class TCollection;
class TComponent;

class TCollectionEditor : public TDesignWindow, public IZYKCollectionEditor {
  ZYK_CLASS(TCollectionEditor, TDesignWindow)

 public:
  void Create(TComponent* owner) override;

  /// The collection to edit, and the object whose property holds it: the window closes when either goes. A
  /// library collection (TZYKCollection) also knows the window, closes it when freed and asks it to rebuild.
  void SetCollection(TCollection* collection, TPersistent* owner, const std::string& propertyName);
  TCollection* Collection() const { return collection_.Get(); }
  TPersistent* CollectionOwner() const { return owner_.Get(); }

  /// Fills the list again from the collection; the current line stays.
  void BuildList() override;
  /// Closes the window, which then frees itself.
  void Close() override { TCustomForm::Close(); }

  /// What the list shows of the item at `index`: "0 - TItemClass", or its display name after the number.
  static std::string ItemText(const TCollection& collection, int index);

  void AddItem();
  /// Deletes the selected items.
  void DeleteItems();
  void MoveUp();
  void MoveDown();

  TListBox* List() const { return list_; }
  TButton* AddButton() const { return add_; }
  TButton* DeleteButton() const { return delete_; }
  TButton* UpButton() const { return up_; }
  TButton* DownButton() const { return down_; }

  void ComponentDeleted(TPersistent* component) override;
  void FormClosed(TCustomForm* form) override;
  void FormModified() override;

 protected:
  void Destroy() override;
  void DoClose(TCloseAction& action) override;

 private:
  void ListClicked();
  void SelectItems();
  void Select(TPersistent* object);
  void Detach();
  void Modified();
  void UpdateButtons();

  Weak<TCollection> collection_;
  Weak<TPersistent> owner_;
  std::string propertyName_;
  TListBox* list_ = nullptr;
  TButton* add_ = nullptr;
  TButton* delete_ = nullptr;
  TButton* up_ = nullptr;
  TButton* down_ = nullptr;
};

/// Shows the collection editor open on `collection`, or opens one: the host's editor of collection properties.
TCollectionEditor* ShowCollectionEditor(TFormDesigner* designer, TPersistent* owner, TCollection* collection,
                                        const std::string& propertyName);
/// Makes ShowCollectionEditor the editor that the collection properties' ellipsis opens.
void InstallCollectionEditor();

}  // namespace zyk
