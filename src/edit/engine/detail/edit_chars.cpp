/*
 * Converts between UTF-8 strings and the engine's text of one char32_t per character, keeping
 * bytes that are not valid UTF-8. DecodeText gives such a byte a value in the surrogate range, and
 * EncodeText turns it back into the same byte. ShownText is for display only: it shows the byte as
 * its Windows-1252 character, so its result must not be stored as text. The other helpers fold
 * ASCII case, reduce text to the OEM code page and convert line breaks; the functions share no
 * state.
 */
#include <zyk/edit/engine/detail/edit_chars.h>

#include <cstdint>

#include <zyk/platform/rtl/sysutils/char_classes.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk::edit {

namespace {

/// Raw bytes 0x80..0xFF live at U+DC80..U+DCFF: surrogates, which no valid UTF-8 decodes to.
constexpr char32_t kRawBase = 0xDC00;

}  // namespace

bool IsRawByte(char32_t c) { return c >= kRawBase + 0x80 && c <= kRawBase + 0xFF; }

char32_t ShownChar(char32_t c) { return IsRawByte(c) ? Cp1252ToUnicode(static_cast<uint8_t>(c - kRawBase)) : c; }

std::u32string DecodeText(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    const auto byte = static_cast<uint8_t>(utf8[pos]);
    const size_t start = pos;
    const char32_t c = DecodeUtf8(utf8, pos);
    if (pos == start) ++pos;  // never stuck
    // A valid character from 0x80 up takes at least two bytes, so a high byte consumed alone is a
    // raw one: 0xE9 becomes U+DCE9.
    out.push_back(byte >= 0x80 && pos == start + 1 ? kRawBase + byte : c);
  }
  return out;
}

std::string EncodeText(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) {
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else if (IsRawByte(c))
      out.push_back(static_cast<char>(c - kRawBase));
    else
      AppendUtf8(out, c);
  }
  return out;
}

std::string ShownText(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) {
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else
      AppendUtf8(out, ShownChar(c));
  }
  return out;
}

std::string ThroughOemCodePage(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : DecodeText(utf8)) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    // The code page's own table answers for its characters; a near letter it would choose instead is no match.
    const std::string one = IsRawByte(c) ? std::string() : Utf8Of(c);
    out += !one.empty() && win::OemToChar(win::CharToOem(one)) == one ? one : std::string("?");
  }
  return out;
}

char32_t AsciiUpper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t AsciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

std::string ToOutsideBreaks(std::string_view crlf) {
  std::string out;
  out.reserve(crlf.size());
  for (size_t i = 0; i < crlf.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays.
    if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') continue;
    out.push_back(crlf[i]);
  }
  return out;
}

std::string ToInsideBreaks(std::string_view lf) {
  std::string out;
  out.reserve(lf.size() + lf.size() / 16);
  for (size_t i = 0; i < lf.size(); ++i) {
    // An LF that already has its CR gets no second one, so converting twice changes nothing more.
    if (lf[i] == '\n' && (i == 0 || lf[i - 1] != '\r')) out.push_back('\r');
    out.push_back(lf[i]);
  }
  return out;
}

}  // namespace zyk::edit
