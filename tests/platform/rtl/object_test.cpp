// The two-step life, class information, published properties and events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/objects/persistent.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {
namespace {

// Exercises the object model on small local classes: TBase and its descendants write their
// creation, saving and destruction to a shared journal, and their Describe functions supply the
// properties, methods and defaults that the tests look up. The journal points at the log of the
// running ObjectModel fixture, set before each test body and cleared after it. Objects of these
// classes may therefore be created and freed only while such a test runs, since Create and Destroy
// write through the pointer without a check.
std::vector<std::string>* journal = nullptr;

// The enumerators' names become part of the property type, in this order, and SetEnumProp finds
// values by them.
ZYK_ENUM(TTestShape, tsNone, tsSquare, tsCircle)
ZYK_NAMED_STRING(TTestCaption)

class TBase : public TPersistent {
  ZYK_LOCAL_CLASS(TBase, TPersistent)

 public:
  // Kind() is virtual and is called here on purpose: the entry shows whether the object already
  // behaves as its most derived class during Create.
  void Create() override {
    Inherited::Create();
    journal->push_back("create " + ClassName() + " " + Kind());
  }
  virtual std::string Kind() const { return "base"; }
  int Width() const { return width_; }
  void SetWidth(int value) { width_ = value; }
  TTestShape Shape() const { return shape_; }
  void SetShape(TTestShape value) { shape_ = value; }
  TTestCaption Caption() const { return caption_; }
  void SetCaption(const TTestCaption& value) { caption_ = value; }
  bool Flag(int index) const { return (flags_ >> index) & 1; }
  // Each index is one bit of flags_. SetFlag(1, true) on 0 gives 0 | 2 = 2, after which Flag(1)
  // reads (2 >> 1) & 1 = 1 and Flag(0) stays 0.
  void SetFlag(int index, bool value) { flags_ = value ? flags_ | (1 << index) : flags_ & ~(1 << index); }

  TNotifyEvent OnChange;

 protected:
  std::string note_;  ///< published by a descendant, straight from the field

  // Writes the entry before the inherited step, while the object still answers as its own class.
  void Destroy() override {
    journal->push_back("destroy " + ClassName() + " " + Kind());
    Inherited::Destroy();
  }

 private:
  int width_ = 0;
  TTestShape shape_ = tsNone;
  TTestCaption caption_;
  int flags_ = 0;
};

void TBase::Describe(ClassBuilder<TBase>& c) {
  // Property declares Width without publishing it, so it is missing from TBase's published list
  // until a descendant publishes it.
  c.Property("Width", &TBase::Width, &TBase::SetWidth).Default(0);
  c.Published("Shape", &TBase::Shape, &TBase::SetShape).Default(tsNone);
  c.Published("Caption", &TBase::Caption, &TBase::SetCaption);
  // Left and Right share one getter and setter; the number is the index handed to them, here the
  // bit in flags_.
  c.Indexed("Left", 0, &TBase::Flag, &TBase::SetFlag).Default(false);
  c.Indexed("Right", 1, &TBase::Flag, &TBase::SetFlag).Default(false);
  c.Published("OnChange", &TBase::OnChange);
}

class TDerived : public TBase {
  ZYK_LOCAL_CLASS(TDerived, TBase)

 public:
  std::string Kind() const override { return "derived"; }
  // Throws only after the inherited Create has written its entry, so a failed creation still
  // leaves a "create" line in the journal.
  void Create() override {
    Inherited::Create();
    if (failCreate) throw EInvalidOperation("no");
  }
  void Handler(TObject*) { ++calls; }
  // Static, so it outlasts a test: whoever sets it must reset it before the next TDerived is
  // created.
  static inline bool failCreate = false;
  int calls = 0;
};

void TDerived::Describe(ClassBuilder<TDerived>& c) {
  c.Publish("Width").Default(10);  // published here, with a default of its own
  // Changes the default for TDerived alone; Shape keeps its place in the order and its accessors.
  c.Redeclare("Shape").Default(tsCircle);
  c.Published("Note", &TDerived::note_);
  // Gives the method a name, by which an event can be written out and bound again.
  c.Method("Handler", &TDerived::Handler);
}

/// Saves something while it is whole, in the step before destruction.
class TSaving : public TBase {
  ZYK_LOCAL_CLASS(TSaving, TBase)

