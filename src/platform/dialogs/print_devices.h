// The printers the print and page setup dialogs offer, and the blocks (DEVMODE and DEVNAMES) that carry the one
// chosen and its settings between a program and the dialogs. With no printer of the print service installed the
// dialogs offer the print-to-file device.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/gdi/dc/printing.h>

namespace zyk {

namespace win {
/// Offsets (in bytes from the block's start) of the driver's, the device's and the port's names, each ended by a
/// zero; wDefault DN_DEFAULTPRN when the device is the default printer.
struct DEVNAMES {
  WORD wDriverOffset = 0;
  WORD wDeviceOffset = 0;
  WORD wOutputOffset = 0;
  WORD wDefault = 0;
};
constexpr WORD DN_DEFAULTPRN = 0x0001;
constexpr DWORD PDERR_SETUPFAILURE = 0x1001, PDERR_RETDEFFAILURE = 0x1009, PDERR_NODEVICES = 0x1007,
                PDERR_PRINTERNOTFOUND = 0x100B;
}  // namespace win

/// A printer and its settings.
struct TPrinterChoice {
  std::string device;
  std::string port;
  bool isDefault = false;
  win::DEVMODE mode;
};

/// The devices to choose from: the print service's printers, else the print-to-file device.
std::vector<TPrinterChoice> DialogPrinters();
/// The default one of them.
TPrinterChoice DefaultPrinterChoice();
/// What the blocks say, checked against their sizes (a block too short or with a name past its end counts as
/// none); a device that is not there, or no blocks, give the default printer with the settings that are readable.
TPrinterChoice ReadPrinterChoice(win::HANDLE devMode, win::HANDLE devNames);
/// Replaces the blocks (freeing those given) with new movable ones for `choice`. Names of any length fit as far
/// as the block's 16-bit offsets reach, cut at a whole character beyond that.
void WritePrinterChoice(const TPrinterChoice& choice, win::HANDLE& devMode, win::HANDLE& devNames);
/// The names of the paper sizes the dialogs offer, with their DMPAPER_ values.
struct TPaperName {
  short paper;
  const char* name;
};
const std::vector<TPaperName>& DialogPapers();

}  // namespace zyk
