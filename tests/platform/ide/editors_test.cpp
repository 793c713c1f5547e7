// The host's editor of each kind: the text it shows, what it takes, its value list and its attributes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/ide/editors/graphics_editors.h>
#include <zyk/platform/ide/editors/list_editors.h>
#include <zyk/platform/ide/editors/method_editor.h>
#include <zyk/platform/ide/editors/set_editors.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/streams/design_handlers.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/edits/memo.h>
#include <zyk/platform/vcl/stdctrls/image.h>

#include "ide_fixture.h"

namespace zyk {
namespace {

using namespace ide_test;

// Checks the host's property editors by typing text into them, reading it back, listing their
// values and opening their dialogs. The fixture builds a root that owns one component, Alpha, and
// EditorFor looks up the editor class for a property and creates the editor over one or more
// objects. The designer counts modifications, which tells an accepted edit from a refused or
// cancelled one; tests that make a designer of their own read that one's count. Dialog tests queue
// their answer with AnswerModal before they call Edit, because Edit returns only once the dialog
// is closed.
class Editors : public ::testing::Test {
 protected:
  // With ZYK_PICTURES set, the screen as a person sees it now.
  static void Look(TestUi& ui, const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  void SetUp() override {
    UseHostEditors();
    root_.Reset(New<TComponent>(nullptr));
    root_->SetName("Form1");
    designer_.SetRoot(root_.Get());
    a_ = New<TFixture>(root_.Get());
    a_->SetName("Alpha");
  }
  Owned<TPropertyEditor> EditorFor(std::string_view name, std::vector<TPersistent*> objects = {}) {
    if (objects.empty()) objects = {a_};
    // No objects means Alpha alone. The class and the property are taken from the first object
    // before the list is moved, so the call below does not depend on the order in which its
    // arguments are evaluated. Further objects need the same property.
    const ClassInfo* cls = objects[0]->ClassType();
    const PropInfo* prop = cls->Properties().Find(name);
    return MakePropertyEditor(FindPropertyEditorClass(prop, cls), &designer_, std::move(objects), prop);
  }
  static std::vector<std::string> Values(TPropertyEditor& editor) {
    std::vector<std::string> values;
    editor.GetValues([&](const std::string& v) { values.push_back(v); });
    return values;
  }

  Owned<TComponent> root_;
  // Owned by root_ and freed with it, so this pointer must not be freed or used after the root is
  // gone.
  TFixture* a_ = nullptr;
  // Declared after root_, so it is destroyed first, while the root it refers to still exists. It
  // starts with no root because SetUp creates that later.
  FakeDesigner designer_{nullptr};
};

// One round trip: typed goes into SetValue and shown is what GetValue must then answer, which is
// the value's normal form and not always the text typed.
struct TextCase {
  const char* property;
  const char* typed;
  const char* shown;
};

TEST_F(Editors, EachKindShowsWhatItTook) {
  // The cases share one component and run in order, each with a new editor. "$10" is hexadecimal
  // and shows as 16; 0 is the ordinal of the first shape. Colour 255 is $000000FF, with red in the
  // lowest byte, so it shows as clRed. Set members come back in a fixed order, whatever the order
  // typed, and names match without regard to case.
  const std::vector<TextCase> cases = {
      {"Count", "42", "42"},
      {"Count", " -7 ", "-7"},
      {"Count", "$10", "16"},
      {"Count", "-2147483648", "-2147483648"},
      {"Small", "255", "255"},
      {"Letter", "ß", "ß"},
      {"Letter", "#9", "#9"},
      {"Letter", " ", "#32"},
      {"Shape", "fsSquare", "fsSquare"},
      {"Shape", "FSTRIANGLE", "fsTriangle"},
      {"Shape", "0", "fsCircle"},
      {"Active", "true", "True"},
      {"Active", "False", "False"},
      {"Ratio", "2.25", "2.25"},
      {"Text", "  spaced  ", "  spaced  "},
      {"Caption", "Grüße", "Grüße"},
      {"Options", "[foLoud, foBold]", "[foBold,foLoud]"},
      {"Options", "[]", "[]"},
      {"Color", "clBlue", "clBlue"},
      {"Color", "$00123456", "$00123456"},
      {"Color", "255", "clRed"},
      {"Color", "clbtnface", "clBtnFace"},
  };
  for (const TextCase& c : cases) {
    Owned<TPropertyEditor> editor = EditorFor(c.property);
    editor->SetValue(c.typed);
    EXPECT_EQ(editor->GetValue(), c.shown) << c.property << " = " << c.typed;
  }
  // Each accepted SetValue counts once, so the total equals the number of cases.
  EXPECT_EQ(designer_.modified, static_cast<int>(cases.size()));
}

TEST_F(Editors, WhatAnEditorCannotTakeRaisesAndChangesNothing) {
  // Several cases sit just past a limit: 2147483648 is one more than the largest 32-bit signed
  // integer, 256 and -1 lie on either side of the range 0 to 255, and 3 follows the last shape's
  // ordinal, 2. A set needs its brackets and may not end in a comma.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Count", "12x"},         {"Count", "2147483648"}, {"Small", "256"},      {"Small", "-1"},
      {"Letter", "ab"},         {"Letter", ""},          {"Shape", "fsOval"},   {"Shape", "3"},
      {"Active", "yes"},        {"Ratio", "fast"},       {"Options", "foBold"}, {"Options", "[foBold,foTall]"},
      {"Options", "[foBold,]"}, {"Color", "clPlaid"},    {"Buddy", "Nobody"},   {"OnClick", "not a name"},
  };
  for (const auto& [property, typed] : cases) {
    Owned<TPropertyEditor> editor = EditorFor(property);
    // Comparing with the text from before also catches a value stored in part: in
    // "[foBold,foTall]" the first member is valid, yet it must not be set when the second one
    // fails.
    const std::string before = editor->GetValue();
    EXPECT_THROW(editor->SetValue(typed), EPropertyError) << property << " = " << typed;
    EXPECT_EQ(editor->GetValue(), before) << property;
  }
  EXPECT_EQ(designer_.modified, 0);
}

TEST_F(Editors, ValueListsAndAttributes) {
  EXPECT_EQ(Values(*EditorFor("Shape")), (std::vector<std::string>{"fsCircle", "fsSquare", "fsTriangle"}));
  EXPECT_EQ(Values(*EditorFor("Active")), (std::vector<std::string>{"False", "True"}));
  const std::vector<std::string> colours = Values(*EditorFor("Color"));
  ASSERT_FALSE(colours.empty());
  EXPECT_EQ(colours.front(), "clBlack");
  // The list holds system colours as well as the plain ones, and this one stands for them.
  EXPECT_NE(std::ranges::find(colours, "clBtnFace"), colours.end());

  EXPECT_EQ(EditorFor("Shape")->GetAttributes(),
            (TPropertyAttributes{paMultiSelect, paValueList, paSortList, paRevertable}));
  EXPECT_EQ(EditorFor("Color")->GetAttributes(),
            (TPropertyAttributes{paMultiSelect, paDialog, paValueList, paRevertable}));
  EXPECT_EQ(EditorFor("Options")->GetAttributes(),
            (TPropertyAttributes{paMultiSelect, paSubProperties, paReadOnly, paRevertable}));
  EXPECT_TRUE(EditorFor("Lines")->GetAttributes().Contains(paDialog));
  EXPECT_FALSE(EditorFor("Name")->GetAttributes().Contains(paMultiSelect));
  // A property without a setter offers its value for reading only.
  EXPECT_TRUE(EditorFor("Fixed")->GetAttributes().Contains(paReadOnly));
  EXPECT_FALSE(EditorFor("Count")->GetAttributes().Contains(paReadOnly));
  // Bits 0 to 7 in the order the inspector knows them.
  EXPECT_EQ((TPropertyAttributes{paValueList, paRevertable}).Bits(), 0x81u);
}

TEST_F(Editors, ACursorByNameOrNumber) {
  Owned<TControl> control(New<TControl>(nullptr));
  Owned<TPropertyEditor> cursor = EditorFor("Cursor", {control.Get()});
  // The class is checked first, so the rest is known to test the editor found by lookup for this
  // property and not some general number editor.
  ASSERT_EQ(cursor->ClassType(), TCursorProperty::StaticClass());
  EXPECT_EQ(cursor->GetValue(), "crDefault");
  cursor->SetValue("crhandpoint");
  EXPECT_EQ(control->Cursor(), crHandPoint);
  // A number without a cursor name is accepted too, and is shown as the number itself.
  cursor->SetValue("5");
  EXPECT_EQ(cursor->GetValue(), "5");
  EXPECT_EQ(Values(*cursor).size(), 23u);
}

TEST_F(Editors, AComponentReferenceNamesAComponentOfTheFormOrNone) {
  FakeDesigner designer(root_.Get());
  auto* zulu = New<TFixture>(root_.Get());
  zulu->SetName("zulu");
  auto* beta = New<TFixtureChild>(root_.Get());
  beta->SetName("Beta");
  const PropInfo* prop = TFixture::StaticClass()->Properties().Find("Buddy");
  // The editor class is named directly here, so the test does not depend on which class the lookup
  // would choose.
  Owned<TPropertyEditor> buddy = MakePropertyEditor(TComponentProperty::StaticClass(), &designer, {a_}, prop);
  EXPECT_EQ(buddy->GetValue(), "");
  // The names come sorted and not in order of creation, and Alpha, the component being edited, is
  // offered as well.
  EXPECT_EQ(Values(*buddy), (std::vector<std::string>{"Alpha", "Beta", "zulu"}));
  buddy->SetValue("BETA");
  EXPECT_EQ(a_->Buddy(), beta);
  EXPECT_EQ(buddy->GetValue(), "Beta");
  buddy->SetValue("");
  EXPECT_EQ(a_->Buddy(), nullptr);
  // The two changes are setting Beta and clearing it again.
  EXPECT_EQ(designer.modified, 2);
}

TEST_F(Editors, AnEventHoldsAHandlerNameThatANewNameMakes) {
  FakeDesigner designer(root_.Get());
  root_->SetDesigning(true);
  auto* bravo = New<TFixture>(root_.Get());
  bravo->SetName("Bravo");
  const PropInfo* onClick = TFixture::StaticClass()->Properties().Find("OnClick");
  const PropInfo* onChange = TFixture::StaticClass()->Properties().Find("OnChange");
  const PropInfo* onCount = TFixture::StaticClass()->Properties().Find("OnCount");
  Owned<TPropertyEditor> both = MakePropertyEditor(TMethodProperty::StaticClass(), &designer, {a_, bravo}, onClick);
  EXPECT_EQ(both->GetValue(), "");
  // The name does not exist yet: setting it makes the handler and gives it to both selected
  // objects at once.
  both->SetValue("Shared");
  EXPECT_EQ(both->GetValue(), "Shared");
  EXPECT_TRUE(both->AllEqual());
  EXPECT_EQ(DesignHandlers::Of(root_.Get())->Name(bravo, *onClick), "Shared");

  Owned<TPropertyEditor> change = MakePropertyEditor(TMethodProperty::StaticClass(), &designer, {a_}, onChange);
  change->Edit();  // a double click names a new handler after the component and the event
  EXPECT_EQ(change->GetValue(), "AlphaChange");
  Owned<TPropertyEditor> count = MakePropertyEditor(TMethodProperty::StaticClass(), &designer, {a_}, onCount);
  count->SetValue("Counted");
  // Only handlers of the event's parameters are offered, and one of other parameters is refused.
  EXPECT_EQ(Values(*change), (std::vector<std::string>{"AlphaChange", "Shared"}));
  EXPECT_EQ(Values(*count), (std::vector<std::string>{"Counted"}));
  // "Shared" was made through OnClick. OnChange has the same parameters and therefore lists it
  // above, while OnCount has others and refuses it.
  EXPECT_THROW(count->SetValue("Shared"), EPropertyError);
  EXPECT_EQ(count->GetValue(), "Counted");
  both->SetValue("");
  EXPECT_EQ(both->GetValue(), "");
  // The four changes are Shared, AlphaChange, Counted and the clearing. The edit over two objects
  // counts once, and the refused name does not count.
  EXPECT_EQ(designer.modified, 4);
}

/// A form whose class publishes a handler of a click and one of another event.
class TFormWithHandlers : public TFixtureForm {
  ZYK_LOCAL_CLASS(TFormWithHandlers, TFixtureForm)

