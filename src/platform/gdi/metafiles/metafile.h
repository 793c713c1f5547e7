// Metafiles: pictures kept as the drawing records that make them, in the Windows metafile format, which the
// clipboard and the object dialogs hand around in METAFILEPICT blocks. The enhanced handle carries the same
// records with the picture's mapping mode and extents. Playing draws the records this layer reads (stretched
// device-independent bitmaps, the form that pictures and icons are recorded in); other records are skipped.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

using HMETAFILE = HANDLE;
using HENHMETAFILE = HANDLE;

/// What a METAFILEPICT block (GlobalAlloc) holds: the mapping mode the picture is meant for, its extents (for
/// MM_ANISOTROPIC and MM_ISOTROPIC in hundredths of a millimetre, 0 for none) and the metafile.
struct METAFILEPICT {
  LONG mm = 0;
  LONG xExt = 0;
  LONG yExt = 0;
  HMETAFILE hMF = 0;
};
constexpr int MM_HIMETRIC = 3, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;

/// A metafile of the records `data` holds (copied); 0 when they are no metafile.
HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data);
/// The records' size; with `data`, copies up to `size` bytes of them. 0 for no metafile.
UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, void* data);
BOOL DeleteMetaFile(HMETAFILE metafile);
/// An enhanced metafile of the records with the picture's mode and extents (`pict` may be nullptr).
HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* data, HDC reference, const METAFILEPICT* pict);
/// The records of an enhanced metafile, as GetMetaFileBitsEx gives them.
UINT GetWinMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* data, int mapMode, HDC reference);
HENHMETAFILE CopyEnhMetaFile(HENHMETAFILE metafile, const char* file);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
/// Draws the picture stretched over `bounds`.
BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* bounds);

}  // namespace zyk::win

namespace zyk::gdi {

/// The records of a metafile that draws the `width` x `height` pixels (0x00RRGGBB, top row first) stretched
/// over the rectangle it is played into.
std::vector<uint8_t> PictureRecords(const uint32_t* pixels, int width, int height);
/// The size in pixels of the largest picture an enhanced metafile draws; (0, 0) for none.
TSize EnhMetaFilePictureSize(win::HENHMETAFILE metafile);
/// The METAFILEPICT of an enhanced metafile's mode and extents.
win::METAFILEPICT EnhMetaFilePict(win::HENHMETAFILE metafile);

}  // namespace zyk::gdi
