// The change protocol of value objects and components, and the one-instance rule.
#include <gtest/gtest.h>

#include <zyk/foundation/zykclass.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

/// A value object with a setter, owned by another that listens to it.
class TTestValue : public TZYKObject {
  ZYK_LOCAL_CLASS(TTestValue, TZYKObject)

 public:
  void SetSize(int v) {
    // An unchanged value returns before Change, so the tests pass a new size whenever they count
    // on a notification.
    if (v == size_) return;
    size_ = v;
    Change();
  }

 private:
  int size_ = 0;
};
void TTestValue::Describe(ClassBuilder<TTestValue>&) {}

class TTestOwner : public TZYKObject {
  ZYK_LOCAL_CLASS(TTestOwner, TZYKObject)

 public:
  void Create() override {
    Inherited::Create();
    first = MakeOwned<TTestValue>();
    second = MakeOwned<TTestValue>();
    // Both values share one handler, so only the sender tells them apart.
    first->OnChange = TNotifyEvent::Bind(this, &TTestOwner::GetChange);
    second->OnChange = TNotifyEvent::Bind(this, &TTestOwner::GetChange);
  }
  void GetChange(TObject* sender) override {
    // Recorded before the inherited call, which passes the change on with the owner as sender.
    // That is why this list grows even while the owner suppresses its own OnChange.
    senders.push_back(sender);
    Inherited::GetChange(sender);
  }
  Owned<TTestValue> first, second;
  std::vector<TObject*> senders;
};
void TTestOwner::Describe(ClassBuilder<TTestOwner>&) {}

TEST(ChangeProtocol, AChangeClimbsAndTheSenderBecomesTheOwner) {
  Owned<TTestOwner> owner(New<TTestOwner>());
  std::vector<TObject*> heard;
  owner->OnChange = [&](TObject* s) { heard.push_back(s); };
  owner->first->SetSize(3);
  owner->second->SetSize(4);
  EXPECT_EQ(owner->senders, (std::vector<TObject*>{owner->first.Get(), owner->second.Get()}));
  EXPECT_EQ(heard, (std::vector<TObject*>{owner.Get(), owner.Get()}));
  // The owner's flag stops the climb there; the sub-object itself is not updating.
  owner->BeginUpdate();
  // The owner's handler still runs, so senders reaches 3, but nothing leaves the owner and heard
  // stays at 2.
  owner->first->SetSize(5);
  EXPECT_EQ(owner->senders.size(), 3u);
  EXPECT_EQ(heard.size(), 2u);
  owner->Endupdate(false);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(ChangeProtocol, BatchesHaveNoNestingAndForgetWhatTheySuppressed) {
  Owned<TTestValue> v(New<TTestValue>());
  int changes = 0;
  v->Change();  // no handler: nothing happens
  v->OnChange = [&](TObject*) { ++changes; };
  v->BeginUpdate();
  v->BeginUpdate();
  // Sizes 1, 2 and 3 each reach Change, and the flag swallows all three without counting them.
  v->SetSize(1);
  v->SetSize(2);
  v->SetSize(3);
  v->Endupdate(false);  // the first Endupdate ends the batch
  EXPECT_FALSE(v->Updating());
  EXPECT_EQ(changes, 0);
  v->SetSize(4);
  EXPECT_EQ(changes, 1);
  v->BeginUpdate();
  v->SetSize(5);
  v->SetSize(6);
  v->Endupdate(true);  // exactly one, after the flag is cleared
  EXPECT_EQ(changes, 2);
  v->Endupdate(true);  // without BeginUpdate: still one
  EXPECT_EQ(changes, 3);

  Owned<TZYKComponent> c(New<TZYKComponent>(nullptr));
  TObject* sender = nullptr;
  c->OnChange = [&](TObject* s) { sender = s; };
  // Components follow the same protocol as value objects: silence during the batch, then one call
  // with the component itself as sender.
  c->BeginUpdate();
  c->Change();
  EXPECT_EQ(sender, nullptr);
  c->Endupdate(true);
  EXPECT_EQ(sender, c.Get());
}

class TOnce : public TZYKComponent {
  ZYK_LOCAL_CLASS(TOnce, TZYKComponent)
};
void TOnce::Describe(ClassBuilder<TOnce>&) {}

TEST(OneInstance, TheRuleAsTheOwnerAndCountSay) {
  Owned<TForm> form(New<TForm>(nullptr));
  Owned<TDataModule> module(New<TDataModule>(nullptr));
  Owned<TComponent> plain(New<TComponent>(nullptr));
  // True means the rule is broken. No TOnce exists yet, so here it is the owner that fails: none
  // at all, or a plain component that is neither form nor data module.
  EXPECT_TRUE(ZYKCheckForSameClass(nullptr, TOnce::StaticClass(), true));
  EXPECT_TRUE(ZYKCheckForSameClass(plain.Get(), TOnce::StaticClass(), true));
  EXPECT_FALSE(ZYKCheckForSameClass(form.Get(), nullptr, false));
  // The pointer is dropped because the form passed in becomes the owner.
  New<TOnce>(form.Get());
  // The check expects the new instance to be listed already, so a count of one passes and a count
  // of two fails.
  EXPECT_FALSE(ZYKCheckForSameClass(form.Get(), TOnce::StaticClass(), false));  // the new one itself
  New<TOnce>(form.Get());
  EXPECT_TRUE(ZYKCheckForSameClass(form.Get(), TOnce::StaticClass(), false));
  New<TOnce>(module.Get());
  EXPECT_TRUE(ZYKCheckForSameClass(module.Get(), TOnce::StaticClass(), false));
  // The module holds one instance in both calls, so the last argument alone decides whether a data
  // module is accepted as owner.
  EXPECT_FALSE(ZYKCheckForSameClass(module.Get(), TOnce::StaticClass(), true));
}

TEST(OneInstance, TheMessagesOfBothKinds) {
  // The second argument picks the text: 1 speaks of the whole project, 0 of the form.
  EXPECT_STREQ(ZYKEOneInstError("TZYKOneInstance", 1).what(),
               "TZYKOneInstance:\rAlready one TZYKOneInstance control in this project!");
  EXPECT_STREQ(ZYKEOneInstError("TZYKFormShape", 0).what(),
               "TZYKFormShape:\rInvalid owner (<>TForm) or second instance on a form");
  EXPECT_EQ(IDS_INTERNAL, "Internal");
}

}  // namespace
}  // namespace zyk
