// The print, printer setup and page setup dialogs run with their records as a program runs them: hooks, the
// controls by their identifiers, the blocks that carry the printer, and a print job of what was chosen.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/dialog_driving.h"
#include "support/pdf_pages.h"

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_radio.h>
#include <zyk/platform/dialogs/page_setup_dialog.h>
#include <zyk/platform/dialogs/print_dialog.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Writes the current picture as a PNG into the folder that ZYK_PICTURES names. Without the
// variable it does nothing, so no check may depend on it.
void Look(const TestUi& ui, const std::string& name) {
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
}

/// The device, driver and port that a DEVNAMES block names.
struct Names {
  std::string driver, device, port;
  win::WORD isDefault = 0;
};
// The offsets in DEVNAMES count from the start of the block, so each name is read at bytes plus
// its offset. The strings are copied before the unlock and outlive the block; a block that cannot
// be locked gives empty names.
Names NamesOf(win::HANDLE block) {
  Names names;
  const auto* bytes = static_cast<const char*>(win::GlobalLock(block));
  if (!bytes) return names;
  win::DEVNAMES head;
  std::memcpy(&head, bytes, sizeof head);
  names = {bytes + head.wDriverOffset, bytes + head.wDeviceOffset, bytes + head.wOutputOffset, head.wDefault};
  win::GlobalUnlock(block);
  return names;
}
// Gives back a copy, so the block may be freed while the mode is still in use. If the lock fails
// the result is a freshly constructed DEVMODE.
win::DEVMODE ModeOf(win::HANDLE block) {
  win::DEVMODE mode;
  if (const void* bytes = win::GlobalLock(block)) {
    std::memcpy(&mode, bytes, sizeof mode);
    win::GlobalUnlock(block);
  }
  return mode;
}

/// Printers the print service would list; none unless a test adds some.
class Printing : public ::testing::Test {
 protected:
  // An empty list is installed first, so that a test sees only the printers it adds and not those
  // of the machine it runs on.
  void SetUp() override { UsePrinters({}); }
  void TearDown() override { SetPrinterSource({}); }
  void UsePrinters(std::vector<PrinterInfo> printers) {
    // The source holds its own copy of the list and hands out a new copy at each query, so the
    // caller's vector need not live on.
    SetPrinterSource([printers] { return printers; });
  }
  void Type(win::HWND dialog, int id, const std::string& text) { TypeInto(ui, dialog, id, text); }
  void Pick(win::HWND dialog, int id, const std::string& row) { PickRow(ui, dialog, id, row); }
  TestUi ui;
};

