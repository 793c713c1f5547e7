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

 protected:
  void Destroy() override;

 private:
  void Refresh();
  std::string Selected();

  Owned<TStringList> printers_;
  std::string selected_;  // empty: the default printer
  std::optional<gdi::MemoryDC> dc_;
};

/// The program's printer object, made on first use and freed when the units are finalised.
TPrinter* Printer();

}  // namespace zyk
