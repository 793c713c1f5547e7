// Format, the number, date and time parsers, pictures, masks and line texts on
// arbitrary input: they may refuse it with an error, never misbehave.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

// Uses one input both as the value to parse and as the pattern for the formatters. Return values
// are ignored, and only Format may raise, and only EConvertError; an exception from a later call
// escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Format(text, {42, -7.5, "text", 'c', int64_t{-1}, static_cast<const void*>(data), 3, 2});
  } catch (const EConvertError&) {
  }
  int32_t i;
  TryStrToInt(text, i);
  int64_t i64;
  TryStrToInt64(text, i64);
  long double f;
  TryStrToFloat(text, f);
  TDateTime when;
  TryStrToDate(text, when);
  TryStrToTime(text, when);
  TryStrToDateTime(text, when);
  FormatFloat(text, -1234.5678);
  FormatDateTime(text, 45000.75);
  MatchesMask("some file.name.txt", text);
  ExpandFileName(text);
  CharCount(text);
  // The loop ends only if PrevCharPos returns a smaller position each time; a position that stood
  // still would show up as a hang.
  for (size_t pos = text.size(); pos > 0;) pos = PrevCharPos(text, pos);
  RepairUtf8(text);
  Owned<TStringList> list(New<TStringList>());
  list->SetText(text);
  list->SetCommaText(text);
  // The list's own comma text goes back in, so the writer's output is parsed too.
  list->SetCommaText(list->CommaText());
  return 0;
}
