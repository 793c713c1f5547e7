// The characters of the edits' text: UTF-8 in and out, one character per code point, and a byte that is not
// valid UTF-8 kept as a character of its own (so that any file round-trips) and shown as Windows-1252 shows it.
#pragma once

#include <string>
#include <string_view>

namespace zyk::edit {

constexpr char32_t kCR = U'\r', kLF = U'\n';

/// The characters of UTF-8 text; an invalid byte becomes its raw-byte character.
std::u32string DecodeText(std::string_view utf8);
/// The UTF-8 bytes of the characters; a raw-byte character is written back as its byte.
std::string EncodeText(std::u32string_view chars);
/// The characters as they are drawn: a raw-byte character as its Windows-1252 character.
std::string ShownText(std::u32string_view chars);
/// Whether the character stands for a byte that was not valid UTF-8.
bool IsRawByte(char32_t c);
char32_t ShownChar(char32_t c);

/// The text through code page 437 and back: each character that the code page lacks becomes "?".
std::string ThroughOemCodePage(std::string_view utf8);

/// 'a'..'z' and 'A'..'Z' only.
char32_t AsciiUpper(char32_t c);
char32_t AsciiLower(char32_t c);

/// Line breaks as the world outside has them (LF) and as the edits keep them (CR LF). A lone LF inside stays
/// one LF outside; a lone LF from outside becomes CR LF.
std::string ToOutsideBreaks(std::string_view crlf);
std::string ToInsideBreaks(std::string_view lf);

}  // namespace zyk::edit
