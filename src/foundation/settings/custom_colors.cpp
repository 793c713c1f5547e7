#include <zyk/foundation/settings/custom_colors.h>

#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/system/ini_file.h>

namespace zyk {

namespace {

constexpr const char* kDelphiIni = "DELPHI32.INI";

/// The INI object when it is of a class that keeps custom colours, else nullptr.
TCustomIniFile* Suitable(TObject* ini) {
  if (ini == nullptr || !ini->InheritsFrom(TIniFile::StaticClass())) return nullptr;
  return static_cast<TCustomIniFile*>(ini);
}

/// The value of the first line named `name`, as a string list's Values gives it.
std::string ValueOf(const std::vector<std::string>& strings, std::string_view name) {
  for (const std::string& line : strings) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos && SameText(std::string_view(line).substr(0, equals), name))
      return line.substr(equals + 1);
  }
  return {};
}

}  // namespace

void ZYKLoadCustomColorList(TObject* ini, const std::string& section, std::vector<std::string>& strings) {
  TCustomIniFile* file = Suitable(ini);
  if (file == nullptr) return;
  strings.clear();
  file->ReadSectionValues(section, strings);
}

void ZYKSaveCustomColorList(TObject* ini, const std::string& section, const std::vector<std::string>& strings) {
  TCustomIniFile* file = Suitable(ini);
  if (file == nullptr) return;
  for (const std::string& line : strings) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    file->WriteString(section, name, ValueOf(strings, name));
  }
}

void ZYKLoadCustomColorFromIniFile(const std::string& fileName, const std::string& section,
                                   std::vector<std::string>& strings) {
  Owned<TIniFile> ini(New<TIniFile>(fileName));
  ZYKLoadCustomColorList(ini.Get(), section, strings);
}

void ZYKSaveCustomColorToIniFile(const std::string& fileName, const std::string& section,
                                 const std::vector<std::string>& strings) {
  Owned<TIniFile> ini(New<TIniFile>(fileName));
  ZYKSaveCustomColorList(ini.Get(), section, strings);
}

void ZYKLoadDelphiCustomColor(std::vector<std::string>& strings) {
  ZYKLoadCustomColorFromIniFile(kDelphiIni, SCustomColors, strings);
}

void ZYKSaveDelphiCustomColor(const std::vector<std::string>& strings) {
  ZYKSaveCustomColorToIniFile(kDelphiIni, SCustomColors, strings);
}

}  // namespace zyk
