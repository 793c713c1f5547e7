/*
 * Builds the drive table afresh for each query, from the mount source that was set or else from
 * /proc/self/mounts. DriveMountPoint turns a drive name or a path into a mount point; the type and
 * volume queries look that point up in the table, and the space and volume queries pass it to
 * statvfs. As nothing is cached, two reads within one call can see different mounts, so a lookup
 * may find no entry.
 */
#include <zyk/platform/system/files/drives.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/process/last_error.h>

namespace zyk {

namespace {

bool OneOf(const std::string& value, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&](const char* item) { return value == item; });
}

bool IsRemote(const std::string& type) {
  return OneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "ceph", "glusterfs"});
}

bool IsCd(const std::string& type) { return OneOf(type, {"iso9660", "udf"}); }

// /proc/self/mounts writes blanks and such as octal escapes.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash starts an escape only when three more characters follow and the first is a
    // digit: "\040" gives 0*64 + 4*8 + 0 = 32, a blank. Other text is copied as it is.
    if (text[i] == '\\' && i + 3 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

MountSource& Mounts() {
  static MountSource source;
  return source;
}

std::mutex mountsMutex;

}  // namespace

void SetMountSource(MountSource source) {
  std::lock_guard lock(mountsMutex);
  Mounts() = std::move(source);
}

std::vector<DriveEntry> DriveTable() {
  MountSource source;
  {
    std::lock_guard lock(mountsMutex);
    // Copied so that the source runs without the lock and may itself call SetMountSource without a
    // deadlock.
    source = Mounts();
  }
  if (source) return DriveTableFrom(source());
  std::ifstream file("/proc/self/mounts");
  std::stringstream text;
  text << file.rdbuf();
  return DriveTableFrom(text.str());
}

std::vector<DriveEntry> DriveTableFrom(std::string_view text) {
  std::vector<DriveEntry> table;
  std::istringstream mounts{std::string(text)};
  std::string line;
  // Added to the table even when the list is empty or has no "/" line, so C is always there.
  DriveEntry root{'C', "/", "", ""};
  std::vector<DriveEntry> others;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    fields >> device >> point >> type;
    // Unescaped only after the split: a blank in the name would otherwise end the field early.
    point = Unescape(point);
    // The root skips the filter below, so it counts whatever its type; a later "/" line replaces
    // an earlier one.
    if (point == "/") {
      root.device = device;
      root.type = type;
      continue;
    }
    if (!device.starts_with("/dev/") && !IsRemote(type) && !IsCd(type)) continue;
    // The first line for a mount point wins, so a point has at most one letter and EntryFor at
    // most one match.
    if (std::any_of(others.begin(), others.end(), [&](const DriveEntry& e) { return e.mountPoint == point; })) continue;
    others.push_back({0, point, device, type});
  }
  table.push_back(root);
  char letter = 'D';
  for (DriveEntry& entry : others) {
    // D to Z is room for 23 mounts besides the root. Later ones are left out, and a path on them
    // resolves to the nearest listed mount above it.
    if (letter > 'Z') break;
    entry.letter = letter++;
    table.push_back(entry);
  }
  return table;
}

std::string DriveMountPoint(const char* root) {
  const auto table = DriveTable();
  std::string text = root ? root : "";
  if (text.empty()) {
    std::error_code error;
    text = std::filesystem::current_path(error).string();
  }
  // Only a bare drive is taken here: "d:", "D:\" or "D:/". "D:\folder" falls through and, as it
  // does not start with "/", names no drive.
  if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])) &&
      (text.size() == 2 || ((text[2] == '\\' || text[2] == '/') && text.size() == 3))) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    for (const DriveEntry& entry : table)
      if (entry.letter == letter) return entry.mountPoint;
    return "";
  }
  if (text.front() != '/') return "";
  // The longest mount point that holds the path.
  std::error_code error;
  // Resolves links and dots, and allows a tail that does not exist. On failure the path is empty
  // and only "/" matches.
  const std::string path = std::filesystem::weakly_canonical(text, error).string();
  std::string best;
  for (const DriveEntry& entry : table) {
    const std::string& point = entry.mountPoint;
    // The added slash keeps "/mnt/data2" off the mount "/mnt/data"; the root is tested apart
    // because the slash would turn it into "//".
    const bool holds = point == "/" || path == point || path.starts_with(point + "/");
    if (holds && point.size() > best.size()) best = point;
  }
  return best.empty() ? "/" : best;
}

