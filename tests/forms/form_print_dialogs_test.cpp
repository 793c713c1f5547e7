// The page setup, printer setup and print dialogs with the application's form inside: paper and margins in and
// out, live reports and the program's own sample painting, the Printer button's veto, page numbers beyond the
// dialog's 16 bits, the printer object following the choice, and a print job of what was chosen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "dialog_probe.h"
#include "support/dialog_driving.h"
#include "support/library_application.h"
#include "support/pdf_pages.h"

#include <zyk/forms/embedding/form_page_setup_dialog.h>
#include <zyk/forms/embedding/form_print_dialogs.h>
#include <zyk/forms/embedding/printer_handles.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_radio.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/printer.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// GetWindowText stops at the buffer's size, so a text of 256 bytes or more would come back cut.
// The callers read number fields, which stay far below that.
std::string TextOf(win::HWND dialog, int id) {
  char text[256] = {};
  win::GetWindowText(win::GetDlgItem(dialog, id), text, sizeof text);
  return text;
}

// Two blocks are built: one with names much longer than usual that must come back unchanged, and
// one whose driver name is too long for the header's 16-bit offsets and has to be shortened.
TEST(PrinterHandles, NamesOfAnyLengthTravelWholeAndDamagedBlocksGiveNone) {
  const std::string longDevice(5000, 'd');
  const std::string longPort = "port-" + std::string(300, 'p');
  const win::HANDLE names = ZYKMakeDevNames("drv", longDevice, longPort);
  ASSERT_TRUE(names);
  // The block is a header of four 16-bit fields, then the three strings with a terminator each: 8
  // + 3 + 5000 + 305 + 3 = 5319 bytes.
  EXPECT_EQ(win::GlobalSize(names), 8 + 3 + longDevice.size() + longPort.size() + 3);
  const void* block = win::GlobalLock(names);
  win::DEVNAMES head;
  std::memcpy(&head, block, sizeof head);
  EXPECT_EQ(head.wDriverOffset, 8);
  const size_t size = win::GlobalSize(names);
  EXPECT_EQ(ZYKDevNamesText(block, size, head.wDriverOffset), "drv");
  EXPECT_EQ(ZYKDevNamesText(block, size, head.wDeviceOffset), longDevice);
  EXPECT_EQ(ZYKDevNamesText(block, size, head.wOutputOffset), longPort);
  EXPECT_EQ(ZYKDevNamesText(block, size, size + 10), "");  // an offset past the end reads nothing
  win::GlobalUnlock(names);
  const win::HANDLE copy = ZYKCopyGlobalData(names);
  ASSERT_TRUE(copy);
  EXPECT_EQ(win::GlobalSize(copy), size);
  // Both blocks are locked inside the comparison, so each needs its own unlock afterwards and
  // before it is freed.
  EXPECT_EQ(std::memcmp(win::GlobalLock(copy), win::GlobalLock(names), size), 0);
  win::GlobalUnlock(copy);
  win::GlobalUnlock(names);
  EXPECT_EQ(ZYKCopyGlobalData(0), win::HANDLE(0));
  win::GlobalFree(copy);
  win::GlobalFree(names);
  // Names that would carry an offset past 16 bits are cut at a whole character, and the block stays readable.
  std::string huge;
  while (huge.size() < 70000) huge += "é";
  // The driver name is stored first, so its length pushes the device and port offsets up. At 70000
  // bytes both would pass 65535, which is why the driver is the name that gets cut.
  const win::HANDLE cut = ZYKMakeDevNames(huge, "dev", "port");
  const void* bytes = win::GlobalLock(cut);
  std::memcpy(&head, bytes, sizeof head);
  const std::string driver = ZYKDevNamesText(bytes, win::GlobalSize(cut), head.wDriverOffset);
  // Each "é" takes two bytes in UTF-8, so an odd length would mean that the cut had split a
  // character.
  EXPECT_EQ(driver.size() % 2, 0u);
  EXPECT_LT(driver.size(), huge.size());
  EXPECT_TRUE(ZYKDevNamesText(bytes, win::GlobalSize(cut), head.wDeviceOffset) == "dev");
  EXPECT_TRUE(ZYKDevNamesText(bytes, win::GlobalSize(cut), head.wOutputOffset) == "port");
  win::GlobalUnlock(cut);
  win::GlobalFree(cut);
}

