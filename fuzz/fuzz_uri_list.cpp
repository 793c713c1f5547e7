// The file names that another program drops, as the text/uri-list it converts the drop to: any bytes are taken,
// and every name delivered is an absolute path with no zero byte in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <zyk/platform/display/x11/detail/x11_state.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view list(reinterpret_cast<const char*>(data), size);
  for (const std::string& path : zyk::display::LocalPathsOfUriList(list))
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos || path.size() > size) std::abort();
  return 0;
}
