// The palette that the module's registration makes: its eight pages in order, each page's classes in the
// order of the library's tables, and the classes that carry a picture but stand on no page.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <zyk/design/registration/register.h>
#include <zyk/library/init.h>
#include <zyk/platform/ide/registration.h>

namespace zyk {
namespace {

// One expected page. The order of the classes counts, because the vector is compared as a whole.
struct Page {
  std::string name;
  std::vector<std::string> classes;
};

// clang-format off
const Page kPalette[] = {
    {"ZYK Std",
     {
         "TZYKSimpleLabel", "TZYKLabel", "TZYKDockLabel", "TZYKGlyphLabel", "TZYKInformationLabel",
         "TZYKSpeedButton", "TZYKDockSpeedButton", "TZYKButton", "TZYKDockButton", "TZYKSimplePanel",
         "TZYKBackPanel", "TZYKDrawEdge", "TZYKProgress", "TZYKGroupBox", "TZYKCheckBox", "TZYKRadioButton",
         "TZYKRadioGroup", "TZYKCheckGroup", "TZYKScrollBar",
     }},
    {"ZYK Cont",
     {
         "TZYKContainerCtrl", "TZYKBitmapList", "TZYKImageList", "TZYKStringList", "TZYKWaveList",
     }},
    {"ZYK Ext",
     {
         "TZYKAssist", "TZYKTrackBar", "TZYKStatusBar", "TZYKScrollBox", "TZYKSplitterPanel", "TZYKFormDisplay",
         "TZYKFormTabControl", "TZYKCalendar", "TZYKLEDLabel", "TZYKLabelFill", "TZYKGraphicLabel", "TZYKFill",
         "TZYKPanelFill", "TZYKShadowFill", "TZYKProgressFill", "TZYKLImage", "TZYKNImage", "TZYKAniCtrl",
         "TZYKScrollText", "TZYKTechnicalLine", "TZYKClock", "TZYKPanelShape", "TZYKWndButtonShape", "TZYKButtonBar",
         "TZYKButtonBarPopupMenu",
     }},
    {"ZYK Edit",
     {
         "TZYKEdit", "TZYKMemo", "TZYKMaskEdit", "TZYKListBox", "TZYKComboBox", "TZYKImageComboBox",
         "TZYKImageListBox", "TZYKColorComboBox", "TZYKFontComboBox", "TZYKFontSizeComboBox", "TZYKCalendarEdit",
         "TZYKBrowseEdit", "TZYKColorEdit", "TZYKFileOpenEdit", "TZYKFileSaveEdit", "TZYKPrinterComboBox",
         "TZYKDriveComboBox", "TZYKSpinEdit",
     }},
    {"ZYK Dlg",
     {
         "TZYKAboutDlg", "TZYKBrowseDlg", "TZYKDirDlg", "TZYKTipDlg", "TZYKWindowListDlg", "TZYKMessageBoxDlg",
         "TZYKFormOpenDialog", "TZYKFormSaveDialog", "TZYKFormColorDialog", "TZYKFormFontDialog",
         "TZYKFormPageSetupDialog", "TZYKFormPrinterSetupDialog", "TZYKFormPrintCommDialog", "TZYKFormFolderDialog",
         "TZYKFormChangeIconDialog", "TZYKFormInsertObjectDialog", "TZYKCalendarDlg",
     }},
    {"ZYK Sys",
     {
         "TZYKApplicationCtrl", "TZYKTimerPool", "TZYKIniCtrl", "TZYKForm", "TZYKBack", "TZYKFormFill",
         "TZYKFormShape", "TZYKFormShadow", "TZYKFormStyler", "TZYKSysMenu", "TZYKMRUList", "TZYKOneInstance",
         "TZYKSysInfo", "TZYKHint", "TZYKShapeHint", "TZYKMessageHint", "TZYKFMDrop", "TZYKTrayIcon",
         "TZYKGlobalHotKey", "TZYKHideNonVC", "TZYKMousePositioner", "TZYKMouseFencer", "TZYKStarter",
         "TZYKStopWatch", "TZYKVersionInfo", "TZYKFileCtrl", "TZYKFileGrep",
     }},
    {"ZYK MM",
     {
         "TZYKMMButton", "TZYKShapeButton", "TZYK3DEffectButton", "TZYKHiTimer", "TZYKWaveComp", "TZYKShapeControl",
         "TZYKRepeatedShape",
     }},
    {"ZYK DB",
     {
         "TZYKDBNavigator", "TZYKDBSpeedButton", "TZYKBookmarkCont", "TZYKDBEdit", "TZYKDBRestoreGrid",
         "TZYKDBSimpleLabel", "TZYKDBLabel", "TZYKDBInformationLabel", "TZYKDBGlyphInfoLabel", "TZYKDBLabelFill",
         "TZYKDBGraphicLabel", "TZYKDBProgress", "TZYKDBCheckBox", "TZYKDBRadioGroup", "TZYKDBCheckGroup",
         "TZYKDBColorComboBox", "TZYKDBImageComboBox", "TZYKDBImageListBox", "TZYKDBSpinEdit", "TZYKDBCalendar",
         "TZYKDBLEDLabel", "TZYKDBTrackBar", "TZYKDBProgressFill", "TZYKDBNImage", "TZYKDBShapeControl",
     }},
};

// These sixteen still need a palette picture, so a class that moves from here to a page changes
// the total of 143 but not the 159 pictures.
const char* const kOnNoPage[] = {
    "TZYK2PaneSplitCtrl", "TZYK3PaneSplitCtrl", "TZYK4PaneSplitCtrl", "TZYK4Pane3SplitCtrl", "TZYK3DCaptionButton",
    "TZYK3DShapeButton", "TZYK3DShapeLabelButton", "TZYKShapeLabelButton", "TZYKShapeLabel", "TZYKTeethShape",
    "TZYKTeethShapeLabel", "TZYKOfficeButton", "TZYKDockOfficeButton", "TZYKExplorerButton", "TZYKDBFilter",
    "TZYKDBShapeLabel",
};
// clang-format on

class PaletteTest : public ::testing::Test {
 protected:
  // The units are initialised once for the whole suite, while the design module is loaded and
  // unloaded around every test.
  static void SetUpTestSuite() {
    InitLibrary();
    InitializeUnit(DesignModuleUnit);
  }
  // Loading runs Register, which fills the pages. Each test thus starts from a fresh registration,
  // and the unloading in TearDown keeps the pages of one test from reaching the next.
  void SetUp() override { LoadDesignModule(kDesignModuleName, &Register); }
  void TearDown() override { UnloadDesignModule(kDesignModuleName); }

