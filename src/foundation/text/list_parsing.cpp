/*
 * Fills a caller's list with the fields of a delimited text or with the divisors of a number,
 * replacing what it held.
 */
#include <zyk/foundation/text/list_parsing.h>

#include <algorithm>

#include <zyk/platform/rtl/sysutils/conversions.h>

namespace zyk {

void ZYKParseToStrList(std::string_view text, char delimiter, std::vector<std::string>* list) {
  if (list == nullptr || text.empty()) return;
  // The text must not be a view into the list's own strings, because they are destroyed here
  // before the text is read.
  list->clear();
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == delimiter) {
      list->emplace_back(text.substr(start, i - start));
      start = i + 1;
    } else if (i + 1 == text.size()) {
      // Reached only when the last character is no delimiter, so "a,,b" gives "a", "" and "b", but
      // "a," gives just "a".
      list->emplace_back(text.substr(start));
    }
  }
}

void ZYKGetDivider(std::vector<std::string>* list, int32_t number) {
  if (list == nullptr) return;
  list->clear();
  if (number < 2) return;
  // Each divisor up to the square root brings its partner above it.
  std::vector<int32_t> low, high;
  // The product is taken in 64 bits because near the top of the range 46341 * 46341 no longer fits
  // an int32_t.
  for (int32_t i = 1; static_cast<int64_t>(i) * i <= number; ++i) {
    if (number % i != 0) continue;
    low.push_back(i);
    // A square root is its own partner and goes in once: 36 gives low 1, 2, 3, 4, 6 and high 36,
    // 18, 12, 9, which is read backwards below to keep the order ascending.
    if (number / i != i) high.push_back(number / i);
  }
  for (int32_t divisor : low) list->push_back(IntToStr(divisor));
  for (auto it = high.rbegin(); it != high.rend(); ++it) list->push_back(IntToStr(*it));
}

}  // namespace zyk
