// Damaged setting texts: the decoders of fonts, points, rectangles, coded
// strings and delimited lists answer their default or a conversion error,
// never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/settings/value_text.h>
#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/platform/rtl/exceptions.h>

// Splits the input into a delimiter byte, a signed field index and a text, gives the text to the
// decoders in turn and aborts when a result breaks a round trip or a size bound. EConvertError is
// accepted only around the integer field and the font; an exception from the other calls escapes
// and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  if (size < 2) return 0;
  const char delimiter = static_cast<char>(data[0]);
  // The signed cast gives -128 to 127, so byte 0xFF asks for field -1; the two checks after the
  // set skip negative indexes.
  const int32_t index = static_cast<int8_t>(data[1]);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  const TPoint p = ZYKStringToPoint(text);
  if (ZYKStringToPoint(ZYKPointToString(p)) != p) std::abort();
  const TRect r = ZYKStringToRect(text);
  if (ZYKStringToRect(ZYKRectToString(r)) != r) std::abort();

  const int32_t count = ZYKGetCodedCount(text, delimiter);
  const std::string field = ZYKGetCodedString(text, delimiter, index);
  if (field.size() > text.size()) std::abort();
  try {
    ZYKGetCodedInt(text, delimiter, index);
  } catch (const EConvertError&) {
  }
  std::string changed = text;
  ZYKSetCodedString(changed, "value", delimiter, index);
  if (index >= 0 && ZYKGetCodedString(changed, delimiter, index) != "value" &&
      std::string_view("value").find(delimiter) == std::string_view::npos)
    std::abort();
  // Setting a field past the end must grow the list: with 2 fields and index 4, at least 5 are
  // expected.
  if (index >= 0 && ZYKGetCodedCount(changed, delimiter) < std::max(count, index + 1)) std::abort();

  Owned<TStringList> lines(New<TStringList>());
  lines->Add("kept");
  ZYKParseToStrList(text, delimiter, lines.Get());
  // A text of n bytes holds at most n delimiters, hence n + 1 pieces: three delimiters give at
  // most 4.
  if (static_cast<size_t>(lines->Count()) > text.size() + 1) std::abort();

  Owned<TFont> font(New<TFont>());
  try {
    ZYKStringToFont(text, *font);
    // What a font writes, it reads back unchanged (unless its name holds the delimiter).
    const std::string written = ZYKFontToString(*font);
    if (std::string(font->Name()).find(IDS_DEFAULTDELIMITER) == std::string::npos) {
      Owned<TFont> again(New<TFont>());
      ZYKStringToFont(written, *again);
      if (ZYKFontToString(*again) != written) std::abort();
    }
  } catch (const EConvertError&) {
  }
  return 0;
}