namespace {

const DriveEntry* EntryFor(const std::vector<DriveEntry>& table, const std::string& point) {
  for (const DriveEntry& entry : table)
    if (entry.mountPoint == point) return &entry;
  return nullptr;
}

std::string LabelOf(const std::string& device) {
  std::error_code error;
  for (const auto& link : std::filesystem::directory_iterator("/dev/disk/by-label", error)) {
    std::error_code ignored;
    // Compares what the paths lead to, not their text: the link and the mounted device path differ
    // in name yet can be one device.
    if (std::filesystem::equivalent(link.path(), device, ignored)) {
      std::string label;
      const std::string name = link.path().filename().string();
      for (size_t i = 0; i < name.size(); ++i) {  // udev writes "\x20" for a blank
        if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size()) {
          label += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
          i += 3;
        } else {
          label += name[i];
        }
      }
      return label;
    }
  }
  return "";
}

}  // namespace

}  // namespace zyk

namespace zyk::win {

DWORD GetLogicalDrives() {
  DWORD mask = 0;
  for (const DriveEntry& entry : DriveTable()) mask |= DWORD{1} << (entry.letter - 'A');
  return mask;
}

DWORD GetLogicalDriveStrings(DWORD size, char* buffer) {
  std::string list;
  for (const DriveEntry& entry : DriveTable()) {
    list += entry.letter;
    list += ":\\";
    list += '\0';
  }
  // With C and D the list has 8 characters: a buffer of 8 gives 9, the size needed, while one of 9
  // is filled and gives 8.
  if (!buffer || list.size() + 1 > size) return static_cast<DWORD>(list.size() + 1);
  std::memcpy(buffer, list.data(), list.size());
  buffer[list.size()] = '\0';
  return static_cast<DWORD>(list.size());
}

UINT GetDriveType(const char* root) {
  const auto table = DriveTable();
  const std::string point = DriveMountPoint(root);
  const DriveEntry* entry = point.empty() ? nullptr : EntryFor(table, point);
  if (!entry) return DRIVE_NO_ROOT_DIR;
  if (IsRemote(entry->type)) return DRIVE_REMOTE;
  if (IsCd(entry->type)) return DRIVE_CDROM;
  // The table drops tmpfs and ramfs mounts whose device is not under /dev/, so this mostly answers
  // for a root of that type.
  if (entry->type == "tmpfs" || entry->type == "ramfs") return DRIVE_RAMDISK;
  if (point.starts_with("/media/") || point.starts_with("/run/media/")) return DRIVE_REMOVABLE;
  return DRIVE_FIXED;
}

namespace {

bool StatDrive(const char* root, struct statvfs& info) {
  const std::string point = DriveMountPoint(root);
  if (point.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  if (::statvfs(point.c_str(), &info) != 0) {
    FailFromErrno();
    return false;
  }
  return true;
}

// A count too large for 32 bits becomes 4294967295 instead of wrapping to a small number.
DWORD Clip(uint64_t value) { return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<DWORD>(value); }

}  // namespace

BOOL GetDiskFreeSpace(const char* root, DWORD* sectorsPerCluster, DWORD* bytesPerSector, DWORD* freeClusters,
                      DWORD* totalClusters) {
  struct statvfs info {};
  if (!StatDrive(root, info)) return FALSE;
  const uint64_t fragment = info.f_frsize ? info.f_frsize : info.f_bsize;
  // A fragment of 4096 gives 8 sectors and a cluster of 4096. One below 512 is raised to a single
  // sector, which is why the counts below are rescaled from fragments to clusters.
  const uint64_t sectors = std::max<uint64_t>(1, fragment / 512);
  const uint64_t cluster = sectors * 512;
  if (sectorsPerCluster) *sectorsPerCluster = static_cast<DWORD>(sectors);
  if (bytesPerSector) *bytesPerSector = 512;
  if (freeClusters) *freeClusters = Clip(info.f_bavail * fragment / cluster);
  if (totalClusters) *totalClusters = Clip(info.f_blocks * fragment / cluster);
  return TRUE;
}

BOOL GetDiskFreeSpaceEx(const char* root, uint64_t* freeToCaller, uint64_t* total, uint64_t* totalFree) {
  struct statvfs info {};
  if (!StatDrive(root, info)) return FALSE;
  const uint64_t fragment = info.f_frsize ? info.f_frsize : info.f_bsize;
  // f_bavail leaves out the blocks reserved for privileged users, which f_bfree includes.
  if (freeToCaller) *freeToCaller = info.f_bavail * fragment;
  if (total) *total = info.f_blocks * fragment;
  if (totalFree) *totalFree = info.f_bfree * fragment;
  return TRUE;
}

BOOL GetVolumeInformation(const char* root, char* volumeName, DWORD volumeNameSize, DWORD* serialNumber,
                          DWORD* maximumComponentLength, DWORD* fileSystemFlags, char* fileSystemName,
                          DWORD fileSystemNameSize) {
  struct statvfs info {};
  if (!StatDrive(root, info)) return FALSE;
  const auto table = DriveTable();
  const DriveEntry* entry = EntryFor(table, DriveMountPoint(root));
  const std::string label = entry ? LabelOf(entry->device) : "";
  const std::string type = entry ? entry->type : "";
  if (volumeName && CopyToBuffer(label, volumeName, volumeNameSize) > label.size()) {
    SetLastError(ERROR_MORE_DATA);
    return FALSE;
  }
  if (fileSystemName && CopyToBuffer(type, fileSystemName, fileSystemNameSize) > type.size()) {
    SetLastError(ERROR_MORE_DATA);
    return FALSE;
  }
  // Folds both halves of the id into 32 bits: 0x0000000100000003 gives 3 ^ 1 = 2.
  if (serialNumber) *serialNumber = static_cast<DWORD>(info.f_fsid ^ (uint64_t{info.f_fsid} >> 32));
  if (maximumComponentLength) *maximumComponentLength = static_cast<DWORD>(info.f_namemax);
  if (fileSystemFlags)
    *fileSystemFlags = FILE_CASE_SENSITIVE_SEARCH | FILE_CASE_PRESERVED_NAMES | FILE_UNICODE_ON_DISK |
                       ((info.f_flag & ST_RDONLY) ? FILE_READ_ONLY_VOLUME : 0);
  return TRUE;
}

DWORD WNetGetConnection(const char* localName, char* remoteName, DWORD* length) {
  if (!localName || !length) return ERROR_INVALID_PARAMETER;
  const std::string_view name(localName);
  if (name.size() != 2 || name[1] != ':') return ERROR_BAD_DEVICE;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  for (const DriveEntry& entry : DriveTable()) {
    if (entry.letter != letter) continue;
    if (!IsRemote(entry.type)) return ERROR_NOT_CONNECTED;
    // Includes the final zero: "//server/share" needs 15.
    const auto needed = static_cast<DWORD>(entry.device.size() + 1);
    if (!remoteName || *length < needed) {
      *length = needed;
      return ERROR_MORE_DATA;
    }
    std::memcpy(remoteName, entry.device.c_str(), needed);
    return NO_ERROR;
  }
  return ERROR_BAD_DEVICE;
}

UINT SetErrorMode(UINT mode) {
  static std::atomic<UINT> current{0};
  // Stores the new mode and answers the old in one step, so concurrent callers each get the mode
  // they replaced; the first gets 0.
  return current.exchange(mode);
}

}  // namespace zyk::win
