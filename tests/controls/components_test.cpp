// The state-saving and image-showing component bases and the naming of new components.
#include <gtest/gtest.h>

#include <zyk/controls/components/container_component.h>
#include <zyk/controls/components/ini_component.h>
#include <zyk/controls/components/unique_name.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {
// Shared by the probe components and the forms' handlers, so their entries fall into one sequence
// whose order the tests compare. It outlives each test, so SetUp empties it.
std::vector<std::string> journal;
}  // namespace

/// Writes what it restores and saves into the journal, and passes insertions to the automatic link.
class TProbeIni : public TZYKCustomIniComponent {
  ZYK_LOCAL_CLASS(TProbeIni, TZYKCustomIniComponent)
 public:
  int sectionDefaults = 0;
  void RestoreState() override { journal.push_back(Name() + " restores"); }
  void SaveState() override { journal.push_back(Name() + " saves"); }

 protected:
  // Counts each call, also one that arrives with a section already given; only an empty section is
  // replaced.
  void CreateSectionDefault(std::string& section) override {
    ++sectionDefaults;
    if (section.empty()) section = "Probe";
  }
  // The base sees both operations first. Only an insertion goes on to NotificationStandard, so a
  // removal is left to the base alone.
  void Notification(TComponent* component, TOperation operation) override {
    TZYKCustomIniComponent::Notification(component, operation);
    if (operation == opInsert) NotificationStandard(component);
  }
};

void TProbeIni::Describe(ClassBuilder<TProbeIni>& c) { c.Publish({"IniLink", "IniUse", "Section", "About"}); }

/// A form whose own creation and destruction handlers write into the journal.
class TIniForm : public TForm {
  ZYK_LOCAL_CLASS(TIniForm, TForm)
 public:
  // Both handlers must be in place before TForm::Create, which loads the layout: the components
  // read from it put themselves in front of the handlers they find. Assigned afterwards, these two
  // would replace the chain and nothing would be restored or saved.
  void Create(TComponent* owner) override {
    OnCreate = [](TObject*) { journal.push_back("form created"); };
    OnDestroy = [](TObject*) { journal.push_back("form destroyed"); };
    TForm::Create(owner);
  }
};

void TIniForm::Describe(ClassBuilder<TIniForm>&) {}

/// A form without handlers of its own.
class TBareIniForm : public TForm {
  ZYK_LOCAL_CLASS(TBareIniForm, TForm)
};

void TBareIniForm::Describe(ClassBuilder<TBareIniForm>&) {}

class TProbeContainer : public TZYKContainerComponent {
  ZYK_LOCAL_CLASS(TProbeContainer, TZYKContainerComponent)
 public:
  int changes = 0;
  // A non-null marker that is never dereferenced. Finding nullptr here later proves that a change
  // was reported with a null sender, which a null start value could not show.
  TObject* lastSender = reinterpret_cast<TObject*>(1);

 protected:
  void GetIMLChange(TObject* sender) override {
    ++changes;
    lastSender = sender;
  }
};

void TProbeContainer::Describe(ClassBuilder<TProbeContainer>& c) {
  c.Publish({"ImageList", "ImageIndex", "ListIndex", "About"});
}

namespace {

class Components : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The layouts and the form text name their classes as strings, so these must be registered
    // before a test loads either.
    RegisterClasses<TForm, TIniForm, TBareIniForm, TProbeIni, TProbeContainer, TZYKImageList, TZYKIniCtrl>();
    // A comes before B in both layouts, and the expected journals depend on that order.
    const std::string components = "  object A: TProbeIni\n  end\n  object B: TProbeIni\n  end\nend\n";
    RegisterFormLayout("TIniForm", "object IniForm: TIniForm\n" + components);
    RegisterFormLayout("TBareIniForm", "object BareIniForm: TBareIniForm\n" + components);
  }
  void SetUp() override { journal.clear(); }
  using Log = std::vector<std::string>;
};

