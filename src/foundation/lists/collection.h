// The base of the library's own collections: it knows the design-time editor
// window open on it and closes that window when the collection goes first.
#pragma once

#include <zyk/platform/rtl/objects/collection.h>

namespace zyk {

/// What a collection needs of an editor window open on it. The editor stores
/// itself with SetEditorForm when it opens, and sets nullptr there when it is
/// destroyed first. When the collection closes it, the collection is being
/// destroyed: the editor must stop using it and write nothing to it.
class IZYKCollectionEditor {
 public:
  virtual void Close() = 0;
  /// Fills the editor's list again from the collection: for collections that tell their editor of each change.
  virtual void BuildList() {}

 protected:
  ~IZYKCollectionEditor() = default;
};

class TZYKCollection : public TCollection {
  ZYK_CLASS(TZYKCollection, TCollection)

 public:
  void Create(const ClassInfo* itemClass) override;

  IZYKCollectionEditor* EditorForm() const { return editorForm_; }
  void SetEditorForm(IZYKCollectionEditor* editor) { editorForm_ = editor; }

  /// The collection's owner, as GetOwner answers it.
  TPersistent* GetOwnerValue() const { return GetOwner(); }
  /// An empty change handler that descendants and owners connect to events.
  void GetChange(TObject* sender) {}

 protected:
  void Destroy() override;

 private:
  IZYKCollectionEditor* editorForm_ = nullptr;
};

}  // namespace zyk
