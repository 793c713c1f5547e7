// Classes and cases of single characters beyond ASCII, and the OEM code page
// (437) that console text and old file names use.
#pragma once

#include <string>
#include <string_view>

namespace zyk {

/// Upper and lower case of one character by the Unicode tables (accented letters too).
char32_t CharUpper(char32_t c);
char32_t CharLower(char32_t c);
/// The unaccented ASCII letter of a Latin letter ('é' gives 'e'); 0 when there is none.
char BaseLetter(char32_t c);

namespace win {

bool IsCharAlpha(char32_t c);
bool IsCharAlphaNumeric(char32_t c);
bool IsCharUpper(char32_t c);
bool IsCharLower(char32_t c);

/// UTF-8 text in code page 437. A character the code page lacks becomes its
/// unaccented letter where it has one, else '?'.
std::string CharToOem(std::string_view text);
/// Code page 437 bytes as UTF-8 text.
std::string OemToChar(std::string_view oem);

}  // namespace win
}  // namespace zyk
