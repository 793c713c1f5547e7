// File-dialog filters as programs give them ("Text|*.txt;*.log|All|*.*"): every text parses into pairs whose
// masks hold no separator, and each mask matches a name or not without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/rtl/sysutils/file_names.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const TFileFilter& filter : ParseFilter(text)) {
    if (filter.description.find('|') != std::string::npos) std::abort();
    for (const std::string& mask : filter.masks) {
      if (mask.find_first_of("|;") != std::string::npos) std::abort();
      (void)MatchesMask(text, mask);  // the text itself as a name: long, with the mask's own characters
    }
  }
  return 0;
}