TEST_F(Components, StateIsRestoredBeforeAndSavedBeforeTheFormsOwnHandlers) {
  // Creating the form loads the layout. B hooked in last and so runs first, then passes on to A,
  // and A to the form's own handler. The same chain order holds for OnDestroy.
  auto* form = New<TIniForm>(Application);
  EXPECT_EQ(journal, (Log{"B restores", "A restores", "form created"}));
  journal.clear();
  form->Free();
  EXPECT_EQ(journal, (Log{"B saves", "A saves", "form destroyed"}));
}

TEST_F(Components, AFormWithoutHandlersRestoresAndSavesAllTheSame) {
  auto* form = New<TBareIniForm>(Application);
  EXPECT_EQ(journal, (Log{"B restores", "A restores"}));
  journal.clear();
  form->Free();
  EXPECT_EQ(journal, (Log{"B saves", "A saves"}));
}

TEST_F(Components, AComponentFreedBeforeItsFormIsLeftOutOfTheChain) {
  // A is passed through by B's handler; B is the form's first handler and gives the form's back.
  for (const char* first : {"A", "B"}) {
    // A new form for each round, because freeing a component changes the chain for good.
    auto* form = New<TIniForm>(Application);
    form->FindComponent(first)->Free();
    journal.clear();
    // The creation event has already run with both components present, so it is called again by
    // hand to see what the shortened chain still reaches.
    form->OnCreate(form);
    const std::string other = std::string(first) == "A" ? "B" : "A";
    EXPECT_EQ(journal, (Log{other + " restores", "form created"})) << first;
    journal.clear();
    form->Free();
    EXPECT_EQ(journal, (Log{other + " saves", "form destroyed"})) << first;
  }
  // Both gone, in either order: only the form's own handlers are left.
  auto* form = New<TIniForm>(Application);
  // Here A, in the middle of the chain, goes before B at its head. After that, OnDestroy must lead
  // straight to the form's handler.
  form->FindComponent("A")->Free();
  form->FindComponent("B")->Free();
  journal.clear();
  form->Free();
  EXPECT_EQ(journal, (Log{"form destroyed"}));
}

TEST_F(Components, OnlyAFormMayOwnAStateSavingComponent) {
  auto* other = New<TComponent>(nullptr);
  // Two owners are refused: a component that is no form, and none at all.
  for (TComponent* owner : {other, static_cast<TComponent*>(nullptr)}) {
    try {
      New<TProbeIni>(owner);
      // Reached only if the constructor did not throw. It records the failure and lets the loop
      // try the other owner.
      ADD_FAILURE() << "created";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "TProbeIni\rInvalid Owner (<>TForm)");
    }
  }
  // The refused component must not stay behind in its owner's list, even though the owner had been
  // passed to its creation.
  EXPECT_EQ(other->ComponentCount(), 0);
  other->Free();
}

TEST_F(Components, OneCreatedInCodeChainsNothing) {
  auto* form = New<TForm>(Application);
  // No layout is loaded here, so the component does not hook into the form's events. The empty
  // journal at the end covers both the call by hand and the form's destruction.
  auto* ini = New<TProbeIni>(form);
  EXPECT_EQ(ini->IniUse(), ioUseGlobal);
  form->OnCreate(form);
  form->Free();
  EXPECT_TRUE(journal.empty());
}

TEST_F(Components, TheIniControlIsLinkedAutomaticallyOnlyWhenUnambiguous) {
  auto* form = New<TForm>(Application);
  auto* ini = New<TProbeIni>(form);
  auto* early = New<TZYKIniCtrl>(form);  // the component still uses the global store
  EXPECT_EQ(ini->IniLink(), nullptr);
  // Changing the mode does not look back for controls already there: the next assertion finds the
  // link on the control inserted afterwards, not on early.
  ini->SetIniUse(ioUseLink);
  auto* first = New<TZYKIniCtrl>(form);
  EXPECT_EQ(ini->IniLink(), first);
  // An existing link is kept when another control arrives.
  auto* second = New<TZYKIniCtrl>(form);
  EXPECT_EQ(ini->IniLink(), first);
  // Freeing the linked control only clears the link; second is not taken in its place.
  first->Free();
  EXPECT_EQ(ini->IniLink(), nullptr);
  // Dropped itself on a form: the one ini control there is taken, one of several is not.
  ini->NotificationStandard(ini);
  // Two candidates, early and second, are left at this point, so none is chosen.
  EXPECT_EQ(ini->IniLink(), nullptr);
  early->Free();
  ini->NotificationStandard(ini);
  EXPECT_EQ(ini->IniLink(), second);
  form->Free();
}

