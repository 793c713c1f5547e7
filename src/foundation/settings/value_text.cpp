#include <zyk/foundation/settings/value_text.h>

#include <vector>

#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

int32_t IntOrZero(std::string_view text) { return StrToIntDef(text, 0); }

/// The text without the bracket that opens it and the one that closes it, each only where it is: a hand-edited
/// value may have none, or one of them.
std::string_view WithoutBrackets(std::string_view s) {
  if (!s.empty() && (s.front() == '[' || s.front() == '(')) s.remove_prefix(1);
  if (!s.empty() && (s.back() == ']' || s.back() == ')')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string ZYKPointToString(TPoint p) { return "[" + ZYKCodeInt({p.X, p.Y}, IDS_DEFAULTDELIMITER) + "]"; }

TPoint ZYKStringToPoint(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::string_view s = WithoutBrackets(trimmed);
  const size_t comma = s.find(IDS_DEFAULTDELIMITER);
  if (comma == std::string_view::npos || trimmed.back() == IDS_DEFAULTDELIMITER) return {0, 0};
  return {IntOrZero(Trim(s.substr(0, comma))), IntOrZero(Trim(s.substr(comma + 1)))};
}

std::string ZYKRectToString(const TRect& r) {
  return ZYKCodeInt({r.Left, r.Top, r.Right, r.Bottom}, IDS_DEFAULTDELIMITER);
}

TRect ZYKStringToRect(std::string_view s) {
  const std::vector<std::string> fields = detail::SplitFields(WithoutBrackets(s), IDS_DEFAULTDELIMITER);
  if (fields.size() != 4) return {0, 0, 0, 0};
  return {IntOrZero(fields[0]), IntOrZero(fields[1]), IntOrZero(fields[2]), IntOrZero(fields[3])};
}

}  // namespace zyk
