// The PE version reader on any bytes: it finds a record or none, and the block
// made of a record answers every query within its own bytes.
#include <cstdint>
#include <cstring>

#include <zyk/platform/system/shell/version_info.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = zyk::ReadPeVersion(std::span(data, size));
  if (!record) return 0;
  const std::vector<uint8_t> block = zyk::VersionBlock(*record);
  // The last path has two backslashes at each step once the C++ escapes are resolved, so runs of
  // separators are tried too. A path that is not found is no failure.
  const char* paths[] = {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040904E4\\CompanyName",
                         "\\\\StringFileInfo\\\\040904B0\\\\FileVersion"};
  for (const char* path : paths) {
    void* value = nullptr;
    zyk::win::UINT length = 0;
    if (zyk::win::VerQueryValue(block.data(), path, &value, &length)) {
      const auto* at = static_cast<const uint8_t*>(value);
      // The end may touch the end of the block but not pass it: in a block of 100 bytes, a value
      // at 96 may have length 4, not 5.
      if (at < block.data() || at + length > block.data() + block.size()) __builtin_trap();
    }
  }
  for (const auto& table : record->tables)
    for (const auto& [name, text] : table.values) {
      const std::string path = "\\StringFileInfo\\" + table.key + "\\" + name;
      void* value = nullptr;
      zyk::win::UINT length = 0;
      // Only names that a path can express must be found. A backslash would split the name into
      // two steps, and c_str() would cut it at a zero byte.
      if (table.key.size() == 8 && table.key.find('\\') == std::string::npos && !name.empty() &&
          name.find('\\') == std::string::npos && name.find('\0') == std::string::npos &&
          text.find('\0') == std::string::npos && !zyk::win::VerQueryValue(block.data(), path.c_str(), &value, &length))
        __builtin_trap();
    }
  return 0;
}
