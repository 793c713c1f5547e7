// Owners, names, notifications and collections.
#include <gtest/gtest.h>

#include "form_fixture.h"

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk::test {
namespace {

class TWatcher : public TComponent {
  ZYK_LOCAL_CLASS(TWatcher, TComponent)

 public:
  std::vector<std::string> heard;

 protected:
  // Carries no ZYK_NOTIFIED_OF_REMOVALS_ONLY, so it hears insertions as well as removals.
  void Notification(TComponent* component, TOperation operation) override {
    Inherited::Notification(component, operation);
    // The class is still the final one at both moments.
    heard.push_back(std::string(operation == opInsert ? "insert " : "remove ") + component->ClassName());
  }
};
void TWatcher::Describe(ClassBuilder<TWatcher>&) {}

TEST(Components, InsertionAndRemovalAreToldToEveryOwnedComponent) {
  Owned<TComponent> owner(New<TComponent>(nullptr));
  auto* first = New<TWatcher>(owner.Get());
  auto* second = New<TWatcher>(owner.Get());
  // One entry for its own insertion and one for second's. The second watcher joined later and so
  // has a single entry.
  EXPECT_EQ(first->heard, (std::vector<std::string>{"insert TWatcher", "insert TWatcher"}));
  EXPECT_EQ(second->heard, (std::vector<std::string>{"insert TWatcher"}));  // its own insertion
  second->Free();
  EXPECT_EQ(first->heard.back(), "remove TWatcher");
  EXPECT_EQ(owner->ComponentCount(), 1);
}

// Forgets what it refers to when that goes; insertions mean nothing to it.
class TForgetful : public TComponent {
  ZYK_LOCAL_CLASS(TForgetful, TComponent)

 public:
  // Null until a test sets it, so what a component hears while it is being created is not
  // recorded.
  std::vector<std::string>* log = nullptr;

 protected:
  // Declares that the override below has no use for insertions, which lets the owner skip this
  // component when one is announced. Removals still arrive.
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override {
    Inherited::Notification(component, operation);
    if (log) log->push_back(Name() + (operation == opInsert ? " insert" : " remove"));
  }
};
void TForgetful::Describe(ClassBuilder<TForgetful>&) {}

// Overrides Notification again without the mark: it hears of everything.
class TAttentive : public TForgetful {
  ZYK_LOCAL_CLASS(TAttentive, TForgetful)

 protected:
  // Adds nothing to the inherited behaviour; having an unmarked override is what brings the
  // insertions back.
  void Notification(TComponent* component, TOperation operation) override {
    Inherited::Notification(component, operation);
  }
};
void TAttentive::Describe(ClassBuilder<TAttentive>&) {}

TEST(Components, OnlyThoseThatReactToInsertionsAreToldOfThem) {
  // Declared before owner and therefore destroyed after it: the components still write their
  // removals here while the owner goes down.
  std::vector<std::string> log;
  Owned<TComponent> owner(New<TComponent>(nullptr));
  auto make = [&](const ClassInfo* cls, TComponent* into, const char* name) {
    // The cast is unchecked, so cls must be TForgetful or a descendant.
    auto* c = static_cast<TForgetful*>(CreateComponent(cls, into));
    c->SetName(name);
    c->log = &log;
    return c;
  };
  make(TAttentive::StaticClass(), owner.Get(), "A");
  TForgetful* f = make(TForgetful::StaticClass(), owner.Get(), "F");
  make(TAttentive::StaticClass(), owner.Get(), "G");
  make(TForgetful::StaticClass(), owner.Get(), "H");
  // Building the group has already written entries, such as "A insert" when F was added.
  log.clear();
  New<TComponent>(owner.Get());
  EXPECT_EQ(log, (std::vector<std::string>{"G insert", "A insert"}));  // newest first
  // F, which ignores insertions, now owns one that does not: F passes them on, in its place among the others.
  make(TAttentive::StaticClass(), f, "Inner");
  log.clear();
  New<TComponent>(owner.Get());
  // From the newest back: H is silent, G hears, then F passes the news to Inner before taking it
  // itself, and A comes last. H is marked like F but owns nobody who listens.
  EXPECT_EQ(log, (std::vector<std::string>{"G insert", "Inner insert", "F insert", "A insert"}));
  log.clear();
  // The last index is the plain component just added. It keeps no log, so the five entries come
  // from the others, with F and H included because removals are not filtered.
  owner->Components(owner->ComponentCount() - 1)->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"H remove", "G remove", "Inner remove", "F remove", "A remove"}));
}

// Global because the objects that write to it are gone when it is read; a test clears it first.
std::vector<std::string> order;
class TNoisy : public TComponent {
  ZYK_LOCAL_CLASS(TNoisy, TComponent)

 protected:
  void Destroy() override {
    // The name is taken before the base tears the component down.
    order.push_back(Name());
    Inherited::Destroy();
  }
};
void TNoisy::Describe(ClassBuilder<TNoisy>&) {}

