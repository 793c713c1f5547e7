// File names as text: parts, extensions, absolute forms and masks. Paths are
// native (`/`, case-sensitive); masks and extension tests ignore case.
#pragma once

#include <string>
#include <string_view>

namespace zyk {

constexpr char PathDelim = '/';
constexpr char DriveDelim = '\0';  ///< there are no drive letters in native paths
constexpr char PathSep = ':';      ///< between the folders of a search path

bool IsPathDelimiter(std::string_view name, int index);  ///< `index` is 1-based
std::string IncludeTrailingPathDelimiter(std::string_view name);
/// Without a trailing '/', except for the root itself.
std::string ExcludeTrailingPathDelimiter(std::string_view name);

/// The name after the last '/'.
std::string ExtractFileName(std::string_view name);
/// The folder with its trailing '/': "/a/b/c.txt" gives "/a/b/".
std::string ExtractFilePath(std::string_view name);
/// The folder without the trailing '/' (but "/" for the root): "/a/b/c.txt" gives "/a/b".
std::string ExtractFileDir(std::string_view name);
/// The extension with its dot ("c.tar.gz" gives ".gz"); "" when the name has none.
std::string ExtractFileExt(std::string_view name);
/// "//server/share" of a network path; "" for every local path.
std::string ExtractFileDrive(std::string_view name);
/// The name with another extension (`extension` includes the dot, or is empty to remove it).
std::string ChangeFileExt(std::string_view name, std::string_view extension);
/// An absolute name: relative ones start at the current folder; "." and ".." are resolved
/// as text (links are not followed).
std::string ExpandFileName(std::string_view name);

/// Whether a name fits a mask of '*' and '?' without regard to case. "*.*" and
/// "*" fit every name, with a dot or without; "name.*" fits "name" too.
bool MatchesMask(std::string_view name, std::string_view mask);

}  // namespace zyk
