// The browse edits: each side button's dialog answered, the text written only on confirmation, the calendar edit a
// date edit from its making and today's after loading, the colour edit's bar and its red for a name of no colour,
// and the two halves of the file edits' picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/library_application.h"

#include <zyk/edit/browse/browse_edits.h>
#include <zyk/extended/calendar/calendar.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/sysutils/format_settings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

/// The first control of class T on `parent`, searched depth first.
template <class T>
T* FindControl(TWinControl* parent) {
  // Each child is tested before its own children, and a child that is not a T is searched further
  // only if it is itself a TWinControl, since plain controls hold no children. A matching control
  // is returned at once without looking inside it.
  for (int i = 0; i < parent->ControlCount(); ++i) {
    if (auto* c = Cast<T>(parent->Controls(i))) return c;
    if (auto* w = Cast<TWinControl>(parent->Controls(i)))
      if (T* inner = FindControl<T>(w)) return inner;
  }
  // Null means no T at any depth below the parent, so callers check the result before using it.
  return nullptr;
}

class BrowseEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The format settings are reset first because the tests compare date texts such as 3/9/2027,
    // which depend on the date order and separator in force.
    ResetFormatSettings();
    form = New<TForm>(Application);
    form->SetBounds(50, 50, 360, 140);
    ui.Show(form);
  }
  template <class T>
  T* Make(int top = 10) {
    // The form owns the edit, so no test frees it. The parent is set before the bounds, and the
    // pump lets the pending messages of the new control run before the test touches it.
    T* edit = New<T>(form);
    edit->SetParent(form);
    edit->SetBounds(10, top, 220, 24);
    ui.Pump();
    return edit;
  }
  void ClickButton(TZYKCustomEdit* edit) {
    // Item 0 is the side button that opens the dialog. The dialog runs modally inside this click,
    // so its answer has to be given to AnswerModal beforehand.
    ui.Click(edit->CustomButtons()->Items(0)->Btn());
    ui.Pump();
  }
  // The fraction 0.75 is six in the evening, which shows that the time of day does not leak into
  // the edit's text. The clock stands before the ScopedClock that refers to it, so it is built
  // first and destroyed last.
  ManualClock clock{EncodeDate(2027, 3, 9) + 0.75};
  ScopedClock useClock{clock};
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
};

TEST_F(BrowseEditTest, ACalendarEditIsADateEditFromItsMakingAndTakesTheDayChosen) {
  auto* edit = Make<TZYKCalendarEdit>();
  EXPECT_EQ(edit->MaskType(), meDate);
  EXPECT_EQ(edit->Text(), "3/9/2027");
  EXPECT_EQ(edit->CustomButtonWidth(), 18);
  edit->SetFocus();
  // Position 3 is the gap before the 9 in 3/9/2027. With the edit modes empty the typed 2
  // overwrites that digit, giving 3/2/2027; in insert mode it would push the 9 along instead.
  edit->SetCursorPos(3);
  ZYKApplication->SetEditMode({});
  ui.Type("2");
  ui.Pump();
  // The mode belongs to the application and not to this edit, so it is put back once the key has
  // been handled.
  ZYKApplication->SetEditMode({emInsert});
  EXPECT_EQ(edit->Text(), "3/2/2027") << "it takes keys";
  TDateTime shown = 0;
  ui.AnswerModal([&](TCustomForm& dialog) {
    auto* calendar = FindControl<TZYKCalendar>(&dialog);
    // ASSERT_NE leaves the lambda, not the test, so the checks after the click still run if the
    // calendar is missing.
    ASSERT_NE(calendar, nullptr);
    shown = calendar->GetDate();
    calendar->SetDate(EncodeDate(2027, 3, 20));
    ui.Key(win::VK_RETURN);
  });
  ClickButton(edit);
  EXPECT_EQ(shown, EncodeDate(2027, 3, 2)) << "the dialog opens on the text's date";
  EXPECT_EQ(edit->Text(), "3/20/2027");
  EXPECT_EQ(edit->AsDate(), EncodeDate(2027, 3, 20));
  // Escape closes the dialog without confirming, so the text has to stay at the day chosen the
  // first time.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  ClickButton(edit);
  EXPECT_EQ(edit->Text(), "3/20/2027") << "cancelled";
}