 public:
  std::string Kind() const override { return "saving"; }
  static inline bool failSave = false;

 protected:
  // The entry is written before the throw, so the journal shows that this step ran even when it
  // fails.
  void BeforeDestruction() override {
    journal->push_back("save " + Kind());
    if (failSave) throw EInvalidOperation("cannot save");
  }
};

void TSaving::Describe(ClassBuilder<TSaving>&) {}

class ObjectModel : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  // Objects owned by a test body are destroyed before this runs, so their Destroy still finds the
  // journal.
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
};

TEST_F(ObjectModel, CreateAndDestroySeeTheMostDerivedClass) {
  TDerived* d = New<TDerived>();
  d->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"create TDerived derived", "destroy TDerived derived"}));
}

TEST_F(ObjectModel, DestroyRunsWhenCreateThrows) {
  TDerived::failCreate = true;
  // No pointer comes back from a New that throws, so the caller has nothing to free; the "destroy"
  // entry below shows that New cleans up itself.
  EXPECT_THROW(New<TDerived>(), EInvalidOperation);
  TDerived::failCreate = false;
  EXPECT_EQ(log, (std::vector<std::string>{"create TDerived derived", "destroy TDerived derived"}));
}

TEST_F(ObjectModel, FreeRunsAStepBeforeDestructionOnTheWholeObjectAndDestroysAlsoWhenItRaises) {
  New<TSaving>()->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"create TSaving saving", "save saving", "destroy TSaving saving"}));
  log.clear();
  TSaving::failSave = true;
  TSaving* failing = New<TSaving>();
  // The exception reaches the caller of Free, yet the object is gone afterwards, so failing must
  // not be used again.
  EXPECT_THROW(failing->Free(), EInvalidOperation);
  TSaving::failSave = false;
  EXPECT_EQ(log, (std::vector<std::string>{"create TSaving saving", "save saving", "destroy TSaving saving"}));
}

TEST_F(ObjectModel, ClassReferences) {
  Owned<TDerived> d(New<TDerived>());
  EXPECT_EQ(d->ClassName(), "TDerived");
  EXPECT_TRUE(d->InheritsFrom(TBase::StaticClass()));
  EXPECT_TRUE(d->InheritsFrom(TPersistent::StaticClass()));
  Owned<TBase> base(New<TBase>());
  EXPECT_FALSE(base->InheritsFrom(TDerived::StaticClass()));
  EXPECT_FALSE(d->InheritsFrom(TComponent::StaticClass()));  // at TBase's depth, on another branch
  EXPECT_FALSE(d->InheritsFrom(nullptr));
  EXPECT_EQ(TDerived::StaticClass()->Parent(), TBase::StaticClass());
  EXPECT_EQ(As<TBase>(d.Get()), d.Get());
  // As raises on an object of the wrong class, where Cast answers with nullptr.
  EXPECT_THROW(As<TDerived>(base.Get()), EInvalidCast);
  EXPECT_EQ(Cast<TDerived>(base.Get()), nullptr);
}

TEST_F(ObjectModel, VirtualConstructionThroughTheRegistry) {
  RegisterClass(TDerived::StaticClass());
  RegisterClass(TDerived::StaticClass());  // twice is harmless
  // Class names are found in any case.
  const ClassInfo* cls = FindClass("tderived");
  ASSERT_EQ(cls, TDerived::StaticClass());
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);
  EXPECT_THROW(GetClass("TNoSuchClass"), EClassNotFound);
  EXPECT_FALSE(TStream::StaticClass()->CanCreate());
}

