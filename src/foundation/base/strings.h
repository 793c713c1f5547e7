// Shared declarations of the library's base unit; it brings the library's string resources with it.
#pragma once

#include <string_view>

#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

/// The design-time About text (at most 10 characters) that every component class publishes.
ZYK_NAMED_STRING(TZYKAboutVar)
/// The mouse-wheel event of the control bases.
using TZYKMouseWheelEvent = Event<void(TObject* sender, int MouseX, int MouseY, int Delta)>;
/// The name of the hidden form-file property in which list items and list references are streamed.
inline constexpr std::string_view IDS_INTERNAL = "Internal";
/// The letter case in which file-drop components report dropped file names.
ZYK_ENUM(TZYKCharCase, ccNormal, ccLowerCase, ccUpperCase)

}  // namespace zyk
