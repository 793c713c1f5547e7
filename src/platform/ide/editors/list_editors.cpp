/*
 * Lets the user edit string lists and collections behind an ellipsis. A string list is edited in a
 * scratch copy, which reaches the selected objects only after the dialog is accepted. A collection
 * is passed as it stands to an editor kept in one process-wide slot.
 */
#include <zyk/platform/ide/editors/list_editors.h>

#include <utility>

#include <zyk/platform/ide/detail/editor_dialogs.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TStringsProperty)
void TStringsProperty::Describe(ClassBuilder<TStringsProperty>&) {}

TPropertyAttributes TStringsProperty::GetAttributes() { return {paMultiSelect, paDialog, paReadOnly}; }

void TStringsProperty::Edit() {
  auto* current = Cast<TStrings>(GetObjectValue());
  if (!current) return;
  Owned<TStringList> lines(New<TStringList>());
  lines->Assign(current);
  if (!detail::RunStringsDialog(*lines, "String List Editor")) return;
  // Assign copies the lines into each object's own list, so the objects end up with equal text but
  // separate lists.
  for (int i = 0; i < PropCount(); ++i)
    if (auto* target = Cast<TStrings>(GetObjectValueAt(i))) target->Assign(lines.Get());
  Modified();
}

namespace {
TCollectionEditorProc collectionEditor = nullptr;
}  // namespace

TCollectionEditorProc SetCollectionEditor(TCollectionEditorProc editor) {
  return std::exchange(collectionEditor, editor);
}

ZYK_CLASS_DEFINITION(TCollectionProperty)
void TCollectionProperty::Describe(ClassBuilder<TCollectionProperty>&) {}

// Without paMultiSelect, unlike string lists, because Edit reaches only the first object's
// collection.
TPropertyAttributes TCollectionProperty::GetAttributes() { return {paDialog, paReadOnly}; }

void TCollectionProperty::Edit() {
  auto* collection = Cast<TCollection>(GetObjectValue());
  if (collection && collectionEditor) collectionEditor(Designer(), GetComponent(0), collection, GetName());
}

}  // namespace zyk
