// Drives: the mounted file systems in one table that gives each a letter.
// "C:\" is "/"; the others follow in the order of /proc/self/mounts from D on.
// Only block devices, network and CD file systems count; the kernel's own
// (proc, sysfs, cgroup, tmpfs and the like) do not. A root may be given as
// "D:\", "D:" or "D:/", or as any path, which names the file system it is on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr UINT DRIVE_UNKNOWN = 0;
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
constexpr UINT DRIVE_CDROM = 5;
constexpr UINT DRIVE_RAMDISK = 6;

/// Bit 0 for A, bit 2 for C, ...
DWORD GetLogicalDrives();
/// "C:\", zero, "D:\", zero, ..., a second zero; answers the length without the
/// last zero, or the size needed when the buffer is too small.
DWORD GetLogicalDriveStrings(DWORD size, char* buffer);
/// nullptr means the current folder's drive.
UINT GetDriveType(const char* root);
/// Counts in 32 bits (clipped): 512-byte sectors, clusters of the file system's fragment size.
BOOL GetDiskFreeSpace(const char* root, DWORD* sectorsPerCluster, DWORD* bytesPerSector, DWORD* freeClusters,
                      DWORD* totalClusters);
/// Bytes in 64 bits: free to the caller, total, free in all.
BOOL GetDiskFreeSpaceEx(const char* root, uint64_t* freeToCaller, uint64_t* total, uint64_t* totalFree);
/// Label (from /dev/disk/by-label), serial (the file system id), longest name,
/// flags and the file system's type ("ext4").
BOOL GetVolumeInformation(const char* root, char* volumeName, DWORD volumeNameSize, DWORD* serialNumber,
                          DWORD* maximumComponentLength, DWORD* fileSystemFlags, char* fileSystemName,
                          DWORD fileSystemNameSize);

/// The network name behind a drive ("E:"): the remote file system's source,
/// as mounted ("//server/share", "server:/export"). ERROR_NOT_CONNECTED for a
/// local drive, ERROR_BAD_DEVICE for no drive, ERROR_MORE_DATA (and the size
/// needed) for a short buffer.
DWORD WNetGetConnection(const char* localName, char* remoteName, DWORD* length);
constexpr DWORD NO_ERROR = 0;
constexpr DWORD ERROR_BAD_DEVICE = 1200;
constexpr DWORD ERROR_NOT_CONNECTED = 2250;

/// The process's error mode; nothing here shows error boxes, so the mode is
/// only kept and answered.
UINT SetErrorMode(UINT mode);
constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
constexpr UINT SEM_NOGPFAULTERRORBOX = 0x0002;
constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;

constexpr DWORD FILE_CASE_SENSITIVE_SEARCH = 0x00000001;
constexpr DWORD FILE_CASE_PRESERVED_NAMES = 0x00000002;
constexpr DWORD FILE_UNICODE_ON_DISK = 0x00000004;
constexpr DWORD FILE_READ_ONLY_VOLUME = 0x00080000;

}  // namespace zyk::win

namespace zyk {

/// One mounted file system of the drive table.
struct DriveEntry {
  char letter = 'C';
  std::string mountPoint;
  std::string device;
  std::string type;
};
/// The table as it is now.
std::vector<DriveEntry> DriveTable();
/// Where the mount list comes from, in the form of /proc/self/mounts: tests give one of their own. An empty
/// source puts the system's list back.
using MountSource = std::function<std::string()>;
void SetMountSource(MountSource source);
/// The table of a mount list in the form of /proc/self/mounts.
std::vector<DriveEntry> DriveTableFrom(std::string_view mounts);
/// The mount point a root names; "" when it names no drive.
std::string DriveMountPoint(const char* root);

}  // namespace zyk
