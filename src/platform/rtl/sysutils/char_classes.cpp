/*
 * Answers case and class questions about single characters from a Unicode locale, and converts
 * between UTF-8 and code page 437. The case functions handle ASCII by arithmetic and leave the
 * rest to the C library. CharToOem tries the code page table first and falls back to BaseLetter;
 * OemToChar reads the same table in the other direction.
 */
#include <zyk/platform/rtl/sysutils/char_classes.h>

#include <locale.h>
#include <wctype.h>

#include <array>

#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk {

namespace {

// The C library's Unicode tables, independent of the process locale.
locale_t UnicodeLocale() {
  // Created once, on first use, and shared by all later calls. If "C.UTF-8" cannot be had, the
  // plain "C" locale takes its place.
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return locale;
}

// The unaccented letters of U+00C0..U+017F; '?' where there is none.
constexpr std::string_view kBaseLetters =
    "AAAAAA?CEEEEIIIIDNOOOOO?OUUUUY??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKk?LlLlLlLlLlNnNnNnn??"
    "OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// Code page 437 from 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kCp437High = {
    0xc7,   0xfc,   0xe9,   0xe2,   0xe4,   0xe0,   0xe5,   0xe7,   0xea,   0xeb,   0xe8,   0xef,   0xee,
    0xec,   0xc4,   0xc5,   0xc9,   0xe6,   0xc6,   0xf4,   0xf6,   0xf2,   0xfb,   0xf9,   0xff,   0xd6,
    0xdc,   0xa2,   0xa3,   0xa5,   0x20a7, 0x192,  0xe1,   0xed,   0xf3,   0xfa,   0xf1,   0xd1,   0xaa,
    0xba,   0xbf,   0x2310, 0xac,   0xbd,   0xbc,   0xa1,   0xab,   0xbb,   0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255d, 0x255c, 0x255b, 0x2510, 0x2514,
    0x2534, 0x252c, 0x251c, 0x2500, 0x253c, 0x255e, 0x255f, 0x255a, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256c, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256b, 0x256a, 0x2518, 0x250c,
    0x2588, 0x2584, 0x258c, 0x2590, 0x2580, 0x3b1,  0xdf,   0x393,  0x3c0,  0x3a3,  0x3c3,  0xb5,   0x3c4,
    0x3a6,  0x398,  0x3a9,  0x3b4,  0x221e, 0x3c6,  0x3b5,  0x2229, 0x2261, 0xb1,   0x2265, 0x2264, 0x2320,
    0x2321, 0xf7,   0x2248, 0xb0,   0x2219, 0xb7,   0x221a, 0x207f, 0xb2,   0x25a0, 0xa0};

bool ToOem(char32_t c, char& out) {
  if (c < 0x80) {
    out = static_cast<char>(c);
    return true;
  }
  // The position in the table gives the byte: 'é' (0xE9) stands at index 2 and becomes 0x82.
  for (size_t i = 0; i < kCp437High.size(); ++i)
    if (kCp437High[i] == c) {
      out = static_cast<char>(0x80 + i);
      return true;
    }
  return false;
}

}  // namespace

char32_t CharUpper(char32_t c) {
  // In ASCII the two cases lie 32 apart, so 'a' (97) gives 'A' (65); other ASCII characters come
  // back unchanged.
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), UnicodeLocale()));
}

char32_t CharLower(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), UnicodeLocale()));
}

char BaseLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return static_cast<char>(c);
  // The upper bound follows the length of the table, so the index below stays inside it. For 'é'
  // the index is 0xE9 - 0xC0 = 41, which holds 'e'.
  if (c < 0xC0 || c >= 0xC0 + kBaseLetters.size()) return 0;
  const char base = kBaseLetters[c - 0xC0];
  return base == '?' ? 0 : base;
}

namespace win {

bool IsCharAlpha(char32_t c) { return iswalpha_l(static_cast<wint_t>(c), UnicodeLocale()) != 0; }
bool IsCharAlphaNumeric(char32_t c) { return iswalnum_l(static_cast<wint_t>(c), UnicodeLocale()) != 0; }
bool IsCharUpper(char32_t c) { return iswupper_l(static_cast<wint_t>(c), UnicodeLocale()) != 0; }
bool IsCharLower(char32_t c) { return iswlower_l(static_cast<wint_t>(c), UnicodeLocale()) != 0; }

std::string CharToOem(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    // DecodeUtf8 moves pos past the character it reads; the loop has no step of its own.
    const char32_t c = DecodeUtf8(text, pos);
    char oem;
    if (ToOem(c, oem)) {
      out += oem;
    } else {
      // 'À' is not in the code page and becomes 'A'; the euro sign has no base letter either and
      // becomes '?'. Text changed this way does not come back through OemToChar.
      const char base = BaseLetter(c);
      out += base ? base : '?';
    }
  }
  return out;
}

std::string OemToChar(std::string_view oem) {
  std::string out;
  out.reserve(oem.size());
  for (char b : oem) {
    // Plain char may be signed, so the byte is made unsigned before it is compared and used as an
    // index: 0x82 then reads entry 2, which is 'é'.
    const auto byte = static_cast<uint8_t>(b);
    AppendUtf8(out, byte < 0x80 ? char32_t{byte} : char32_t{kCp437High[byte - 0x80]});
  }
  return out;
}

}  // namespace win
}  // namespace zyk
