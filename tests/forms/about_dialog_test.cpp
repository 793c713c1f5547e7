// The about box: its texts from the properties, the version record and the application object; the memory and
// processor lines (also above 4 GB); the own form's layout by icon style, closed by OK or Esc; the shell's box with
// the caption title joined to the name and texts cut at whole characters.
#include <gtest/gtest.h>

#include <string>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/controls/labels/simple_label.h>
#include <zyk/forms/dialogs/about_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/image.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {
namespace {

// Checks the about box at three levels: the texts it works out, the plain functions that format
// and cut them, and the box on screen. Execute does not return until the box is closed, so each
// test first hands AnswerModal a function that looks at the form and then closes it. What that
// function sees is copied to local variables and checked after Execute returns. The title, company
// and version set up here are the values the default texts are built from.
class AboutDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->SetTitle("Ledger");
    library->Company = "Acme";
    library->Version = "2.1";
    about = New<TZYKAboutDlg>(Application);
  }
  TestUi ui;
  LibraryApplication library;
  TZYKAboutDlg* about = nullptr;
};

TEST_F(AboutDialogTest, TextsComeFromThePropertiesTheVersionRecordOrTheApplication) {
  struct Case {
    bool useDefault, useResInfo;
    TZYKAboutTexts texts;
  } const cases[] = {
      {false, false, {"Ledger", "", "", ""}},
      // This program has no version record: the name stays empty and the copyright is a line break alone.
      {false, true, {"", "\r", "Version ", ""}},
      {true, false, {"Ledger", "\rCopyright \xC2\xA9 by Acme", "Version 2.1", ""}},
  };
  // One dialog goes through all cases, so both flags are set each time and nothing carries over
  // from the case before.
  for (const Case& c : cases) {
    about->SetUseDefault(c.useDefault);
    about->SetUseResInfo(c.useResInfo);
    const TZYKAboutTexts t = about->Texts();
    EXPECT_EQ(t.appName, c.texts.appName);
    EXPECT_EQ(t.copyright, c.texts.copyright);
    EXPECT_EQ(t.version, c.texts.version);
    EXPECT_EQ(t.description, c.texts.description);
  }
  // The flags of the last case still hold, with defaults on. A blank name falls back to the title,
  // while the version set here wins over the default "Version 2.1".
  about->SetAppname("   ");  // blank: as empty
  about->SetVersion("v3");
  EXPECT_EQ(about->Texts().appName, "Ledger");
  EXPECT_EQ(about->Texts().version, "v3");
}

TEST_F(AboutDialogTest, MemoryShowsItsFullFigureAboveFourGigabytes) {
  std::string caption, value;
  // 6 * 1048576 KB = 6291456 KB. The byte count needs more than 32 bits. Captions and values are
  // each joined by a line break, so their lines match up in pairs.
  ZYKAboutSystemTexts(true, uint64_t{6} << 30, 2, "Intel Pentium", 0, caption, value);
  EXPECT_EQ(caption, "Available Memory:\rPlatform, CPU:");
  EXPECT_EQ(value, "6291456 KB\r2x Intel Pentium or compatible");
  // The extra 1023 bytes do not make a full KB and are dropped. With the flag off, the second line
  // shows the resources figure instead of the processor.
  ZYKAboutSystemTexts(false, (uint64_t{5} << 30) + 1023, 1, "", 37, caption, value);
  EXPECT_EQ(caption, "Available Memory:\rSystem Resources:");
  EXPECT_EQ(value, "5242880 KB\r37% free");
}

TEST_F(AboutDialogTest, TheOwnFormLaysItsLinesOutAndClosesByOkOrEsc) {
  about->SetIconStyle(isNone);
  about->SetVersion("Version 1");
  about->SetCopyright("(c) us");
  int width = 0;
  bool imageShown = true;
  TPoint name, version, copyright;
  std::string caption;
  ui.AnswerModal([&](TCustomForm& form) {
    width = form.Width();
    // The image is there without an icon too; it is only hidden.
    imageShown = ComponentsOf<TImage>(form).at(0)->Visible();
    auto labels = ComponentsOf<TZYKSimpleLabel>(form);
    name = {labels[0]->Left(), labels[0]->Top()};
    version = {labels[1]->Left(), labels[1]->Top()};
    copyright = {labels[3]->Left(), labels[3]->Top()};
    caption = form.Caption();
    // Comes last, because the key closes the form that the lines above read from.
    ui.Key(win::VK_ESCAPE);
  });
  // Execute reports true after Esc as well as after OK.
  EXPECT_TRUE(about->Execute());
  EXPECT_EQ(width, 340);
  EXPECT_FALSE(imageShown);
  EXPECT_EQ(name, (TPoint{10, 10}));
  EXPECT_EQ(version, (TPoint{10, 60})) << "below the name, at least at 60";
  EXPECT_GT(copyright.Y, version.Y + 24) << "the gap where the description would be";
  EXPECT_EQ(caption, "Info Ledger...");

  about->SetIconStyle(isExtended);
  about->SetJump("https://example.org");
  ui.AnswerModal([&](TCustomForm& form) {
    width = form.Width();
    Look(ui, "about_box");
    ui.Click(ButtonCaptioned(form, "OK"));
  });
  EXPECT_TRUE(about->Execute());
  // The extended style is 100 pixels wider than the box without an icon.
  EXPECT_EQ(width, 440);
}

TEST_F(AboutDialogTest, TheShellsBoxGetsTheCaptionTitleAndTextsCutAtWholeCharacters) {
  // The limit counts characters, not bytes: two of the three two-byte letters make four bytes.
  EXPECT_EQ(ZYKCutCharacters("\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xC3\xA4\xC3\xB6");
  // A text shorter than the limit comes back whole.
  EXPECT_EQ(ZYKCutCharacters("abc", 5), "abc");
  about->SetStyle(bsStandard);
  about->SetCaptionTitle("About Ledger");
  std::string title, first;
  ui.AnswerModal([&](TCustomForm& form) {
    title = form.Caption();
    first = Cast<TLabel>(form.FindComponent("Title"))->Caption();
    ui.Key(win::VK_RETURN);
  });
  EXPECT_TRUE(about->Execute());
  EXPECT_EQ(title, "About Ledger");
  EXPECT_EQ(first, "Ledger");

  std::string name;
  for (int i = 0; i < 300; ++i) name += "\xE2\x82\xAC";  // 300 characters of three bytes
  about->SetCaptionTitle("");
  about->SetAppname(name);
  ui.AnswerModal([&](TCustomForm& form) {
    first = Cast<TLabel>(form.FindComponent("Title"))->Caption();
    ui.Key(win::VK_RETURN);
  });
  about->Execute();
  // Of the 900 bytes, 255 characters of three bytes remain, 765 in all. A limit counted in bytes
  // would have left only 85 characters.
  EXPECT_EQ(first.size(), 255u * 3);
}

}  // namespace
}  // namespace zyk
