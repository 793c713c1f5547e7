// Damaged setting texts as the settings component reads them back: colours,
// numbers, dates and times, fonts, points and rectangles either convert or
// raise a conversion error, never crash; what converts is written back as a
// text that reads to the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/settings/value_text.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace {

template <class Read>
void Tolerant(Read read) {
  try {
    read();
  } catch (const zyk::EConvertError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Tolerant([&] {
    const TColor color = StringToColor(text);
    if (StringToColor(ColorToString(color)) != color) std::abort();
  });
  Tolerant([&] {
    // The written text of a number reads back to a number that is written the same way.
    const std::string written = FloatToStr(StrToFloat(text));
    if (std::isfinite(StrToFloat(written)) && FloatToStr(StrToFloat(written)) != written) std::abort();
  });
  Tolerant([&] { StrToDate(text); });
  Tolerant([&] { StrToTime(text); });
  Tolerant([&] { StrToDateTime(text); });
  const TPoint point = ZYKStringToPoint(text);
  if (ZYKStringToPoint(ZYKPointToString(point)) != point) std::abort();
  const TRect rect = ZYKStringToRect(text);
  if (ZYKStringToRect(ZYKRectToString(rect)) != rect) std::abort();
  Owned<TFont> font(New<TFont>());
  Tolerant([&] { ZYKStringToFont(text, *font); });
  return 0;
}
