// What a reading error says: the component, the property and the line, where the form came from, and what would
// have fitted; also for errors that the components raise themselves while they are read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "form_fixture.h"

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/detail/root_registry.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk::test {
namespace {

/// A component whose setters and Loaded refuse what does not fit it, as controls do.
class TPicky : public TComponent {
  ZYK_LOCAL_CLASS(TPicky, TComponent)

 public:
  int Index() const { return index_; }
  // Takes 0 to 9. The check comes before the assignment, so a refused value leaves the old index
  // in place.
  void SetIndex(int value) {
    if (value < 0 || value > 9) throw EListError("List index out of bounds (" + std::to_string(value) + ")");
    index_ = value;
  }
  TPicky* Partner() const { return partner_; }
  // Refuses only the component itself; nullptr passes and clears the partner.
  void SetPartner(TPicky* value) {
    if (value == this) throw EInvalidOperation("A component cannot be its own partner");
    partner_ = value;
  }
  bool Broken() const { return broken_; }
  // Stores the flag without complaint. The failure comes later, from Loaded, so the error belongs
  // to the component and not to the property Broken.
  void SetBroken(bool value) { broken_ = value; }
  TNotifyEvent OnClick;

 protected:
  // The inherited step runs first, so the exception comes from a component whose base class has
  // finished its own loading.
  void Loaded() override {
    Inherited::Loaded();
    if (broken_) throw EInvalidOperation("Broken while loading");
  }

 private:
  int index_ = 0;
  TPicky* partner_ = nullptr;
  bool broken_ = false;
};

void TPicky::Describe(ClassBuilder<TPicky>& c) {
  c.Published("Index", &TPicky::Index, &TPicky::SetIndex).Default(0);
  c.Published("Partner", &TPicky::Partner, &TPicky::SetPartner);
  c.Published("Broken", &TPicky::Broken, &TPicky::SetBroken).Default(false);
  c.Published("OnClick", &TPicky::OnClick);
}

/// A form whose field holds a TPicky and whose method does not fit a notify event.
class TPickyForm : public TFixtureRoot {
  ZYK_LOCAL_CLASS(TPickyForm, TFixtureRoot)

 public:
  // Filled by name: a child called Picky is put here, and one of another class is refused.
  TPicky* Picky = nullptr;
  // The extra int makes it unfit for TNotifyEvent, which passes only the sender. It is registered
  // by name all the same, so a form can ask for it and get the message about differing parameters.
  void SpinUp(TObject*, int) {}
};

void TPickyForm::Describe(ClassBuilder<TPickyForm>& c) {
  // The name and the type of the member together decide which component may be called Picky in
  // this form.
  c.Field("Picky", &TPickyForm::Picky);
  c.Method("SpinUp", &TPickyForm::SpinUp);
}

class ReadingErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration comes before any reading, because a class named in the text is created through
    // the registry and an unregistered one, such as TBevel, is an error.
    RegisterFixtureClasses();
    RegisterClasses<TPicky, TPickyForm>();
  }
  /// The message of what reading the text raises.
  static std::string Raised(const std::string& text, std::string_view source = "prefs.txt") {
    try {
      // The Owned temporary frees the component at once when the reading succeeds, and the
      // function then goes on to the "(nothing raised)" text.
      Owned<TComponent>(TextToComponent(text, nullptr, source));
    } catch (const Exception& e) {
      return e.Message();
    }
    return "(nothing raised)";
  }
};

std::string Form(const std::string& children) { return "object Prefs: TPickyForm\n" + children + "end\n"; }

