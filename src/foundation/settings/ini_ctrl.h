// The settings component: named values in sections, in an INI file or below a
// registry key, behind one set of operations. Nothing stays open: each call
// opens the store, does its work and frees it again, so a changed target, file
// or key takes effect at the next call and other programs see every change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/files/path_routines.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

ZYK_ENUM(TZYKIniTarget, itIniFile, itRegistry, itAuto)
ZYK_ENUM(TZYKRegRootKey, rpClassesRoot, rpCurrentUser, rpLocalMachine, rpUsers, rpCurrentConfig, rpDynData)
/// Where a state-saving component stores: its own ini control, the application's, or nowhere.
ZYK_ENUM(TZYKIniUse, ioUseLink, ioUseGlobal, ioNone)

class TZYKIniCtrl;
/// The read and write events of the state-saving components.
using TZYKIniCtrlEvent = Event<void(TObject* sender, TZYKIniCtrl* aIniCtrl, const std::string& section)>;

/// The root key of a root-key choice; 0 for a value outside the enumeration.
win::HKEY ZYKGetRootKey(TZYKRegRootKey key);

/// The INI-style view of a key below any root key, opened (and created) at once.
class TZYKRegIniFile : public TRegIniFile {
  ZYK_CLASS(TZYKRegIniFile, TRegIniFile)
  void Anchor() override;

 public:
  void Create(win::HKEY rootKey, const std::string& keyPath);
};

class TZYKIniCtrl : public TZYKComponent {
  ZYK_CLASS(TZYKIniCtrl, TZYKComponent)

 public:
  void Create(TComponent* owner) override;

  bool AlphaCounter() const { return alphaCounter_; }
  void SetAlphaCounter(bool value);
  bool Common() const { return common_; }
  void SetCommon(bool value) { common_ = value; }
  const std::string& IniFile() const { return iniFile_; }
  /// A name without extension gets ".INI"; empty means the program's name with ".INI".
  void SetIniFile(const std::string& value);
  TZYKPathPrefix IniPrefix() const { return iniPrefix_; }
  void SetIniPrefix(TZYKPathPrefix value) { iniPrefix_ = value; }
  /// Length limit of numbered lists; held to 26 with letter numbering.
  uint8_t MaxEntries() const { return maxEntries_; }
  void SetMaxEntries(uint8_t value);
  bool NetUser() const { return netUser_; }
  /// Switching it on takes the logged-on user's name as User.
  void SetNetUser(bool value);
  const std::string& User() const { return user_; }
  void SetUser(const std::string& value) { user_ = value; }
  const std::string& RegPath() const { return regPath_; }
  void SetRegPath(const std::string& value) { regPath_ = value; }
  TZYKRegRootKey RegRoot() const { return regRoot_; }
  void SetRegRoot(TZYKRegRootKey value) { regRoot_ = value; }
  TZYKIniTarget Target() const { return target_; }
  /// itAuto stands for the registry.
  void SetTarget(TZYKIniTarget value);
  /// itIniFile or itRegistry.
  TZYKIniTarget EffectiveTarget() const { return effective_; }
  /// The last section name used, after mapping.
  const std::string& Section() const { return section_; }
  /// Sets the last section name as given, without mapping.
  void SetSection(const std::string& value) { section_ = value; }

  /// The logged-on user's name.
  virtual std::string GetNetUserName();
  /// The INI file in full: the prefix's folder and the file-name part of IniFile (IniFile itself for ppFixed).
  std::string GetIniName();
  /// RegPath with a trailing backslash, or the application's default path when RegPath is blank.
  std::string GetRegPath() const;
  /// The mapped section: a user prefix for INI files without Common, "" for "#ROOT"
  /// in the registry; a blank name falls back on the last section, then "Common".
  std::string GetSectionName(const std::string& section);

