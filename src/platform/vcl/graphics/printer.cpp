#include <zyk/platform/vcl/graphics/printer.h>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/shell/printers.h>

namespace zyk {

namespace {

TPrinter* thePrinter = nullptr;

void FreePrinter() {
  if (thePrinter) thePrinter->Free();
  thePrinter = nullptr;
}

const TUnit PrintersUnit{"printers", nullptr, &FreePrinter, {}};

constexpr const char* kNoPrinter = "There is no default printer currently selected";

}  // namespace

ZYK_CLASS_DEFINITION(TPrinter)
void TPrinter::Describe(ClassBuilder<TPrinter>&) {}

void TPrinter::Create() { printers_ = MakeOwned<TStringList>(); }

void TPrinter::Destroy() {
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
  Refresh();
  return *printers_;
}

std::string TPrinter::Selected() {
  // A chosen printer that has gone falls back on the default one.
  std::string fallback;
  for (const PrinterInfo& printer : InstalledPrinters()) {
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
  const std::optional<PrinterInfo> info = name.empty() ? std::nullopt : FindPrinter(name);
  if (!info) throw EPrinter(kNoPrinter);
  return info->dotsPerInchY;
}

TPrinter* Printer() {
  if (!thePrinter) {
    InitializeUnit(PrintersUnit);
    thePrinter = New<TPrinter>();
  }
  return thePrinter;
}

}  // namespace zyk