TEST(PageSetupFlags, TheMinimumMarginsArePassedUnlessTheDefaultOnesAreAsked) {
  // Rows with poDefaultMinMargins must lack PSD_MINMARGINS, and rows without it must have the flag
  // although no option asks for it. The other options each map to one flag.
  const struct {
    TZYKPageSetupOptions options;
    win::DWORD flags;
  } cases[] = {
      {{poDefaultMinMargins, poShowHelp}, win::PSD_SHOWHELP},
      {{poShowHelp}, win::PSD_SHOWHELP | win::PSD_MINMARGINS},
      {{poDefaultMinMargins, poDisableMargins, poDisablePrinter, poNoWarning},
       win::PSD_DISABLEMARGINS | win::PSD_DISABLEPRINTER | win::PSD_NOWARNING},
      {{poDisableOrientation, poDisablePaper, poDisablePagePainting},
       win::PSD_DISABLEORIENTATION | win::PSD_DISABLEPAPER | win::PSD_DISABLEPAGEPAINTING | win::PSD_MINMARGINS},
  };
  for (const auto& c : cases) EXPECT_EQ(ZYKPageSetupFlags(c.options), c.flags);
}

// Plain truncation to 16 bits would turn 65536 into 0 and 70000 into 4464, both believable page
// numbers. The clamp gives 65535 instead, and a negative page becomes 0.
TEST(PrintPageNumbers, ValuesBeyondSixteenBitsReachTheDialogAsTheHighest) {
  const std::pair<int, int> cases[] = {
      {0, 0}, {1, 1}, {65535, 65535}, {65536, 65535}, {70000, 65535}, {2147483647, 65535}, {-5, 0}};
  for (const auto& [page, shown] : cases) EXPECT_EQ(ZYKDialogPageNumber(page), shown) << page;
}

// Every test starts with no installed printers, an empty printer object and a form to embed. The
// dialog components are created with the form as owner, so freeing the form frees them too, and
// tests don't free them one by one.
class FormPrintDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty list makes the outcome independent of the machine's own printers and leaves the
    // print-to-file device as the one the dialogs choose.
    SetPrinterSource([] { return std::vector<PrinterInfo>{}; });
    Printer()->SetPrinter("", "", "", 0);
    form = New<TForm>(Application);
    form->SetBorderStyle(bsSizeable);
    form->SetCaption("Report layout");
    form->SetClientWidth(620);
    form->SetClientHeight(440);
    note = New<TEdit>(form);
    note->SetParent(form);
    note->SetBounds(400, 400, 200, 24);
  }
  // The form is freed without a check, so a test that frees it early must put another in its
  // place. The printer object and the printer source outlive a test and are reset so that a choice
  // made here doesn't leak into the next one.
  void TearDown() override {
    form->Free();
    Printer()->SetPrinter("", "", "", 0);
    SetPrinterSource({});
  }
  void Type(win::HWND dialog, int id, const std::string& text) { TypeInto(ui, dialog, id, text); }
  void Pick(win::HWND dialog, int id, const std::string& row) { PickRow(ui, dialog, id, row); }
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TEdit* note = nullptr;
};