// Runs without any answer queued for a dialog: the bad records must fail before a window opens,
// and PD_RETURNDEFAULT asks for the default printer without showing one.
TEST_F(Printing, RecordsTheDialogsCannotRunWithFailAndTheDefaultComesBackWithoutOne) {
  // Each row is a size, the flags and the error they must give: a record four bytes short, a print
  // hook and a setup hook asked for with no function set, and a template asked for with none
  // named.
  const struct {
    win::DWORD size, flags;
    win::DWORD error;
  } cases[] = {{sizeof(win::PRINTDLG) - 4, 0, win::CDERR_STRUCTSIZE},
               {sizeof(win::PRINTDLG), win::PD_ENABLEPRINTHOOK, win::CDERR_NOHOOK},
               {sizeof(win::PRINTDLG), win::PD_PRINTSETUP | win::PD_ENABLESETUPHOOK, win::CDERR_NOHOOK},
               {sizeof(win::PRINTDLG), win::PD_ENABLEPRINTTEMPLATE, win::CDERR_FINDRESFAILURE}};
  for (const auto& c : cases) {
    win::PRINTDLG pd;
    pd.lStructSize = c.size;
    pd.Flags = c.flags;
    EXPECT_FALSE(win::PrintDlg(&pd));
    EXPECT_EQ(win::CommDlgExtendedError(), c.error) << c.flags;
  }
  win::PAGESETUPDLG bad;
  // One byte too many is refused as well, so a size that is merely large enough does not pass.
  bad.lStructSize = sizeof(win::PAGESETUPDLG) + 1;
  EXPECT_FALSE(win::PageSetupDlg(&bad));
  EXPECT_EQ(win::CommDlgExtendedError(), win::CDERR_STRUCTSIZE);
  // No printer: the print-to-file device, in blocks made although none went in.
  win::PRINTDLG pd;
  // No size is set here and the call still succeeds, because the record's constructor fills
  // lStructSize.
  pd.Flags = win::PD_RETURNDEFAULT;
  ASSERT_TRUE(win::PrintDlg(&pd));
  const Names names = NamesOf(pd.hDevNames);
  EXPECT_EQ(names.device, gdi::kPrintToFileDevice);
  EXPECT_EQ(names.port, gdi::kPrintToFilePort);
  EXPECT_EQ(names.isDefault, win::DN_DEFAULTPRN);
  EXPECT_EQ(ModeOf(pd.hDevMode).dmSize, sizeof(win::DEVMODE));
  EXPECT_FALSE(win::PrintDlg(&pd));  // the blocks must be 0 for the default
  EXPECT_EQ(win::CommDlgExtendedError(), win::PDERR_RETDEFFAILURE);
  // The blocks belong to the caller once PrintDlg has made them, and the refused second call
  // leaves them to be freed here.
  win::GlobalFree(pd.hDevMode);
  win::GlobalFree(pd.hDevNames);
  // A printer name of any length comes back whole; a block whose name runs past its end names nothing.
  const std::string longName = "Büro-Drucker " + std::string(300, 'x') + " ✓";
  // The default is the second printer, marked by its last field, so taking the first of the list
  // would be caught.
  UsePrinters({{"lp0", "", "", "", false}, {longName, "", "", "", true}});
  win::PRINTDLG def;
  def.Flags = win::PD_RETURNDEFAULT;
  ASSERT_TRUE(win::PrintDlg(&def));
  EXPECT_EQ(NamesOf(def.hDevNames).device, longName);
  // dmDeviceName has room for 32 bytes with its terminator. It keeps the 14 bytes of "Büro-Drucker
  // " and 17 of the x's, while the whole name of 318 bytes travels in the DEVNAMES block.
  EXPECT_EQ(std::string(ModeOf(def.hDevMode).dmDeviceName).size(), 31u);  // cut at a whole character
  // The name must come from the DEVNAMES block, since the one in the DEVMODE is cut short.
  EXPECT_EQ(ReadPrinterChoice(def.hDevMode, def.hDevNames).device, longName);
  // Twelve bytes are the 8 of the DEVNAMES header, four 16-bit fields, and 4 for "lp0" with its
  // terminator. GHND fills the block with zeros, so the fields not set below are 0.
  const win::HANDLE damaged = win::GlobalAlloc(win::GHND, 12);
  auto* bytes = static_cast<uint8_t*>(win::GlobalLock(damaged));
  // Byte 2 is the low byte of wDeviceOffset, the second field, so the offset becomes 200 in a
  // block of 12 bytes.
  bytes[2] = 200;  // the device's name lies past the block's end
  std::memcpy(bytes + 8, "lp0", 4);
  win::GlobalUnlock(damaged);
  // The answer is the default printer and not "lp0", although that name does stand in the block.
  EXPECT_EQ(ReadPrinterChoice(0, damaged).device, longName);
  win::GlobalFree(damaged);
  win::GlobalFree(def.hDevMode);
  win::GlobalFree(def.hDevNames);
}

// What the hooks saw. They are plain functions and cannot capture a test's locals, so they share
// one global log, which each test that uses them clears first.
struct HookLog {
  std::vector<std::pair<win::HWND, win::UINT>> calls;
  // The lParam of the latest WM_INITDIALOG, which the tests compare with the address of the record
  // they passed in.
  win::LPARAM init = 0;
  // How many more presses of psh3 the hook swallows; it counts down to 0, after which the button
  // works.
  int vetoPrinter = 0;
  std::vector<win::UINT> paints;
  // The margins as the record held them when the latest round of painting began.
  win::RECT marginAtPaint{};
  int paintedMargins = 0;
};
HookLog hookLog;

// Logs each message and returns 0, which lets the dialog handle it. A return of 1 tells the dialog
// that the message is dealt with, so a vetoed button press has no effect.
win::UINT_PTR Hook(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  hookLog.calls.emplace_back(hwnd, msg);
  if (msg == win::WM_INITDIALOG) hookLog.init = lParam;
  if (msg == win::WM_COMMAND && win::LOWORD(wParam) == win::psh3 && hookLog.vetoPrinter > 0) {
    --hookLog.vetoPrinter;
    return 1;
  }
  return 0;
}

