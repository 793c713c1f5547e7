// Damaged column texts as the multi-column list box reads them: saved widths and the section entries of older
// form files give values within their limits and never crash; widths that parse are written back as the same
// numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <zyk/extended/lists/column_text.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::optional<int>> widths = zyk::ZYKParseColumnWidths(text);
  std::vector<int> good;
  for (const std::optional<int>& w : widths) {
    if (!w) continue;
    if (*w < 0 || *w > zyk::kZYKMaxColumnWidth) std::abort();
    good.push_back(*w);
  }
  const std::vector<std::optional<int>> again = zyk::ZYKParseColumnWidths(zyk::ZYKFormatColumnWidths(good));
  if (again.size() != good.size()) std::abort();
  for (size_t i = 0; i < good.size(); ++i)
    if (again[i] != good[i]) std::abort();
  const zyk::TZYKLegacySection section = zyk::ZYKParseLegacySection(text);
  if (section.width < 0 || section.width > zyk::kZYKMaxColumnWidth + 1 || section.caption.size() > size) std::abort();
  return 0;
}