TEST_F(FormPrintDialogs, PageSetupStartsAtOneInchReportsLiveAndTakesTheChoiceOnOK) {
  auto* setup = New<TZYKFormPageSetupDialog>(form);
  setup->SetParent(form);
  // Margins count in thousandths of an inch while the measurements are inches, so 1000 is the "1"
  // that the edit fields show below.
  EXPECT_EQ(setup->Margins(), TRect(1000, 1000, 1000, 1000));
  EXPECT_EQ(setup->Left(), 0);
  EXPECT_EQ(setup->Width(), 360);
  int painted = 0;
  TRect paintedMargins;
  setup->OnPaintPage = [&](TObject*, TZYKPaintWhat what, TCanvas&, const TRect& rect) {
    ++painted;
    if (what == pwMargins) paintedMargins = rect;
    return false;
  };
  // The answer is set up before Execute because Execute doesn't return until the dialog closes.
  // The callback runs in between, and what it captures by reference must still exist then.
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    // While the dialog runs, the application's form is a child of the dialog's window.
    EXPECT_EQ(form->ParentWindow(), d);
    EXPECT_EQ(TextOf(d, win::edt4), "1");  // one inch
    EXPECT_EQ(TextOf(d, win::edt7), "1");
    Look(ui, "form_page_setup");
    Type(d, win::edt4, "2");
    ui.Pump();
    // The dialog's live report reached the component while it runs.
    EXPECT_EQ(setup->Margins().Left, 2000);
    EXPECT_GT(painted, 0);
    EXPECT_GT(paintedMargins.Width(), 0);
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(setup->Execute());
  // Typing 2 into edt4 changed the left margin alone. The order is left, top, right, bottom, for
  // edt4 to edt7 as for TRect.
  EXPECT_EQ(setup->Margins(), TRect(2000, 1000, 1000, 1000));
  EXPECT_EQ(setup->Measurements(), pmInches);
  EXPECT_GT(setup->PaperSize().X, 0);
  // The border set in SetUp must still be there after the form has been inside the dialog.
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
  // The chosen printer went to the printer object: with no printers, the print-to-file device.
  std::string device, driver, port;
  win::HANDLE mode = 0;
  Printer()->GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, gdi::kPrintToFileDevice);
  EXPECT_TRUE(mode);
}

TEST_F(FormPrintDialogs, ACancelledPageSetupKeepsWhatWasThereAndTheVetoKeepsThePrinterDialogShut) {
  auto* setup = New<TZYKFormPageSetupDialog>(form);
  setup->SetParent(form);
  setup->SetMeasurements(pmMillimeters);
  // In millimetres the unit is a hundredth of a millimetre, so 1500 is 15 mm and appears as "15"
  // in the dialog. The minimum of 1000 set below is 10 mm.
  setup->SetMargins(TRect(1500, 1500, 1500, 1500));
  setup->SetOptions({poShowHelp});  // the minimum margins are the component's own
  setup->SetMinMargins(TRect(1000, 1000, 1000, 1000));
  int asked = 0;
  setup->OnPrinter = [&](TObject*, bool& show) {
    ++asked;
    // Clearing the flag is the veto: the click on psh3 reaches this handler, and the printer
    // dialog must then stay shut.
    show = false;
  };
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    EXPECT_EQ(TextOf(d, win::edt4), "15");  // millimetres
    ui.Click(Item(d, win::psh3));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Screen->ActiveForm(), &host);  // no printer dialog came up
    Type(d, win::edt4, "5");                 // below the minimum margin
    ui.Pump();
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(setup->Execute());
  // The 5 was typed and the messages pumped before Esc, so this shows that live reports don't
  // survive a cancel: all four margins are back at 15 mm.
  EXPECT_EQ(setup->Margins(), TRect(1500, 1500, 1500, 1500));
  EXPECT_EQ(setup->Measurements(), pmMillimeters);
}

