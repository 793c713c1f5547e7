/*
 * Lists the printers a dialog can offer and translates between the chosen one and the two global
 * memory blocks a program holds. DialogPrinters is the base: DefaultPrinterChoice picks from its
 * list, and ReadPrinterChoice starts from that default and overlays what the blocks say.
 * WritePrinterChoice goes the other way and lays out fresh blocks. The device name is kept twice,
 * whole in the choice and cut to a fixed field in its DEVMODE, and SetDeviceName is what brings
 * the second in line with the first.
 */
#include <zyk/platform/dialogs/print_devices.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/user/messages/clipboard.h>

namespace zyk {

namespace {

constexpr const char* kDriver = "WINSPOOL";

/// The name inside the block at `offset`, when it ends there before the block does.
bool NameAt(const uint8_t* block, size_t size, size_t offset, std::string& name) {
  // Must come first: with an offset past the end, `size - offset` would wrap to a huge length and
  // the search would leave the block.
  if (offset >= size) return false;
  const void* end = std::memchr(block + offset, 0, size - offset);
  if (!end) return false;
  name.assign(reinterpret_cast<const char*>(block + offset), static_cast<const uint8_t*>(end) - (block + offset));
  return true;
}

// Leaves `mode` without a device name; DialogPrinters fills that in for the whole list.
TPrinterChoice ChoiceFor(const PrinterInfo& printer) {
  TPrinterChoice choice;
  choice.device = printer.name;
  choice.port = "cups";
  choice.isDefault = printer.isDefault;
  return choice;
}

void SetDeviceName(win::DEVMODE& mode, const std::string& device) {
  std::memset(mode.dmDeviceName, 0, sizeof mode.dmDeviceName);
  // One byte is held back, so after the clearing above the field still ends in a zero even when
  // the name fills it.
  const size_t n = CharBoundary(device, std::min(device.size(), sizeof mode.dmDeviceName - 1));
  std::memcpy(mode.dmDeviceName, device.data(), n);
}

}  // namespace

const std::vector<TPaperName>& DialogPapers() {
  static const std::vector<TPaperName> papers = {{win::DMPAPER_A4, "A4"},
                                                 {win::DMPAPER_A3, "A3"},
                                                 {win::DMPAPER_A5, "A5"},
                                                 {win::DMPAPER_LETTER, "Letter"},
                                                 {win::DMPAPER_LEGAL, "Legal"}};
  return papers;
}

std::vector<TPrinterChoice> DialogPrinters() {
  std::vector<TPrinterChoice> choices;
  for (const PrinterInfo& printer : InstalledPrinters()) choices.push_back(ChoiceFor(printer));
  // Keeps the list from ever being empty, which DefaultPrinterChoice needs for its `front()`.
  if (choices.empty()) {
    TPrinterChoice file;
    file.device = gdi::kPrintToFileDevice;
    file.port = gdi::kPrintToFilePort;
    file.isDefault = true;
    choices.push_back(file);
  }
  for (TPrinterChoice& choice : choices) {
    SetDeviceName(choice.mode, choice.device);
    choice.mode.dmFields = win::DM_ORIENTATION | win::DM_PAPERSIZE | win::DM_COPIES | win::DM_COLLATE;
  }
  return choices;
}

TPrinterChoice DefaultPrinterChoice() {
  std::vector<TPrinterChoice> choices = DialogPrinters();
  for (TPrinterChoice& choice : choices)
    if (choice.isDefault) return choice;
  // Reached when no printer is marked as default; the first one stands in.
  return choices.front();
}

TPrinterChoice ReadPrinterChoice(win::HANDLE devMode, win::HANDLE devNames) {
  std::string device;
  if (devNames) {
    const size_t size = win::GlobalSize(devNames);
    const auto* block = static_cast<const uint8_t*>(win::GlobalLock(devNames));
    if (block && size >= sizeof(win::DEVNAMES)) {
      win::DEVNAMES names;
      std::memcpy(&names, block, sizeof names);
      // An empty `device` means from here on that the names block gave nothing usable.
      if (!NameAt(block, size, names.wDeviceOffset, device)) device.clear();
    }
    if (block) win::GlobalUnlock(devNames);
  }
  TPrinterChoice choice = DefaultPrinterChoice();
  for (const TPrinterChoice& candidate : DialogPrinters())
    if (!device.empty() && candidate.device == device) choice = candidate;
  if (devMode) {
    const size_t size = win::GlobalSize(devMode);
    const void* block = win::GlobalLock(devMode);
    // The settings are taken when the block holds a whole record; the device stays the one the names gave.
    if (block && size >= sizeof(win::DEVMODE)) {
      win::DEVMODE mode;
      std::memcpy(&mode, block, sizeof mode);
      if (mode.dmSize == sizeof(win::DEVMODE)) {
        // The DEVMODE's own name counts only when the names block gave none. A name that was given
        // but matches no printer leaves the default in place.
        if (device.empty()) {
          // The field comes from the program and may lack its zero, which the comparison below
          // needs. Candidates are compared by their cut names too, so a long name still matches.
          mode.dmDeviceName[sizeof mode.dmDeviceName - 1] = '\0';
          for (const TPrinterChoice& candidate : DialogPrinters())
            if (std::string_view(candidate.mode.dmDeviceName) == mode.dmDeviceName) choice = candidate;
        }
        // Puts the name of the printer settled on into the program's settings, so that device and
        // DEVMODE agree.
        SetDeviceName(mode, choice.device);
        choice.mode = mode;
      }
    }
    if (block) win::GlobalUnlock(devMode);
  }
  if (choice.mode.dmCopies < 1) choice.mode.dmCopies = 1;
  return choice;
}

// The old blocks are freed first, so their handles are dead afterwards; the caller's variables are
// overwritten with the new ones.
void WritePrinterChoice(const TPrinterChoice& choice, win::HANDLE& devMode, win::HANDLE& devNames) {
  if (devMode) win::GlobalFree(devMode);
  if (devNames) win::GlobalFree(devNames);
  devMode = win::GlobalAlloc(win::GHND, sizeof(win::DEVMODE));
  if (void* block = win::GlobalLock(devMode)) {
    std::memcpy(block, &choice.mode, sizeof choice.mode);
    win::GlobalUnlock(devMode);
  }
  // The offsets are 16-bit: a device name that would end past them is cut at a whole character.
  const std::string driver = kDriver, port = choice.port;
  // The 3 is for the closing zeros of the three names.
  const size_t room = 0xFFFF - sizeof(win::DEVNAMES) - driver.size() - port.size() - 3;
  const std::string device = choice.device.substr(0, CharBoundary(choice.device, std::min(choice.device.size(), room)));
  const size_t size = sizeof(win::DEVNAMES) + driver.size() + device.size() + port.size() + 3;
  devNames = win::GlobalAlloc(win::GHND, size);
  auto* block = static_cast<uint8_t*>(win::GlobalLock(devNames));
  if (!block) return;
  win::DEVNAMES names;
  names.wDriverOffset = sizeof(win::DEVNAMES);
  // For the device "Laser": the header takes 8 bytes, so the driver is at 8, the device at 8 + 8 +
  // 1 = 17 and the port at 17 + 5 + 1 = 23. "cups" and its zero end at 28, which is the size
  // allocated.
  names.wDeviceOffset = static_cast<win::WORD>(names.wDriverOffset + driver.size() + 1);
  names.wOutputOffset = static_cast<win::WORD>(names.wDeviceOffset + device.size() + 1);
  names.wDefault = choice.isDefault ? win::DN_DEFAULTPRN : 0;
  std::memcpy(block, &names, sizeof names);
  std::memcpy(block + names.wDriverOffset, driver.c_str(), driver.size() + 1);
  std::memcpy(block + names.wDeviceOffset, device.c_str(), device.size() + 1);
  std::memcpy(block + names.wOutputOffset, port.c_str(), port.size() + 1);
  win::GlobalUnlock(devNames);
}

}  // namespace zyk
