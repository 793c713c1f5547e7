/*
 * Tracks a chosen printer by name and looks that name up again among the installed printers
 * whenever it is needed, so printers may come and go between calls. An empty name means the
 * default printer. The settings block and the device context are made on first use; SetPrinter
 * replaces the first and drops the second. One shared object is made by Printer() and freed by the
 * unit's finaliser.
 */
#include <zyk/platform/vcl/graphics/printer.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/printing.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/user/messages/clipboard.h>

namespace zyk {

namespace {

TPrinter* thePrinter = nullptr;

void FreePrinter() {
  if (thePrinter) thePrinter->Free();
  // Cleared so that a later Printer() call makes a new object and does not return the freed one.
  thePrinter = nullptr;
}

const TUnit PrintersUnit{"printers", nullptr, &FreePrinter, {}};

constexpr const char* kNoPrinter = "There is no default printer currently selected";

}  // namespace

ZYK_CLASS_DEFINITION(TPrinter)
void TPrinter::Describe(ClassBuilder<TPrinter>&) {}

void TPrinter::Create() { printers_ = MakeOwned<TStringList>(); }

void TPrinter::Destroy() {
  if (devMode_) win::GlobalFree(devMode_);
  devMode_ = 0;
  dc_.reset();
  printers_.Reset();
  Inherited::Destroy();
}

void TPrinter::Refresh() {
  printers_->BeginUpdate();
  printers_->Clear();
  for (const PrinterInfo& printer : InstalledPrinters()) printers_->Add(printer.name);
  printers_->EndUpdate();
}

TStrings& TPrinter::Printers() {
  // The same list object is refilled on each call, so an index or a count taken earlier may no
  // longer fit.
  Refresh();
  return *printers_;
}

std::string TPrinter::Selected() {
  // The print-to-file device, once a dialog chose it, stays until another printer is chosen.
  if (selected_ == gdi::kPrintToFileDevice) return selected_;
  // A chosen printer that has gone falls back on the default one.
  std::string fallback;
  for (const PrinterInfo& printer : InstalledPrinters()) {
    // Returns the installed spelling, which may differ in case from selected_. selected_ itself is
    // left alone, so a printer that vanished is selected again once it is back.
    if (!selected_.empty() && SameText(printer.name, selected_)) return printer.name;
    if (printer.isDefault) fallback = printer.name;
  }
  return fallback;
}

int TPrinter::PrinterIndex() {
  const std::string name = Selected();
  return name.empty() ? -1 : Printers().IndexOf(name);
}

void TPrinter::SetPrinterIndex(int value) {
  if (value == -1) {
    selected_.clear();
    return;
  }
  // Reads the printers afresh, so the index is checked against the current list.
  TStrings& list = Printers();
  if (value < 0 || value >= list.Count()) throw EPrinter("Printer selected is not valid");
  selected_ = list[value];
}

win::HDC TPrinter::Handle() {
  if (Selected().empty()) throw EPrinter(kNoPrinter);
  if (!dc_) dc_.emplace();
  return *dc_;
}

int TPrinter::PixelsPerInchY() {
  const std::string name = Selected();
  if (name == gdi::kPrintToFileDevice) return gdi::kPrintToFileDpi;
  const std::optional<PrinterInfo> info = name.empty() ? std::nullopt : FindPrinter(name);
  // Also raised when the printer disappears between the two lookups.
  if (!info) throw EPrinter(kNoPrinter);
  return info->dotsPerInchY;
}

win::HANDLE TPrinter::Settings() {
  const std::string name = Selected();
  if (name.empty()) return 0;
  if (!devMode_) {
    // GHND gives a movable block filled with zeros; it has to be locked to get at its memory.
    devMode_ = win::GlobalAlloc(win::GHND, sizeof(win::DEVMODE));
    if (void* block = win::GlobalLock(devMode_)) {
      win::DEVMODE mode;
      // dmFields tells a reader of the block which members hold a value.
      mode.dmFields = win::DM_ORIENTATION | win::DM_PAPERSIZE | win::DM_COPIES | win::DM_COLLATE;
      std::memcpy(block, &mode, sizeof mode);
      win::GlobalUnlock(devMode_);
    }
  }
  // The device's name in the settings is the selected printer's, cut at a whole character.
  if (void* block = win::GlobalLock(devMode_)) {
    auto* mode = static_cast<win::DEVMODE*>(block);
    // The block may have come from a caller through SetPrinter, so its size is checked before it
    // is treated as a DEVMODE.
    if (win::GlobalSize(devMode_) >= sizeof(win::DEVMODE)) {
      // Clearing the whole field removes the tail of a longer earlier name. At most its size less
      // one byte is then copied, so a terminating zero remains.
      std::memset(mode->dmDeviceName, 0, sizeof mode->dmDeviceName);
      const size_t n = CharBoundary(name, std::min(name.size(), sizeof mode->dmDeviceName - 1));
      std::memcpy(mode->dmDeviceName, name.data(), n);
    }
    win::GlobalUnlock(devMode_);
  }
  return devMode_;
}

void TPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, win::HANDLE& devMode) {
  device = Selected();
  const bool toFile = device == gdi::kPrintToFileDevice;
  driver = device.empty() || toFile ? "" : "WINSPOOL";
  port = device.empty() ? "" : toFile ? gdi::kPrintToFilePort : "cups";
  // The printer still owns this block; the caller must not free it, but may hand it back to
  // SetPrinter.
  devMode = Settings();
}

void TPrinter::SetPrinter(const std::string& device, const std::string&, const std::string&, win::HANDLE devMode) {
  selected_.clear();
  for (const PrinterInfo& printer : InstalledPrinters())
    if (SameText(printer.name, device)) selected_ = printer.name;
  // An installed printer of the same name wins over the print-to-file device. If neither matches,
  // selected_ stays empty and the default printer applies.
  if (selected_.empty() && device == gdi::kPrintToFileDevice) selected_ = device;
  // A caller may pass back the block it got from GetPrinter; freeing that one would leave devMode_
  // pointing at released memory.
  if (devMode_ && devMode_ != devMode) win::GlobalFree(devMode_);
  devMode_ = devMode;
  // The context was made for the earlier selection; the next Handle call makes another.
  dc_.reset();
}

int TPrinter::Copies() {
  const win::HANDLE settings = Settings();
  int copies = 1;
  if (const void* block = settings ? win::GlobalLock(settings) : nullptr) {
    if (win::GlobalSize(settings) >= sizeof(win::DEVMODE)) copies = static_cast<const win::DEVMODE*>(block)->dmCopies;
    win::GlobalUnlock(settings);
  }
  // A block that holds 0 or a negative count still reads as one copy.
  return std::max(1, copies);
}

void TPrinter::SetCopies(int value) {
  const win::HANDLE settings = Settings();
  if (void* block = settings ? win::GlobalLock(settings) : nullptr) {
    if (win::GlobalSize(settings) >= sizeof(win::DEVMODE)) {
      auto* mode = static_cast<win::DEVMODE*>(block);
      // Clamped before the cast, since dmCopies is a short: 40000 becomes 9999, where a bare cast
      // would give -25536. Zero becomes 1.
      mode->dmCopies = static_cast<short>(std::clamp(value, 1, 9999));
      mode->dmFields |= win::DM_COPIES;
    }
    win::GlobalUnlock(settings);
  }
}

TPrinter* Printer() {
  if (!thePrinter) {
    // The unit comes first, so its finaliser is in place before there is an object to free.
    InitializeUnit(PrintersUnit);
    thePrinter = New<TPrinter>();
  }
  return thePrinter;
}

}  // namespace zyk