TEST_F(FormPrintDialogs, PrintPassesPagesClampedAndReadsTheChoiceBack) {
  auto* print = New<TZYKFormPrintCommDialog>(form);
  print->SetParent(form);
  print->SetOptions({poPageNums});
  print->SetMinPage(1);
  // The limit itself is one past what 16 bits hold, so the range must be clamped as well as the
  // pages. Truncated, it would become 0 and lie below the minimum page.
  print->SetMaxPage(65536);
  print->SetFromPage(70000);
  print->SetToPage(70000);
  print->SetPrintRange(prPageNums);
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    EXPECT_EQ(form->ParentWindow(), d);
    EXPECT_EQ(TextOf(d, win::edt1), "65535");
    EXPECT_EQ(TextOf(d, win::edt2), "65535");
    EXPECT_FALSE(Item(d, win::chx1)->Visible());  // no print-to-file box without poPrintToFile
    Look(ui, "form_print");
    Type(d, win::edt1, "3");
    Type(d, win::edt2, "9");
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(print->Execute());
  EXPECT_EQ(print->PrintRange(), prPageNums);
  EXPECT_EQ(print->FromPage(), 3);
  EXPECT_EQ(print->ToPage(), 9);
  EXPECT_EQ(print->Copies(), 1);
  EXPECT_EQ(Printer()->Copies(), 1);
  // The second run is cancelled, and the component must still hold page 3 from the accepted run.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  EXPECT_FALSE(print->Execute());
  EXPECT_EQ(print->FromPage(), 3);
}

TEST_F(FormPrintDialogs, PrinterSetupRunsWithTheFormAndHandsTheSettingsOver) {
  auto* setup = New<TZYKFormPrinterSetupDialog>(form);
  setup->SetParent(form);
  // Printer setup asks for no silence: with no printer installed the dialog says so first.
  ui.AnswerModal([&](TCustomForm& warning) {
    EXPECT_NE(ButtonCaptioned(warning, "OK"), nullptr);
    ui.Key(win::VK_RETURN);
  });
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    EXPECT_EQ(form->ParentWindow(), d);
    Look(ui, "form_printer_setup");
    ui.Click(Item(d, win::rad2));  // landscape
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(setup->Execute());
  std::string device, driver, port;
  win::HANDLE mode = 0;
  Printer()->GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, gdi::kPrintToFileDevice);
  EXPECT_EQ(port, gdi::kPrintToFilePort);
  // The settings handle is locked just to read the orientation, then unlocked and not freed,
  // because it stays with the printer object.
  const auto* settings = static_cast<const win::DEVMODE*>(win::GlobalLock(mode));
  EXPECT_EQ(settings->dmOrientation, win::DMORIENT_LANDSCAPE);
  win::GlobalUnlock(mode);
}

