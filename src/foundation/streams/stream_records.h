// Typed records on any stream: bytes, words, integers, short strings, and bulk
// content (a string list's text, a bitmap) stored either with a 32-bit size in
// front or as a compressed block stream.
//
// All numbers are little-endian and records follow each other without padding.
// A string record is a length byte N and N bytes; a string longer than 255
// bytes is stored as its first 255. Every routine raises the stream's read
// error (EReadError) when the stream ends inside a record and its write error
// (EWriteError) when the stream takes fewer bytes than the record has.
//
// The compressed block stream: a 32-bit Total (the bytes that follow, not
// counting itself), then blocks of a 32-bit length L (1 to 32782) and L bytes
// of one packed chunk. The content is cut into chunks of 32781 bytes; only the
// last may be shorter. Empty content is the four bytes 00 00 00 00.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zyk {

class TStream;
class TStrings;
class TBitmap;

void stWriteByte(TStream& stream, uint8_t value);
uint8_t stReadByte(TStream& stream);
void stWriteWord(TStream& stream, uint16_t value);
uint16_t stReadWord(TStream& stream);
void stWriteInteger(TStream& stream, int32_t value);
int32_t stReadInteger(TStream& stream);
/// Stores at most the first 255 bytes of `s`.
void stWriteString(TStream& stream, const std::string& s);
void stReadString(TStream& stream, std::string& s);

/// Writes the list's text (each line followed by CR LF), compressed or size-prefixed.
void stWriteStringList(TStream& stream, const TStrings& list, bool compressed);
/// Replaces the list's lines with the record's text. The reader must be told the form written.
void stReadStringList(TStream& stream, TStrings& list, bool compressed);

/// Writes the bitmap compressed or size-prefixed: with `colors` -1 its own
/// stream image, otherwise a BMP image of that many colours (2, 16 or 256).
void stWriteBitmap(TStream& stream, TBitmap& bitmap, bool compressed, int32_t colors);
/// Loads the bitmap from whichever image the record holds.
void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed);

/// Packs `count` bytes from the source's position into one compressed block
/// stream record at the destination's position, which must be seekable; the
/// destination stands behind the record afterwards. A source that ends early
/// ends the record after the last byte it delivered.
void SaveCompressedStream(TStream& source, TStream& dest, int32_t count);
/// Unpacks one compressed block stream record and writes its content at the
/// destination's position. A damaged record raises EReadError.
void LoadCompressedStream(TStream& source, TStream& dest);

namespace detail {
/// Writes what `writeContent` puts into a stream as a bulk record: compressed, or with its size in front.
void WriteBulk(TStream& stream, bool compressed, const std::function<void(TStream&)>& writeContent);
/// Reads a bulk record into a memory stream and hands it, rewound, to `readContent`.
void ReadBulk(TStream& stream, bool compressed, const std::function<void(TStream&)>& readContent);
}  // namespace detail

}  // namespace zyk
