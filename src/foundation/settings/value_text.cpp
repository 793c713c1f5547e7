#include <zyk/foundation/settings/value_text.h>

#include <vector>

#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

int32_t IntOrZero(std::string_view text) { return StrToIntDef(text, 0); }

}  // namespace

std::string ZYKPointToString(TPoint p) { return "[" + ZYKCodeInt({p.X, p.Y}, IDS_DEFAULTDELIMITER) + "]"; }

TPoint ZYKStringToPoint(std::string_view s) {
  const size_t comma = s.find(IDS_DEFAULTDELIMITER);
  if (comma == std::string_view::npos || comma + 1 >= s.size()) return {0, 0};
  // Between the first character and the delimiter, and between it and the last.
  const std::string_view x = comma > 1 ? s.substr(1, comma - 1) : std::string_view();
  const std::string_view y = s.substr(comma + 1, s.size() - comma - 2);
  return {IntOrZero(Trim(x)), IntOrZero(Trim(y))};
}

std::string ZYKRectToString(const TRect& r) {
  return ZYKCodeInt({r.Left, r.Top, r.Right, r.Bottom}, IDS_DEFAULTDELIMITER);
}

TRect ZYKStringToRect(std::string_view s) {
  std::vector<std::string> fields;
  ZYKParseToStrList(s, IDS_DEFAULTDELIMITER, &fields);
  if (fields.size() != 4) return {0, 0, 0, 0};
  return {IntOrZero(fields[0]), IntOrZero(fields[1]), IntOrZero(fields[2]), IntOrZero(fields[3])};
}

}  // namespace zyk
