// The printer and drive combo boxes: what the print service and the mount table really hold, and how a drive is
// chosen, shown and found again after the list is read anew.
#include <gtest/gtest.h>

#include <algorithm>

#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/system/files/drives.h>
#include <zyk/platform/system/shell/printers.h>

namespace zyk {
namespace {

TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

std::vector<std::string> Lines(const TStrings& strings) {
  std::vector<std::string> lines;
  for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings[i]);
  return lines;
}

// "/" is drive c; the rest follow from d on. The devices are not there, so no volume has a label.
constexpr const char* kMounts =
    "/dev/zyk-test-disk / ext4 rw 0 0\n"
    "proc /proc proc rw 0 0\n"
    "/dev/zyk-test-cd /media/zyk-test-cdrom iso9660 ro 0 0\n"
    "//Server/Share /mnt/zyk-test-share cifs rw 0 0\n"
    "/dev/zyk-test-stick /media/zyk-test-stick vfat rw 0 0\n";

class DeviceCombos : public ::testing::Test {
 protected:
  void SetUp() override {
    mounts = kMounts;
    SetMountSource([this] { return mounts; });
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 400, 300);
  }
  void TearDown() override {
    form->Free();
    SetMountSource(nullptr);
    SetPrinterSource(nullptr);
  }
  template <class T>
  T* Make() {
    auto* combo = New<T>(form);
    combo->SetParent(form);
    combo->SetBounds(10, 10, 200, 0);
    combo->OnChange = [this](TObject*) { ++changes; };
    return combo;
  }
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
  std::string mounts;
  int changes = 0;
};

TEST_F(DeviceCombos, TheDriveListShowsEachDriveByItsKind) {
  auto* drives = Make<TZYKDriveComboBox>();
  ui.Show(form);
  // A removable drive is never read; the CD without a disc and the unlabelled disk show empty brackets.
  EXPECT_EQ(Lines(drives->Items()), (std::vector<std::string>{"c: []", "d: []", "e: //server/share", "f:"}));
  EXPECT_NE(Cast<TBitmap>(drives->Items().Objects(1)), nullptr);  // the CD picture
  EXPECT_EQ(drives->Items().Objects(0), nullptr);
  EXPECT_EQ(drives->Items().Objects(2), nullptr);
  // The current folder is on c.
  EXPECT_EQ(drives->Drive(), 'c');
  EXPECT_EQ(drives->ItemIndex(), 0);
}

TEST_F(DeviceCombos, ADriveIsChosenByItsLetterInEitherCase) {
  auto* drives = Make<TZYKDriveComboBox>();
  ui.Show(form);
  changes = 0;
  drives->SetDrive('E');
  EXPECT_EQ(drives->Drive(), 'e');
  EXPECT_EQ(drives->ItemIndex(), 2);
  EXPECT_EQ(changes, 1);
  drives->SetDrive('e');  // already current
  EXPECT_EQ(changes, 1);
  drives->SetDrive('q');  // no such drive: the selection stays
  EXPECT_EQ(drives->Drive(), 'q');
  EXPECT_EQ(drives->ItemIndex(), 2);
  drives->SetDrive(0);
  EXPECT_EQ(drives->Drive(), 0);
  EXPECT_EQ(drives->ItemIndex(), -1);
  // The list read anew keeps the current drive.
  drives->SetDrive('d');
  mounts += "/dev/zyk-test-more /srv/zyk-test-more ext4 rw 0 0\n";
  EXPECT_EQ(drives->Perform(CM_ZYKDEVICECHANGE, 0, 0), 0);
  EXPECT_EQ(drives->Items().Count(), 5);
  EXPECT_EQ(drives->Drive(), 'd');
  EXPECT_EQ(drives->ItemIndex(), 1);
  // A pick by the user makes its drive current.
  ui.Show(form);
  drives->SetFocus();
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(drives->Drive(), 'e');
}

TEST_F(DeviceCombos, EachDriveHasItsPictureBeforeTheText) {
  auto* drives = Make<TZYKDriveComboBox>();
  ui.Show(form);
  // The picture's cell: 16 pixels at the left of the field, which starts 3 pixels in.
  auto cell = [&] {
    std::vector<TColor> pixels;
    for (int y = 3; y < drives->Height() - 3; ++y)
      for (int x = 3; x < 3 + 16; ++x) pixels.push_back(ui.Pixel(drives, TPoint{x, y}));
    return pixels;
  };
  auto drawn = [](const std::vector<TColor>& pixels) {
    return std::count_if(pixels.begin(), pixels.end(), [](TColor c) { return c != Rgb(clWindow); });
  };
  const auto disk = cell();
  EXPECT_GT(std::count(disk.begin(), disk.end(), Rgb(clSilver)), 10);  // the fixed disk's box
  drives->SetDrive('d');
  ui.Pump();
  const auto cd = cell();
  EXPECT_GT(drawn(cd), 30);  // the CD picture, stretched into the cell
  EXPECT_NE(cd, disk);
  Look("drive_combo");
  ui.Click(drives);
  Look("drive_combo_dropped");
}

TEST_F(DeviceCombos, TheRealMountTableAndPrintServiceList) {
  SetMountSource(nullptr);
  SetPrinterSource(nullptr);
  auto* drives = Make<TZYKDriveComboBox>();
  ui.Show(form);
  ASSERT_GT(drives->Items().Count(), 0);
  EXPECT_EQ(drives->Items()[0].substr(0, 3), "c: ");
  auto* printers = Make<TZYKPrinterComboBox>();
  printers->Loaded();  // no printer is an empty list, not an error
  EXPECT_EQ(printers->Items().Count(), static_cast<int>(InstalledPrinters().size()));
}

TEST_F(DeviceCombos, ThePrinterListIsReadWhenLoadedAndSortedAndFoundInAnyCase) {
  SetPrinterSource([] {
    std::vector<PrinterInfo> printers(3);
    printers[0].name = "Zeta";
    printers[1].name = "alpha";
    printers[2].name = "Office";
    return printers;
  });
  auto* printers = Make<TZYKPrinterComboBox>();
  EXPECT_EQ(printers->Items().Count(), 0);  // made in code: nothing until loaded
  printers->Loaded();
  EXPECT_EQ(Lines(printers->Items()), (std::vector<std::string>{"alpha", "Office", "Zeta"}));
  printers->SetSelectedPrinter("OFFICE");
  EXPECT_EQ(printers->SelectedPrinter(), "Office");
  EXPECT_EQ(changes, 1);
  printers->SetSelectedPrinter("Nowhere");
  EXPECT_EQ(printers->ItemIndex(), -1);
  EXPECT_EQ(changes, 2);
  // The options are kept and told of, and change nothing else.
  printers->SetSelectedPrinter("Zeta");
  printers->SetOptions({poActivatePrinter});
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(printers->SelectedPrinter(), "Zeta");
  EXPECT_EQ(printers->Items().Count(), 3);
  ui.Show(form);
  Look("printer_combo");
  int ink = 0;
  for (int x = 3; x < 30; ++x) ink += ui.Pixel(printers, TPoint{x, printers->Height() / 2}) != Rgb(clWindow);
  EXPECT_GT(ink, 0);
}

}  // namespace
}  // namespace zyk
