// What kind of file a name is and which program the desktop opens it with: the MIME database and the default
// applications, through GIO (loaded on first use). Without GIO every answer is empty.
#pragma once

#include <string>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

/// The MIME type of the file, by its name and its first bytes; empty when the database cannot be asked.
std::string FileContentType(const std::string& path);
/// The type's description in words ("plain text document"); empty for an unknown or a generic type.
std::string ContentTypeDescription(const std::string& type);
/// The full path of the program the desktop opens the type with; empty when there is none.
std::string DefaultProgramFor(const std::string& type);

}  // namespace zyk

namespace zyk::win {

/// Puts into `result` (MAX_PATH bytes) the full path of the program the file is opened with, and answers above
/// 32; SE_ERR_FNF when the file is missing, SE_ERR_NOASSOC when no program is associated. A relative name is
/// taken from `directory` when one is given.
HINSTANCE FindExecutable(const char* file, const char* directory, char* result);

}  // namespace zyk::win
