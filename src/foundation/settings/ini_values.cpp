// The typed values, colour lists and numbered lists of the settings component.
#include <algorithm>
#include <optional>

#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/settings/value_text.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry_store.h>

namespace zyk {

TDateTime TZYKIniCtrl::ReadDate(const std::string& section, const std::string& ident, TDateTime fallback) {
  return StrToDate(ReadString(section, ident, DateToStr(fallback)));
}
void TZYKIniCtrl::WriteDate(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, DateToStr(value));
}
TDateTime TZYKIniCtrl::ReadTime(const std::string& section, const std::string& ident, TDateTime fallback) {
  return StrToTime(ReadString(section, ident, TimeToStr(fallback)));
}
void TZYKIniCtrl::WriteTime(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, TimeToStr(value));
}
TDateTime TZYKIniCtrl::ReadDateTime(const std::string& section, const std::string& ident, TDateTime fallback) {
  return StrToDateTime(ReadString(section, ident, DateTimeToStr(fallback)));
}
void TZYKIniCtrl::WriteDateTime(const std::string& section, const std::string& ident, TDateTime value) {
  WriteString(section, ident, DateTimeToStr(value));
}
double TZYKIniCtrl::ReadFloat(const std::string& section, const std::string& ident, double fallback) {
  return static_cast<double>(StrToFloat(ReadString(section, ident, FloatToStr(fallback))));
}
void TZYKIniCtrl::WriteFloat(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}
TColor TZYKIniCtrl::ReadColor(const std::string& section, const std::string& ident, TColor fallback) {
  return StringToColor(ReadString(section, ident, ColorToString(fallback)));
}
void TZYKIniCtrl::WriteColor(const std::string& section, const std::string& ident, TColor value) {
  WriteString(section, ident, ColorToString(value));
}
TPoint TZYKIniCtrl::ReadPoint(const std::string& section, const std::string& ident, TPoint fallback) {
  return ZYKStringToPoint(ReadString(section, ident, ZYKPointToString(fallback)));
}
void TZYKIniCtrl::WritePoint(const std::string& section, const std::string& ident, TPoint value) {
  WriteString(section, ident, ZYKPointToString(value));
}
TRect TZYKIniCtrl::ReadRect(const std::string& section, const std::string& ident, const TRect& fallback) {
  return ZYKStringToRect(ReadString(section, ident, ZYKRectToString(fallback)));
}
void TZYKIniCtrl::WriteRect(const std::string& section, const std::string& ident, const TRect& value) {
  WriteString(section, ident, ZYKRectToString(value));
}

bool TZYKIniCtrl::ReadFont(const std::string& section, const std::string& ident, TFont& font) {
  const std::string text = ReadString(section, ident, "");
  if (text.empty()) return false;
  ZYKStringToFont(text, font);
  return true;
}
void TZYKIniCtrl::WriteFont(const std::string& section, const std::string& ident, const TFont& font) {
  WriteString(section, ident, ZYKFontToString(font));
}

void TZYKIniCtrl::ReadColorList(const std::string& section, TStrings& list) {
  list.Clear();
  WithStore([&](auto& store) { store.ReadSectionValues(section, list); });
}

void TZYKIniCtrl::WriteColorList(const std::string& section, const TStrings& list) {
  WithStore([&](auto& store) {
    for (int i = 0; i < list.Count(); ++i) {
      const std::string line = list.Strings(i);
      const size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      const std::string name = line.substr(0, equals);
      store.WriteString(section, name, list.Values(name));
    }
  });
}

std::string TZYKIniCtrl::CounterName(const std::string& prefix, int index) const {
  if (!alphaCounter_) return prefix + std::to_string(index);
  std::string name = prefix;
  AppendUtf8(name, static_cast<char32_t>(U'A' + index));
  return name;
}

