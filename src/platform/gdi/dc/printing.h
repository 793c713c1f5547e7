// Printing: a printer's DC draws each page at the printer's resolution, and the document goes out as a PDF file,
// one picture a page at the paper's size. The print-to-file device writes that file; a printer of the print
// service gets it through the spooler the system layer sets. CreateDC("WINSPOOL" or nullptr, printer, nullptr,
// devmode) makes such a DC; StartDoc, StartPage, EndPage and EndDoc make the document.
#pragma once

#include <string>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr int CCHDEVICENAME = 32, CCHFORMNAME = 32;
/// A printer's settings. The device name is cut at a whole character; DEVNAMES carries names of any length.
struct DEVMODE {
  char dmDeviceName[CCHDEVICENAME] = {};
  WORD dmSpecVersion = 0x0401;
  WORD dmDriverVersion = 0;
  WORD dmSize = sizeof(DEVMODE);
  WORD dmDriverExtra = 0;
  DWORD dmFields = 0;
  short dmOrientation = 1;
  short dmPaperSize = 9;
  short dmPaperLength = 0;  ///< tenths of a millimetre, with DM_PAPERLENGTH
  short dmPaperWidth = 0;   ///< tenths of a millimetre, with DM_PAPERWIDTH
  short dmScale = 100;
  short dmCopies = 1;
  short dmDefaultSource = 7;
  short dmPrintQuality = 0;  ///< dots per inch when positive
  short dmColor = 2;
  short dmDuplex = 1;
  short dmYResolution = 0;
  short dmTTOption = 0;
  short dmCollate = 0;
  char dmFormName[CCHFORMNAME] = {};
};
constexpr DWORD DM_ORIENTATION = 0x1, DM_PAPERSIZE = 0x2, DM_PAPERLENGTH = 0x4, DM_PAPERWIDTH = 0x8, DM_COPIES = 0x100,
                DM_DEFAULTSOURCE = 0x200, DM_PRINTQUALITY = 0x400, DM_COLLATE = 0x8000;
constexpr short DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2;
constexpr short DMPAPER_LETTER = 1, DMPAPER_LEGAL = 5, DMPAPER_A3 = 8, DMPAPER_A4 = 9, DMPAPER_A5 = 11;
constexpr short DMBIN_AUTO = 7, DMCOLLATE_FALSE = 0, DMCOLLATE_TRUE = 1;
constexpr int DT_RASPRINTER = 2;

struct DOCINFO {
  int cbSize = sizeof(DOCINFO);
  const char* lpszDocName = nullptr;
  /// The file the document is written to in place of the printer (a PDF file); nullptr for the printer.
  const char* lpszOutput = nullptr;
  const char* lpszDatatype = nullptr;
  DWORD fwType = 0;
};
constexpr int SP_ERROR = -1;

/// A job number above 0; SP_ERROR for a DC that is no printer's or already prints.
int StartDoc(HDC dc, const DOCINFO* info);
/// Above 0 on success: StartPage clears the page to white, EndPage adds it to the document.
int StartPage(HDC dc);
int EndPage(HDC dc);
/// Writes the document (or hands it to the printer); SP_ERROR when that fails.
int EndDoc(HDC dc);
/// Drops the document.
int AbortDoc(HDC dc);

}  // namespace zyk::win

namespace zyk::gdi {

/// The device that writes a PDF file when no printer is there, or the user asks for a file.
constexpr const char* kPrintToFileDevice = "Print to File (PDF)";
constexpr const char* kPrintToFilePort = "FILE:";
constexpr int kPrintToFileDpi = 150;

/// The paper of the settings in tenths of a millimetre, turned for landscape: from the width and length when the
/// fields say so, else the paper size's (Letter for an unknown one).
TSize PaperOf(const win::DEVMODE* devmode);
/// The size of a paper kind in tenths of a millimetre, portrait; (0, 0) for one the layer does not know.
TSize PaperSizeOf(short paper);

/// Tells which printers exist and at what resolution; the system layer sets it. Without one only the print-to-file
/// device is there.
void SetPrinterLookup(bool (*lookup)(const std::string& device, int* dpi));
/// Hands a finished document (a PDF file, removed after the call) to a printer; the system layer sets it.
void SetPrintSpooler(bool (*spool)(const std::string& device, const std::string& file, const std::string& title));
/// Where the print-to-file device writes a document that names no output: a new file in `folder`, named after
/// the document (its title made a plain file name), never one that exists.
std::string PrintFileFor(const std::string& folder, const std::string& title);

/// A printer's DC (what CreateDC makes for a printer); 0 when there is no such printer.
win::HDC CreatePrinterDC(const char* device, const win::DEVMODE* devmode);

}  // namespace zyk::gdi
