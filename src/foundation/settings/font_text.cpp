/*
 * Turns a font into one delimited line and back, both directions sharing the field order and the
 * style table. Arial, 10 points, black and bold becomes Arial,10,clBlack,1,0,0,0.
 */
#include <zyk/foundation/settings/font_text.h>

#include <vector>

#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/platform/rtl/sysutils/conversions.h>

namespace zyk {

namespace {

constexpr int kFieldCount = 7;
constexpr int kDefaultSize = 10;
// Position here is position in the stored text, from field 3 on; reordering would give saved fonts
// the wrong styles.
constexpr TFontStyle kStyleFields[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};

}  // namespace

std::string ZYKFontToString(const TFont& font) {
  const std::string name = font.Name();
  const std::string size = IntToStr(font.Size());
  const std::string color = ColorToString(font.Color());
  // The views point into the three strings above, which must live until the fields are joined.
  std::string_view fields[kFieldCount] = {name, size, color};
  for (size_t i = 0; i < std::size(kStyleFields); ++i)
    fields[3 + i] = font.Style().Contains(kStyleFields[i]) ? "1" : "0";
  return ZYKCodeString(fields, IDS_DEFAULTDELIMITER);
}

void ZYKStringToFont(std::string_view s, TFont& font) {
  const std::vector<std::string> fields = detail::SplitFields(s, IDS_DEFAULTDELIMITER);
  if (fields.size() != kFieldCount) return;
  font.SetName(TFontName(fields[0]));
  font.SetSize(StrToIntDef(fields[1], kDefaultSize));
  font.SetColor(StringToColor(fields[2]));
  font.SetStyle({});
  for (size_t i = 0; i < std::size(kStyleFields); ++i) {
    // With the mask, 256 leaves the style off and 257 sets it.
    if ((StrToInt(fields[3 + i]) & 0xFF) != 0) font.SetStyle(font.Style() + TFontStyles{kStyleFields[i]});
  }
}

}  // namespace zyk