TEST_F(BrowseEditTest, ACalendarEditReadFromAFormShowsToday) {
  // Reading a form from text creates its components by class name, which works once the classes
  // are registered.
  RegisterClasses<TZYKCalendarEdit, TForm>();
  auto* edit = Make<TZYKCalendarEdit>();
  form->SetName("DateForm");
  edit->SetName("When");
  edit->SetText("12/24/2026");
  const std::string text = ComponentToText(form);
  // Three dates are kept apart here: 12/24/2026 is in the streamed text, 3/9/2027 was today when
  // the first edit was made, and 5/1/2027 is today at loading. Only the last may show in the copy.
  clock.Set(EncodeDate(2027, 5, 1));
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKCalendarEdit>(copy->FindComponent("When"));
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(read->MaskType(), meDate);
  EXPECT_EQ(read->Text(), "5/1/2027");
  copy->Free();
}

TEST_F(BrowseEditTest, AColourEditShowsItsBarAndRedForANameOfNoColour) {
  auto* edit = Make<TZYKColorEdit>();
  EXPECT_TRUE(edit->ReadOnly());
  edit->SetText("clBlue");
  edit->SetPaintStyle(ceColorText);
  form->Repaint();
  ui.Pump();
  const TRect r = edit->PaintRect();
  // The bar is sampled 15 pixels in from the paint rectangle's left edge, and the sample at 45
  // lies beyond the bar. The text must begin at least 30 pixels in.
  EXPECT_EQ(ui.Pixel(edit, {r.Left + 15, r.Top + 8}), clBlue);
  EXPECT_NE(ui.Pixel(edit, {r.Left + 45, r.Top + 2}), clBlue) << "the text stands right of the bar";
  EXPECT_GE(edit->TextRect().Left, r.Left + 30);
  // The first argument selects which measure of the bar is set, here its height. Row 2 is then
  // still inside the five-pixel bar, while row 10 is below it.
  edit->SetBarSize(TZYKColorEdit::kColorBarHeight, 5);
  form->Repaint();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(edit, {r.Left + 15, r.Top + 2}), clBlue);
  EXPECT_NE(ui.Pixel(edit, {r.Left + 15, r.Top + 10}), clBlue) << "five pixels high";

  edit->SetPaintStyle(ceText);
  edit->SetText("nonsense");
  form->Repaint();
  ui.Pump();
  // The text itself becomes clRed, so the unknown name is replaced and not merely drawn in red.
  EXPECT_EQ(edit->Text(), "clRed");
  // Read-only is switched off first so that the next check proves the ceColor style switches it on
  // again.
  edit->SetReadOnly(false);
  edit->SetPaintStyle(ceColor);
  EXPECT_TRUE(edit->ReadOnly());
  edit->SetPaintStyle(ceText);
  EXPECT_TRUE(edit->ReadOnly()) << "switching back keeps it";

  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_RETURN); });
  ClickButton(edit);
  // The text was clRed before the click, so clBlack can only have come from the dialog.
  EXPECT_EQ(edit->Text(), "clBlack") << "the dialog's own colour, not preset from the text";
  edit->SetText("clLime");
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  ClickButton(edit);
  EXPECT_EQ(edit->Text(), "clLime");
}

