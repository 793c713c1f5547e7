// Image lists by handle: pictures of one size, each with its mask, drawn by number.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

using HIMAGELIST = HANDLE;

constexpr UINT ILC_MASK = 0x0001, ILC_COLOR32 = 0x0020;
constexpr UINT ILD_NORMAL = 0x0000, ILD_TRANSPARENT = 0x0001, ILD_MASK = 0x0010;

/// An empty list of cx x cy images; 0 for a size that is not positive.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
/// False for a list that is not there, or one that belongs to the system and lives as long as the program.
BOOL ImageList_Destroy(HIMAGELIST list);
/// Adds a copy of the icon, scaled to the list's size; its index, or -1.
int ImageList_AddIcon(HIMAGELIST list, HICON icon);
/// The number of images; 0 for a handle that is no list.
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
/// Draws image `index` with its mask (ILD_MASK: the mask alone); false for a bad list or index.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
/// A new icon of image `index`, which the caller destroys; 0 for a bad list or index.
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);

/// Makes a list that ImageList_Destroy refuses to free: the system's own lists.
HIMAGELIST ImageList_CreateShared(int cx, int cy);

}  // namespace zyk::win
