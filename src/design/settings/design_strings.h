// The texts of the design-time editors, one string resource each, fetched by id when used, so that a
// translation replaces them without a rebuild. They live in a namespace of their own: a few share their names with
// the run-time library's texts.
#pragma once

#include <span>

#include <zyk/platform/rtl/resources/string_table.h>

namespace zyk::zykpecst {

inline constexpr ResString IDS_IMLDEFAULTEXT{65392, "iml"};
inline constexpr ResString IDS_BMLDEFAULTEXT{65393, "bml"};
inline constexpr ResString IDS_SAVEBMPAS{65408, "Save Bitmap-File as..."};
inline constexpr ResString IDS_PLAY{65409, "&Play"};
inline constexpr ResString IDS_ACTUALWAVE{65410, "Current Wave:"};
inline constexpr ResString IDS_WAVECAPTION{65411, "Select Wave"};
inline constexpr ResString IDS_WAVEFILTER{65412, "Wave-Files (*.wav)|*.wav"};
inline constexpr ResString IDS_NOWAVESELECTED{65413, "No Wave-File selected"};
inline constexpr ResString IDS_LOADLIST{65414, "Load List"};
inline constexpr ResString IDS_SAVELIST{65415, "Save List"};
inline constexpr ResString IDS_CHANGE{65416, "Chan&ge"};
inline constexpr ResString IDS_UP{65417, "&Up"};
inline constexpr ResString IDS_DOWN{65418, "&Down"};
inline constexpr ResString IDS_TESTDIALOG{65419, "Test dialog..."};
inline constexpr ResString IDS_HELPFILTER{65420, "Helpfiles (*.hlp)|*.hlp"};
inline constexpr ResString IDS_HELPTITLE{65421, "Specify HelpFile"};
inline constexpr ResString IDS_IMLFILTER{65422, "Imagelist-Files (*.iml)|*.iml"};
inline constexpr ResString IDS_BMLFILTER{65423, "BitmapList-Files (*.bml)|*.bml"};
inline constexpr ResString IDS_About{65429, "(About...)"};
inline constexpr ResString IDS_DESCRIPTION{65430, "Component-Suite (international version)"};
inline constexpr ResString IDS_LOAD{65431, "&Load"};
inline constexpr ResString IDS_SAVE{65432, "&Save"};
inline constexpr ResString IDS_SAVEFILEAS{65433, "Save File as..."};
inline constexpr ResString IDS_CLEAR{65434, "&Clear"};
inline constexpr ResString IDS_ADD{65435, "&Add"};
inline constexpr ResString IDS_REMOVE{65436, "&Remove"};
inline constexpr ResString IDS_PATHS{65437, "Paths:"};
inline constexpr ResString IDS_CLEARLIST{65438, "Clear &List"};
inline constexpr ResString IDS_DELETELIST{65439, "Really delete List?"};

/// The 29 texts in the order of their ids.
std::span<const ResString> DesignStrings();

}  // namespace zyk::zykpecst
