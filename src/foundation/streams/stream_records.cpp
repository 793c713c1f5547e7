/*
 * Reads and writes typed records in little-endian byte order, whatever the host's. Small values go
 * straight to the stream, while lists and bitmaps travel as a block led by its size, packed or
 * plain. Block sizes are filled in after the content, by stepping back to a reserved field, so the
 * destination must be able to seek. Nothing in a block marks it as packed; reader and writer have
 * to agree on the flag.
 */
#include <zyk/foundation/streams/stream_records.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <zyk/foundation/bitmaps/bmp_save.h>
#include <zyk/foundation/compress/lzrw1kh.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

namespace {

constexpr size_t kMaxStringLength = 255;
/// The longest packed chunk: a whole chunk in the stored form.
constexpr uint32_t kMaxPackedLength = ZYKLZRWChunkSize + 1u;

void PutLittle32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLittle32(const uint8_t* at) {
  return uint32_t{at[0]} | (uint32_t{at[1]} << 8) | (uint32_t{at[2]} << 16) | (uint32_t{at[3]} << 24);
}

void WriteLittle32(TStream& stream, uint32_t value) {
  uint8_t bytes[4];
  PutLittle32(bytes, value);
  stream.WriteBuffer(bytes, 4);
}

uint32_t ReadLittle32(TStream& stream) {
  uint8_t bytes[4];
  stream.ReadBuffer(bytes, 4);
  return GetLittle32(bytes);
}

}  // namespace

void stWriteByte(TStream& stream, uint8_t value) { stream.WriteBuffer(&value, 1); }

uint8_t stReadByte(TStream& stream) {
  uint8_t value = 0;
  stream.ReadBuffer(&value, 1);
  return value;
}

void stWriteWord(TStream& stream, uint16_t value) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  stream.WriteBuffer(bytes, 2);
}

