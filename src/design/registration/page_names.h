// The names of the palette pages that the library fills, in the order they first receive a component.
#pragma once

#include <string_view>

namespace zyk {

inline constexpr std::string_view CTRL_STANDARD = "ZYK Std";
inline constexpr std::string_view CTRL_CONTAINER = "ZYK Cont";
inline constexpr std::string_view CTRL_EXTENDED = "ZYK Ext";
inline constexpr std::string_view CTRL_EDIT = "ZYK Edit";
inline constexpr std::string_view CTRL_DIALOG = "ZYK Dlg";
inline constexpr std::string_view CTRL_SYSTEM = "ZYK Sys";
inline constexpr std::string_view CTRL_MULTIMEDIA = "ZYK MM";
inline constexpr std::string_view CTRL_DATABASE = "ZYK DB";
/// The page of the former version's components; nothing is put on it.
inline constexpr std::string_view CTRL_V3COMP = "ZYK 3.X";

}  // namespace zyk
