// Path helpers: trailing slashes, the program's folder and name, and file
// names shortened for display. Paths use '/'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyk {

/// `path` with a '/' appended unless it ends with one; an empty path gives "/".
std::string ZYKSlashAdd(std::string_view path);
/// `path` without its one trailing '/'; an empty or blank path unchanged.
std::string ZYKSlashRemove(std::string_view path);
/// The folder of the running program, with a trailing '/'.
std::string ZYKAppPath();
/// The registry key named after the program: "SOFTWARE\" and its file name
/// without folder and extension.
std::string ZYKAppIniName();
/// The file name without folder and extension.
std::string ZYKExtractFileName(std::string_view fileName);
/// `fileName` shortened for display to at most `maxLen` characters where that
/// can be done by replacing leading folders with ".../" and then dropping the
/// drive and folders; the bare name is the shortest it gets.
std::string ZYKShrunkFileName(std::string_view fileName, int32_t maxLen);

}  // namespace zyk
