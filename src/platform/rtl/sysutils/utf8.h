// UTF-8 text: characters, steps through them, and the Windows-1252 reading of
// bytes that are not valid UTF-8 (text from older files is kept as it came and
// shown as that code page would show it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zyk {

/// The character that Windows-1252 gives a byte (bytes below 0x80 are ASCII).
char32_t Cp1252ToUnicode(uint8_t byte);

/// Decodes the character that starts at `pos` and moves `pos` past it. A byte
/// that starts no valid sequence is one character, its Windows-1252 reading.
/// At or past the end it answers 0 and leaves `pos` alone.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
/// The character at `pos` without moving.
char32_t CharAt(std::string_view text, size_t pos);

/// Appends the UTF-8 form of `c`; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
std::string Utf8Of(char32_t c);

/// The number of characters (an invalid byte counts as one).
size_t CharCount(std::string_view text);
/// The byte offset after the character at `pos`; the size at the end.
size_t NextCharPos(std::string_view text, size_t pos);
/// The byte offset of the character before `pos`; 0 at the start.
size_t PrevCharPos(std::string_view text, size_t pos);
/// The byte offset of the character with 0-based number `index`, clamped to the size.
size_t CharIndexToByte(std::string_view text, size_t index);
/// The number of characters in the first `byte` bytes.
size_t ByteToCharIndex(std::string_view text, size_t byte);
/// The offset of the character boundary at or before `pos`: nothing cuts half a character.
size_t CharBoundary(std::string_view text, size_t pos);

bool IsValidUtf8(std::string_view text);
/// The text in valid UTF-8, invalid bytes replaced by their Windows-1252 characters.
std::string RepairUtf8(std::string_view text);
std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);

}  // namespace zyk
