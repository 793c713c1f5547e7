// The LZRW1/KH block compressor: one chunk at a time, in the chunk format that
// the compressed block stream stores.
//
// A packed chunk starts with a flag byte: 0x80 means the chunk follows as it
// is (the stored form), any other value means packed. The packed form is a
// sequence of items, each described by one bit of a big-endian 16-bit control
// word that stands before the first of the 16 items it describes (most
// significant bit first; 0 = literal byte, 1 = copy or run). A copy is a
// big-endian word K: offset K >> 4 (1..4095) back into the output, length
// (K & 15) + 3. A run is 00, a big-endian word R and a value byte: R + 16
// copies of the value.
#pragma once

#include <cstddef>
#include <cstdint>

#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

ZYK_ENUM(TZYKCompressionType, ctLZRW)

/// Lengths passed to and returned by the compressor.
using TBufferSize = uint16_t;
/// A position inside a chunk buffer.
using TBufferIndex = uint16_t;

/// The chunk length of the compressed block stream (the top of TBufferIndex).
constexpr TBufferIndex ZYKLZRWChunkSize = 32781;
/// The packer writes up to this many bytes past the chunk length while it works.
constexpr size_t ZYKLZRWPackMargin = 6;

/// Packs `sourceSize` bytes of `source` into `dest`, which must hold
/// sourceSize + ZYKLZRWPackMargin bytes. Answers the packed length: at most
/// sourceSize in the packed form, sourceSize + 1 in the stored form. Never
/// reads past `sourceSize` bytes of the source. Raises EInvalidPointer
/// ("LZRW Error!") when its match table cannot be had.
TBufferSize ZYKLZRWCompress(const uint8_t* source, uint8_t* dest, TBufferSize sourceSize);

/// Unpacks the chunk of `sourceSize` bytes at `source` into `dest`, which
/// holds `destSize` bytes; answers the unpacked length. A damaged chunk (an
/// item cut off by the end of the chunk, a copy from before the start of the
/// output, or output beyond `destSize`) raises EReadError; nothing outside
/// either buffer is read or written.
TBufferSize ZYKLZRWDecompress(const uint8_t* source, uint8_t* dest, TBufferSize sourceSize, size_t destSize);

}  // namespace zyk
