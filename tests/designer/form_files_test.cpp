// Form files in the designer: saved and read again alike, in either form; what cannot be read is left out and
// told; a file that cannot be read at all leaves what was open alone; the gallery's own pages open.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

#include "designer_fixture.h"
#include "files/form_files.h"

namespace zyk::designer {
namespace {

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST_F(DesignerTest, AFormIsSavedAndReadAgainAlikeAsTextAndAsBinary) {
  auto* panel = Cast<TPanel>(Designer().Place(TPanel::StaticClass(), nullptr, {8, 8}));
  Cast<TButton>(Designer().Place(TButton::StaticClass(), panel, {4, 4}))->SetCaption("Go");
  Designer().Place(TLabel::StaticClass(), nullptr, {8, 120});
  Designer().Place(TTimer::StaticClass(), nullptr, {200, 100});
  const std::string expected = FormText(Designer());
  for (const bool asText : {true, false}) {
    const std::string path = TempFile(asText ? "form.txt" : "form.bin");
    session.Save(path, asText);
    EXPECT_FALSE(Designer().IsModified());
    EXPECT_EQ(IsBinaryForm(ReadFileBytes(path)), !asText);
    Session again;
    EXPECT_TRUE(again.Open(path).empty());
    EXPECT_EQ(FormText(again.Designer()), expected) << (asText ? "text" : "binary");
    EXPECT_TRUE(again.Designer().DesignedForm().FindComponent("Button1")->ComponentState().Contains(csDesigning));
    EXPECT_NE(again.Designer().Icons().WindowOf(again.Designer().GetComponent("Timer1")), 0u);
  }
}

TEST_F(DesignerTest, UnknownClassesAndPropertiesAreLeftOutAndTold) {
  const std::string path = TempFile("odd.txt");
  WriteText(path, R"(object Main: TMainForm
  Caption = 'Main'
  object Gadget1: TNoSuchGadget
    Size = 3
    object Inner: TButton
    end
  end
  object Button1: TButton
    Caption = 'Kept'
    Colour = clRed
    Width = 90
  end
end
)");
  const std::vector<std::string> dropped = session.Open(path);
  ASSERT_EQ(dropped.size(), 2u);
  EXPECT_NE(dropped[0].find("TNoSuchGadget"), std::string::npos) << dropped[0];
  EXPECT_NE(dropped[1].find("Colour"), std::string::npos) << dropped[1];
  auto* button = Cast<TButton>(Designer().GetComponent("Button1"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Caption(), "Kept");
  EXPECT_EQ(button->Width(), 90);
  EXPECT_EQ(Designer().GetComponent("Inner"), nullptr);
  EXPECT_EQ(Form().Caption(), "Main");
  // The root keeps the class it was stored with.
  EXPECT_EQ(FormText(Designer()).substr(0, 20), "object Main: TMainFo");
}

TEST_F(DesignerTest, AFileThatCannotBeReadLeavesTheOpenFormAsItWas) {
  Designer().Place(TButton::StaticClass(), nullptr, {0, 0});
  const std::string path = TempFile("broken.txt");
  WriteText(path, "object Main: TForm\n  Caption = 'unterminated\n");
  EXPECT_THROW(session.Open(path), Exception);
  EXPECT_NE(Designer().GetComponent("Button1"), nullptr);
  EXPECT_THROW(session.Open(TempFile("missing.txt")), Exception);
  EXPECT_NE(Designer().GetComponent("Button1"), nullptr);
}

TEST_F(DesignerTest, TheGallerysPagesOpenAndSaveAlike) {
  // A page keeps every component, of its class, through a save; after one save the text stays as it is (a control
  // may write a value in its own normal form once).
  int opened = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZYK_GALLERY_PAGES)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().string());
    std::string texts[3];
    const std::string saved = TempFile(entry.path().filename().string());
    for (std::string& text : texts) {
      Session page;
      EXPECT_TRUE(page.Open(&text == texts ? entry.path().string() : saved).empty());
      text = FormText(page.Designer());
      page.Save(saved);
    }
    EXPECT_EQ(ObjectLines(texts[1]), ObjectLines(texts[0]));
    EXPECT_EQ(texts[2], texts[1]);
    ++opened;
  }
  EXPECT_GT(opened, 10);
}

TEST_F(DesignerTest, AFormOfAComponentThatAllowsOneInstanceOpensAgainWhole) {
  const std::string path = TempFile("one.txt");
  WriteText(path, "object Main: TForm\n  object One: TZYKOneInstance\n  end\nend\n");
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(session.Open(path).empty());
    EXPECT_NE(Designer().GetComponent("One"), nullptr);
  }
}

}  // namespace
}  // namespace zyk::designer