TEST_F(ObjectModel, PublishedPropertiesInOrderWithDefaults) {
  const auto& base = TBase::StaticClass()->Properties();
  std::vector<std::string> names;
  for (const PropInfo* p : base.Published()) names.push_back(p->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Shape", "Caption", "Left", "Right", "OnChange"}));

  const auto& derived = TDerived::StaticClass()->Properties();
  names.clear();
  for (const PropInfo* p : derived.Published()) names.push_back(p->name);
  // Width stands first because the order follows the place where TBase declared it, not where
  // TDerived published it. Note, declared by TDerived itself, comes after the inherited ones.
  EXPECT_EQ(names, (std::vector<std::string>{"Width", "Shape", "Caption", "Left", "Right", "OnChange", "Note"}));
  EXPECT_EQ(derived.Find("width")->defaultValue, 10);
  // A field an ancestor declares is published as writable as one of the class's own.
  Owned<TDerived> d(New<TDerived>());
  EXPECT_FALSE(derived.Find("Note")->readOnly);
  SetStrProp(d.Get(), "Note", "kept");
  EXPECT_EQ(GetStrProp(d.Get(), "Note"), "kept");
  EXPECT_EQ(derived.Find("SHAPE")->defaultValue, tsCircle);
  EXPECT_EQ(base.Find("Shape")->defaultValue, tsNone);  // the ancestor keeps its own
}

TEST_F(ObjectModel, PropertyTypesKeepTheirIdentity) {
  const auto& props = TBase::StaticClass()->Properties();
  EXPECT_EQ(props.Find("Caption")->type->name, "TTestCaption");
  EXPECT_EQ(props.Find("Caption")->type->kind, TypeKind::String);
  EXPECT_EQ(props.Find("Shape")->type->kind, TypeKind::Enumeration);
  EXPECT_EQ(props.Find("Shape")->type->names, (std::vector<std::string>{"tsNone", "tsSquare", "tsCircle"}));
  EXPECT_EQ(props.Find("Left")->type->name, "Boolean");
  EXPECT_EQ(props.Find("OnChange")->type->kind, TypeKind::Method);
}

TEST_F(ObjectModel, GenericAccessAndIndexedSetters) {
  Owned<TDerived> d(New<TDerived>());
  // Both names are texts here: the property is found in any case, and the value through the names
  // of its enumeration.
  SetEnumProp(d.Get(), "shape", "tsSquare");
  EXPECT_EQ(d->Shape(), tsSquare);
  // Reaches SetFlag(1, true) through the index of Right, so the bit of Left must stay clear.
  SetOrdProp(d.Get(), "Right", 1);
  EXPECT_TRUE(d->Flag(1));
  EXPECT_FALSE(d->Flag(0));
  SetStrProp(d.Get(), "Caption", "Hello");
  EXPECT_EQ(GetStrProp(d.Get(), "Caption"), "Hello");
  EXPECT_THROW(SetEnumProp(d.Get(), "Shape", "tsOval"), EPropertyError);
  EXPECT_THROW(GetOrdProp(d.Get(), "Missing"), EPropertyError);
  const PropInfo* width = d->ClassType()->Properties().Find("Width");
  EXPECT_FALSE(width->IsStored(d.Get()) && d->Width() == 10);
  // The default that counts is the one of the object's own class, 10 for TDerived and not TBase's
  // 0. A value of 10 need not be stored, and 11 must be.
  d->SetWidth(10);
  EXPECT_FALSE(width->IsStored(d.Get()));
  d->SetWidth(11);
  EXPECT_TRUE(width->IsStored(d.Get()));
}

TEST_F(ObjectModel, EventsBindMethodsAndCompare) {
  Owned<TDerived> a(New<TDerived>());
  Owned<TDerived> b(New<TDerived>());
  a->OnChange = TNotifyEvent::Bind(b.Get(), &TDerived::Handler);
  EXPECT_TRUE(a->OnChange == TNotifyEvent::Bind(b.Get(), &TDerived::Handler));
  // Two bound events are equal only when both the object and the method agree; the same method on
  // another object is a different handler.
  EXPECT_FALSE(a->OnChange == TNotifyEvent::Bind(a.Get(), &TDerived::Handler));
  a->OnChange(a.Get());
  EXPECT_EQ(b->calls, 1);

  // The writer's view: which object and which published method.
  const PropInfo* prop = a->ClassType()->Properties().Find("OnChange");
  // The reference can name the method because TDerived::Describe registered Handler; the target is
  // b, although the event belongs to a.
  MethodRef ref = prop->getMethod(a.Get());
  EXPECT_EQ(ref.target, b.Get());
  ASSERT_NE(ref.method, nullptr);
  EXPECT_EQ(ref.method->name, "Handler");

  // The reader's: bind by name.
  a->OnChange.Clear();
  EXPECT_FALSE(a->OnChange);
  // The method is looked up in the class of the target b, not of a, which owns the event.
  prop->setMethod(a.Get(), b.Get(), b->ClassType()->Properties().FindMethod("handler"));
  a->OnChange(nullptr);
  EXPECT_EQ(b->calls, 2);
  int lambdaCalls = 0;
  a->OnChange = [&](TObject*) { ++lambdaCalls; };
  a->OnChange(nullptr);
  EXPECT_EQ(lambdaCalls, 1);
}

TEST_F(ObjectModel, AHandlerKeepsItsStateAndOutlivesItsReplacement) {
  // A handler's own state lasts from one call to the next.
  TNotifyEvent count = [n = 0](TObject* sender) mutable { static_cast<TDerived*>(sender)->calls = ++n; };
  Owned<TDerived> d(New<TDerived>());
  // The calls pass on n = 1, 2 and 3, so calls ends at 3 only if the event keeps one copy of the
  // handler's state between calls.
  for (int i = 0; i < 3; ++i) count(d.Get());
  EXPECT_EQ(d->calls, 3);
  // A handler that clears its own event runs to its end with its captures whole.
  std::vector<std::string> heard;
  // The captured d is a plain pointer that hides the Owned outside. Clear comes first, so word is
  // read after the event has let go of the handler; it is whole only if the running call keeps the
  // handler alive.
  d->OnChange = [&heard, d = d.Get(), word = std::string("whole")](TObject*) {
    d->OnChange.Clear();
    heard.push_back(word);
  };
  d->OnChange(nullptr);
  EXPECT_FALSE(d->OnChange);
  EXPECT_EQ(heard, std::vector<std::string>{"whole"});
  // An empty function is no handler.
  EXPECT_FALSE(TNotifyEvent(std::function<void(TObject*)>()));
}

TEST_F(ObjectModel, WeakReferencesSeeTheFree) {
  TDerived* d = New<TDerived>();
  // A weak reference does not own the object: it turns to nullptr on Free instead of keeping it
  // alive.
  Weak<TDerived> weak(d);
  EXPECT_EQ(weak.Get(), d);
  d->Free();
  EXPECT_EQ(weak.Get(), nullptr);
}

TEST_F(ObjectModel, AssignBetweenStrangersRaises) {
  Owned<TBase> a(New<TBase>());
  Owned<TDerived> b(New<TDerived>());
  // Caught by hand to check the text, which names the source class first and the receiver second.
  try {
    a->Assign(b.Get());
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TDerived to a TBase");
  }
  EXPECT_THROW(a->Assign(nullptr), EConvertError);
}

TEST(Sets, Operations) {
  enum E { a, b, c, d };
  // Each member is the bit of its ordinal: a is bit 0 and c is bit 2, which makes 0b101.
  Set<E> s{a, c};
  EXPECT_TRUE(s.Contains(a));
  EXPECT_FALSE(s.Contains(b));
  EXPECT_EQ(s.Bits(), 0b101u);
  EXPECT_EQ((s + Set<E>{b}).Count(), 3);
  EXPECT_EQ(s - Set<E>{a}, Set<E>{c});
  // <= asks whether the left set is contained in the right one.
  EXPECT_TRUE(Set<E>{c} <= s);
  EXPECT_FALSE(Set<E>{d} <= s);
}

}  // namespace
}  // namespace zyk
