// The folders the system services keep things in.
#pragma once

#include <string>

namespace zyk {

/// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config. It stands
/// for the Windows folder, where INI files with a bare name live.
std::string ConfigFolder();
/// Where per-session locks live: $XDG_RUNTIME_DIR, else the temporary folder.
std::string RuntimeFolder();
/// $TMPDIR, else /tmp; without a trailing '/'.
std::string TempFolder();
/// A bare file name (no '/') placed in the configuration folder; a path unchanged.
std::string InConfigFolder(const std::string& fileName);

}  // namespace zyk
