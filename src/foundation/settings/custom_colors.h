// Custom colour lists: Name=Value lines kept in one section of an INI file, and
// the host IDE's own custom colours in "DELPHI32.INI".
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/rtl/object.h>

namespace zyk {

/// Clears `strings` and reads the section's Name=Value lines into them. An
/// INI object of any other class than an INI file, or none, changes nothing.
void ZYKLoadCustomColorList(TObject* ini, const std::string& section, std::vector<std::string>& strings);
/// Writes each line that holds "=" as a key of the section, with the value of
/// the first line of that name (names match without regard to case). Keys the
/// lines do not name stay. An unsuitable INI object changes nothing.
void ZYKSaveCustomColorList(TObject* ini, const std::string& section, const std::vector<std::string>& strings);

/// The same on an INI file opened by name for the call.
void ZYKLoadCustomColorFromIniFile(const std::string& fileName, const std::string& section,
                                   std::vector<std::string>& strings);
void ZYKSaveCustomColorToIniFile(const std::string& fileName, const std::string& section,
                                 const std::vector<std::string>& strings);

/// The host IDE's custom colours: section SCustomColors of "DELPHI32.INI" in
/// the user's configuration folder.
void ZYKLoadDelphiCustomColor(std::vector<std::string>& strings);
void ZYKSaveDelphiCustomColor(const std::vector<std::string>& strings);

}  // namespace zyk
