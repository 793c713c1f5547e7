// The printer object and the screen's font list: what the print service and fontconfig really offer.
#include <gtest/gtest.h>

#include <algorithm>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {
namespace {

PrinterInfo Queue(const std::string& name, bool isDefault, int dpi = 300) {
  PrinterInfo printer;
  printer.name = name;
  printer.isDefault = isDefault;
  printer.dotsPerInchY = dpi;
  return printer;
}

class Printers : public ::testing::Test {
 protected:
  void TearDown() override {
    Printer()->SetPrinterIndex(-1);
    SetPrinterSource(nullptr);
  }
};

TEST_F(Printers, NoPrinterIsAnEmptyListAndNoSelection) {
  SetPrinterSource([] { return std::vector<PrinterInfo>{}; });
  EXPECT_EQ(Printer()->Printers().Count(), 0);
  EXPECT_EQ(Printer()->PrinterIndex(), -1);
  EXPECT_THROW(Printer()->Handle(), EPrinter);
  EXPECT_THROW(Printer()->PixelsPerInchY(), EPrinter);
  EXPECT_THROW(Printer()->SetPrinterIndex(0), EPrinter);
}

TEST_F(Printers, TheDefaultIsSelectedUntilAnotherIsChosenAndStillThere) {
  std::vector<PrinterInfo> queues = {Queue("Lab", false, 600), Queue("Office", true)};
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
  EXPECT_EQ(printer->PrinterIndex(), 0);
  EXPECT_EQ(printer->Printers()[0], "Office");
  EXPECT_EQ(printer->PixelsPerInchY(), 300);
}

TEST(ScreenFonts, TheInstalledFamiliesSortedOnceEach) {
  InitApplication();
  TStrings& fonts = Screen->Fonts();
  std::vector<std::string> names;
  for (int i = 0; i < fonts.Count(); ++i) names.push_back(fonts[i]);
  EXPECT_NE(std::find(names.begin(), names.end(), "Liberation Sans"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans"), names.end());
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
}

}  // namespace
}  // namespace zyk