uint16_t stReadWord(TStream& stream) {
  uint8_t bytes[2];
  stream.ReadBuffer(bytes, 2);
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

void stWriteInteger(TStream& stream, int32_t value) { WriteLittle32(stream, static_cast<uint32_t>(value)); }

int32_t stReadInteger(TStream& stream) { return static_cast<int32_t>(ReadLittle32(stream)); }

// Text beyond 255 bytes is cut, as the length has one byte: 300 bytes become a record of 256, the
// length and 255 of text.
void stWriteString(TStream& stream, const std::string& s) {
  const size_t length = std::min(s.size(), kMaxStringLength);
  uint8_t record[1 + kMaxStringLength];
  record[0] = static_cast<uint8_t>(length);
  std::memcpy(record + 1, s.data(), length);
  stream.WriteBuffer(record, static_cast<int64_t>(1 + length));
}

void stReadString(TStream& stream, std::string& s) {
  const uint8_t length = stReadByte(stream);
  std::string text(length, '\0');
  stream.ReadBuffer(text.data(), length);
  // The caller's string changes only here, so a failed read keeps its old text.
  s = std::move(text);
}

// The leading total counts what follows it, length fields included: chunks packed to 100 and 50
// bytes give 104 + 54 = 158. With a count of 0 the record is just a total of 0.
void SaveCompressedStream(TStream& source, TStream& dest, int32_t count) {
  const int64_t start = dest.Position();
  dest.SetPosition(start + 4);
  auto input = std::make_unique<uint8_t[]>(ZYKLZRWChunkSize);
  auto output = std::make_unique<uint8_t[]>(size_t{ZYKLZRWChunkSize} + ZYKLZRWPackMargin);
  uint32_t total = 0;
  while (count > 0) {
    const int64_t wanted = std::min<int64_t>(count, ZYKLZRWChunkSize);
    const int64_t got = source.Read(input.get(), wanted);
    // A source that ends early is no error here; the total then covers the chunks written so far.
    if (got <= 0) break;
    const TBufferSize packed = ZYKLZRWCompress(input.get(), output.get(), static_cast<TBufferSize>(got));
    WriteLittle32(dest, packed);
    dest.WriteBuffer(output.get(), packed);
    total += 4u + packed;
    count -= static_cast<int32_t>(got);
  }
  const int64_t end = dest.Position();
  dest.SetPosition(start);
  WriteLittle32(dest, total);
  dest.SetPosition(end);
}

// Unpacks chunk by chunk until the total is used up and leaves dest at the end of its output, so
// callers rewind before reading.
void LoadCompressedStream(TStream& source, TStream& dest) {
  uint32_t total = ReadLittle32(source);
  if (total == 0) return;
  auto input = std::make_unique<uint8_t[]>(kMaxPackedLength);
  auto output = std::make_unique<uint8_t[]>(ZYKLZRWChunkSize);
  while (total > 0) {
    // Keeps total - 4 below from wrapping around to a huge unsigned number.
    if (total < 4) throw EReadError("Stream read error");
    const uint32_t length = ReadLittle32(source);
    // A length must fit both the input buffer and the rest of the block: with a total of 150, a
    // length of 200 exceeds the 146 left and raises before the chunk is read.
    if (length == 0 || length > kMaxPackedLength || length > total - 4) throw EReadError("Stream read error");
    source.ReadBuffer(input.get(), length);
    const TBufferSize unpacked =
        ZYKLZRWDecompress(input.get(), output.get(), static_cast<TBufferSize>(length), ZYKLZRWChunkSize);
    dest.WriteBuffer(output.get(), unpacked);
    total -= 4 + length;
  }
}

namespace detail {

void WriteBulk(TStream& stream, bool compressed, const std::function<void(TStream&)>& writeContent) {
  if (compressed) {
    // SaveCompressedStream needs the byte count beforehand, so the content is gathered in memory
    // first.
    Owned<TMemoryStream> content(New<TMemoryStream>());
    writeContent(*content);
    if (content->Size() > INT32_MAX) throw EWriteError("Stream write error");
    content->SetPosition(0);
    SaveCompressedStream(*content, stream, static_cast<int32_t>(content->Size()));
    return;
  }
  const int64_t start = stream.Position();
  stream.SetPosition(start + 4);
  writeContent(stream);
  // The size follows from where writeContent leaves the position: start 10 and end 34 give 34 - 14
  // = 20. The callback therefore has to finish at the end of its output.
  const int64_t end = stream.Position();
  const int64_t size = end - (start + 4);
  if (size > UINT32_MAX) throw EWriteError("Stream write error");
  stream.SetPosition(start);
  WriteLittle32(stream, static_cast<uint32_t>(size));
  stream.SetPosition(end);
}

void ReadBulk(TStream& stream, bool compressed, const std::function<void(TStream&)>& readContent) {
  // The reader gets the block as a stream of its own, so it cannot run into the next record, and
  // the outer stream stands right after the block however much readContent consumes.
  Owned<TMemoryStream> content(New<TMemoryStream>());
  if (compressed) {
    LoadCompressedStream(stream, *content);
  } else {
    const uint32_t size = ReadLittle32(stream);
    // The size field alone never decides an allocation: it must fit in what is left.
    if (size > stream.Remaining()) throw EReadError("Stream read error");
    content->SetSize(size);
    stream.ReadBuffer(content->Memory(), size);
  }
  content->SetPosition(0);
  readContent(*content);
}

}  // namespace detail

void stWriteStringList(TStream& stream, const TStrings& list, bool compressed) {
  detail::WriteBulk(stream, compressed, [&](TStream& s) { list.SaveToStream(s); });
}

void stReadStringList(TStream& stream, TStrings& list, bool compressed) {
  detail::ReadBulk(stream, compressed, [&](TStream& s) { list.LoadFromStream(s); });
}

void stWriteBitmap(TStream& stream, TBitmap& bitmap, bool compressed, int32_t colors) {
  if (colors == -1) {
    detail::WriteBulk(stream, compressed, [&](TStream& s) { bitmap.SaveToStream(s); });
  } else if (compressed) {
    detail::WriteBulk(stream, true, [&](TStream& s) { ZYKBmpSaveDIBStream(s, bitmap, colors); });
  } else {
    // stReadBitmap takes this form through ReadBulk too, so a size field has to lead the image
    // here as well.
    WriteDIBImage(stream, bitmap.Handle(), bitmap.Palette(), colors, true);
  }
}

void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed) {
  detail::ReadBulk(stream, compressed, [&](TStream& s) { bitmap.LoadFromStream(s); });
}

}  // namespace zyk
