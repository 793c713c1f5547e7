// Custom colour lists: Name=Value lines kept in one section of an INI file or
// of a registry key seen as one, and the host IDE's own custom colours in
// "DELPHI32.INI".
#pragma once

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/object.h>
#include <string>

namespace zyk {

/// Clears `strings` and reads the section's Name=Value lines into them. The
/// INI object is a TIniFile or a TRegIniFile; any other object, no object or
/// no list changes nothing.
void ZYKLoadCustomColorList(TObject* ini, const std::string& section, TStrings* strings);
/// Writes each line that holds "=" as a key of the section, with the value of
/// the first line of that name (names match without regard to case). Keys the
/// lines do not name stay. An unsuitable INI object changes nothing.
void ZYKSaveCustomColorList(TObject* ini, const std::string& section, TStrings* strings);

/// The same on an INI file opened by name for the call.
void ZYKLoadCustomColorFromIniFile(const std::string& fileName, const std::string& section, TStrings* strings);
void ZYKSaveCustomColorToIniFile(const std::string& fileName, const std::string& section, TStrings* strings);

/// The host IDE's custom colours: section SCustomColors of "DELPHI32.INI" in
/// the user's configuration folder.
void ZYKLoadDelphiCustomColor(TStrings* strings);
void ZYKSaveDelphiCustomColor(TStrings* strings);

}  // namespace zyk
