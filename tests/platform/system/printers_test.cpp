/*
 * Exercises the printer calls twice: against a print server that cannot be reached, and against a
 * fixed list installed with SetPrinterSource. The second test follows the usual two-step use,
 * asking for the size first and then filling a buffer, and ends by removing its source.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/shell/printers.h>

namespace zyk {
namespace {

using namespace win;

TEST(Printers, NoPrintServiceIsAnEmptyListNotAnError) {
  setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);  // a server that is not there
  EXPECT_TRUE(InstalledPrinters().empty());
  // The counts start at 99, so a returned count of 0 shows that the call wrote it.
  DWORD needed = 99, returned = 99;
  EXPECT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &returned));
  EXPECT_EQ(returned, 0u);
  char name[64];
  DWORD size = sizeof name;
  EXPECT_FALSE(GetDefaultPrinter(name, &size));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // Starts nonzero to show that a failed open clears the handle.
  HANDLE printer = 1;
  EXPECT_FALSE(OpenPrinter("Office", &printer, nullptr));
  EXPECT_EQ(printer, 0u);
}

TEST(Printers, ListsDefaultAndOpening) {
  SetPrinterSource([] {
    return std::vector<PrinterInfo>{{"office", "Office Laser", "Room 4", "Laser 9000", false, 600, 600},
                                    {"label", "Label Printer", "", "", true, 203, 203}};
  });
  DWORD needed = 0, returned = 0;
  EXPECT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &returned));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  std::vector<BYTE> buffer(needed);
  // The records and the strings they point to share this one buffer, so the pointers are good only
  // as long as it lives.
  ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 4, buffer.data(), needed, &needed, &returned));
  ASSERT_EQ(returned, 2u);
  const auto* records = reinterpret_cast<const PRINTER_INFO_4*>(buffer.data());
  EXPECT_STREQ(records[0].pPrinterName, "office");
  EXPECT_STREQ(records[1].pPrinterName, "label");
  EXPECT_EQ(records[1].Attributes & PRINTER_ATTRIBUTE_DEFAULT, PRINTER_ATTRIBUTE_DEFAULT);
  const BYTE* end = buffer.data() + buffer.size();
  // "label" and its zero take 6 bytes, which must still lie inside the buffer.
  EXPECT_LE(reinterpret_cast<const BYTE*>(records[1].pPrinterName) + 6, end);

  // Level 1 uses another record type, so its size has to be asked for anew.
  ASSERT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 1, nullptr, 0, &needed, &returned));
  buffer.assign(needed, 0);
  ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 1, buffer.data(), needed, &needed, &returned));
  EXPECT_STREQ(reinterpret_cast<const PRINTER_INFO_1*>(buffer.data())[0].pDescription, "Office Laser");

  char name[64];
  DWORD size = 3;
  EXPECT_FALSE(GetDefaultPrinter(name, &size));
  // The failed call leaves the needed size, 5 letters and a zero, which is exactly what the next
  // call passes in.
  EXPECT_EQ(size, 6u);
  ASSERT_TRUE(GetDefaultPrinter(name, &size));
  EXPECT_STREQ(name, "label");

  HANDLE printer = 0;
  // Lookup ignores case, and the handle yields the name as the source spells it.
  ASSERT_TRUE(OpenPrinter("OFFICE", &printer, nullptr));
  EXPECT_EQ(PrinterNameOf(printer), "office");
  EXPECT_EQ(FindPrinter("office")->dotsPerInchY, 600);
  EXPECT_TRUE(ClosePrinter(printer));
  // The first close ended the handle, so a second one is refused.
  EXPECT_FALSE(ClosePrinter(printer));
  SetPrinterSource(nullptr);
}

}  // namespace
}  // namespace zyk