  std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback);
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t fallback);
  void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  bool ReadBool(const std::string& section, const std::string& ident, bool fallback);
  void WriteBool(const std::string& section, const std::string& ident, bool value);
  void DeleteKey(const std::string& section, const std::string& ident);
  void EraseSection(const std::string& section);
  /// One change of the store for many values of a section: removes those whose names `drop` accepts, then
  /// writes `values` (name and text, as WriteString writes them); the section's other values stay.
  void ReplaceValues(const std::string& section, FunctionRef<bool(std::string_view name)> drop,
                     std::span<const std::pair<std::string, std::string>> values);
  /// The value names of the section.
  void ReadSection(const std::string& section, TStrings& strings);
  /// The section's lines "name=value".
  void ReadSectionValues(const std::string& section, TStrings& strings);
  /// Every section (or subkey), unmapped.
  void ReadSections(TStrings& strings);

  // Typed values, stored as text through ReadString and WriteString. A missing
  // value gives the default (through its text); a text that does not convert raises EConvertError.
  TDateTime ReadDate(const std::string& section, const std::string& ident, TDateTime fallback);
  void WriteDate(const std::string& section, const std::string& ident, TDateTime value);
  TDateTime ReadTime(const std::string& section, const std::string& ident, TDateTime fallback);
  void WriteTime(const std::string& section, const std::string& ident, TDateTime value);
  TDateTime ReadDateTime(const std::string& section, const std::string& ident, TDateTime fallback);
  void WriteDateTime(const std::string& section, const std::string& ident, TDateTime value);
  double ReadFloat(const std::string& section, const std::string& ident, double fallback);
  void WriteFloat(const std::string& section, const std::string& ident, double value);
  TColor ReadColor(const std::string& section, const std::string& ident, TColor fallback);
  void WriteColor(const std::string& section, const std::string& ident, TColor value);
  TPoint ReadPoint(const std::string& section, const std::string& ident, TPoint fallback);
  void WritePoint(const std::string& section, const std::string& ident, TPoint value);
  TRect ReadRect(const std::string& section, const std::string& ident, const TRect& fallback);
  void WriteRect(const std::string& section, const std::string& ident, const TRect& value);
  /// False, and the font unchanged, when there is no value.
  bool ReadFont(const std::string& section, const std::string& ident, TFont& font);
  void WriteFont(const std::string& section, const std::string& ident, const TFont& font);

  /// Colour lists: the section's "name=value" lines, with the section name used
  /// as it stands (no mapping, no fallback; the last section is not changed).
  void ReadColorList(const std::string& section, TStrings& list);
  /// Writes the value of each named line; lines without '=' are skipped and other stored names stay.
  void WriteColorList(const std::string& section, const TStrings& list);

  /// Numbered lists: value i is named prefix + counter(i) ("0", "1" ... or "A",
  /// "B" ... with AlphaCounter, on past "Z" in character-code order). Writing
  /// erases the section first and changes the store once for the whole list.
  void WriteStringsExt(const std::string& section, const std::string& prefix, const TStrings& list, uint8_t maxCount);
  /// Replaces the list's lines; the first missing or empty value ends it.
  void ReadStringsExt(const std::string& section, const std::string& prefix, TStrings& list, uint8_t maxCount);
  void WriteStrings(const std::string& section, const std::string& prefix, const TStrings& list);
  void ReadStrings(const std::string& section, const std::string& prefix, TStrings& list);
  /// The value name of entry `index`.
  std::string CounterName(const std::string& prefix, int index) const;

 protected:
  /// Runs `work` on a freshly opened store (a TIniFile or a TZYKRegIniFile) and frees it.
  template <class F>
  decltype(auto) WithStore(F&& work);

 private:
  bool common_ = true;
  bool netUser_ = false;
  std::string iniFile_;
  std::string section_;
  std::string user_;
  TZYKPathPrefix iniPrefix_ = ppWindows;
  TZYKRegRootKey regRoot_ = rpCurrentUser;
  std::string regPath_;
  bool alphaCounter_ = false;
  uint8_t maxEntries_ = 16;
  TZYKIniTarget effective_ = itRegistry;
  TZYKIniTarget target_ = itAuto;
};

template <class F>
decltype(auto) TZYKIniCtrl::WithStore(F&& work) {
  if (effective_ == itIniFile) {
    Owned<TIniFile> ini = MakeOwned<TIniFile>(GetIniName());
    return work(*ini);
  }
  Owned<TZYKRegIniFile> registry = MakeOwned<TZYKRegIniFile>(ZYKGetRootKey(regRoot_), GetRegPath());
  return work(*registry);
}

}  // namespace zyk
