// The form add-on's saved placement: read when the form shows, as the save options say, and written when the
// form is destroyed; chained once into the form's events, whatever reads it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <zyk/forms/form/zyk_form.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

// Records the order and number of show handler calls. It lives outside the fixture because the
// form's handler captures nothing; each test starts with it empty.
std::vector<std::string> shows;

/// A form with a show handler of its own, and the add-on and a settings file in its layout.
class TPlacedForm : public TForm {
  ZYK_LOCAL_CLASS(TPlacedForm, TForm)
 public:
  void Create(TComponent* owner) override {
    // Set before TForm::Create, so the form already has its handler when the add-on from the
    // layout chains itself into OnShow. Assigned later, it would replace the add-on's link and the
    // placement would not be restored.
    OnShow = [](TObject*) { shows.push_back("form shown"); };
    TForm::Create(owner);
  }
};

void TPlacedForm::Describe(ClassBuilder<TPlacedForm>&) {}

namespace {

// Drives the add-on through a text layout and an ini file: Make writes the stored placement,
// registers the layout and creates the form; showing the form restores the placement, and freeing
// it writes the placement back.
class FormPlacement : public ::testing::Test {
 protected:
  // The layout names its classes as text, so they have to be registered before the first form is
  // created.
  static void SetUpTestSuite() { RegisterClasses<TPlacedForm, TZYKForm, TZYKIniCtrl>(); }
  void SetUp() override {
    shows.clear();
    // Named after the running test, so tests do not read each other's placements; a file left by
    // an earlier run is removed first.
    path = (std::filesystem::temp_directory_path() /
            ("zyk-placement-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".ini"))
               .string();
    std::filesystem::remove(path);
  }
  void TearDown() override { std::filesystem::remove(path); }
  /// The layout with the add-on's extra settings, and the file holding `stored` as the placement.
  TPlacedForm* Make(const std::string& settings, const std::string& stored, const std::string& file = {}) {
    // An empty `stored` leaves the file as it is, which lets a second form in a test read what the
    // first one wrote. Otherwise the file is replaced as a whole.
    if (!stored.empty()) std::ofstream(path) << "[Common]\nPlacedForm=" << stored << "\n";
    // Registered anew at each call, as the settings are spliced into the text inside the Placer
    // object. They must be complete lines with their line break, or the following "end" would run
    // into them.
    RegisterFormLayout("TPlacedForm",
                       "object PlacedForm: TPlacedForm\n  Left = 10\n  Top = 20\n  Width = 300\n"
                       "  Height = 200\n  object Settings: TZYKIniCtrl\n    IniFile = '" +
                           (file.empty() ? path : file) +
                           "'\n    IniPrefix = ppFixed\n    Target = itIniFile\n  end\n"
                           "  object Placer: TZYKForm\n    IniUse = ioUseLink\n    IniLink = Settings\n" +
                           settings + "  end\nend\n");
    auto* form = New<TPlacedForm>(Application);
    // Belongs to the form and so is valid until that form is freed; each Make replaces it.
    placer = static_cast<TZYKForm*>(form->FindComponent("Placer"));
    return form;
  }
  std::string FileText() const {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static TRect BoundsOf(TForm* form) { return Bounds(form->Left(), form->Top(), form->Width(), form->Height()); }
  TestUi ui;  // screen 1280 x 1024
  std::string path;
  TZYKForm* placer = nullptr;
};

// The stored items end in left, top, right and bottom, not width and height: 100,80,500,380 is a
// form of 400 x 300. On the 1280 x 1024 screen, a right edge of 1330 moves the form 50 to the
// left, from 930 to 880, and a bottom of 1200 moves it up to 1024 - 300 = 724.
TEST_F(FormPlacement, TheSaveOptionsChooseWhatOfTheStoredPlacementIsApplied) {
  struct Case {
    const char* options;
    const char* stored;
    TRect expected;
  } cases[] = {
      {"[soPos]", "200,0,1,100,80,500,380", Bounds(100, 80, 300, 200)},             // keeps its size
      {"[soSize]", "200,0,1,100,80,500,380", Bounds(10, 20, 400, 300)},             // keeps its place
      {"[soPos, soSize]", "200,0,1,930,80,1330,380", Bounds(880, 80, 400, 300)},    // 50 beyond the right edge
      {"[soPos, soSize]", "200,0,1,100,900,500,1200", Bounds(100, 724, 400, 300)},  // beyond the bottom
  };
  for (const Case& c : cases) {
    auto* form = Make(std::string("    IniSaveOptions = ") + c.options + "\n", c.stored);
    ui.Show(form);
    EXPECT_EQ(BoundsOf(form), c.expected) << c.options << " " << c.stored;
    EXPECT_EQ(shows, (std::vector<std::string>{"form shown"})) << "the form's own handler runs after the restore";
    // Emptied for the next case. Freeing the form writes its placement too, but the next Make
    // replaces the file.
    shows.clear();
    form->Free();
  }
}

TEST_F(FormPlacement, TheShowStateIsAppliedHiddenWithoutAutoShow) {
  // The third item, 3, stands for maximized. Without foAutoShow the bounds are still applied, but
  // not that state.
  auto* form = Make("    Options = []\n", "200,0,3,100,80,500,380");
  ui.Show(form);
  EXPECT_FALSE(win::IsZoomed(form->Handle())) << "a stored maximized state is replaced by SW_HIDE";
  EXPECT_EQ(BoundsOf(form), Bounds(100, 80, 400, 300));
  form->Free();
  // The first form wrote its own placement when freed, so the maximized one is stored again for
  // the default options.
  form = Make("", "200,0,3,100,80,500,380");
  ui.Show(form);
  EXPECT_TRUE(win::IsZoomed(form->Handle()));
  form->Free();
}

// Centred means (1280 - 300) / 2 = 490 and (1024 - 200) / 2 = 412, with the designed size kept.
// The last case is a valid placement of 400 x 300 that lies off the screen: it is moved to the
// corner and does not count as missing data.
TEST_F(FormPlacement, AValueThatIsNoPlacementCountsAsNoneAndLeavesTheFormOnTheScreen) {
  struct Case {
    const char* stored;
    bool noData;
    TRect expected;
  } cases[] = {
      {"100,0,1,0,0,10,10", true, Bounds(490, 412, 300, 200)},             // not our format: centred
      {"200,0,1,100,80,500", true, Bounds(490, 412, 300, 200)},            // six items
      {"200,0,1,a,b,c,d", true, Bounds(490, 412, 300, 200)},               // not numbers
      {"200,0,1,500,500,100,100", true, Bounds(490, 412, 300, 200)},       // turned inside out
      {"200,0,1,-5000,-5000,-4600,-4700", false, Bounds(0, 0, 400, 300)},  // beyond every edge: brought back
  };
  for (const Case& c : cases) {
    auto* form = Make("    Options = [foAutoCenter, foAutoShow]\n", c.stored);
    int noData = 0;
    // Early enough after Make, because the placement is read on showing and not on creation.
    placer->OnNoRestoreData = [&](TObject*) { ++noData; };
    ui.Show(form);
    EXPECT_EQ(noData, c.noData ? 1 : 0) << c.stored;
    EXPECT_EQ(BoundsOf(form), c.expected) << c.stored;
    EXPECT_TRUE(win::IsWindowVisible(form->Handle())) << c.stored;
    form->Free();
  }
}

TEST_F(FormPlacement, ThePlacementIsWrittenOnDestructionAndColourAndFontOnlyWhenAsked) {
  auto* form = Make("    IniSaveOptions = [soColor]\n", "");
  ui.Show(form);
  // Left 50 plus width 320 gives the right edge 370, and 60 plus 240 the bottom 300, as expected
  // in the file below.
  form->SetBounds(50, 60, 320, 240);
  form->Free();
  // Read after Free, since the placement is written while the form is destroyed.
  const std::string written = FileText();
  EXPECT_NE(written.find("PlacedForm=200,0,1,50,60,370,300"), std::string::npos) << written;
  EXPECT_NE(written.find("PlacedFormColor=clBtnFace"), std::string::npos) << written;

  // Nothing is stored anew, so the file still holds the colour from the first form; its absence
  // later therefore shows a deletion.
  form = Make("    IniSaveOptions = []\n", "");
  ui.Show(form);
  form->Free();
  const std::string again = FileText();
  EXPECT_NE(again.find("PlacedForm=200,"), std::string::npos) << "written even with no save options";
  EXPECT_EQ(again.find("PlacedFormColor"), std::string::npos) << "and the colour deleted";
}

TEST_F(FormPlacement, RestoringOnceKeepsWhereTheUserPutTheForm) {
  auto* form = Make("    Options = [foAutoShow, foRestoreOnce]\n", "200,0,1,100,80,500,380");
  ui.Show(form);
  EXPECT_EQ(form->Left(), 100);
  // The file still says 100, as nothing is written before destruction; a second restore would move
  // the form back there.
  form->SetBounds(200, 200, 400, 300);
  form->Hide();
  ui.Show(form);
  EXPECT_EQ(form->Left(), 200);
  EXPECT_EQ(shows, (std::vector<std::string>{"form shown", "form shown"}));
  form->Free();
}

TEST_F(FormPlacement, TheShownFormKeepsWithinItsTrackLimits) {
  // The stored width is 300 - 100 = 200, below the minimum of 500, so the limit has to win over
  // the restored size.
  auto* form = Make("    TrackMinWidth = 500\n", "200,0,1,100,80,300,180");
  ui.Show(form);
  EXPECT_EQ(form->Width(), 500);
  form->Free();
}

TEST_F(FormPlacement, ReadAgainTheAddOnChainsItselfOnceAndFreedItGivesTheFormItsHandlerBack) {
  auto* form = Make("", "200,0,1,100,80,500,380");
  // As an inherited form reads its ancestor's components a second time.
  TextToComponent("inherited PlacedForm: TPlacedForm\n  inherited Placer: TZYKForm\n  end\nend\n", form);
  ui.Show(form);
  // A second link into the event would show up here as a handler that runs twice.
  EXPECT_EQ(shows, (std::vector<std::string>{"form shown"}));
  EXPECT_EQ(form->Left(), 100);
  form->Hide();
  // The add-on goes before its form. Its link in OnShow has to go with it, or the next show would
  // call into a freed object.
  placer->Free();
  shows.clear();
  ui.Show(form);
  EXPECT_EQ(shows, (std::vector<std::string>{"form shown"}));
  form->Free();
}

TEST_F(FormPlacement, AStoreThatFailsLeavesTheFormAsDesigned) {
  // The folder does not exist, so both reading on show and writing on destruction fail; neither
  // may stop the form from showing or let an exception out of Free.
  auto* form = Make("", "", "/nonexistent-folder/deeper/placement.ini");
  ui.Show(form);
  EXPECT_EQ(BoundsOf(form), Bounds(10, 20, 300, 200));
  EXPECT_TRUE(win::IsWindowVisible(form->Handle()));
  EXPECT_NO_THROW(form->Free());
}

}  // namespace
}  // namespace zyk
