// Design windows: each open one hears the designer, may free itself meanwhile, and hands its selection on.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/ide/design_window.h>
#include <zyk/platform/vcl/forms/application.h>

#include "ide_fixture.h"

namespace zyk {
namespace {

using namespace ide_test;

// Checks how open design windows are told of changes, how a window passes a selection to its
// designer, and how the list that carries the selection keeps its entries. The window class here
// counts its notifications and can free itself inside one, so the set of open windows changes
// while ForEachDesignWindow is walking it. The windows belong to Application, and the tests free
// them before they end, so that none is left over for a later walk.
class TWatchingWindow : public TDesignWindow {
  ZYK_LOCAL_CLASS(TWatchingWindow, TDesignWindow)

 public:
  void Create(TComponent* owner) override { CreateNew(owner); }
  void FormModified() override {
    ++modified;
    // Free destroys the window inside its own method, so no member may be touched after this call.
    if (freeOnModified) Free();
  }
  void SelectionChanged(const TComponentList& selection) override { seen = &selection; }
  int modified = 0;
  bool freeOnModified = false;
  const TComponentList* seen = nullptr;
};
inline void TWatchingWindow::Describe(ClassBuilder<TWatchingWindow>&) {}

TEST(DesignWindows, EachOpenWindowIsToldAndOneMayFreeItselfMeanwhile) {
  TestUi ui;
  auto* first = New<TWatchingWindow>(Application);
  auto* second = New<TWatchingWindow>(Application);
  Weak<TWatchingWindow> firstAlive(first);
  first->freeOnModified = true;
  int visited = 0;
  ForEachDesignWindow([&](TDesignWindow& window) {
    ++visited;
    window.FormModified();
  });
  EXPECT_EQ(visited, 2);
  EXPECT_FALSE(firstAlive);
  EXPECT_EQ(second->modified, 1);
  visited = 0;
  ForEachDesignWindow([&](TDesignWindow&) { ++visited; });
  EXPECT_EQ(visited, 1);
  second->Free();
  // The counter is not reset here: staying at 1 from the walk before shows that this walk visited
  // nothing.
  ForEachDesignWindow([&](TDesignWindow&) { ++visited; });
  EXPECT_EQ(visited, 1);
}

TEST(DesignWindows, SetSelectionTakesTheListOverAndTheDesignerSeesThatVeryList) {
  TestUi ui;
  Owned<TComponent> root(New<TComponent>(nullptr));
  auto* a = New<TFixture>(root.Get());
  FakeDesigner designer(root.Get());
  auto* window = New<TWatchingWindow>(Application);
  window->SetDesigner(&designer);
  EXPECT_EQ(window->Designer(), &designer);
  Owned<TComponentList> list(New<TComponentList>());
  list->Add(a);
  list->Add(nullptr);
  // The address is noted before the move, which leaves the owner empty. Comparing it later shows
  // that the designer got this object and not a copy.
  const TComponentList* given = list.Get();
  window->SetSelection(std::move(list));
  EXPECT_EQ(designer.lastList, given);
  EXPECT_EQ(designer.selection, (std::vector<TPersistent*>{a, nullptr}));
  window->Free();
}

TEST(ComponentList, HoldsWhatItIsGivenWithoutOwningIt) {
  Owned<TComponentList> list(New<TComponentList>());
  Owned<TComponent> a(New<TFixture>(nullptr));
  EXPECT_EQ(list->Add(a.Get()), 0);
  EXPECT_EQ(list->Add(nullptr), 1);
  EXPECT_EQ(list->Add(a.Get()), 2);
  EXPECT_EQ(list->Count(), 3);
  EXPECT_THROW(list->Items(3), EListError);
  EXPECT_THROW(list->Items(-1), EListError);
  // One Remove takes out both entries of the object, at 0 and 2, and the null entry moves from
  // index 1 to 0.
  list->Remove(a.Get());
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Items(0), nullptr);
}

TEST(ComponentList, AnObjectFreedMeanwhileLeavesIt) {
  Owned<TComponentList> list(New<TComponentList>());
  Owned<TComponent> kept(New<TFixture>(nullptr));
  TComponent* freed = New<TFixture>(nullptr);
  list->Add(freed);
  list->Add(kept.Get());
  Owned<TComponentList> same(New<TComponentList>());
  same->Add(kept.Get());
  EXPECT_FALSE(list->Equals(*same));
  // No Remove is called: the list drops the dying object by itself, and the kept one moves to
  // index 0.
  freed->Free();
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Items(0), kept.Get());
  EXPECT_TRUE(list->Equals(*same));
}

}  // namespace
}  // namespace zyk
