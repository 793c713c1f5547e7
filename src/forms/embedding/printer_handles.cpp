#include "printer_handles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <zyk/platform/dialogs/print_devices.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {

namespace {

// The longest head of `text` of at most `room` bytes that ends at a whole UTF-8 character.
std::string CutAtCharacter(const std::string& text, size_t room) {
  if (text.size() <= room) return text;
  size_t end = room;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

win::HANDLE ZYKMakeDevNames(const std::string& driver, const std::string& device, const std::string& port) {
  // Every offset is a 16-bit word: the device's and the port's names must start at or below 65535. The device's
  // name, which says which printer it is, has the first claim on the room.
  constexpr size_t kLastOffset = 0xFFFF;
  const size_t head = sizeof(win::DEVNAMES);
  const size_t room = kLastOffset - head - 2;
  const std::string dev = CutAtCharacter(device, room);
  const std::string drv = CutAtCharacter(driver, room - dev.size());
  const std::string& prt = port;
  const size_t size = head + drv.size() + dev.size() + prt.size() + 3;
  const win::HANDLE block = win::GlobalAlloc(win::GHND, size);
  if (!block) return 0;
  auto* bytes = static_cast<std::uint8_t*>(win::GlobalLock(block));
  win::DEVNAMES names;
  names.wDriverOffset = static_cast<win::WORD>(head);
  names.wDeviceOffset = static_cast<win::WORD>(head + drv.size() + 1);
  names.wOutputOffset = static_cast<win::WORD>(head + drv.size() + dev.size() + 2);
  names.wDefault = 0;
  std::memcpy(bytes, &names, sizeof names);
  std::memcpy(bytes + names.wDriverOffset, drv.data(), drv.size());
  std::memcpy(bytes + names.wDeviceOffset, dev.data(), dev.size());
  std::memcpy(bytes + names.wOutputOffset, prt.data(), prt.size());
  win::GlobalUnlock(block);
  return block;
}

std::string ZYKDevNamesText(const void* block, size_t size, size_t offset) {
  if (!block || offset >= size) return {};
  const char* text = static_cast<const char*>(block) + offset;
  return std::string(text, strnlen(text, size - offset));
}

void ZYKGetPrinterHandles(win::HANDLE& devMode, win::HANDLE& devNames) {
  std::string device, driver, port;
  devMode = 0;
  Printer()->GetPrinter(device, driver, port, devMode);
  if (devMode) devNames = ZYKMakeDevNames(driver, device, port);
}

void ZYKSetPrinterHandles(win::HANDLE devMode, win::HANDLE devNames) {
  std::string device, driver, port;
  if (devNames) {
    const size_t size = win::GlobalSize(devNames);
    const void* block = win::GlobalLock(devNames);
    if (block && size >= sizeof(win::DEVNAMES)) {
      win::DEVNAMES names;
      std::memcpy(&names, block, sizeof names);
      driver = ZYKDevNamesText(block, size, names.wDriverOffset);
      device = ZYKDevNamesText(block, size, names.wDeviceOffset);
      port = ZYKDevNamesText(block, size, names.wOutputOffset);
    }
    if (block) win::GlobalUnlock(devNames);
  }
  Printer()->SetPrinter(device, driver, port, devMode);
  if (devNames) win::GlobalFree(devNames);
}

win::HANDLE ZYKCopyGlobalData(win::HANDLE block) {
  if (!block) return 0;
  const size_t size = win::GlobalSize(block);
  const win::HANDLE copy = win::GlobalAlloc(win::GHND, size);
  if (!copy) return 0;
  const void* from = win::GlobalLock(block);
  void* to = win::GlobalLock(copy);
  if (from && to) std::memcpy(to, from, size);
  if (to) win::GlobalUnlock(copy);
  if (from) win::GlobalUnlock(block);
  return copy;
}

}  // namespace zyk
