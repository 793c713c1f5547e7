/*
 * Copies Name=Value lines between a string list and one section of a settings store, either an INI
 * file or a registry key. The two list functions hold the logic; the file-name versions open a
 * TIniFile for one call and hand it to them, and the host IDE versions supply a fixed file and
 * section. The store arrives as a plain TObject, so its class is tested at run time before a cast.
 */
#include <zyk/foundation/settings/custom_colors.h>

#include <vector>

#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry.h>

namespace zyk {

namespace {

constexpr const char* kDelphiIni = "DELPHI32.INI";

bool IsIniFile(TObject* ini) { return ini != nullptr && ini->InheritsFrom(TIniFile::StaticClass()); }
bool IsRegIniFile(TObject* ini) { return ini != nullptr && ini->InheritsFrom(TRegIniFile::StaticClass()); }

// The else branch casts without a test, so callers must first have established that the object is
// one of the two classes.
void ReadSectionValues(TObject* ini, const std::string& section, std::vector<std::string>& lines) {
  if (IsIniFile(ini)) {
    static_cast<TIniFile*>(ini)->ReadSectionValues(section, lines);
  } else {
    static_cast<TRegIniFile*>(ini)->ReadSectionValues(section, lines);
  }
}

void WriteString(TObject* ini, const std::string& section, const std::string& name, const std::string& value) {
  if (IsIniFile(ini)) {
    static_cast<TIniFile*>(ini)->WriteString(section, name, value);
  } else {
    static_cast<TRegIniFile*>(ini)->WriteString(section, name, value);
  }
}

}  // namespace

void ZYKLoadCustomColorList(TObject* ini, const std::string& section, TStrings* strings) {
  if (strings == nullptr || !(IsIniFile(ini) || IsRegIniFile(ini))) return;
  std::vector<std::string> lines;
  // Reading comes before Clear, so a read that raises leaves the caller's list as it was.
  ReadSectionValues(ini, section, lines);
  strings->BeginUpdate();
  strings->Clear();
  for (const std::string& line : lines) strings->Add(line);
  strings->EndUpdate();
}

void ZYKSaveCustomColorList(TObject* ini, const std::string& section, TStrings* strings) {
  if (strings == nullptr || !(IsIniFile(ini) || IsRegIniFile(ini))) return;
  for (int i = 0; i < strings->Count(); ++i) {
    const std::string line = strings->Strings(i);
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    // Values searches the list by name, so with A=1 followed by A=2 both passes write 1.
    WriteString(ini, section, name, strings->Values(name));
  }
}

void ZYKLoadCustomColorFromIniFile(const std::string& fileName, const std::string& section, TStrings* strings) {
  Owned<TIniFile> ini(New<TIniFile>(fileName));
  ZYKLoadCustomColorList(ini.Get(), section, strings);
}

void ZYKSaveCustomColorToIniFile(const std::string& fileName, const std::string& section, TStrings* strings) {
  Owned<TIniFile> ini(New<TIniFile>(fileName));
  ZYKSaveCustomColorList(ini.Get(), section, strings);
}

void ZYKLoadDelphiCustomColor(TStrings* strings) { ZYKLoadCustomColorFromIniFile(kDelphiIni, SCustomColors, strings); }

void ZYKSaveDelphiCustomColor(TStrings* strings) { ZYKSaveCustomColorToIniFile(kDelphiIni, SCustomColors, strings); }

}  // namespace zyk