TEST_F(ReadingErrors, EachNamesTheComponentPropertyFileAndLineAndWhatWouldFit) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {Form("  object Picky: TFixtureThing\n  end\n"),
       "Error reading Picky: Field TPickyForm.Picky holds a TPicky, not the TFixtureThing named Picky (prefs.txt, "
       "line 2)"},
      {Form("  object Picky: TPicky\n    OnClick = SpinUp\n  end\n"),
       "Error reading Picky.OnClick: Method SpinUp does not fit event OnClick: its parameters differ (prefs.txt, "
       "line 3)"},
      {Form("  object Edge: TBevel\n  end\n"),
       "Error reading Edge: Class TBevel not found: a class that a form file names must be registered, the "
       "library's by InitLibrary(), a program's own by RegisterClasses<TBevel>() (prefs.txt, line 2)"},
      {Form("  object T: TFixtureThing\n    Align = faMiddle\n  end\n"),
       "Error reading T.Align: Invalid property value faMiddle: Align takes one of faNone, faTop, faBottom, "
       "faClient (prefs.txt, line 3)"},
      {Form("  object T: TFixtureThing\n    Visible = 1\n  end\n"),
       "Error reading T.Visible: Invalid property value: Visible takes one of False, True (prefs.txt, line 3)"},
      {Form("  object T: TFixtureThing\n    Styles = [fsBold, fsBlink]\n  end\n"),
       "Error reading T.Styles: Invalid property value fsBlink: Styles takes a set of fsBold, fsItalic, "
       "fsUnderline, fsStrikeOut (prefs.txt, line 3)"},
      {Form("  object T: TFixtureThing\n    Small = 300\n  end\n"),
       "Error reading T.Small: Invalid property value 300: Small takes a number from 0 to 255 (prefs.txt, line 3)"},
      {Form("  object T: TFixtureThing\n    Count = 'x'\n  end\n"),
       "Error reading T.Count: Invalid property value: Count takes a number from -2147483648 to 2147483647 "
       "(prefs.txt, line 3)"},
      // What the components raise themselves keeps its message inside.
      {Form("  object Picky: TPicky\n    Index = 99999\n  end\n"),
       "Error reading Picky.Index: List index out of bounds (99999) (prefs.txt, line 3)"},
      {Form("  object Picky: TPicky\n  end\n  object Picky: TPicky\n  end\n"),
       "Error reading Picky: A component named Picky already exists (prefs.txt, line 4)"},
      {Form("  object Picky: TPicky\n    Partner = Picky\n  end\n"),
       "Error reading Picky.Partner: A component cannot be its own partner (prefs.txt, line 3)"},
      {Form("  object First: TPicky\n  end\n  object Picky: TPicky\n    Broken = True\n  end\n"),
       "Error reading Picky: Broken while loading (prefs.txt, line 4)"},
      // The text's own faults, found by its parser, name the file too.
      {Form("  object Picky: TPicky\n    Index = 'open\n  end\n"), "Unterminated string on line 3 (prefs.txt)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Raised(c.text), c.message) << c.text;
  // Without a source the line stands alone.
  EXPECT_EQ(Raised(Form("  object Picky: TPicky\n    Index = 10\n  end\n"), {}),
            "Error reading Picky.Index: List index out of bounds (10) (line 3)");
}

TEST_F(ReadingErrors, ABinaryFormFileNamesItsFile) {
  // Created in code without an owner, so the Owned here is what frees the form, and its children
  // with it.
  Owned<TComponent> form(New<TPickyForm>(nullptr));
  form->SetName("Prefs");
  auto* picky = New<TPicky>(form.Get());
  picky->SetName("Picky");
  // Does no harm to this object, which is built in code and not read; the exception comes only
  // when the saved file is loaded.
  picky->SetBroken(true);
  const std::string path = std::string(std::getenv("HOME")) + "/prefs.dfm";
  // The last argument chooses the binary format. It has no text lines, so the expected message
  // ends with the path alone.
  SaveComponentFile(path, form.Get(), false);
  try {
    Owned<TComponent>(LoadComponentFile(path, nullptr));
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading Picky: Broken while loading (" + path + ")");
  }
}

TEST_F(ReadingErrors, AComponentNamedLikeAFieldOfAnotherClassIsRefusedInCodeToo) {
  Owned<TComponent> form(New<TPickyForm>(nullptr));
  auto* thing = New<TFixtureThing>(form.Get());
  // A refused name must leave nothing behind: the component stays unnamed and the form's field
  // stays null.
  EXPECT_THROW(thing->SetName("Picky"), EComponentError);
  EXPECT_EQ(thing->Name(), "");
  EXPECT_EQ(Cast<TPickyForm>(form.Get())->Picky, nullptr);
  auto* picky = New<TPicky>(form.Get());
  // The same name on a component of the field's class is accepted and fills the field at once,
  // without any reading.
  picky->SetName("Picky");
  EXPECT_EQ(Cast<TPickyForm>(form.Get())->Picky, picky);
}

