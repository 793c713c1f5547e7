/*
 * Closes an open editor window before the inherited destruction runs, and clears the link first so
 * that code reached from Close finds no editor here.
 */
#include <zyk/foundation/lists/collection.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCollection)
void TZYKCollection::Describe(ClassBuilder<TZYKCollection>& c) {}

void TZYKCollection::Create(const ClassInfo* itemClass) {
  Inherited::Create(itemClass);
  editorForm_ = nullptr;
}

void TZYKCollection::Destroy() {
  if (IZYKCollectionEditor* editor = editorForm_) {
    editorForm_ = nullptr;
    editor->Close();
  }
  Inherited::Destroy();
}

}  // namespace zyk