/// One procedure for both page setup hooks, as programs write it: the paint messages share numbers with the
/// dialog manager's.
win::UINT_PTR PageHook(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  // The paint messages are a run of consecutive numbers, so a range check picks them out whichever
  // of the two hook slots the call came through.
  if (msg >= win::WM_PSD_PAGESETUPDLG && msg <= win::WM_PSD_YAFULLPAGERECT) {
    hookLog.paints.push_back(msg);
    // Here lParam is the program's own record. Copying the margins now shows whether the dialog
    // had already written a typed value into it.
    if (msg == win::WM_PSD_PAGESETUPDLG) hookLog.marginAtPaint = reinterpret_cast<win::PAGESETUPDLG*>(lParam)->rtMargin;
    if (msg == win::WM_PSD_MARGINRECT) {
      // The program draws the margins itself, in red.
      const auto* r = reinterpret_cast<const win::RECT*>(lParam);
      // A COLORREF holds blue, green and red from the high byte to the low one, so 0x0000FF is
      // red.
      const win::HBRUSH red = win::CreateSolidBrush(0x0000FF);
      win::FrameRect(static_cast<win::HDC>(wParam), r, red);
      win::DeleteObject(red);
      ++hookLog.paintedMargins;
      // Nonzero says that this part is drawn, so the dialog leaves out its own margins. The 0
      // below leaves the other parts to the dialog.
      return 1;
    }
    return 0;
  }
  // Everything else goes through the common hook, so the log and the veto work for page setup too.
  return Hook(hwnd, msg, wParam, lParam);
}