TEST_F(ReadingErrors, ReferencesIntoAFormNeverLoadedGoWithTheRootThatReadThem) {
  // The count is global to the process, so the test compares with its value at the start instead
  // of with zero.
  const size_t before = detail::AwaitingCount();
  // Read whole, the reference waits for its form while the root lives, and goes with it.
  const std::string waiting = "object Root: TFixtureThing\n  Buddy = Other.Thing\nend\n";
  // Repeated so that a reference left behind by one root would show as a count one too high in the
  // next round.
  for (int i = 0; i < 3; ++i) {
    Owned<TComponent> root(TextToComponent(waiting, nullptr));
    EXPECT_EQ(detail::AwaitingCount(), before + 1);
  }
  EXPECT_EQ(detail::AwaitingCount(), before);
  // A read that fails after the reference was read leaves nothing waiting, not even for the root that stays.
  Owned<TFixtureThing> kept(New<TFixtureThing>(nullptr));
  // Buddy is read first and starts to wait, then Picky fails as its own partner. The root is
  // handed in by the caller and survives the failure, so its destruction cannot be what removes
  // the waiting reference.
  EXPECT_THROW(TextToComponent("object Root: TFixtureThing\n  Buddy = Other.Thing\n  object Picky: TPicky\n"
                               "    Partner = Picky\n  end\nend\n",
                               kept.Get()),
               EReadError);
  EXPECT_EQ(detail::AwaitingCount(), before);
  // The half-read Picky is removed from the root as well.
  EXPECT_EQ(kept->ComponentCount(), 0);
}

TEST_F(ReadingErrors, AReaderThatTakesItsErrorsSkipsWhatCannotBeReadAndGoesOn) {
  // Three faults among good entries: an unknown class with contents of its own, an index above 9
  // and a property that does not exist. Next comes last to show that the reader finds its place
  // again.
  const std::string text = Form(
      "  object Edge: TBevel\n    Shape = bsBox\n    object Inside: TPicky\n    end\n  end\n"
      "  object Picky: TPicky\n    Index = 99\n    Colour = clRed\n    Broken = False\n  end\n"
      "  object Next: TPicky\n    Index = 3\n  end\n");
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  Owned<TBytesStream> input(
      New<TBytesStream>(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
  // TReader works on the binary form, so the text is converted first. The conversion does not look
  // up classes or properties, which is why the faults surface only in the reader.
  ObjectTextToBinary(*input, *binary);
  binary->SetPosition(0);
  Owned<TReader> reader(New<TReader>(*binary));
  std::vector<std::string> told;
  // Returning true accepts the error and lets the reader skip the faulty part and go on.
  reader->OnError = [&](const std::string& message) {
    told.push_back(message);
    return true;
  };
  Owned<TComponent> form(reader->ReadRootComponent(nullptr));
  // Edge counts once: its Shape and the child Inside are skipped together with it and raise
  // nothing of their own.
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0].rfind("Error reading Edge: Class TBevel not found", 0), 0u) << told[0];
  // No file or line follows the message, because this reader was given only the binary stream.
  EXPECT_EQ(told[1], "Error reading Picky.Index: List index out of bounds (99)");
  EXPECT_EQ(told[2], "Error reading Picky.Colour: Property Colour does not exist");
  // Inside is of a registered class, but it goes with the parent that could not be created.
  EXPECT_EQ(form->FindComponent("Inside"), nullptr);
  ASSERT_NE(form->FindComponent("Next"), nullptr);
  EXPECT_EQ(static_cast<TPicky*>(form->FindComponent("Next"))->Index(), 3);
  // Refused, the error stops the reading as it would without the handler.
  binary->SetPosition(0);
  // A new reader over the same bytes, rewound to the start; this time the handler returns false at
  // the first error, and the reading ends with EReadError.
  Owned<TReader> strict(New<TReader>(*binary));
  strict->OnError = [](const std::string&) { return false; };
  EXPECT_THROW(Owned<TComponent>(strict->ReadRootComponent(nullptr)), EReadError);
}

}  // namespace
}  // namespace zyk::test
