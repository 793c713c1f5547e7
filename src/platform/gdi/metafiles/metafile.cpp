/*
 * Keeps metafiles in memory as raw record bytes under handles of its own, and writes and reads the
 * one record kind it draws, a stretched 32-bit bitmap. Bytes enter through the two Set functions,
 * which admit them only if WellFormed accepts them, and are stored by Add. PictureRecords builds
 * such bytes from pixels; playing and measuring walk them with ForEachPicture. Plain and enhanced
 * metafiles share one map, guarded by one mutex that is not recursive. Functions that draw or walk
 * records copy them under the lock and work on the copy after releasing it.
 */
#include "metafile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include <zyk/platform/gdi/bitmaps/bitmap.h>

namespace zyk {

namespace {

constexpr uint16_t kStretchDib = 0x0F43;
constexpr size_t kHeaderBytes = 18;
constexpr win::DWORD kSrcCopy = 0x00CC0020;

struct Picture {
  std::vector<uint8_t> records;
  // Stays all zero for a plain metafile; only SetWinMetaFileBits fills it in.
  win::METAFILEPICT pict;
};

// The metafiles made here, by handle; handles are never reused.
std::mutex lock;
std::map<win::HANDLE, Picture> pictures;
win::HANDLE lastHandle = 0x4D460000;

// Words are put together from bytes, low byte first, so the address need not be aligned.
uint16_t Word(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
uint32_t Dword(const uint8_t* at) { return Word(at) | static_cast<uint32_t>(Word(at + 2)) << 16; }
void PutWord(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8 & 0xFF));
}
void PutDword(std::vector<uint8_t>& out, uint32_t v) {
  PutWord(out, v & 0xFFFF);
  PutWord(out, v >> 16);
}

// Whether the bytes are a metafile: a header of 9 words and records that fit, ended by the end record.
bool WellFormed(const uint8_t* data, size_t size) {
  // The size test comes first because the header words can be read only if 18 bytes are there.
  if (size < kHeaderBytes || Word(data) != 1 || Word(data + 2) != 9) return false;
  size_t at = kHeaderBytes;
  while (at + 6 <= size) {
    // Record sizes count 16-bit words. Doubling in 64 bits keeps a huge count from wrapping round
    // to a small one.
    const uint64_t bytes = uint64_t{Dword(data + at)} * 2;
    // A record is at least 6 bytes, its size and function. Without this lower limit a size of 0
    // would keep the loop at the same place for ever.
    if (bytes < 6 || at + bytes > size) return false;
    // Function 0 is the end record. Bytes after it are not looked at, but they are stored with the
    // rest.
    if (Word(data + at + 4) == 0) return true;
    at += bytes;
  }
  return false;
}

// Takes the lock itself, so a caller must not hold it. The counter goes up before use, and 0 is
// left to mean failure.
win::HANDLE Add(Picture picture) {
  std::lock_guard guard(lock);
  const win::HANDLE handle = ++lastHandle;
  pictures.emplace(handle, std::move(picture));
  return handle;
}

// The caller must hold the lock, and for as long as it uses the pointer: Remove on another thread
// would destroy the picture.
const Picture* Find(win::HANDLE handle) {
  const auto it = pictures.find(handle);
  return it == pictures.end() ? nullptr : &it->second;
}

bool Remove(win::HANDLE handle) {
  std::lock_guard guard(lock);
  return pictures.erase(handle) > 0;
}

// Calls `each` with every stretched bitmap record's parameters: the source size and the DIB after them.
template <class Each>
void ForEachPicture(const std::vector<uint8_t>& records, Each each) {
  size_t at = kHeaderBytes;
  while (at + 6 <= records.size()) {
    const size_t bytes = size_t{Dword(&records[at])} * 2;
    const uint16_t function = Word(&records[at + 4]);
    // Ends quietly at the end record or at the first record that does not fit; pictures before it
    // have already been passed on.
    if (function == 0 || bytes < 6 || at + bytes > records.size()) return;
    // rop (4), usage, source height, width, y, x, destination height, width, y, x (2 each), then the DIB.
    constexpr size_t kParams = 6 + 4 + 2 * 9;
    // kParams is 28, so with the 40-byte header a record needs 68 bytes before the header may be
    // copied out.
    if (function == kStretchDib && bytes >= kParams + sizeof(win::BITMAPINFOHEADER)) {
      win::BITMAPINFOHEADER header;
      std::memcpy(&header, &records[at + kParams], sizeof header);
      const int w = header.biWidth, h = header.biHeight < 0 ? -header.biHeight : header.biHeight;
      // Pixels of 32 bits need no row padding. A 2 x 2 picture needs 16 bytes, so its record must
      // have at least 28 + 40 + 16 = 84. A negative width gives a meaningless figure here, but the
      // test below refuses it.
      const uint64_t need = uint64_t{static_cast<uint32_t>(w)} * static_cast<uint32_t>(h) * 4;
      if (header.biSize == sizeof header && header.biBitCount == 32 && header.biCompression == 0 && w > 0 && h > 0 &&
          kParams + sizeof header + need <= bytes)
        each(header, &records[at + kParams + sizeof header]);
    }
    at += bytes;
  }
}

}  // namespace

namespace win {

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data) {
  if (!data || !WellFormed(data, size)) return 0;
  return Add({std::vector<uint8_t>(data, data + size), METAFILEPICT{}});
}

UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, void* data) {
  std::lock_guard guard(lock);
  const Picture* picture = Find(metafile);
  if (!picture) return 0;
  const auto bytes = static_cast<UINT>(picture->records.size());
  if (!data) return bytes;
  // A buffer that is too small gets nothing rather than a part. Callers ask for the size with null
  // data first.
  if (size < bytes) return 0;
  std::memcpy(data, picture->records.data(), bytes);
  return bytes;
}

BOOL DeleteMetaFile(HMETAFILE metafile) { return Remove(metafile); }

HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* data, HDC, const METAFILEPICT* pict) {
  if (!data || !WellFormed(data, size)) return 0;
  METAFILEPICT mode = pict ? *pict : METAFILEPICT{MM_ANISOTROPIC, 0, 0, 0};
  // The handle in the caller's block is not taken over, so EnhMetaFilePict gives 0 there.
  mode.hMF = 0;
  return Add({std::vector<uint8_t>(data, data + size), mode});
}

// The mapping mode and DC are ignored, and the records come back as stored. The lock is left to
// GetMetaFileBitsEx, since taking it here too would lock it twice.
UINT GetWinMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* data, int, HDC) {
  return GetMetaFileBitsEx(metafile, size, data);
}

// The file name is ignored: the copy lives in memory under a new handle, which needs its own
// delete. The inner scope must end before Add, which locks again.
HENHMETAFILE CopyEnhMetaFile(HENHMETAFILE metafile, const char*) {
  Picture copy;
  {
    std::lock_guard guard(lock);
    const Picture* picture = Find(metafile);
    if (!picture) return 0;
    copy = *picture;
  }
  return Add(std::move(copy));
}

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile) { return Remove(metafile); }

BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* bounds) {
  if (!bounds) return FALSE;
  std::vector<uint8_t> records;
  {
    std::lock_guard guard(lock);
    const Picture* picture = Find(metafile);
    if (!picture) return FALSE;
    records = picture->records;
  }
  ForEachPicture(records, [&](const BITMAPINFOHEADER& header, const uint8_t* bits) {
    BITMAPINFO info{};
    info.bmiHeader = header;
    const int h = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    // Each picture fills the whole of `bounds`, whatever rectangle its record names, so a later
    // one covers an earlier one. The header keeps the sign of its height, which tells the row
    // order; only the source height is made positive.
    StretchDIBits(dc, bounds->Left, bounds->Top, bounds->Width(), bounds->Height(), 0, 0, header.biWidth, h, bits,
                  &info, 0, kSrcCopy);
  });
  return TRUE;
}

}  // namespace win

namespace gdi {

// Width and height must be positive. For 2 x 2 pixels the record takes 84 bytes and the total is
// 18 + 84 + 6 = 108, written in the header as 54 words with a largest record of 42.
std::vector<uint8_t> PictureRecords(const uint32_t* pixels, int width, int height) {
  std::vector<uint8_t> out;
  const size_t pixelBytes = size_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height) * 4;
  const size_t recordBytes = 6 + 4 + 2 * 9 + sizeof(win::BITMAPINFOHEADER) + pixelBytes;
  const size_t total = kHeaderBytes + recordBytes + 6;
  // The header: a memory metafile of version 3, its size and its largest record in words.
  PutWord(out, 1);
  PutWord(out, 9);
  PutWord(out, 0x0300);
  PutDword(out, static_cast<uint32_t>(total / 2));
  PutWord(out, 0);
  PutDword(out, static_cast<uint32_t>(recordBytes / 2));
  PutWord(out, 0);
  PutDword(out, static_cast<uint32_t>(recordBytes / 2));
  PutWord(out, kStretchDib);
  PutDword(out, kSrcCopy);
  PutWord(out, 0);  // RGB colours
  // Source height and width, source y and x, then the same four for the destination.
  // ForEachPicture skips these and takes the size from the DIB header.
  for (int v : {height, width, 0, 0, height, width, 0, 0}) PutWord(out, static_cast<uint32_t>(v));
  win::BITMAPINFOHEADER header;
  header.biWidth = width;
  header.biHeight = -height;  // top row first
  header.biBitCount = 32;
  const auto* h = reinterpret_cast<const uint8_t*>(&header);
  out.insert(out.end(), h, h + sizeof header);
  // On a little-endian machine 0x00112233 lies in memory as 33 22 11 00, the blue, green, red
  // order of a 32-bit DIB, so the pixels can be copied as they are.
  const auto* p = reinterpret_cast<const uint8_t*>(pixels);
  out.insert(out.end(), p, p + pixelBytes);
  PutDword(out, 3);  // the end record
  PutWord(out, 0);
  return out;
}

TSize EnhMetaFilePictureSize(win::HENHMETAFILE metafile) {
  std::vector<uint8_t> records;
  {
    std::lock_guard guard(lock);
    const Picture* picture = Find(metafile);
    if (!picture) return TSize{0, 0};
    records = picture->records;
  }
  TSize size{0, 0};
  ForEachPicture(records, [&](const win::BITMAPINFOHEADER& header, const uint8_t*) {
    // Width and height are maximised separately: pictures of 10 x 40 and 30 x 20 give 30 x 40.
    size.cx = std::max<int>(size.cx, header.biWidth);
    size.cy = std::max<int>(size.cy, header.biHeight < 0 ? -header.biHeight : header.biHeight);
  });
  return size;
}

win::METAFILEPICT EnhMetaFilePict(win::HENHMETAFILE metafile) {
  std::lock_guard guard(lock);
  const Picture* picture = Find(metafile);
  return picture ? picture->pict : win::METAFILEPICT{};
}

}  // namespace gdi

}  // namespace zyk
