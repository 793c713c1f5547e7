// Printers through CUPS, which is loaded on first use. No printer installed,
// or no print service, is an empty list and no error. Tests replace the
// source of the list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/process/kernel_handle.h>

namespace zyk {

struct PrinterInfo {
  std::string name;         ///< the queue's name, as printing addresses it
  std::string description;  ///< the text a person reads; the name when there is none
  std::string location;
  std::string model;
  bool isDefault = false;
  int dotsPerInchX = 300;  ///< the print service says nothing finer for most queues
  int dotsPerInchY = 300;
};

using PrinterSource = std::function<std::vector<PrinterInfo>()>;
/// An empty source puts CUPS back.
void SetPrinterSource(PrinterSource source);
/// The printers as they are now.
std::vector<PrinterInfo> InstalledPrinters();
std::optional<PrinterInfo> FindPrinter(std::string_view name);
/// Sends a document file to the default printer, which converts it as its
/// filters can; false when there is no default printer or the job is refused.
bool PrintDocument(const std::string& fileName, const std::string& title);

}  // namespace zyk

namespace zyk::win {

constexpr DWORD PRINTER_ENUM_DEFAULT = 0x00000001;
constexpr DWORD PRINTER_ENUM_LOCAL = 0x00000002;
constexpr DWORD PRINTER_ENUM_CONNECTIONS = 0x00000004;
constexpr DWORD PRINTER_ENUM_NAME = 0x00000008;
constexpr DWORD PRINTER_ENUM_NETWORK = 0x00000040;
constexpr DWORD PRINTER_ATTRIBUTE_DEFAULT = 0x00000004;
constexpr DWORD PRINTER_ATTRIBUTE_LOCAL = 0x00000040;

struct PRINTER_INFO_1 {
  DWORD Flags = 0;
  char* pDescription = nullptr;
  char* pName = nullptr;
  char* pComment = nullptr;
};

struct PRINTER_INFO_4 {
  char* pPrinterName = nullptr;
  char* pServerName = nullptr;
  DWORD Attributes = 0;
};

/// Levels 1 and 4: the records, then their texts, in `buffer`. When it is too
/// small: FALSE, ERROR_INSUFFICIENT_BUFFER and the size needed in `needed`.
/// No printers is TRUE with `returned` 0.
BOOL EnumPrinters(DWORD flags, const char* name, DWORD level, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned);
/// FALSE with ERROR_FILE_NOT_FOUND when there is no default printer.
BOOL GetDefaultPrinter(char* buffer, DWORD* size);
/// A handle to a printer by name; FALSE with ERROR_INVALID_PRINTER_NAME for an unknown one.
BOOL OpenPrinter(const char* name, HANDLE* printer, void* defaults);
BOOL ClosePrinter(HANDLE printer);
/// The name a printer handle was opened for; "" for another handle.
std::string PrinterNameOf(HANDLE printer);

constexpr DWORD ERROR_INVALID_PRINTER_NAME = 1801;

}  // namespace zyk::win