// PrintDlg does not return until its dialog closes, so the answer is queued first and runs inside
// the call. It fills in the print dialog, opens the setup dialog from it, and the record is
// checked after both have closed.
TEST_F(Printing, ThePrintDialogTakesPagesCopiesAndAPrinterAndItsSetupRunsNestedWithTheSetupHook) {
  hookLog = {};
  // The printers differ in resolution, 300 against 200 dots per inch, so the DC at the end shows
  // which of them it was made for.
  UsePrinters({{"office", "Office", "", "", true, 300, 300}, {"label ✓", "", "", "", false, 200, 200}});
  win::PRINTDLG pd;
  pd.Flags = win::PD_PAGENUMS | win::PD_NOSELECTION | win::PD_ENABLEPRINTHOOK | win::PD_ENABLESETUPHOOK |
             win::PD_RETURNDC | win::PD_COLLATE | win::PD_SHOWHELP;
  // Both dialogs get the same hook; the log tells them apart by window handle.
  pd.lpfnPrintHook = &Hook;
  pd.lpfnSetupHook = &Hook;
  pd.nMinPage = 1;
  pd.nMaxPage = 65535;
  pd.nFromPage = 2;
  pd.nToPage = 5;
  win::HWND printWindow = 0, setupWindow = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    const win::HWND d = printWindow = form.Handle();
    EXPECT_EQ(hookLog.init, reinterpret_cast<win::LPARAM>(&pd));
    for (int id : {win::IDOK, win::IDCANCEL, win::pshHelp, win::psh1, win::cmb4, win::chx1, win::chx2, win::rad1,
                   win::rad2, win::rad3, win::edt1, win::edt2, win::edt3})
      EXPECT_TRUE(Item(d, id)) << id;
    EXPECT_FALSE(Item(d, win::rad2)->Enabled());  // no selection to print
    // PD_PAGENUMS in the flags selects the page range when the dialog opens.
    EXPECT_TRUE(Cast<TDialogRadio>(Item(d, win::rad3))->Checked());
    EXPECT_EQ(win::GetDlgItemText(d, win::edt1), "2");
    EXPECT_EQ(win::GetDlgItemText(d, win::edt3), "1");  // no copies given: the settings' one
    for (int i = 0; i < form.ControlCount(); ++i) {
      EXPECT_LE(form.Controls(i)->BoundsRect().Right, 432) << form.Controls(i)->Name();
      EXPECT_LE(form.Controls(i)->BoundsRect().Bottom, 302) << form.Controls(i)->Name();
    }
    ui.Pump();
    Look(ui, "print_dialog");
    // A page number past the 16-bit field is out of range and keeps the dialog open.
    Type(d, win::edt1, "70000");
    int warnings = 0;
    // This answer must be queued before the click on OK, because the click opens the warning and
    // comes back only when the warning is closed.
    ui.AnswerModal([&](TCustomForm&) {
      ++warnings;
      ui.Key(win::VK_RETURN);
    });
    ui.Click(Item(d, win::IDOK));
    EXPECT_TRUE(form.Visible());
    // Cut to 16 bits, 70000 would become 4464, which lies within 1 to 65535 and would pass. The
    // check therefore has to see the whole number.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(win::GetDlgItemText(d, win::edt1), "70000");
    Type(d, win::edt1, "3");
    Type(d, win::edt2, "65535");
    Type(d, win::edt3, "3");
    Pick(d, win::cmb4, "label ✓");
    // A nested dialog is the active window (the queue of answers hands the oldest modal form over).
    ui.AnswerModal([&](TCustomForm&) {
      setupWindow = Screen->ActiveForm()->Handle();
      TCustomForm& setup = *Cast<TCustomForm>(TWinControl::FromHandle(setupWindow));
      EXPECT_EQ(setup.Caption(), "Print Setup");
      EXPECT_EQ(hookLog.init, reinterpret_cast<win::LPARAM>(&pd));
      // The text names the default printer, although "label ✓" is picked in the print dialog
      // behind it.
      EXPECT_EQ(win::GetDlgItemText(setupWindow, win::stc1), "(currently office)");
      EXPECT_TRUE(Cast<TDialogRadio>(Item(setupWindow, win::rad4))->Checked());
      for (int i = 0; i < setup.ControlCount(); ++i) {
        EXPECT_LE(setup.Controls(i)->BoundsRect().Right, 432) << setup.Controls(i)->Name();
        EXPECT_LE(setup.Controls(i)->BoundsRect().Bottom, 289) << setup.Controls(i)->Name();
      }
      // Identifiers have a meaning per dialog: rad2 is the selection in the print dialog, but
      // landscape in this one.
      ui.Click(Item(setupWindow, win::rad2));
      Pick(setupWindow, win::cmb2, "A5");
      ui.Pump();
      Look(ui, "print_setup_dialog");
      ui.Click(Item(setupWindow, win::IDOK));
    });
    // The click returns once the nested dialog is answered, so its choices are in place before OK
    // is pressed on the print dialog.
    ui.Click(Item(d, win::psh1));
    ui.Click(Item(d, win::IDOK));
  });
  ASSERT_TRUE(win::PrintDlg(&pd));
  EXPECT_EQ(pd.nFromPage, 3);
  EXPECT_EQ(pd.nToPage, 65535);
  EXPECT_EQ(pd.nCopies, 3);
  // The mask drops the flags that only configure the dialog and compares those that report a
  // choice.
  EXPECT_EQ(pd.Flags & (win::PD_PAGENUMS | win::PD_SELECTION | win::PD_COLLATE | win::PD_PRINTTOFILE),
            win::PD_PAGENUMS | win::PD_COLLATE);
  EXPECT_EQ(NamesOf(pd.hDevNames).device, "label ✓");
  const win::DEVMODE mode = ModeOf(pd.hDevMode);
  // Orientation and paper were chosen in the nested dialog and come back through the DEVMODE of
  // the outer call.
  EXPECT_EQ(mode.dmOrientation, win::DMORIENT_LANDSCAPE);
  EXPECT_EQ(mode.dmPaperSize, win::DMPAPER_A5);
  // The number of copies is given back in both places, in nCopies and in the DEVMODE.
  EXPECT_EQ(mode.dmCopies, 3);
  // Each dialog's hook was its window's procedure.
  EXPECT_NE(printWindow, setupWindow);
  for (win::HWND w : {printWindow, setupWindow})
    EXPECT_TRUE(std::count(hookLog.calls.begin(), hookLog.calls.end(), std::make_pair(w, win::WM_INITDIALOG))) << w;
  // The DC is the printer's, on A5 turned, at its resolution: 210 mm across at 200 dots per inch.
  ASSERT_TRUE(pd.hDC);
  EXPECT_EQ(win::GetDeviceCaps(pd.hDC, win::LOGPIXELSX), 200);
  // A5 is 148 by 210 mm, so turned it is 210 across: 2100 tenths of a millimetre * 200 / 254 =
  // 1653 dots. This is the full paper width, with no unprintable edge taken off.
  EXPECT_EQ(win::GetDeviceCaps(pd.hDC, win::HORZRES), 2100 * 200 / 254);
  EXPECT_EQ(win::GetDeviceCaps(pd.hDC, win::TECHNOLOGY), win::DT_RASPRINTER);
  win::DeleteDC(pd.hDC);
  // Cancelled: the record keeps what it had.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  // Kept to show that cancelling neither replaces the block nor clears its handle.
  const win::HANDLE mode0 = pd.hDevMode;
  pd.Flags &= ~win::PD_RETURNDC;
  EXPECT_FALSE(win::PrintDlg(&pd));
  // A dialog that was cancelled and one that failed both return false; an error of 0 tells that it
  // was cancelled.
  EXPECT_EQ(win::CommDlgExtendedError(), 0u);
  EXPECT_EQ(pd.hDevMode, mode0);
  EXPECT_EQ(pd.nFromPage, 3);
  win::GlobalFree(pd.hDevMode);
  win::GlobalFree(pd.hDevNames);
}

