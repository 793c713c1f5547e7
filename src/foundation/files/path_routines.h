// Path helpers: trailing slashes, the program's folder and name, and file
// names shortened for display. Paths use '/'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

/// Which folder a file name is placed in; ppFixed: none, the name stays as it is.
ZYK_ENUM(TZYKPathPrefix, ppWindows, ppSystem, ppProgram, ppFixed)

/// `path` with a '/' appended unless it ends with one; an empty path gives "/".
std::string ZYKSlashAdd(std::string_view path);
/// `path` without its one trailing '/'; an empty or blank path unchanged.
std::string ZYKSlashRemove(std::string_view path);
/// The folder of the running program, with a trailing '/'.
std::string ZYKAppPath();
/// The registry key named after the program: "SOFTWARE\" and its file name
/// without folder and extension.
std::string ZYKAppIniName();
/// The system folder (of the shared libraries); empty when it cannot be had.
std::string ZYKSystemDirectory();
/// The folder that stands for the Windows folder: the user's configuration
/// folder. Empty when it cannot be had.
std::string ZYKWindowsDirectory();
/// The folder `prefix` names, with a trailing '/' when `withSlash` is set and
/// without one otherwise; empty for ppFixed.
std::string ZYKCreatePathPrefix(TZYKPathPrefix prefix, bool withSlash);
/// The file name without folder and extension.
std::string ZYKExtractFileName(std::string_view fileName);
/// `fileName` shortened for display to at most `maxLen` characters where that
/// can be done by replacing leading folders with ".../" and then dropping the
/// drive and folders; the bare name is the shortest it gets.
std::string ZYKShrunkFileName(std::string_view fileName, int32_t maxLen);

}  // namespace zyk