TEST_F(Components, AnUnchangedSectionAsksForNoDefault) {
  auto* form = New<TForm>(Application);
  auto* ini = New<TProbeIni>(form);
  // The section starts out empty, so this assigns the value it already has and returns before
  // asking for a default.
  ini->SetSection("");
  EXPECT_EQ(ini->sectionDefaults, 0);
  // A changed value asks once, even though it is not empty, and the probe leaves the given name as
  // it is.
  ini->SetSection("Recent");
  EXPECT_EQ(ini->sectionDefaults, 1);
  EXPECT_EQ(ini->GetSection(), "Recent");
  ini->SetSection("Recent");
  EXPECT_EQ(ini->sectionDefaults, 1);
  form->Free();
}

TEST_F(Components, UniqueNames) {
  auto* form = New<TForm>(nullptr);
  auto* owned = New<TComponent>(form);
  // Differs from the candidate Pane1x1 only in case, yet has to count as taken.
  owned->SetName("PANE1X1");
  struct Case {
    const char* name;
    TComponent* owner;
    const char* expected;
  };
  auto* empty = New<TForm>(nullptr);
  // One leading T of either case is dropped, then the lowest free number from 1 is appended. For
  // TPane1x that gives Pane1x, then Pane1x1, which the form's PANE1X1 occupies, so Pane1x2. Digits
  // already in the name stay, and without an owner nothing can collide. The T goes from any name,
  // hence ree1 from Tree.
  for (const Case& c :
       {Case{"tPane", empty, "Pane1"}, Case{"Label", nullptr, "Label1"}, Case{"Pane1x", form, "Pane1x2"},
        Case{"TPane1x", form, "Pane1x2"}, Case{"Tree", nullptr, "ree1"}})
    EXPECT_EQ(ZYKUniqueName(c.name, c.owner), c.expected) << c.name;
  form->Free();
  empty->Free();
}

TEST_F(Components, TheImageListLinkOfAContainerComponent) {
  auto* form = New<TForm>(Application);
  form->SetName("Holder");
  auto* list = New<TZYKImageList>(form);
  list->SetName("Images");
  auto* probe = New<TProbeContainer>(form);
  probe->SetName("Probe");
  EXPECT_EQ(probe->ImageIndex(), 0);
  EXPECT_EQ(probe->ListIndex(), 0);
  probe->SetImageList(list);
  EXPECT_EQ(probe->changes, 1);
  // Setting the link reports a change with no sender.
  EXPECT_EQ(probe->lastSender, nullptr);
  // Index 0 is ImageIndex and index 1 is ListIndex. The negative value in the next call is ignored
  // without a notice, so the count rises from 1 to 2 only.
  probe->SetIndex(0, 4);
  probe->SetIndex(1, -2);
  EXPECT_EQ(probe->ImageIndex(), 4);
  EXPECT_EQ(probe->ListIndex(), 0);
  EXPECT_EQ(probe->changes, 2);
  // Written and read back, the link refers to the list by name.
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("ImageList = Images"), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TProbeContainer>(copy->FindComponent("Probe"));
  ASSERT_NE(read, nullptr);
  // The name is resolved inside the form being read: the link points to the copy's own list, not
  // to the one in the first form.
  EXPECT_EQ(read->ImageList(), copy->FindComponent("Images"));
  EXPECT_EQ(read->ImageIndex(), 4);
  copy->Free();
  // The list freed first: the link lets it go and tells.
  probe->changes = 0;
  // Freed by hand while the probe is still alive, which the form's own destruction would not
  // reliably show.
  list->Free();
  EXPECT_EQ(probe->ImageList(), nullptr);
  EXPECT_EQ(probe->changes, 1);
  form->Free();
}

}  // namespace
}  // namespace zyk
