// The printer object and the screen's font list: what the print service and fontconfig really offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/dc/printing.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {
namespace {

// Checks the printer object against lists of queues the tests make up, and the screen's font list
// against the fonts really installed. SetPrinterSource replaces the place the queues come from,
// and the one shared Printer() follows that source, so a test can change the queues under a live
// object. Queue builds one entry for such a list.
PrinterInfo Queue(const std::string& name, bool isDefault, int dpi = 300) {
  PrinterInfo printer;
  printer.name = name;
  printer.isDefault = isDefault;
  printer.dotsPerInchY = dpi;
  return printer;
}

class Printers : public ::testing::Test {
 protected:
  // The printer object and its source are shared by the whole program, so a choice or a source
  // left behind would reach the next test.
  void TearDown() override {
    Printer()->SetPrinterIndex(-1);
    SetPrinterSource(nullptr);
  }
};

TEST_F(Printers, NoPrinterIsAnEmptyListAndNoSelection) {
  SetPrinterSource([] { return std::vector<PrinterInfo>{}; });
  EXPECT_EQ(Printer()->Printers().Count(), 0);
  EXPECT_EQ(Printer()->PrinterIndex(), -1);
  // Without a printer these calls throw and do not return 0, so a caller cannot go on with an
  // empty handle.
  EXPECT_THROW(Printer()->Handle(), EPrinter);
  EXPECT_THROW(Printer()->PixelsPerInchY(), EPrinter);
  EXPECT_THROW(Printer()->SetPrinterIndex(0), EPrinter);
}

TEST_F(Printers, TheDefaultIsSelectedUntilAnotherIsChosenAndStillThere) {
  std::vector<PrinterInfo> queues = {Queue("Lab", false, 600), Queue("Office", true)};
  // Captured by reference, so the erase further down changes what the printer object is told next.
  SetPrinterSource([&] { return queues; });
  TPrinter* printer = Printer();
  ASSERT_EQ(printer->Printers().Count(), 2);
  EXPECT_EQ(printer->PrinterIndex(), 1);
  EXPECT_NE(printer->Handle(), 0u);
  printer->SetPrinterIndex(0);
  EXPECT_EQ(printer->PrinterIndex(), 0);
  EXPECT_EQ(printer->PixelsPerInchY(), 600);
  // The chosen one goes away: the default serves again.
  queues.erase(queues.begin());
  // The index is 0 as before but now means Office, so the name and the resolution are checked as
  // well.
  EXPECT_EQ(printer->PrinterIndex(), 0);
  EXPECT_EQ(printer->Printers()[0], "Office");
  EXPECT_EQ(printer->PixelsPerInchY(), 300);
}

TEST_F(Printers, TheSettingsTravelAsABlockTheSelectedPrinterOwnsWithNamesOfAnyLength) {
  std::string device, driver, port;
  // Starts at 1 so that the 0 expected below must have been written by GetPrinter.
  win::HANDLE mode = 1;
  SetPrinterSource([] { return std::vector<PrinterInfo>{}; });
  Printer()->GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, "");
  EXPECT_EQ(mode, 0u);  // no printer, no settings
  EXPECT_EQ(Printer()->Copies(), 1);
  const std::string longName = "Étage 3 " + std::string(200, 'x');
  SetPrinterSource([&] { return std::vector<PrinterInfo>{Queue("Lab", false), Queue(longName, true)}; });
  Printer()->GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, longName);
  ASSERT_NE(mode, 0u);
  const auto* settings = static_cast<const win::DEVMODE*>(win::GlobalLock(mode));
  // The device name field holds 32 bytes with its closing zero, so 31 remain: the 9 bytes of
  // "Étage 3 ", as É takes two in UTF-8, and 22 of the x's. The full name comes only through
  // GetPrinter.
  EXPECT_EQ(std::string(settings->dmDeviceName), longName.substr(0, 31));
  win::GlobalUnlock(mode);
  Printer()->SetCopies(3);
  EXPECT_EQ(Printer()->Copies(), 3);
  // Another printer with settings of its own: the printer takes the block over.
  const win::HANDLE other = win::GlobalAlloc(win::GHND, sizeof(win::DEVMODE));
  win::DEVMODE lab;
  lab.dmCopies = 5;
  std::memcpy(win::GlobalLock(other), &lab, sizeof lab);
  win::GlobalUnlock(other);
  Printer()->SetPrinter("lab", "WINSPOOL", "cups", other);
  Printer()->GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, "Lab");
  // The same handle comes back, not a copy. The block now belongs to the printer, so the test does
  // not free it.
  EXPECT_EQ(mode, other);
  EXPECT_EQ(Printer()->Copies(), 5);
  Printer()->SetPrinter(longName, "", "", 0);
}

TEST(ScreenFonts, TheInstalledFamiliesSortedOnceEach) {
  // There is no fixture here, so the test sets up the application itself before it uses Screen.
  InitApplication();
  TStrings& fonts = Screen->Fonts();
  std::vector<std::string> names;
  for (int i = 0; i < fonts.Count(); ++i) names.push_back(fonts[i]);
  EXPECT_NE(std::find(names.begin(), names.end(), "Liberation Sans"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans"), names.end());
  // In a sorted list equal names stand side by side, so finding no equal neighbours means each
  // family is there once.
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
}

}  // namespace
}  // namespace zyk