  // Turns the class records into names in the order of the page, so they can be compared with the
  // tables above and a failure prints readable text.
  static std::vector<std::string> Names(const PalettePage& page) {
    std::vector<std::string> names;
    for (const ClassInfo* cls : page.classes) names.emplace_back(cls->Name());
    return names;
  }
};

TEST_F(PaletteTest, EightPagesInOrderEachWithItsClassesInOrder) {
  const std::vector<PalettePage>& pages = PalettePages();
  // Must stop the test when it fails, because the loop uses the same index for kPalette and an
  // extra page would read past its end.
  ASSERT_EQ(pages.size(), std::size(kPalette));
  size_t total = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(kPalette[i].name);
    EXPECT_EQ(pages[i].name, kPalette[i].name);
    // Compares length, names and order in one go, so a class in the wrong place fails just as a
    // missing one does.
    EXPECT_EQ(Names(pages[i]), kPalette[i].classes);
    total += pages[i].classes.size();
  }
  // The pages hold 19, 5, 25, 18, 17, 27, 7 and 25 classes, which add up to 143. A new class on a
  // page needs its name in the table and a higher number here.
  EXPECT_EQ(total, 143u);
}

TEST_F(PaletteTest, NoClassTwiceAndNoneOfThoseOnNoPage) {
  // One set serves all the pages, so a class that stands on two different pages is found as well
  // as one that is repeated within a page.
  std::set<std::string> seen;
  for (const PalettePage& page : PalettePages()) {
    EXPECT_NE(page.name, "ZYK 3.X");
    // insert reports false in second when the name is already there, which is how a repeated class
    // shows.
    for (const std::string& name : Names(page)) EXPECT_TRUE(seen.insert(name).second) << name;
  }
  // Runs after the loop over the pages, since a zero count means something only once every page
  // has been collected.
  for (const char* name : kOnNoPage) EXPECT_EQ(seen.count(name), 0u) << name;
}

TEST_F(PaletteTest, UnloadingTakesThePagesAway) {
  // Undoes the load made by SetUp, so the pages must be gone altogether and not merely be empty of
  // classes.
  UnloadDesignModule(kDesignModuleName);
  EXPECT_TRUE(PalettePages().empty());
  // Loading again shows that unloading leaves nothing behind that blocks or doubles the pages:
  // there are 8 again, not 16. It also leaves TearDown a loaded module to unload.
  LoadDesignModule(kDesignModuleName, &Register);
  EXPECT_EQ(PalettePages().size(), 8u);
}

}  // namespace
}  // namespace zyk
