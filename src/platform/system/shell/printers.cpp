#include <zyk/platform/system/shell/printers.h>

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include <zyk/platform/gdi/dc/printing.h>
#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/system/process/last_error.h>

namespace zyk {

namespace {

struct Cups {
  decltype(&cupsGetDests2) getDests = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsGetOption) getOption = nullptr;
  decltype(&cupsPrintFile) printFile = nullptr;
  bool loaded = false;
};

const Cups& LoadCups() {
  static const Cups cups = [] {
    Cups c;
    void* library = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return c;
    c.getDests = reinterpret_cast<decltype(c.getDests)>(::dlsym(library, "cupsGetDests2"));
    c.freeDests = reinterpret_cast<decltype(c.freeDests)>(::dlsym(library, "cupsFreeDests"));
    c.getOption = reinterpret_cast<decltype(c.getOption)>(::dlsym(library, "cupsGetOption"));
    c.printFile = reinterpret_cast<decltype(c.printFile)>(::dlsym(library, "cupsPrintFile"));
    c.loaded = c.getDests && c.freeDests && c.getOption && c.printFile;
    return c;
  }();
  return cups;
}

std::vector<PrinterInfo> PrintersFromCups() {
  std::vector<PrinterInfo> printers;
  const Cups& cups = LoadCups();
  if (!cups.loaded) return printers;
  cups_dest_t* dests = nullptr;
  const int count = cups.getDests(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    if (!dest.name || dest.instance) continue;  // instances are option sets of a queue
    auto option = [&](const char* name) {
      const char* value = cups.getOption(name, dest.num_options, dest.options);
      return std::string(value ? value : "");
    };
    PrinterInfo info;
    info.name = dest.name;
    info.description = option("printer-info");
    if (info.description.empty()) info.description = info.name;
    info.location = option("printer-location");
    info.model = option("printer-make-and-model");
    info.isDefault = dest.is_default != 0;
    printers.push_back(std::move(info));
  }
  if (dests) cups.freeDests(count, dests);
  return printers;
}

std::mutex sourceMutex;
PrinterSource& Source() {
  static PrinterSource source;
  return source;
}

}  // namespace

void SetPrinterSource(PrinterSource source) {
  std::lock_guard lock(sourceMutex);
  Source() = std::move(source);
}

namespace {

bool LookUpPrinter(const std::string& device, int* dpi) {
  const std::optional<PrinterInfo> printer = FindPrinter(device);
  if (printer && dpi) *dpi = printer->dotsPerInchX;
  return printer.has_value();
}

bool SpoolDocument(const std::string& device, const std::string& file, const std::string& title) {
  const Cups& cups = LoadCups();
  return cups.loaded && cups.printFile(device.c_str(), file.c_str(), title.c_str(), 0, nullptr) > 0;
}

}  // namespace

std::vector<PrinterInfo> InstalledPrinters() {
  // The printers' DCs find their printers here, and their documents go out through the print service.
  static const bool hooked = [] {
    gdi::SetPrinterLookup(&LookUpPrinter);
    gdi::SetPrintSpooler(&SpoolDocument);
    return true;
  }();
  (void)hooked;
  PrinterSource source;
  {
    std::lock_guard lock(sourceMutex);
    source = Source();
  }
  return source ? source() : PrintersFromCups();
}

std::optional<PrinterInfo> FindPrinter(std::string_view name) {
  for (PrinterInfo& printer : InstalledPrinters())
    if (SameIdent(printer.name, name)) return std::move(printer);
  return std::nullopt;
}

bool PrintDocument(const std::string& fileName, const std::string& title) {
  std::string target;
  for (const PrinterInfo& printer : InstalledPrinters())
    if (printer.isDefault) target = printer.name;
  const Cups& cups = LoadCups();
  if (target.empty() || !cups.loaded) return false;
  return cups.printFile(target.c_str(), fileName.c_str(), title.c_str(), 0, nullptr) > 0;
}

}  // namespace zyk

namespace zyk::win {

namespace {

class Printer : public KernelObject {
 public:
  std::string name;
};

// Lays the records out first and their texts after them, as callers of this call expect.
template <class Record, class Fill>
BOOL Pack(const std::vector<PrinterInfo>& printers, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned,
          Fill fill) {
  size_t total = printers.size() * sizeof(Record);
  for (const PrinterInfo& p : printers) total += p.name.size() + p.description.size() + p.location.size() + 4 * 2;
  if (needed) *needed = static_cast<DWORD>(total);
  if (returned) *returned = 0;
  if (!buffer || size < total) {
    if (printers.empty()) return TRUE;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  char* text = reinterpret_cast<char*>(buffer + printers.size() * sizeof(Record));
  auto put = [&text](const std::string& value) {
    char* at = text;
    std::memcpy(at, value.c_str(), value.size() + 1);
    text += value.size() + 1;
    return at;
  };
  auto* records = reinterpret_cast<Record*>(buffer);
  for (size_t i = 0; i < printers.size(); ++i) fill(records[i], printers[i], put);
  if (returned) *returned = static_cast<DWORD>(printers.size());
  return TRUE;
}

}  // namespace

BOOL EnumPrinters(DWORD flags, const char*, DWORD level, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned) {
  std::vector<PrinterInfo> printers = InstalledPrinters();
  if (flags & PRINTER_ENUM_DEFAULT) std::erase_if(printers, [](const PrinterInfo& p) { return !p.isDefault; });
  if (level == 1)
    return Pack<PRINTER_INFO_1>(printers, buffer, size, needed, returned, [](auto& r, const PrinterInfo& p, auto put) {
      r.Flags = 0x00800000;  // PRINTER_ENUM_ICON8: a printer
      r.pName = put(p.name);
      r.pDescription = put(p.description);
      r.pComment = put(p.location);
    });
  if (level == 4)
    return Pack<PRINTER_INFO_4>(printers, buffer, size, needed, returned, [](auto& r, const PrinterInfo& p, auto put) {
      r.pPrinterName = put(p.name);
      r.pServerName = nullptr;
      r.Attributes = PRINTER_ATTRIBUTE_LOCAL | (p.isDefault ? PRINTER_ATTRIBUTE_DEFAULT : 0);
    });
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

BOOL GetDefaultPrinter(char* buffer, DWORD* size) {
  if (!size) return FALSE;
  for (const PrinterInfo& printer : InstalledPrinters()) {
    if (!printer.isDefault) continue;
    const DWORD length = static_cast<DWORD>(printer.name.size() + 1);
    if (!buffer || *size < length) {
      *size = length;
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    std::memcpy(buffer, printer.name.c_str(), length);
    *size = length;
    return TRUE;
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return FALSE;
}

BOOL OpenPrinter(const char* name, HANDLE* handle, void*) {
  if (!handle) return FALSE;
  *handle = 0;
  const auto found = name ? FindPrinter(name) : std::nullopt;
  if (!found) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return FALSE;
  }
  auto printer = std::make_shared<Printer>();
  printer->name = found->name;
  *handle = AddHandle(std::move(printer));
  return TRUE;
}

BOOL ClosePrinter(HANDLE handle) {
  if (!FindHandle<Printer>(handle)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return CloseHandle(handle);
}

std::string PrinterNameOf(HANDLE handle) {
  const auto printer = FindHandle<Printer>(handle);
  return printer ? printer->name : "";
}

}  // namespace zyk::win