void TZYKIniCtrl::WriteStringsExt(const std::string& section, const std::string& prefix, const TStrings& list,
                                  uint8_t maxCount) {
  const std::string name = GetSectionName(section);
  const int count = std::min<int>(list.Count(), maxCount);
  if (effective_ == itIniFile) {
    // Read once, change in memory, write once.
    Owned<TMemIniFile> ini = MakeOwned<TMemIniFile>(GetIniName());
    ini->EraseSection(name);
    for (int i = 0; i < count; ++i) ini->WriteString(name, CounterName(prefix, i), list.Strings(i));
    ini->UpdateFile();
    return;
  }
  const win::HKEY root = ZYKGetRootKey(regRoot_);
  const std::optional<std::string> key = registry::JoinKey(GetRegPath(), name);
  if (!key) throw ERegistryException("Failed to create key " + name);
  // One locked change of the store: erase the section's key, then write every entry as a string value.
  registry::Store::Update(root, [&](registry::Store& store) {
    store.DeleteTree(*key);
    store.CreateKey(*key);
    for (int i = 0; i < count; ++i) {
      const std::string text = list.Strings(i);
      std::vector<uint8_t> data(text.begin(), text.end());
      data.push_back(0);
      store.SetValue(*key, CounterName(prefix, i), {win::REG_SZ, std::move(data)});
    }
  });
}

void TZYKIniCtrl::ReplaceValues(const std::string& section, FunctionRef<bool(std::string_view name)> drop,
                                std::span<const std::pair<std::string, std::string>> values) {
  const std::string name = GetSectionName(section);
  if (effective_ == itIniFile) {
    // One locked read and one write of the file, one pass over the section.
    ini_store::Update(InConfigFolder(GetIniName()),
                      [&](IniDocument& document) { document.ReplaceValues(name, drop, values); });
    return;
  }
  const std::optional<std::string> key = registry::JoinKey(GetRegPath(), name);
  if (!key) throw ERegistryException("Failed to create key " + name);
  registry::Store::Update(ZYKGetRootKey(regRoot_), [&](registry::Store& store) {
    store.CreateKey(*key);
    for (const std::string& value : store.ValueNames(*key))
      if (drop(value)) store.DeleteValue(*key, value);
    for (const auto& [ident, text] : values) {
      std::vector<uint8_t> data(text.begin(), text.end());
      data.push_back(0);
      store.SetValue(*key, ident, {win::REG_SZ, std::move(data)});
    }
  });
}

void TZYKIniCtrl::ReadStringsExt(const std::string& section, const std::string& prefix, TStrings& list,
                                 uint8_t maxCount) {
  list.Clear();
  const std::string name = GetSectionName(section);
  auto readFrom = [&](auto& store) {
    for (int i = 0; i < maxCount; ++i) {
      const std::string value = store.ReadString(name, CounterName(prefix, i), "");
      if (value.empty()) break;
      list.Add(value);
    }
  };
  if (effective_ == itIniFile) {
    Owned<TMemIniFile> ini = MakeOwned<TMemIniFile>(GetIniName());  // the file is parsed once
    readFrom(*ini);
    return;
  }
  // The registry store is read once; a list holds string values, and any other kind of value is read the
  // registry object's way.
  const std::optional<std::string> key = registry::JoinKey(GetRegPath(), name);
  if (!key) return;
  const registry::Store store = registry::Store::Load(ZYKGetRootKey(regRoot_));
  for (int i = 0; i < maxCount; ++i) {
    const std::optional<registry::Value> value = store.GetValue(*key, CounterName(prefix, i));
    if (value && value->type != win::REG_SZ && value->type != win::REG_EXPAND_SZ) {
      list.Clear();
      WithStore(readFrom);
      return;
    }
    if (!value) break;
    const auto end = std::find(value->data.begin(), value->data.end(), uint8_t{0});
    if (end == value->data.begin()) break;
    list.Add(std::string(value->data.begin(), end));
  }
}

void TZYKIniCtrl::WriteStrings(const std::string& section, const std::string& prefix, const TStrings& list) {
  WriteStringsExt(section, prefix, list, maxEntries_);
}

void TZYKIniCtrl::ReadStrings(const std::string& section, const std::string& prefix, TStrings& list) {
  ReadStringsExt(section, prefix, list, maxEntries_);
}

}  // namespace zyk