// Paper and margins come from the first dialog, pages from the second and the device from the
// printer object. The job is then read back from the PDF, so an error in any of these steps shows
// up in the page count, the page size or the ink.
TEST_F(FormPrintDialogs, APrintJobOfTheChosenPaperMarginsAndPagesReachesThePrintToFileDevice) {
  auto* setup = New<TZYKFormPageSetupDialog>(form);
  setup->SetParent(form);
  setup->SetMeasurements(pmMillimeters);
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    Pick(d, win::cmb2, "A5");
    const std::pair<int, const char*> margins[] = {
        {win::edt4, "10"}, {win::edt5, "15"}, {win::edt6, "20"}, {win::edt7, "25"}};
    for (const auto& [id, text] : margins) Type(d, id, text);
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(setup->Execute());
  // A5 is 148 by 210 mm, which is 14800 by 21000 in hundredths of a millimetre.
  EXPECT_EQ(setup->PaperSize(), TPoint(14800, 21000));
  auto* print = New<TZYKFormPrintCommDialog>(form);
  print->SetOptions({poPageNums});
  print->SetMinPage(1);
  print->SetMaxPage(10);
  ui.AnswerModal([&](TCustomForm& host) {
    Type(host.Handle(), win::edt1, "2");
    Type(host.Handle(), win::edt2, "3");
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(print->Execute());
  // The program never set a print range here, so typing into the page fields must itself have
  // selected it.
  ASSERT_EQ(print->PrintRange(), prPageNums);
  // The program prints a frame along the margins on each chosen page, on the printer the dialogs chose.
  std::string device, driver, port;
  win::HANDLE mode = 0;
  Printer()->GetPrinter(device, driver, port, mode);
  ASSERT_EQ(device, gdi::kPrintToFileDevice);
  const win::HDC dc = gdi::CreatePrinterDC(device.c_str(), static_cast<const win::DEVMODE*>(win::GlobalLock(mode)));
  win::GlobalUnlock(mode);
  ASSERT_TRUE(dc);
  const int dpi = win::GetDeviceCaps(dc, win::LOGPIXELSX);
  // An inch is 2540 hundredths of a millimetre. Multiplying first, in 64 bits, keeps the precision
  // without overflow, and the fraction is dropped once at the end: 1000 at 600 dpi gives 236.
  auto px = [dpi](int hundredthsOfMm) { return static_cast<int>(int64_t{hundredthsOfMm} * dpi / 2540); };
  const TRect m = setup->Margins();
  const TPoint paper = setup->PaperSize();
  // The right and bottom margins are measured from the far edges, so the frame ends at 14800 -
  // 2000 = 12800 across and 21000 - 2500 = 18500 down, before conversion to pixels.
  const TRect frame(px(m.Left), px(m.Top), px(paper.X - m.Right), px(paper.Y - m.Bottom));
  // The process id keeps test runs that go on at the same time from writing to one file. The
  // string must outlive the job, since the DOCINFO below holds a pointer into it.
  const std::string output =
      (fs::temp_directory_path() / ("zyk-form-print-" + std::to_string(::getpid()) + ".pdf")).string();
  win::DOCINFO doc;
  doc.lpszDocName = "Layout";
  doc.lpszOutput = output.c_str();
  ASSERT_GT(win::StartDoc(dc, &doc), 0);
  // Both ends are included, so pages 2 and 3 give the two pages expected in the file.
  for (int page = print->FromPage(); page <= print->ToPage(); ++page) {
    ASSERT_GT(win::StartPage(dc), 0);
    win::FrameRect(dc, &frame, static_cast<win::HBRUSH>(win::GetStockObject(win::BLACK_BRUSH)));
    ASSERT_GT(win::EndPage(dc), 0);
  }
  ASSERT_GT(win::EndDoc(dc), 0);
  win::DeleteDC(dc);
  const std::vector<PdfPage> pages = ReadPdf(output);
  ASSERT_EQ(pages.size(), 2u);
  for (const PdfPage& page : pages) {
    // PDF sizes are in points, 72 to the inch, so A5 comes to about 419.5 by 595.3. The tolerance
    // covers rounding to whole device pixels.
    EXPECT_NEAR(page.width, 148 / 25.4 * 72, 0.5);
    EXPECT_NEAR(page.height, 210 / 25.4 * 72, 0.5);
    EXPECT_EQ(InkOf(page), frame);
  }
  fs::remove(output);
}

TEST_F(FormPrintDialogs, AtDesignTimeTheControlsShowThePicturesOfTheirDialogs) {
  auto* setup = New<TZYKFormPageSetupDialog>(form);
  setup->SetParent(form);
  setup->SetDesigning(true);
  setup->SetVisible(true);
  form->Show();
  ui.Pump();
  // The picture's sample page is white where the drawn stand-in would be grey.
  EXPECT_EQ(ui.Pixel(setup, {180, 60}), clWhite);
  EXPECT_EQ(ui.Pixel(setup, {4, 4}), clSilver);
  Look(ui, "form_page_setup_design");
}

TEST_F(FormPrintDialogs, AFormFreedWhileEmbeddedEndsTheRunQuietly) {
  auto* print = New<TZYKFormPrintCommDialog>(form);
  print->SetParent(form);
  // The weak reference doesn't keep the component alive. After the run it is the one thing that
  // may still be asked, because the plain pointer dangles.
  Weak<TZYKFormPrintCommDialog> alive(print);
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(form->ParentWindow(), host.Handle());
    // Execute is still on the call stack while its own component is destroyed here, so it has to
    // unwind and return false without touching its members again.
    form->Free();  // the form goes, and the component with it
    form = nullptr;
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(print->Execute());
  EXPECT_FALSE(alive);
  form = New<TForm>(Application);  // for the fixture's end
}

}  // namespace
}  // namespace zyk