TEST(Components, OwnedComponentsDieNewestFirst) {
  order.clear();
  Owned<TComponent> owner(New<TComponent>(nullptr));
  for (const char* n : {"A", "B", "C"}) New<TNoisy>(owner.Get())->SetName(n);
  // Frees the owner, which takes its three components with it in reverse order of insertion.
  owner.Reset();
  EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(Components, NamesAreCheckedAndUniqueInTheOwner) {
  Owned<TComponent> owner(New<TComponent>(nullptr));
  auto* a = New<TComponent>(owner.Get());
  a->SetName("Button1");
  auto* b = New<TComponent>(owner.Get());
  // Clashes with "Button1" because names are compared without case. The next two fail on form: a
  // leading digit and a space. A leading underscore with later digits passes.
  EXPECT_THROW(b->SetName("button1"), EComponentError);
  EXPECT_THROW(b->SetName("1st"), EComponentError);
  EXPECT_THROW(b->SetName("has space"), EComponentError);
  b->SetName("_Second2");
  EXPECT_EQ(owner->FindComponent("BUTTON1"), a);
  a->SetName("Button1");  // the same name again is no clash
}

// The two components have different owners, so neither would hear of the other without the
// explicit request.
TEST(Components, FreeNotificationCoversOtherOwners) {
  Owned<TComponent> left(New<TComponent>(nullptr));
  Owned<TComponent> right(New<TComponent>(nullptr));
  auto* watcher = New<TWatcher>(left.Get());
  auto* watched = New<TFixtureThing>(right.Get());
  // Asks watched to tell watcher when it is freed, not the reverse.
  watched->FreeNotification(watcher);
  // Drops the entry for the watcher's own insertion, so the removal stands alone.
  watcher->heard.clear();
  watched->Free();
  EXPECT_EQ(watcher->heard, (std::vector<std::string>{"remove TFixtureThing"}));
  // And the other way round: a freed watcher is dropped from the list.
  auto* again = New<TFixtureThing>(right.Get());
  again->FreeNotification(watcher);
  watcher->Free();
  // If the freed watcher were still on the list, this would notify an object that no longer
  // exists.
  again->Free();
}

TEST(Components, DesigningPassesDownToNewComponentsAndGrandchildren) {
  Owned<TComponent> owner(New<TComponent>(nullptr));
  // Set before the children exist. The grandchild takes the state from child, its own owner, so it
  // travels one level at a time.
  owner->SetDesigning(true);
  auto* child = New<TComponent>(owner.Get());
  auto* grandchild = New<TComponent>(child);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(grandchild->ComponentState().Contains(csDesigning));
}

class TCountingCollection : public TCollection {
  ZYK_LOCAL_CLASS(TCountingCollection, TCollection)

 public:
  std::vector<std::string> updates;

 protected:
  // A null item means the collection as a whole changed. Each call is logged with the widths of
  // the items present: three items of width 99 give "all:99:99:99". The cast requires items
  // derived from TFixtureItem.
  void Update(TCollectionItem* item) override {
    // Handlers walk all items: every one must be whole and on the list.
    std::string seen = item ? "item" : "all";
    for (int i = 0; i < Count(); ++i) seen += ":" + std::to_string(static_cast<TFixtureItem*>(Items(i))->Width());
    updates.push_back(seen);
  }
};
void TCountingCollection::Describe(ClassBuilder<TCountingCollection>&) {}

class TWideItem : public TFixtureItem {
  ZYK_LOCAL_CLASS(TWideItem, TFixtureItem)

 public:
  void Create(TCollection* collection) override {
    // The item joins the collection in here, before its width is set. An update sent at that
    // moment would log the width from before 99.
    Inherited::Create(collection);
    SetWidth(99);  // set after the base joined the collection
  }
};
void TWideItem::Describe(ClassBuilder<TWideItem>&) {}

TEST(Collections, UpdatesComeOnceTheItemIsWholeAndOffTheList) {
  Owned<TCountingCollection> c(New<TCountingCollection>(TWideItem::StaticClass()));
  c->Add();
  EXPECT_EQ(c->updates, (std::vector<std::string>{"all:99"}));
  c->Add();
  c->Items(0)->Free();
  // One width, not two: the freed item had left the list before the update was sent.
  EXPECT_EQ(c->updates.back(), "all:99");
  EXPECT_EQ(c->Count(), 1);
  c->updates.clear();
  c->BeginUpdate();
  c->Add();
  c->Add();
  // Moves the first of three items to the last place, a third change held back together with the
  // two additions.
  c->Items(0)->SetIndex(2);
  EXPECT_TRUE(c->updates.empty());
  c->EndUpdate();
  // Three changes inside the bracket give a single update, sent by EndUpdate and showing the final
  // list.
  EXPECT_EQ(c->updates, (std::vector<std::string>{"all:99:99:99"}));
}

TEST(Collections, AssignCopiesItemsAndSelfAssignmentKeepsThem) {
  Owned<TCollection> a(New<TCollection>(TFixtureItem::StaticClass()));
  static_cast<TFixtureItem*>(a->Add())->SetCaption("x");
  static_cast<TFixtureItem*>(a->Add())->SetCaption("y");
  Owned<TCollection> b(New<TCollection>(TFixtureItem::StaticClass()));
  b->Assign(a.Get());
  ASSERT_EQ(b->Count(), 2);
  EXPECT_EQ(static_cast<TFixtureItem*>(b->Items(1))->Caption(), "y");
  // Clearing the target before copying would empty the source here, as the two are one object;
  // both items must survive.
  a->Assign(a.Get());
  EXPECT_EQ(a->Count(), 2);
  // Two items make 0 and 1 the valid indexes; the first one past the end raises.
  EXPECT_THROW(a->Items(2), EListError);
  EXPECT_NE(a->Items(0)->ID(), a->Items(1)->ID());
}

}  // namespace
}  // namespace zyk::test
