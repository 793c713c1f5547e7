#include <zyk/platform/system/shell/shell_icons.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/bitmaps/image_list.h>
#include <zyk/platform/gdi/bitmaps/painted_icon.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/shapes.h>
#include <zyk/platform/system/files/drives.h>
#include <zyk/platform/system/shell/file_icons.h>
#include <zyk/platform/system/shell/file_types.h>

namespace zyk::win {

namespace {

constexpr COLORREF kBlack = 0x000000, kGrey = 0x808080, kSilver = 0xC0C0C0, kWhite = 0xFFFFFF, kGreen = 0x00C000,
                   kYellow = 0x00E0FF, kNavy = 0x800000;

/// The generic pictures of things that are not drives, numbered after the drive kinds.
constexpr UINT kFolderPicture = 10, kProgramPicture = 11, kDocumentPicture = 12;

/// Draws the drive's picture on a 16-unit grid scaled by `k`; in the mask every filled shape is black.
void DrawDrive(HDC dc, UINT kind, int k, bool mask) {
  auto shape = [&](COLORREF fill, COLORREF edge, auto draw) {
    const gdi::OwnedObject brush(CreateSolidBrush(mask ? kBlack : fill));
    const gdi::OwnedObject pen(CreatePen(PS_SOLID, k, mask ? kBlack : edge));
    const gdi::SelectedObject brushSelected(dc, brush.Get());
    const gdi::SelectedObject penSelected(dc, pen.Get());
    draw();
  };
  auto box = [&](int l, int t, int r, int b, COLORREF fill) {
    shape(fill, kBlack, [&] { Rectangle(dc, l * k, t * k, r * k, b * k); });
  };
  auto line = [&](int x1, int y1, int x2, int y2, COLORREF colour) {
    shape(colour, colour, [&] {
      MoveToEx(dc, x1 * k, y1 * k, nullptr);
      LineTo(dc, x2 * k, y2 * k);
    });
  };
  switch (kind) {
    case kFolderPicture:
      box(1, 3, 7, 5, kYellow);
      box(1, 4, 15, 13, kYellow);
      break;
    case kProgramPicture:
      box(1, 2, 15, 14, kWhite);
      box(1, 2, 15, 5, kNavy);
      break;
    case kDocumentPicture:
      box(3, 1, 13, 15, kWhite);
      for (int y = 5; y < 13; y += 2) line(5, y, 11, y, kGrey);
      break;
    case DRIVE_CDROM:
      shape(kSilver, kGrey, [&] { Ellipse(dc, 1 * k, 1 * k, 15 * k, 15 * k); });
      shape(kWhite, kGrey, [&] { Ellipse(dc, 6 * k, 6 * k, 10 * k, 10 * k); });
      break;
    case DRIVE_REMOVABLE:
      box(1, 4, 15, 12, kSilver);
      line(3, 7, 13, 7, kBlack);
      break;
    case DRIVE_REMOTE:
      box(1, 2, 15, 9, kSilver);
      line(8, 9, 8, 13, kBlack);
      line(3, 13, 14, 13, kBlack);
      break;
    case DRIVE_RAMDISK:
      box(1, 5, 15, 11, kGreen);
      for (int x = 3; x < 14; x += 3) line(x, 11, x, 13, kBlack);
      break;
    default:  // a fixed disk
      box(1, 5, 15, 11, kSilver);
      box(11, 8, 13, 9, kGreen);
      break;
  }
}

HICON DriveIcon(UINT kind, int size) {
  return gdi::PaintIcon(size, size, [&](HDC image, HDC mask) {
    DrawDrive(mask, kind, size / 16, true);
    DrawDrive(image, kind, size / 16, false);
    return true;
  });
}

/// "C:\", "c:" or "C:/": a drive's root.
bool IsDriveRoot(std::string_view path) {
  return path.size() >= 2 && path.size() <= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
         (path.size() == 2 || path[2] == '\\' || path[2] == '/');
}

/// The drive kinds that have an icon, in the order of the system image lists.
constexpr UINT kFirstDriveKind = DRIVE_REMOVABLE, kLastDriveKind = DRIVE_RAMDISK;

/// The shell's image list of the size: every picture the shell draws, made once for the program.
HIMAGELIST SystemImageList(bool small) {
  static HIMAGELIST lists[2] = {};
  static std::once_flag made;
  std::call_once(made, [] {
    for (int i = 0; i < 2; ++i) {
      const int size = i ? 16 : 32;
      lists[i] = ImageList_CreateShared(size, size);
      for (UINT kind = kFirstDriveKind; kind <= kLastDriveKind; ++kind) {
        const HICON icon = DriveIcon(kind, size);
        ImageList_AddIcon(lists[i], icon);
        DestroyIcon(icon);
      }
      for (UINT kind : {kFolderPicture, kProgramPicture, kDocumentPicture}) {
        const HICON icon = DriveIcon(kind, size);
        ImageList_AddIcon(lists[i], icon);
        DestroyIcon(icon);
      }
    }
  });
  return lists[small ? 1 : 0];
}

/// Whether the file's name says it may hold icons of its own: an icon file, a program or a library.
bool MayHoldIcons(std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return false;
  std::string extension(path.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == "ico" || extension == "exe" || extension == "dll";
}

/// What the shell tells of a file or folder that is not a drive's root.
UINT_PTR FileInfo(const char* path, SHFILEINFO* info, UINT flags) {
  struct stat status {};
  if (::stat(path, &status) != 0) return 0;
  const UINT picture = S_ISDIR(status.st_mode)                                 ? kFolderPicture
                       : (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 ? kProgramPicture
                                                                               : kDocumentPicture;
  const bool small = (flags & SHGFI_SMALLICON) != 0;
  if (flags & SHGFI_TYPENAME) {
    const std::string name = S_ISDIR(status.st_mode) ? std::string() : ContentTypeDescription(FileContentType(path));
    // Cut at a character's start, so that the zero always fits.
    size_t length = std::min(name.size(), sizeof info->szTypeName - 1);
    while (length > 0 && length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    std::memcpy(info->szTypeName, name.data(), length);
    info->szTypeName[length] = 0;
  }
  // A file that holds icons shows its first one; the image lists keep to the generic pictures.
  HICON own = 0;
  if (!S_ISDIR(status.st_mode) && (flags & (SHGFI_ICONLOCATION | SHGFI_ICON)) && MayHoldIcons(path))
    ExtractIconEx(path, 0, small ? nullptr : &own, small ? &own : nullptr, 1);
  if (flags & SHGFI_ICONLOCATION) {
    const size_t length = own ? std::min(std::strlen(path), sizeof info->szDisplayName - 1) : 0;
    std::memcpy(info->szDisplayName, path, length);
    info->szDisplayName[length] = 0;
    info->iIcon = 0;
  }
  if (flags & SHGFI_ICON) {
    info->hIcon = own ? own : DriveIcon(picture, small ? 16 : 32);
    if (!info->hIcon) return 0;
  } else if (own) {
    DestroyIcon(own);
  }
  if (flags & SHGFI_SYSICONINDEX) {
    info->iIcon = static_cast<int>(kLastDriveKind - kFirstDriveKind + 1 + picture - kFolderPicture);
    return SystemImageList(small);
  }
  return 1;
}

}  // namespace

UINT_PTR SHGetFileInfo(const char* path, DWORD, SHFILEINFO* info, UINT size, UINT flags) {
  if (!path || !info || size < sizeof(SHFILEINFO)) return 0;
  const bool small = (flags & SHGFI_SMALLICON) != 0;
  const bool listAsked = (flags & SHGFI_SYSICONINDEX) != 0;
  if (listAsked && !*path) return SystemImageList(small);
  if (!IsDriveRoot(path)) return FileInfo(path, info, flags);
  if (!(flags & (SHGFI_ICON | SHGFI_SYSICONINDEX))) return 0;
  const UINT kind = GetDriveType(path);
  if (kind < kFirstDriveKind || kind > kLastDriveKind) return 0;
  if (flags & SHGFI_ICON) {
    info->hIcon = DriveIcon(kind, small ? 16 : 32);
    if (!info->hIcon) return 0;
  }
  if (!listAsked) return 1;
  info->iIcon = static_cast<int>(kind - kFirstDriveKind);
  return SystemImageList(small);
}

}  // namespace zyk::win
