// The printer object: the printers that the print service offers, the one selected, and a device context to ask
// about it. The list is read anew on each call, so it follows printers added or taken away.
#pragma once

#include <optional>
#include <string>

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TPrinter : public TObject {
  ZYK_CLASS(TPrinter, TObject)

 public:
  void Create() override;

  /// The printers' names as printing addresses them; none installed is an empty list, not an error.
  TStrings& Printers();
  /// The selected printer: at first the service's default one; -1 when there is none.
  int PrinterIndex();
  /// -1 selects the default printer again; an index outside the list raises EPrinter.
  void SetPrinterIndex(int value);
  /// An information context of the selected printer, for fonts and measures (text is set with the same fonts as
  /// on the screen). Raises EPrinter when no printer is selected. The printer object owns it.
  win::HDC Handle();
  /// The selected printer's resolution in dots per inch; raises EPrinter when no printer is selected.
  int PixelsPerInchY();
  /// The selected printer's names and its settings: a DEVMODE block (GlobalAlloc) that the printer owns, 0 when
  /// there is no printer. Names are of any length.
  void GetPrinter(std::string& device, std::string& driver, std::string& port, win::HANDLE& devMode);
  /// Selects the printer by its device name (the print-to-file device too) and takes over `devMode` (0 for the
  /// printer's defaults), freeing the settings it had; an unknown device selects the default printer with those
  /// settings.
  void SetPrinter(const std::string& device, const std::string& driver, const std::string& port, win::HANDLE devMode);
  /// The copies the settings ask for (1 without a printer).
  int Copies();
  void SetCopies(int value);

 protected:
  void Destroy() override;

 private:
  void Refresh();
  std::string Selected();
  /// The settings' block, made for the selected printer when there is none.
  win::HANDLE Settings();

  Owned<TStringList> printers_;
  std::string selected_;  // empty: the default printer
  std::optional<gdi::MemoryDC> dc_;
  win::HANDLE devMode_ = 0;
};

/// The program's printer object, made on first use and freed when the units are finalised.
TPrinter* Printer();

}  // namespace zyk
