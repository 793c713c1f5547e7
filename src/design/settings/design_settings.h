// The settings that the design-time side keeps for the developer, below one registry key of the current user:
// the switches of the optional property editors (section "Global") and the folder that the list editors' file
// dialogs last used (section "PicPaths"). Each access opens the key, reads or writes one value and closes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyk {

/// The key, below HKEY_CURRENT_USER, that holds every design-time setting.
std::string ZYKTOOLS_REGISTRYPATH();
inline constexpr std::string_view ZYKTOOLS_VERSION = "4.51";
/// The version text that the about box shows.
std::string ZYKTOOLS_VERSIONNAME();
inline constexpr std::string_view ZYKTOOLS_COPYRIGHT = "Copyright (c) Zykware. All rights reserved.";
inline constexpr std::string_view REG_PicPaths = "PicPaths";

/// Section and value of the switches of the optional property editors.
inline constexpr std::string_view REG_Global = "Global";
inline constexpr std::string_view REG_GlobalMain = "Main";
/// The switches when nothing is stored: all five editors on (bit 6, which switches nothing, comes along).
inline constexpr int32_t defGlobalMain = 95;

/// The bits of the switches, one optional property editor each.
inline constexpr int32_t geBrushEditor = 1;
inline constexpr int32_t geCaptionEditor = 2;
inline constexpr int32_t geHintEditor = 4;
inline constexpr int32_t geStringListEditor = 8;
inline constexpr int32_t geStringEditor = 16;

/// One switch as the about box offers it: its bit and the text of its check-group item.
struct OptionalEditorSwitch {
  int32_t bit;
  std::string_view itemText;
};
/// The five switches in bit order (the last text ends in a blank).
inline constexpr OptionalEditorSwitch kOptionalEditorSwitches[] = {
    {geBrushEditor, "Enable extended T&Brush editor"},   {geCaptionEditor, "Enable extended T&Caption editor"},
    {geHintEditor, "Enable extended T&Hint editor"},     {geStringListEditor, "Enable extended TStrin&gs editor"},
    {geStringEditor, "Enable extended &String editor "},
};

/// Stores `path`, a folder ending in the path separator, as the list editors' folder. A failing store raises
/// ERegistryException.
void ZYKSaveListPath(const std::string& path);
/// The list editors' folder; "" when none was stored.
std::string ZYKRestoreListPath();

/// The switches of the optional property editors as stored, defGlobalMain when absent; the registration of the
/// editors reads them once as it runs, the about box when it opens.
int32_t ZYKReadGlobalMain();
/// Stores the switches as given (the about box writes back what it shows, changed or not).
void ZYKWriteGlobalMain(int32_t value);

}  // namespace zyk