TEST_F(BrowseEditTest, AFolderEditOpensAtItsTextOnlyWhenAskedTo) {
  // The process number in the folder name keeps test runs at the same time from sharing or
  // deleting each other's files.
  const fs::path root = fs::temp_directory_path() / ("zyk-browse-edit-" + std::to_string(::getpid()));
  fs::create_directories(root / "beta");
  auto* edit = Make<TZYKBrowseEdit>();
  // The option is added to those the edit already has, so its defaults stay in force.
  edit->SetOptions(edit->Options() + TZYKBrowseDlgOptions{doEnableOK});
  edit->SetText((root / "beta").string());
  auto confirm = [&](TCustomForm& dialog) {
    ui.Click(TWinControl::FromHandle(win::GetDlgItem(dialog.Handle(), win::IDOK)));
  };
  edit->SetStartWithLast(true);
  // The dialog is confirmed without choosing anything, so the text that comes back tells which
  // folder it opened at.
  ui.AnswerModal(confirm);
  ClickButton(edit);
  EXPECT_EQ(edit->Text(), (root / "beta").string());
  edit->SetStartWithLast(false);
  ui.AnswerModal(confirm);
  ClickButton(edit);
  EXPECT_NE(edit->Text(), (root / "beta").string()) << "from the start folder instead";
  // The start folder depends on the machine, so its path is remembered here instead of being
  // written out.
  const std::string chosen = edit->Text();
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  ClickButton(edit);
  EXPECT_EQ(edit->Text(), chosen);
  fs::remove_all(root);
}

TEST_F(BrowseEditTest, FileEditsHandTheirSettingsToTheDialogAndTakeTheName) {
  const fs::path root = fs::temp_directory_path() / ("zyk-file-edit-" + std::to_string(::getpid()));
  fs::create_directories(root);
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before a dialog lists the folder.
  std::ofstream(root / "report.txt") << "x";
  auto* open = Make<TZYKFileOpenEdit>();
  auto* save = Make<TZYKFileSaveEdit>(50);
  EXPECT_EQ(open->Options(), TOpenOptions{ofHideReadOnly});
  // The casts give both pointers one type, which the braced list needs, and let one loop body
  // check what the two edits share.
  for (TZYKFileEdit* edit : {static_cast<TZYKFileEdit*>(open), static_cast<TZYKFileEdit*>(save)}) {
    edit->SetInitialDir(root.string());
    edit->SetTitle("Pick a report");
    edit->SetFilter("Text files|*.txt|All files|*.*");
    edit->SetDefaultExt("txt");
    std::string caption;
    ui.AnswerModal([&](TCustomForm& dialog) {
      caption = dialog.Caption();
      auto* name = Cast<TEdit>(TWinControl::FromHandle(win::GetDlgItem(dialog.Handle(), win::edt1)));
      ASSERT_NE(name, nullptr);
      name->SetFocus();
      // Selecting everything makes the typed name replace whatever the field holds. The name is
      // typed without an extension, so the expected report.txt also proves that the default
      // extension and the initial folder were used.
      name->SelectAll();
      ui.Type("report");
      ui.Key(win::VK_RETURN);
    });
    ClickButton(edit);
    EXPECT_EQ(caption, "Pick a report");
    EXPECT_EQ(edit->Text(), (root / "report.txt").string());
  }
  // The glyphs: the open edit the left half of the picture, the save edit the right one.
  TBitmap* left = open->CustomButtons()->Items(0)->Glyph();
  TBitmap* right = save->CustomButtons()->Items(0)->Glyph();
  EXPECT_EQ(left->Width(), 14);
  EXPECT_EQ(right->Width(), 14);
  EXPECT_EQ(left->Height(), 13);
  EXPECT_NE(ColorToRGB(left->Canvas().Pixels(2, 6)), ColorToRGB(right->Canvas().Pixels(2, 6)));
  // Colour values hold blue in the highest of their three bytes, so 0x800000 is a half-bright
  // blue.
  EXPECT_EQ(ColorToRGB(right->Canvas().Pixels(2, 6)), 0x800000u) << "the disk's blue";
  fs::remove_all(root);
}

}  // namespace
}  // namespace zyk
