/*
 * Covers both orders in which a collection and its editor window can go. If the collection goes
 * first, it clears its reference and then calls Close on the editor; if the editor goes first, it
 * takes itself out with SetEditorForm(nullptr) and is not called.
 */
#include <zyk/foundation/lists/collection.h>

#include <gtest/gtest.h>

#include <zyk/platform/rtl/objects/component.h>

namespace zyk {
namespace {

/// An editor window that counts how often it is closed and, like the real one,
/// lets go of its collection when it goes.
class FakeEditor : public IZYKCollectionEditor {
 public:
  explicit FakeEditor(TZYKCollection* collection) : collection_(collection) { collection_->SetEditorForm(this); }
  void Close() override {
    ++closes;
    // Records what the collection holds at the moment of closing, since it cannot be asked once it
    // is freed.
    editorWhileClosing = collection_->EditorForm();
    // The collection is about to go, so a later Destroyed must not reach it.
    collection_ = nullptr;
  }
  // Plays the window's end. There is no destructor doing this, so a test must call it while the
  // collection still exists.
  void Destroyed() {
    if (collection_) collection_->SetEditorForm(nullptr);
  }
  int closes = 0;
  // Starts as non-null, so a null afterwards can only come from Close.
  IZYKCollectionEditor* editorWhileClosing = this;

 private:
  TZYKCollection* collection_;
};

TEST(ZYKCollection, DestroyingTheCollectionClosesItsEditor) {
  auto* collection = New<TZYKCollection>(TCollectionItem::StaticClass());
  EXPECT_EQ(collection->EditorForm(), nullptr);
  collection->Add();
  FakeEditor editor(collection);
  EXPECT_EQ(collection->EditorForm(), &editor);
  collection->Free();
  EXPECT_EQ(editor.closes, 1);
  EXPECT_EQ(editor.editorWhileClosing, nullptr) << "the reference is gone before the window is told";
}

TEST(ZYKCollection, AnEditorThatGoesFirstIsNotClosed) {
  Owned<TZYKCollection> collection(New<TZYKCollection>(TCollectionItem::StaticClass()));
  {
    FakeEditor editor(collection.Get());
    editor.Destroyed();
    EXPECT_EQ(editor.closes, 0);
  }
  EXPECT_EQ(collection->EditorForm(), nullptr);
}

}  // namespace
}  // namespace zyk