// The dialog writes each change into the program's record while it is open, so the checks inside
// the answer read psd directly. Cancelling must then undo what was written.
TEST_F(Printing, PageSetupKeepsTheRecordLiveForItsPaintHookWhichPaintsPartsAndThePrinterButtonCanBeVetoed) {
  hookLog = {};
  hookLog.vetoPrinter = 1;
  win::PAGESETUPDLG psd;
  psd.Flags = win::PSD_MARGINS | win::PSD_INHUNDREDTHSOFMILLIMETERS | win::PSD_ENABLEPAGESETUPHOOK |
              win::PSD_ENABLEPAGEPAINTHOOK | win::PSD_NOWARNING;
  psd.lpfnPageSetupHook = psd.lpfnPagePaintHook = &PageHook;
  // The unit is a hundredth of a millimetre, so 2000 is 20 mm; PSD_MARGINS makes the dialog start
  // from these values.
  psd.rtMargin = win::RECT{2000, 2000, 2000, 2000};
  win::HWND dialog = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    dialog = form.Handle();
    EXPECT_EQ(hookLog.init, reinterpret_cast<win::LPARAM>(&psd));
    ui.Pump();
    // The sample was painted part by part, the record first.
    ASSERT_GE(hookLog.paints.size(), 5u);
    EXPECT_EQ(hookLog.paints[0], win::WM_PSD_PAGESETUPDLG);
    EXPECT_EQ(std::vector<win::UINT>(hookLog.paints.begin() + 1, hookLog.paints.begin() + 5),
              (std::vector<win::UINT>{win::WM_PSD_FULLPAGERECT, win::WM_PSD_MINMARGINRECT, win::WM_PSD_MARGINRECT,
                                      win::WM_PSD_GREEKTEXTRECT}));
    EXPECT_EQ(win::GetDlgItemText(dialog, win::edt4), "20");  // millimetres
    for (int i = 0; i < form.ControlCount(); ++i) {
      EXPECT_LE(form.Controls(i)->BoundsRect().Right, 360) << form.Controls(i)->Name();
      EXPECT_LE(form.Controls(i)->BoundsRect().Bottom, 390) << form.Controls(i)->Name();
    }
    // A typed margin reaches the record at once, and the sample's next paint sees it.
    const int painted = hookLog.paintedMargins;
    Type(dialog, win::edt4, "30");
    // Checked before the messages are pumped: the record changes with the typing and does not wait
    // for a paint.
    EXPECT_EQ(psd.rtMargin.Left, 3000);
    win::RECT sample;
    win::GetWindowRect(win::GetDlgItem(dialog, win::rct1), &sample);
    // GetWindowRect gives screen coordinates while InvalidateRect takes those of the dialog, so
    // the rectangle is mapped as its two corner points.
    win::MapWindowPoints(0, dialog, reinterpret_cast<win::POINT*>(&sample), 2);
    ui.Pump();
    const int afterTyping = hookLog.paintedMargins;
    EXPECT_GT(afterTyping, painted);
    EXPECT_EQ(hookLog.marginAtPaint.Left, 3000);
    // Invalidating the dialog over the sample repaints it.
    win::InvalidateRect(dialog, &sample, win::FALSE);
    ui.Pump();
    EXPECT_GT(hookLog.paintedMargins, afterTyping);
    ui.Pump();
    Look(ui, "page_setup_dialog");
    // The hook vetoes the Printer button once; the second press opens the printer setup dialog.
    ui.Click(Item(dialog, win::psh3));
    // Queued only after the vetoed press, which must not open a dialog that would use up this
    // answer.
    ui.AnswerModal([&](TCustomForm&) {
      const win::HWND setup = Screen->ActiveForm()->Handle();
      EXPECT_NE(setup, dialog);
      Pick(setup, win::cmb2, "Letter");
      ui.Click(Item(setup, win::IDOK));
    });
    ui.Click(Item(dialog, win::psh3));
    // Letter is 8.5 by 11 inches: 8.5 * 2540 = 21590 and 11 * 2540 = 27940 hundredths of a
    // millimetre.
    EXPECT_EQ(psd.ptPaperSize, (TPoint{21590, 27940}));
    // Margins that meet are refused.
    Type(dialog, win::edt6, "190");
    // With 30 mm on the left and 190 on the right the margins take 220 mm of a page 215.9 mm wide.
    // Return closes the message that refuses them, and the dialog stays open.
    ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_RETURN); });
    ui.Click(Item(dialog, win::IDOK));
    EXPECT_TRUE(form.Visible());
    Type(dialog, win::edt6, "20");
    ui.Click(Item(dialog, win::IDOK));
  });
  ASSERT_TRUE(win::PageSetupDlg(&psd));
  EXPECT_EQ(psd.rtMargin, (win::RECT{3000, 2000, 2000, 2000}));
  EXPECT_EQ(psd.ptPaperSize, (TPoint{21590, 27940}));
  EXPECT_EQ(ModeOf(psd.hDevMode).dmPaperSize, win::DMPAPER_LETTER);
  // The setup hook never had the paint messages as the dialog's own.
  for (const auto& [hwnd, msg] : hookLog.calls)
    EXPECT_FALSE(hwnd == dialog && msg >= win::WM_PSD_PAGESETUPDLG && msg <= win::WM_PSD_YAFULLPAGERECT) << msg;
  // Cancelled after changes: the record as it was.
  ui.AnswerModal([&](TCustomForm& form) {
    Type(form.Handle(), win::edt5, "45");
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(win::PageSetupDlg(&psd));
  // The 45 typed into the top margin must not remain as 4500 after the cancel; the top is 2000
  // again.
  EXPECT_EQ(psd.rtMargin, (win::RECT{3000, 2000, 2000, 2000}));
  win::GlobalFree(psd.hDevMode);
  win::GlobalFree(psd.hDevNames);
}

// State shared by the hook, the subclass procedure and the owner's window procedure below. It is
// cleared before each dialog, so the counts belong to one run.
struct Embedding {
  // The dialog's own procedure, which the subclass has to call for every message to keep the
  // dialog working.
  win::WNDPROC old = nullptr;
  bool okAtDestroy = false;
  int helps = 0;
};
Embedding embedding;

// A window gets WM_DESTROY before its children are destroyed, so a program that cleans up at that
// point must still find the dialog's controls.
win::LRESULT EmbeddingSubclass(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_DESTROY) embedding.okAtDestroy = win::GetDlgItem(hwnd, win::IDOK) != 0;
  return win::CallWindowProc(embedding.old, hwnd, msg, wParam, lParam);
}
// Subclasses the dialog at WM_INITDIALOG, as soon as the hook has its window; SetWindowLongPtr
// returns the previous procedure, which is kept for the chain.
win::UINT_PTR EmbeddingHook(win::HWND hwnd, win::UINT msg, win::WPARAM, win::LPARAM) {
  if (msg == win::WM_INITDIALOG)
    embedding.old = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtr(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&EmbeddingSubclass)));
  return 0;
}
win::LRESULT HelpOwner(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  // The number of this message is registered at run time, so it is compared with a call and cannot
  // be a case label.
  if (msg == win::RegisterWindowMessage(win::HELPMSGSTRING)) ++embedding.helps;
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

// One body runs for all three dialogs. It enlarges the dialog, lays a borderless form beneath its
// controls, presses Help and closes it with WM_CLOSE.
TEST_F(Printing, EachDialogTakesAFormUnderItsControlsIsResizedRetitledAndClosedByItsProgram) {
  win::WNDCLASSEX wc{};
  wc.lpfnWndProc = &HelpOwner;
  wc.lpszClassName = "zyk test print owner";
  win::RegisterClassEx(&wc);
  const win::HWND owner = win::CreateWindowEx(0, wc.lpszClassName, "", 0, 0, 0, 10, 10, 0, 0, 0, nullptr);
  win::PRINTDLG print, setup;
  print.Flags = win::PD_ENABLEPRINTHOOK | win::PD_SHOWHELP | win::PD_NOWARNING;
  print.lpfnPrintHook = &EmbeddingHook;
  setup.Flags = win::PD_PRINTSETUP | win::PD_ENABLESETUPHOOK | win::PD_SHOWHELP | win::PD_NOWARNING;
  setup.lpfnSetupHook = &EmbeddingHook;
  win::PAGESETUPDLG page;
  page.Flags = win::PSD_ENABLEPAGESETUPHOOK | win::PSD_SHOWHELP;
  page.lpfnPageSetupHook = &EmbeddingHook;
  // The Help button reports to the owner window, so the three records need one that counts the
  // message.
  print.hwndOwner = setup.hwndOwner = page.hwndOwner = owner;
  const std::pair<const char*, std::function<win::BOOL()>> dialogs[] = {
      {"print", [&] { return win::PrintDlg(&print); }},
      {"printer setup", [&] { return win::PrintDlg(&setup); }},
      {"page setup", [&] { return win::PageSetupDlg(&page); }}};
  for (const auto& [what, run] : dialogs) {
    embedding = {};
    Owned<TForm> embedded(New<TForm>(Application));
    embedded->SetBorderStyle(bsNone);
    ui.AnswerModal([&](TCustomForm&) {
      const win::HWND d = Screen->ActiveForm()->Handle();
      // A procedure stored here shows that the hook ran at WM_INITDIALOG, before the answer.
      EXPECT_TRUE(embedding.old) << what;
      win::SetWindowPos(d, 0, 0, 0, 700, 560, win::SWP_NOMOVE | win::SWP_NOZORDER);
      win::SendMessage(d, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>("Embedded"));
      EXPECT_EQ(win::GetWindowText(d), "Embedded") << what;
      win::RECT client;
      win::GetClientRect(d, &client);
      EXPECT_GE(client.Right, 600) << what;
      embedded->SetParentWindow(d);
      embedded->SetBounds(0, 0, client.Right, client.Bottom);
      embedded->SetVisible(true);
      // At the bottom of the stacking order the form lies under the dialog's controls; on top it
      // would cover them and take their clicks.
      win::SetWindowPos(embedded->Handle(), win::HWND_BOTTOM, 0, 0, 0, 0,
                        win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
      // The dialog's own controls stay where they were, over the form; the form fills the rest.
      win::RECT ok;
      win::GetWindowRect(win::GetDlgItem(d, win::IDOK), &ok);
      win::MapWindowPoints(0, d, reinterpret_cast<win::POINT*>(&ok), 2);
      EXPECT_LT(ok.Right, 432) << what;
      // ChildWindowFromPoint takes client coordinates, hence the mapping above. A point 3 pixels
      // inside the button must find the button and not the form below it.
      EXPECT_EQ(win::ChildWindowFromPoint(d, win::POINT{ok.Left + 3, ok.Top + 3}), win::GetDlgItem(d, win::IDOK))
          << what;
      EXPECT_EQ(win::ChildWindowFromPoint(d, win::POINT{client.Right - 5, client.Bottom - 5}), embedded->Handle())
          << what;
      ui.Click(Item(d, win::pshHelp));
      // Destroying a window destroys its children. The form is taken out first, since its own
      // object still owns it after the dialog is gone.
      embedded->SetParentWindow(0);
      win::SendMessage(d, win::WM_CLOSE, 0, 0);
    });
    EXPECT_FALSE(run()) << what;
    // Closing by WM_CLOSE counts as a cancel: false, with no error.
    EXPECT_EQ(win::CommDlgExtendedError(), 0u) << what;
    EXPECT_EQ(embedding.helps, 1) << what;
    EXPECT_TRUE(embedding.okAtDestroy) << what;
  }
  win::DestroyWindow(owner);
}

// Carries one choice through the whole path: page setup gives paper and margins, the print dialog
// gives the pages and the DC, and the file written is read back and measured.
TEST_F(Printing, APrintJobOfTheChosenPagesAndMarginsWritesThemToThePrintToFileDevice) {
  // Page setup: A5 turned, margins of 10, 15, 20 and 25 millimetres.
  win::PAGESETUPDLG psd;
  psd.Flags = win::PSD_INHUNDREDTHSOFMILLIMETERS | win::PSD_NOWARNING;
  ui.AnswerModal([&](TCustomForm& form) {
    const win::HWND d = form.Handle();
    Pick(d, win::cmb2, "A5");
    ui.Click(Item(d, win::rad2));
    // The four edits stand for left, top, right and bottom, in that order.
    const std::pair<int, const char*> margins[] = {
        {win::edt4, "10"}, {win::edt5, "15"}, {win::edt6, "20"}, {win::edt7, "25"}};
    for (const auto& [id, text] : margins) Type(d, id, text);
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(win::PageSetupDlg(&psd));
  EXPECT_EQ(psd.ptPaperSize, (TPoint{21000, 14800}));
  // Print: pages 2 to 4 of 10, on the printer page setup chose.
  win::PRINTDLG pd;
  // The print dialog takes over the blocks that page setup made. From here pd carries them, and
  // only its handles are freed at the end, so no block is freed twice.
  pd.hDevMode = psd.hDevMode;
  pd.hDevNames = psd.hDevNames;
  // PD_PAGENUMS is left out, so a checked rad3 below can only come from typing page numbers.
  pd.Flags = win::PD_RETURNDC | win::PD_NOWARNING;
  pd.nMinPage = 1;
  pd.nMaxPage = 10;
  pd.nFromPage = 1;
  pd.nToPage = 10;
  ui.AnswerModal([&](TCustomForm& form) {
    const win::HWND d = form.Handle();
    Type(d, win::edt1, "2");
    Type(d, win::edt2, "4");
    EXPECT_TRUE(Cast<TDialogRadio>(Item(d, win::rad3))->Checked());  // typing chose the pages
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(win::PrintDlg(&pd));
  ASSERT_TRUE(pd.hDC);
  EXPECT_EQ(NamesOf(pd.hDevNames).device, gdi::kPrintToFileDevice);
  // The program prints a frame on each page along the margins.
  const fs::path file = fs::temp_directory_path() / ("zyk-print-" + std::to_string(::getpid()) + ".pdf");
  const int dpi = win::GetDeviceCaps(pd.hDC, win::LOGPIXELSX);
  // An inch is 2540 hundredths of a millimetre. At 300 dots per inch a margin of 1000 gives 300000
  // / 2540 = 118, rounded down; the product is taken in 64 bits so that it cannot overflow.
  auto px = [dpi](int hundredthsOfMm) { return static_cast<int>(int64_t{hundredthsOfMm} * dpi / 2540); };
  const win::RECT m = psd.rtMargin;
  // Right and bottom are measured from the far edges: 21000 - 2000 = 19000 and 14800 - 2500 =
  // 12300, before the change to pixels.
  const TRect frame = Rect(px(m.Left), px(m.Top), px(psd.ptPaperSize.X - m.Right), px(psd.ptPaperSize.Y - m.Bottom));
  win::DOCINFO doc;
  doc.lpszDocName = "Report";
  // The record keeps only a pointer to the characters, so the string needs a name of its own to
  // outlive the call to StartDoc.
  const std::string output = file.string();
  doc.lpszOutput = output.c_str();
  ASSERT_GT(win::StartDoc(pd.hDC, &doc), 0);
  // The last page is included: 2, 3 and 4 make the three pages expected in the file.
  for (int page = pd.nFromPage; page <= pd.nToPage; ++page) {
    ASSERT_GT(win::StartPage(pd.hDC), 0);
    win::FrameRect(pd.hDC, &frame, static_cast<win::HBRUSH>(win::GetStockObject(win::BLACK_BRUSH)));
    ASSERT_GT(win::EndPage(pd.hDC), 0);
  }
  ASSERT_GT(win::EndDoc(pd.hDC), 0);
  win::DeleteDC(pd.hDC);
  const std::vector<PdfPage> pages = ReadPdf(output);
  ASSERT_EQ(pages.size(), 3u);
  for (const PdfPage& page : pages) {
    // PDF sizes are in points, 72 to the inch: 210 mm is about 595.3 and 148 mm about 419.5.
    EXPECT_NEAR(page.width, 210 / 25.4 * 72, 0.5);
    EXPECT_NEAR(page.height, 148 / 25.4 * 72, 0.5);
    EXPECT_EQ(InkOf(page), frame);  // the ink stands at the margins
  }
  fs::remove(file);
  win::GlobalFree(pd.hDevMode);
  win::GlobalFree(pd.hDevNames);
}

// HOME points at an empty folder of this process while the test runs, so the files found there are
// those of the two jobs.
TEST_F(Printing, ADocumentWithoutAnOutputGoesToANewFileInTheHomeFolderNamedAfterIt) {
  const fs::path home = fs::temp_directory_path() / ("zyk-print-home-" + std::to_string(::getpid()));
  fs::create_directories(home);
  const char* saved = std::getenv("HOME");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string before = saved ? saved : "";
  ::setenv("HOME", home.c_str(), 1);
  // Both runs use the same title, so the second must find a free name and not overwrite the first
  // file.
  for (int run = 0; run < 2; ++run) {
    const win::HDC dc = win::CreateDC("WINSPOOL", gdi::kPrintToFileDevice, nullptr, nullptr);
    ASSERT_TRUE(dc);
    win::DOCINFO doc;
    doc.lpszDocName = "../../Quarterly/Report";  // a title, never a way out of the folder
    ASSERT_GT(win::StartDoc(dc, &doc), 0);
    win::StartPage(dc);
    win::EndPage(dc);
    ASSERT_GT(win::EndDoc(dc), 0);
    win::DeleteDC(dc);
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(home)) files.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order. Once sorted, " (2).pdf" comes before ".pdf", as a
  // space sorts before a dot.
  std::sort(files.begin(), files.end());
  // With each slash turned into an underscore the title reads ".._.._Quarterly_Report"; the
  // expected name also lacks the two leading dots.
  EXPECT_EQ(files, (std::vector<std::string>{"_.._Quarterly_Report (2).pdf", "_.._Quarterly_Report.pdf"}));
  EXPECT_FALSE(win::CreateDC("WINSPOOL", "no such printer", nullptr, nullptr));
  ::setenv("HOME", before.c_str(), 1);
  fs::remove_all(home);
}

}  // namespace
}  // namespace zyk