 public:
  // The counter lets a test see that the method really ran, not merely that its name was stored.
  void ButtonClick(TObject*) { ++clicks; }
  // The extra int& parameter makes this fit OnCount but neither OnClick nor OnChange.
  void ButtonChange(TObject*, int& value) { ++value; }
  int clicks = 0;
};
void TFormWithHandlers::Describe(ClassBuilder<TFormWithHandlers>& c) {
  // The methods are published under these names, and the editors find them by name and compare
  // their parameters with those of the event.
  c.Method("ButtonClick", &TFormWithHandlers::ButtonClick);
  c.Method("ButtonChange", &TFormWithHandlers::ButtonChange);
}

TEST_F(Editors, AnEventOffersTheFormsCompiledHandlersOfItsParametersWithItsDesignedOnes) {
  Owned<TFormWithHandlers> form(New<TFormWithHandlers>(nullptr));
  form->SetName("Form1");
  form->SetDesigning(true);
  auto* button = New<TFixture>(form.Get());
  button->SetName("Button");
  FakeDesigner designer(form.Get());
  auto editor = [&](const char* event) {
    const PropInfo* prop = TFixture::StaticClass()->Properties().Find(event);
    return MakePropertyEditor(TMethodProperty::StaticClass(), &designer, {button}, prop);
  };
  Owned<TPropertyEditor> click = editor("OnClick");
  Owned<TPropertyEditor> count = editor("OnCount");
  click->SetValue("zebra");
  // Replacing the event's value does not remove the first handler: zebra stays declared and is
  // still listed below.
  click->SetValue("Apple");
  // A designed name that differs from a compiled one only in case is the same handler.
  DesignHandlers::For(form.Get()).Declare("BUTTONCLICK", click->GetPropType()->signature);
  // The compiled spelling is the one shown, and it appears once although BUTTONCLICK was declared
  // too.
  EXPECT_EQ(Values(*click), (std::vector<std::string>{"Apple", "ButtonClick", "zebra"}));
  EXPECT_EQ(Values(*count), (std::vector<std::string>{"ButtonChange"}));

  // The compiled handler is bound and called; one of other parameters is refused.
  click->SetValue("ButtonClick");
  // The event is fired directly, so the count moves only if SetValue bound it to the form's
  // method.
  button->OnClick(button);
  EXPECT_EQ(form->clicks, 1);
  EXPECT_THROW(click->SetValue("ButtonChange"), EPropertyError);
  EXPECT_EQ(click->GetValue(), "ButtonClick");
  // A double click names a new handler past a compiled one of other parameters.
  Owned<TPropertyEditor> change = editor("OnChange");
  change->Edit();
  // "Button" and "Change" would give ButtonChange, which the method with the int& parameter
  // already holds, so a 1 is added.
  EXPECT_EQ(change->GetValue(), "ButtonChange1");
}

TEST_F(Editors, AHandlerNamedInTheEditorIsStoredInTheFormFileAndReadBack) {
  // Button1 is created from the class name in the text while it is read, so its class has to be
  // registered before that.
  RegisterClasses<TFixtureForm, TFixture>();
  Owned<TComponent> form(New<TFixtureForm>(nullptr));
  form->SetName("Form1");
  form->SetDesigning(true);
  auto* button = New<TFixture>(form.Get());
  button->SetName("Button1");
  FakeDesigner designer(form.Get());
  const PropInfo* onClick = TFixture::StaticClass()->Properties().Find("OnClick");
  // The editor is a temporary that is gone after this statement; the handler name has to outlive
  // it on the form's side.
  MakePropertyEditor(TMethodProperty::StaticClass(), &designer, {button}, onClick)->SetValue("Button1Click");
  const std::string text = ComponentToText(form.Get());
  EXPECT_NE(text.find("OnClick = Button1Click"), std::string::npos) << text;

  Owned<TComponent> again(New<TFixtureForm>(nullptr));
  again->SetDesigning(true);
  TextToComponent(text, again.Get());
  auto* read = Cast<TFixture>(again->FindComponent("Button1"));
  ASSERT_NE(read, nullptr);
  FakeDesigner second(again.Get());
  // This form and its designer are new, so the name can only have come from the text.
  EXPECT_EQ(MakePropertyEditor(TMethodProperty::StaticClass(), &second, {read}, onClick)->GetValue(), "Button1Click");
}

TEST_F(Editors, TheStringListDialogEditsTheLinesOfEverySelectedObject) {
  TestUi ui;
  auto* b = New<TFixture>(root_.Get());
  a_->Lines().SetText("one\ntwo\n");
  // Alpha has two lines and the second object none, so the dialog's two lines below must be those
  // of the first object.
  Owned<TPropertyEditor> lines = EditorFor("Lines", {a_, b});
  EXPECT_EQ(lines->GetValue(), "(TStrings)");
  ui.AnswerModal([&](TCustomForm& form) {
    auto* memo = Cast<TMemo>(form.FindComponent("Memo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Lines().Count(), 2);
    memo->Lines().Add("three");
    ui.Pump();
    Look(ui, "string_list_editor");
    form.SetModalResult(mrOk);
  });
  lines->Edit();
  // The second object began empty and now has all three lines: it receives the whole list and not
  // just the line that was added.
  ASSERT_EQ(b->Lines().Count(), 3);
  EXPECT_EQ(b->Lines().Strings(2), "three");
  // One Edit over two objects is one modification, and the cancelled dialog below leaves the count
  // at 1.
  EXPECT_EQ(designer_.modified, 1);
  ui.AnswerModal([](TCustomForm& form) { form.SetModalResult(mrCancel); });
  lines->Edit();
  EXPECT_EQ(designer_.modified, 1);
}

TEST_F(Editors, ThePictureDialogShowsAndClearsAPicture) {
  TestUi ui;
  Owned<TImage> image(New<TImage>(nullptr));
  Owned<TPropertyEditor> picture = EditorFor("Picture", {image.Get()});
  ASSERT_EQ(picture->ClassType(), TGraphicProperty::StaticClass());
  EXPECT_EQ(picture->GetValue(), "(None)");
  {
    // The bitmap is freed at the end of this block, so the checks after it rely on the picture
    // having its own copy.
    Owned<TBitmap> bitmap(New<TBitmap>());
    bitmap->SetSize(64, 48);
    bitmap->Canvas().Brush().SetColor(clNavy);
    bitmap->Canvas().FillRect({0, 0, 64, 48});
    image->Picture().Assign(bitmap.Get());
  }
  EXPECT_EQ(picture->GetValue(), "(TBitmap)");
  ui.AnswerModal([&](TCustomForm& form) {
    auto* view = Cast<TImage>(form.FindComponent("View"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Picture().Width(), 64);  // the dialog shows the picture it edits
    ui.Pump();
    Look(ui, "picture_editor");
    form.SetModalResult(mrOk);
  });
  picture->Edit();
  EXPECT_EQ(image->Picture().Width(), 64);
  ui.AnswerModal([&](TCustomForm& form) {
    // The button clears only what the dialog shows; the image itself changes when the dialog
    // closes with OK.
    Cast<TButton>(form.FindComponent("Clear"))->Click();
    form.SetModalResult(mrCancel);  // cancelled: the picture stays
  });
  picture->Edit();
  EXPECT_EQ(picture->GetValue(), "(TBitmap)");
  ui.AnswerModal([&](TCustomForm& form) {
    Cast<TButton>(form.FindComponent("Clear"))->Click();
    form.SetModalResult(mrOk);
  });
  picture->Edit();
  EXPECT_EQ(picture->GetValue(), "(None)");
  // Both dialogs closed with OK count, including the first, in which nothing was altered; the
  // cancelled one does not.
  EXPECT_EQ(designer_.modified, 2);
}

/// A folder of its own for a test's files, gone afterwards.
class TestFolder {
 public:
  TestFolder() {
    // The process id and the test's name keep parallel runs apart. The test's name is available
    // only while a test is running, so the object has to be created inside one.
    path_ = std::filesystem::temp_directory_path() / ("zyk-ide-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same id and name is removed first, so the test
    // starts with an empty one.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// A bitmap file of 3 x 2 pixels, 24 bits each, written byte by byte: the top row blue, the bottom row red.
void WriteSmallBitmap(const std::string& path) {
  // Appends the low bytes of value, lowest first, as the bitmap format wants them: 54 in 4 bytes
  // becomes 36 00 00 00 in hexadecimal.
  auto le = [](std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  constexpr int kWidth = 3, kHeight = 2, kRow = 12;  // 9 bytes of pixels, padded to 4
  std::string file = "BM";
  // The whole file is 14 + 40 + 12 * 2 = 78 bytes: file header, info header and two padded rows.
  le(file, 14 + 40 + kRow * kHeight, 4);
  le(file, 0, 4);
  // The pixels start right after both headers, at byte 54.
  le(file, 14 + 40, 4);
  le(file, 40, 4);
  le(file, kWidth, 4);
  le(file, kHeight, 4);
  le(file, 1, 2);
  le(file, 24, 2);
  // The remaining six fields of the info header may be zero, since an uncompressed 24-bit image
  // needs neither an image size nor a palette.
  for (int i = 0; i < 6; ++i) le(file, 0, 4);
  // Bottom-up rows of blue, green, red bytes.
  for (const uint32_t bgr : {0x0000FFu, 0xFF0000u}) {
    // 0x0000FF goes out as FF 00 00, which is blue, and being written first it is the lower row.
    // 0xFF0000 follows as 00 00 FF, the red upper row.
    for (int x = 0; x < kWidth; ++x) le(file, bgr, 3);
    // Three zero bytes fill each row from 9 to 12.
    le(file, 0, kRow - 3 * kWidth);
  }
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // a dialog opens it.
  std::ofstream(path, std::ios::binary) << file;
}

TEST_F(Editors, ThePictureDialogLoadsAFileThatOkSetsAndCancelLeaves) {
  TestUi ui;
  TestFolder folder;
  const std::string file = folder.File("small.bmp");
  WriteSmallBitmap(file);
  Owned<TImage> image(New<TImage>(nullptr));
  Owned<TPropertyEditor> picture = EditorFor("Picture", {image.Get()});
  // Load, then the nested open dialog takes the file's name.
  auto load = [&](TCustomForm& form) {
    // The inner answer is queued before the click, because the click on Load opens the second
    // dialog and does not return until that one is closed.
    ui.AnswerModal([&](TCustomForm& open) {
      EXPECT_EQ(open.Caption(), "Load Picture");
      ui.Type(file);
      ui.Key(win::VK_RETURN);
    });
    ui.Click(Cast<TButton>(form.FindComponent("Load")));
    ui.Pump();
    auto* view = Cast<TImage>(form.FindComponent("View"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Picture().Width(), 3);
    EXPECT_EQ(view->Picture().Height(), 2);
  };
  ui.AnswerModal([&](TCustomForm& form) {
    load(form);
    form.SetModalResult(mrCancel);
  });
  picture->Edit();
  EXPECT_EQ(picture->GetValue(), "(None)");
  // Loading changed only the dialog's view: after Cancel neither the image nor the count has
  // moved.
  EXPECT_EQ(designer_.modified, 0);

  ui.AnswerModal([&](TCustomForm& form) {
    load(form);
    Look(ui, "picture_editor_loaded");
    form.SetModalResult(mrOk);
  });
  picture->Edit();
  EXPECT_EQ(picture->GetValue(), "(TBitmap)");
  ASSERT_EQ(image->Picture().Width(), 3);
  EXPECT_EQ(image->Picture().Height(), 2);
  auto* bitmap = Cast<TBitmap>(image->Picture().Graphic());
  ASSERT_NE(bitmap, nullptr);
  // The corner (0, 0) is in the top row, the one written last, and (2, 1) is the far end of the
  // bottom row. Together they show that the rows were neither swapped nor shifted by the padding.
  EXPECT_EQ(bitmap->Canvas().Pixels(0, 0), clRed);
  EXPECT_EQ(bitmap->Canvas().Pixels(2, 1), clBlue);
  EXPECT_EQ(designer_.modified, 1);

  // A file that is no picture is reported, and the dialog keeps what it showed.
  const std::string broken = folder.File("broken.bmp");
  // The file starts with the right two letters, but no valid header follows, so only reading the
  // contents can show that it is no picture.
  std::ofstream(broken, std::ios::binary) << "BM no picture";
  std::string reported;
  // An error raised while the click is handled ends up in this event, so it does not leave the
  // dialog's loop, and its text can be checked afterwards.
  Application->OnException = [&](TObject*, const std::exception& error) { reported = error.what(); };
  ui.AnswerModal([&](TCustomForm& form) {
    ui.AnswerModal([&](TCustomForm&) {
      ui.Type(broken);
      ui.Key(win::VK_RETURN);
    });
    ui.Click(Cast<TButton>(form.FindComponent("Load")));
    ui.Pump();
    EXPECT_EQ(Cast<TImage>(form.FindComponent("View"))->Picture().Width(), 3);
    form.SetModalResult(mrOk);
  });
  picture->Edit();
  EXPECT_FALSE(reported.empty());
  EXPECT_EQ(image->Picture().Width(), 3);
}

TEST_F(Editors, TheColourDialogKeepsTheHostsCustomColours) {
  TestUi ui;
  const std::string ini = InConfigFolder("DELPHI32.INI");
  {
    // The block frees the file object before the dialog opens, so the stored entry is in place
    // when the custom colours are read.
    Owned<TIniFile> file(New<TIniFile>(ini));
    file->WriteString("SCustomColors", "ColorA", "123456");
  }
  a_->SetColor(clBlue);
  Owned<TPropertyEditor> color = EditorFor("Color");
  ui.AnswerModal([&](TCustomForm& form) {
    Look(ui, "colour_editor");
    form.SetModalResult(mrOk);
  });
  color->Edit();
  EXPECT_EQ(a_->Color(), clBlue);
  // Closing with OK counts as a modification although the colour is the same as before.
  EXPECT_EQ(designer_.modified, 1);
  Owned<TIniFile> file(New<TIniFile>(ini));
  EXPECT_EQ(file->ReadString("SCustomColors", "ColorA", ""), "123456");
  // This test wrote only ColorA. ColorP is the sixteenth name counted from it, so its presence
  // shows a full row of custom colours being stored, with the first one kept.
  EXPECT_TRUE(file->ValueExists("SCustomColors", "ColorP"));
}

TEST_F(Editors, TheFontDialogGivesItsFontToEverySelectedObject) {
  TestUi ui;
  auto* b = New<TFixture>(root_.Get());
  // Only the first object's font is changed, so the second can get size 20 and italics from the
  // dialog alone.
  a_->Inner().Font().SetSize(20);
  a_->Inner().Font().SetStyle({fsItalic});
  Owned<TPropertyEditor> inner = EditorFor("Inner", {a_, b});
  Owned<TPropertyEditor> font;
  // Each nested editor is handed over with its ownership: the one for Font is moved out and kept,
  // the others are freed when the callback returns.
  inner->GetProperties([&](Owned<TPropertyEditor> e) {
    if (e->GetName() == "Font") font = std::move(e);
  });
  ASSERT_TRUE(font);
  ASSERT_EQ(font->ClassType(), TFontProperty::StaticClass());
  EXPECT_TRUE(font->GetAttributes().Contains(paDialog));
  ui.AnswerModal([&](TCustomForm& form) {
    Look(ui, "font_editor");
    form.SetModalResult(mrOk);
  });
  // The nested editor still covers both selected objects, so one Edit changes both fonts and
  // counts once.
  font->Edit();
  EXPECT_EQ(b->Inner().Font().Size(), 20);  // the first object's font, as the dialog showed it
  EXPECT_EQ(b->Inner().Font().Style(), (TFontStyles{fsItalic}));
  EXPECT_EQ(designer_.modified, 1);
  ui.AnswerModal([&](TCustomForm& form) { form.SetModalResult(mrCancel); });
  font->Edit();
  EXPECT_EQ(designer_.modified, 1);
}

TEST_F(Editors, TheCollectionEditorIsTheHostsOwn) {
  // These are static so that the lambda below can reach them with an empty capture list.
  static TCollection* opened = nullptr;
  static TPersistent* owner = nullptr;
  static std::string property;
  // The previous procedure is kept and put back at the end, since the setting outlasts this test
  // and would otherwise still lead to this lambda.
  const TCollectionEditorProc before =
      SetCollectionEditor([](TFormDesigner*, TPersistent* o, TCollection* collection, const std::string& name) {
        opened = collection;
        owner = o;
        property = name;
      });
  Owned<TPropertyEditor> items = EditorFor("Items");
  ASSERT_EQ(items->ClassType(), TCollectionProperty::StaticClass());
  EXPECT_EQ(items->GetValue(), "(TCollection)");
  items->Edit();
  // Comparing addresses shows that the procedure gets the component's own collection and not a
  // copy, so what it edits there takes effect directly.
  EXPECT_EQ(opened, &a_->Items());
  EXPECT_EQ(owner, a_);
  EXPECT_EQ(property, "Items");
  SetCollectionEditor(before);
}

}  // namespace
}  // namespace zyk
