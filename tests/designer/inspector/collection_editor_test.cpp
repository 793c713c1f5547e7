/*
 * Works the collection editor through simulated clicks and keys, then compares its list lines, the
 * designer's selection and the collection itself. The fixture binds one editor to the items of the
 * component `first` and shows it to the right of the inspector set up by the base fixture. Items
 * added straight to the collection need a BuildList before their lines are used. Closing is
 * checked through a weak pointer, after the message queue has been pumped.
 */
#include <cstdlib>

#include "designer/inspector/inspector_fixture.h"

#include <collection_editor.h>
#include <zyk/foundation/lists/collection.h>

namespace zyk::test {
namespace {

class CollectionEditorTest : public InspectorTest {
 protected:
  CollectionEditorTest() {
    editor = New<TCollectionEditor>(Application);
    editor->SetDesigner(&*designer);
    editor->SetCollection(first->Items(), first, "Items");
    editor->SetBounds(300, 0, 284, 308);
    ui.Show(editor);
    editorAlive = editor;
  }
  // Runs before the base destructor, so the editor goes while its designer still exists. Tests
  // that close the editor leave the weak pointer empty, and nothing is freed twice.
  ~CollectionEditorTest() override {
    if (TCollectionEditor* open = editorAlive.Get()) open->Free();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < editor->List()->Items().Count(); ++i) lines.push_back(editor->List()->Items()[i]);
    return lines;
  }
  // The cast is unchecked: it relies on `first` holding only TInspectedItem objects, and `first`
  // must not have been deleted.
  TInspectedItem* Item(int index) const { return static_cast<TInspectedItem*>(first->Items()->Items(index)); }

  TCollectionEditor* editor = nullptr;
  Weak<TCollectionEditor> editorAlive;
};

TEST_F(CollectionEditorTest, AddPutsTheNewItemIntoTheSelectionAndTheInspector) {
  ui.Click(editor->AddButton());
  ui.Click(editor->AddButton());
  ASSERT_EQ(first->Items()->Count(), 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0 - TInspectedItem", "1 - TInspectedItem"}));
  ASSERT_EQ(designer->Selection().Count(), 1);
  // Two adds leave one object selected, the newest at index 1; the selection is replaced, not
  // extended.
  EXPECT_EQ(designer->Selection().Items(0), Item(1));
  EXPECT_GE(Row("Caption"), 0);

  // The inspector sets the item; the list shows its display name.
  ClickValue("Caption");
  ui.Type("Second");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(Item(1)->Caption(), "Second");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0 - TInspectedItem", "1 - Second"}));
  if (const char* path = std::getenv("ZYK_COLLECTION_PICTURE")) ui.SavePicture(path);
}

TEST_F(CollectionEditorTest, MovesAndDeletesItems) {
  for (const char* caption : {"a", "b", "c"}) static_cast<TInspectedItem*>(first->Items()->Add())->SetCaption(caption);
  editor->BuildList();
  ui.Click(editor->List(), TPoint{20, 3});  // the first line
  ui.Click(editor->DownButton());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0 - b", "1 - a", "2 - c"}));
  ui.Click(editor->DownButton());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0 - b", "1 - c", "2 - a"}));
  // "a" has gone from index 0 to 1 to 2, the last place, so there is nowhere further down.
  EXPECT_FALSE(editor->DownButton()->Enabled());
  ui.Click(editor->UpButton());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0 - b", "1 - a", "2 - c"}));

  // Taken after the moves, so that only what the delete reports is measured.
  const int modifications = designer->modifications;
  ui.Click(editor->DeleteButton());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0 - b", "1 - c"}));
  EXPECT_GT(designer->modifications, modifications);
  // Nothing freed stays selected: the component that holds the collection is.
  ASSERT_EQ(designer->Selection().Count(), 1);
  EXPECT_EQ(designer->Selection().Items(0), first);
}

TEST_F(CollectionEditorTest, SeveralPickedLinesSelectSeveralItems) {
  for (int i = 0; i < 3; ++i) first->Items()->Add();
  editor->BuildList();
  editor->List()->SetSelected(0, true);
  editor->List()->SetSelected(2, true);
  // Called by hand once both lines are picked, so the handler sees 0 and 2 together.
  editor->List()->OnClick(editor->List());
  ASSERT_EQ(designer->Selection().Count(), 2);
  EXPECT_EQ(designer->Selection().Items(0), Item(0));
  EXPECT_EQ(designer->Selection().Items(1), Item(2));
}

TEST_F(CollectionEditorTest, ClosesWhenTheComponentOfItsCollectionGoes) {
  designer->Delete(first);
  // The component is freed by now; clearing the pointer keeps later code from reaching it.
  first = nullptr;
  ui.Pump();
  EXPECT_FALSE(editorAlive);
}

TEST_F(CollectionEditorTest, ALibraryCollectionClosesItsEditorWhenFreedAndAsksItToRebuild) {
  auto* collection = New<TZYKCollection>(TInspectedItem::StaticClass());
  editor->SetCollection(collection, nullptr, "Items");
  // The cast gives the editor's interface part, the pointer type that the collection hands back.
  EXPECT_EQ(collection->EditorForm(), static_cast<IZYKCollectionEditor*>(editor));
  collection->Add();
  collection->EditorForm()->BuildList();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0 - TInspectedItem"}));
  collection->Free();
  ui.Pump();
  EXPECT_FALSE(editorAlive);
}

// Uses the base fixture, which opens no collection editor, so the one found must come from the
// ellipsis. The second click must not open another.
TEST_F(InspectorTest, TheEllipsisOfACollectionOpensOneEditorForIt) {
  InstallCollectionEditor();
  Select({first});
  ClickValue("Items");
  ASSERT_TRUE(grid->EllipsisButton()->Visible());
  const auto open = [&] {
    std::vector<TCollectionEditor*> editors;
    ForEachDesignWindow([&](TDesignWindow& window) {
      if (auto* editor = dynamic_cast<TCollectionEditor*>(&window)) editors.push_back(editor);
    });
    return editors;
  };
  ui.Click(grid->EllipsisButton());
  ui.Click(grid->EllipsisButton());
  const auto editors = open();
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(editors[0]->Collection(), first->Items());
  EXPECT_EQ(editors[0]->CollectionOwner(), first);
  EXPECT_TRUE(editors[0]->Visible());
  // The base fixture frees only its inspector, so this editor is freed here.
  editors[0]->Free();
}

}  // namespace
}  // namespace zyk::test
