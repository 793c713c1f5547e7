// The folders the system services keep things in.
#pragma once

#include <string>
#include <string_view>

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
/// $HOME, else the account's home folder.
std::string HomeFolder();
/// Where programs keep their data: $XDG_DATA_HOME, else ~/.local/share.
std::string DataFolder();
/// One of the desktop's folders of the user, by its key in user-dirs.dirs ("DESKTOP", "DOCUMENTS",
/// "TEMPLATES"...), else ~/`fallback`.
std::string UserFolder(std::string_view key, std::string_view fallback);

}  // namespace zyk
