// The palette pictures: one for each class on the palette and for each of the sixteen on no page, 24 x 24, named
// by the class name in upper case, and none of them blank. With ZYK_PICTURES set, the sheet of all of them is
// saved there as palette.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <zyk/design/registration/register.h>
#include <zyk/library/init.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {
namespace {

// clang-format off
const char* const kPictured[] = {
    "TZYKSimpleLabel", "TZYKLabel", "TZYKDockLabel", "TZYKGlyphLabel", "TZYKInformationLabel", "TZYKSpeedButton",
    "TZYKDockSpeedButton", "TZYKButton", "TZYKDockButton", "TZYKSimplePanel", "TZYKBackPanel", "TZYKDrawEdge",
    "TZYKProgress", "TZYKGroupBox", "TZYKCheckBox", "TZYKRadioButton", "TZYKRadioGroup", "TZYKCheckGroup",
    "TZYKScrollBar", "TZYKContainerCtrl", "TZYKBitmapList", "TZYKImageList", "TZYKStringList", "TZYKWaveList",
    "TZYKAssist", "TZYKTrackBar", "TZYKStatusBar", "TZYKScrollBox", "TZYKSplitterPanel", "TZYKFormDisplay",
    "TZYKFormTabControl", "TZYKCalendar", "TZYKLEDLabel", "TZYKLabelFill", "TZYKGraphicLabel", "TZYKFill",
    "TZYKPanelFill", "TZYKShadowFill", "TZYKProgressFill", "TZYKLImage", "TZYKNImage", "TZYKAniCtrl",
    "TZYKScrollText", "TZYKTechnicalLine", "TZYKClock", "TZYKPanelShape", "TZYKWndButtonShape", "TZYKButtonBar",
    "TZYKButtonBarPopupMenu", "TZYKEdit", "TZYKMemo", "TZYKMaskEdit", "TZYKListBox", "TZYKComboBox",
    "TZYKImageComboBox", "TZYKImageListBox", "TZYKColorComboBox", "TZYKFontComboBox", "TZYKFontSizeComboBox",
    "TZYKCalendarEdit", "TZYKBrowseEdit", "TZYKColorEdit", "TZYKFileOpenEdit", "TZYKFileSaveEdit",
    "TZYKPrinterComboBox", "TZYKDriveComboBox", "TZYKSpinEdit", "TZYKAboutDlg", "TZYKBrowseDlg", "TZYKDirDlg",
    "TZYKTipDlg", "TZYKWindowListDlg", "TZYKMessageBoxDlg", "TZYKFormOpenDialog", "TZYKFormSaveDialog",
    "TZYKFormColorDialog", "TZYKFormFontDialog", "TZYKFormPageSetupDialog", "TZYKFormPrinterSetupDialog",
    "TZYKFormPrintCommDialog", "TZYKFormFolderDialog", "TZYKFormChangeIconDialog", "TZYKFormInsertObjectDialog",
    "TZYKCalendarDlg", "TZYKApplicationCtrl", "TZYKTimerPool", "TZYKIniCtrl", "TZYKForm", "TZYKBack", "TZYKFormFill",
    "TZYKFormShape", "TZYKFormShadow", "TZYKFormStyler", "TZYKSysMenu", "TZYKMRUList", "TZYKOneInstance",
    "TZYKSysInfo", "TZYKHint", "TZYKShapeHint", "TZYKMessageHint", "TZYKFMDrop", "TZYKTrayIcon", "TZYKGlobalHotKey",
    "TZYKHideNonVC", "TZYKMousePositioner", "TZYKMouseFencer", "TZYKStarter", "TZYKStopWatch", "TZYKVersionInfo",
    "TZYKFileCtrl", "TZYKFileGrep", "TZYKMMButton", "TZYKShapeButton", "TZYK3DEffectButton", "TZYKHiTimer",
    "TZYKWaveComp", "TZYKShapeControl", "TZYKRepeatedShape", "TZYKDBNavigator", "TZYKDBSpeedButton",
    "TZYKBookmarkCont", "TZYKDBEdit", "TZYKDBRestoreGrid", "TZYKDBSimpleLabel", "TZYKDBLabel",
    "TZYKDBInformationLabel", "TZYKDBGlyphInfoLabel", "TZYKDBLabelFill", "TZYKDBGraphicLabel", "TZYKDBProgress",
    "TZYKDBCheckBox", "TZYKDBRadioGroup", "TZYKDBCheckGroup", "TZYKDBColorComboBox", "TZYKDBImageComboBox",
    "TZYKDBImageListBox", "TZYKDBSpinEdit", "TZYKDBCalendar", "TZYKDBLEDLabel", "TZYKDBTrackBar",
    "TZYKDBProgressFill", "TZYKDBNImage", "TZYKDBShapeControl", "TZYK2PaneSplitCtrl", "TZYK3PaneSplitCtrl",
    "TZYK4PaneSplitCtrl", "TZYK4Pane3SplitCtrl", "TZYK3DCaptionButton", "TZYK3DShapeButton",
    "TZYK3DShapeLabelButton", "TZYKShapeLabelButton", "TZYKShapeLabel", "TZYKTeethShape", "TZYKTeethShapeLabel",
    "TZYKOfficeButton", "TZYKDockOfficeButton", "TZYKExplorerButton", "TZYKDBFilter", "TZYKDBShapeLabel",
};
// clang-format on

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(PalettePictures, EachOfThe159LoadsByItsUpperCasedNameAndShowsSomething) {
  // The library is initialised before the design module, the same order as in the other design
  // tests.
  InitLibrary();
  InitializeUnit(DesignModuleUnit);
  // 143 classes on the pages and 16 on none make 159. A class that joins the palette needs an
  // entry in this list and a new number here.
  ASSERT_EQ(std::size(kPictured), 159u);
  TestUi ui;
  // A cell is the 24 pixel picture and a gap of 4. At 16 to a row, 159 pictures fill nine rows and
  // 15 places of a tenth, hence the 10 in the height.
  constexpr int kColumns = 16, kCell = 28;
  auto* sheet = New<TForm>(Application);
  // Without a border the bounds are the drawing area itself, 452 x 284, with nothing of a frame in
  // the saved sheet.
  sheet->SetBorderStyle(bsNone);
  sheet->SetBounds(0, 0, kColumns * kCell + 4, 10 * kCell + 4);
  // The paint handler holds this vector by reference, so it must live until the form is freed at
  // the end of the test.
  std::vector<Owned<TBitmap>> pictures;
  // Set while the vector is still empty and drawn from whatever it holds at paint time. Picture
  // 17, for example, has remainder 1 and quotient 1 by 16, so it lands at 30, 30.
  sheet->OnPaint = [&](TObject*) {
    for (size_t i = 0; i < pictures.size(); ++i)
      sheet->Canvas().Draw(2 + static_cast<int>(i) % kColumns * kCell, 2 + static_cast<int>(i) / kColumns * kCell,
                           pictures[i].Get());
  };
  for (const char* name : kPictured) {
    // Adds the class name to each failure inside the loop, since the checks themselves show only
    // numbers.
    SCOPED_TRACE(name);
    Owned<TBitmap> picture(New<TBitmap>());
    // An assertion and not an expectation: without a loaded picture the size and pixel checks
    // below would say nothing.
    ASSERT_NO_THROW(picture->LoadFromResourceName(0, Upper(name)));
    EXPECT_EQ(picture->Width(), 24);
    EXPECT_EQ(picture->Height(), 24);
    // A set keeps each colour once, so its size after all 576 pixels is the number of different
    // colours.
    std::set<TColor> colours;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) colours.insert(picture->Canvas().Pixels(x, y));
    EXPECT_GE(colours.size(), 2u);  // not all one colour
    // Sixteen is as many colours as a bitmap of 4 bits a pixel can show.
    EXPECT_LE(colours.size(), 16u);
    // Moved, not dropped at the end of the turn, because the sheet draws all the pictures together
    // once it is shown.
    pictures.push_back(std::move(picture));
  }
  // The sheet is shown even when no picture is to be saved, so drawing it is tried on every run.
  ui.Show(sheet);
  // The file is written only if the variable is set. The separator is added here, so the folder is
  // given without one.
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/palette.png");
  // The form goes first, while the pictures that its paint handler draws still exist.
  sheet->Free();
}

}  // namespace
}  // namespace zyk
