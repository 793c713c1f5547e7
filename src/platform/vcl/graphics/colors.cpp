/*
 * Turns colour values into identifiers, text and paintable RGB, and text back into values. One
 * constant table of value and name pairs serves the lookups in both directions and the
 * enumeration, so an entry added there reaches them all. ColorToString and StringToColor try the
 * table first and fall back to a number.
 */
#include <zyk/platform/vcl/graphics/colors.h>

#include <cstdio>

#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

namespace {

struct ColorName {
  int32_t value;
  const char* name;
};

// The sixteen standard colours first, then the system ones: the order GetColorValues gives.
constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

}  // namespace

// System colours are the negative values: clBtnFace is 0xFF00000F, so the low byte gives index 15
// for GetSysColor. For the rest the mask drops the top byte, so 0x02112233 paints as 0x00112233
// and clNone (0x1FFFFFFF) as white.
win::COLORREF ColorToRGB(TColor color) {
  const auto value = static_cast<int32_t>(color);
  if (value < 0) return win::GetSysColor(value & 0xFF);
  return static_cast<win::COLORREF>(value) & 0x00FFFFFF;
}

// The first match wins and `ident` is left alone on false. clLtGray and clDkGray have no entry, so
// 0xC0C0C0 comes back as "clSilver".
bool ColorToIdent(int32_t color, std::string& ident) {
  for (const auto& c : kColorNames) {
    if (c.value == color) {
      ident = c.name;
      return true;
    }
  }
  return false;
}

bool IdentToColor(std::string_view ident, int32_t& color) {
  for (const auto& c : kColorNames) {
    if (SameIdent(c.name, ident)) {
      color = c.value;
      return true;
    }
  }
  return false;
}

std::string ColorToString(TColor color) {
  std::string ident;
  if (ColorToIdent(color, ident)) return ident;
  char buffer[16];
  // The unsigned cast prints a system colour without an entry as its bit pattern: index 25 gives
  // "$FF000019". With "$" and the terminator that takes 10 of the 16 bytes.
  std::snprintf(buffer, sizeof buffer, "$%.8X", static_cast<uint32_t>(static_cast<int32_t>(color)));
  return buffer;
}

TColor StringToColor(std::string_view text) {
  int32_t value;
  if (IdentToColor(text, value)) return static_cast<TColor>(value);
  std::string_view digits = text;
  // A sign is accepted only before decimal digits; "$-1" fails in the loop.
  const bool hex = !digits.empty() && digits.front() == '$';
  if (hex) digits.remove_prefix(1);
  bool negative = false;
  if (!hex && !digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // The length limit keeps `v` from overflowing: ten decimal digits stay far below 2^64. Leading
  // zeros count towards it, and a lone "$" or "-" ends here as empty.
  if (digits.empty() || digits.size() > (hex ? 8u : 10u))
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  uint64_t v = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
  }
  // Eight hex digits may set the top bit: "$FF00000F" wraps to the negative value of clBtnFace.
  if (hex) return static_cast<TColor>(static_cast<int32_t>(static_cast<uint32_t>(v)));
  // The range is checked in 64 bits, so "-2147483648" passes while "2147483648" raises.
  const int64_t signedValue = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  if (signedValue < INT32_MIN || signedValue > INT32_MAX)
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return static_cast<TColor>(static_cast<int32_t>(signedValue));
}

// Each name is passed as a temporary string, so `proc` must copy what it wants to keep.
void GetColorValues(FunctionRef<void(const std::string&)> proc) {
  for (const auto& c : kColorNames) proc(c.name);
}

}  // namespace zyk
