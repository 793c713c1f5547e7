/*
 * Carries out the settings component's reads and writes. A call first turns the caller's section
 * name into the stored one through GetSectionName, which also remembers it, then passes a lambda
 * to WithStore, which opens the INI file or registry key chosen by effective_ and runs the lambda
 * on it. ReadSections skips the first step. GetIniName and GetRegPath work out the location when a
 * store is opened, so the property setters only change fields.
 */
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/text/blank.h>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/files/path_routines.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/params.h>

namespace zyk {

win::HKEY ZYKGetRootKey(TZYKRegRootKey key) {
  switch (key) {
    case rpClassesRoot:
      return win::HKEY_CLASSES_ROOT;
    case rpCurrentUser:
      return win::HKEY_CURRENT_USER;
    case rpLocalMachine:
      return win::HKEY_LOCAL_MACHINE;
    case rpUsers:
      return win::HKEY_USERS;
    case rpCurrentConfig:
      return win::HKEY_CURRENT_CONFIG;
    case rpDynData:
      return win::HKEY_DYN_DATA;
  }
  return 0;
}

void TZYKRegIniFile::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKRegIniFile)
void TZYKRegIniFile::Describe(ClassBuilder<TZYKRegIniFile>&) {}

// Starts from TRegistry::Create rather than the direct base's Create, then does the set-up itself.
// The root key has to be set before OpenKey, which resolves the path below it.
void TZYKRegIniFile::Create(win::HKEY rootKey, const std::string& keyPath) {
  TRegistry::Create();
  SetLazyWrite(true);
  SetFileName(keyPath);
  SetRootKey(rootKey);
  OpenKey(keyPath, true);
}

ZYK_CLASS_DEFINITION(TZYKIniCtrl)
void TZYKIniCtrl::Describe(ClassBuilder<TZYKIniCtrl>& c) {
  // The defaults given here must equal the field initialisers in the class: a streamed form leaves
  // out a property at its default, so loading relies on the constructed value.
  c.Published("AlphaCounter", &TZYKIniCtrl::AlphaCounter, &TZYKIniCtrl::SetAlphaCounter).Default(false);
  c.Published("Common", &TZYKIniCtrl::Common, &TZYKIniCtrl::SetCommon).Default(true);
  c.Published("IniFile", &TZYKIniCtrl::IniFile, &TZYKIniCtrl::SetIniFile);
  c.Published("IniPrefix", &TZYKIniCtrl::IniPrefix, &TZYKIniCtrl::SetIniPrefix).Default(ppWindows);
  c.Published("MaxEntries", &TZYKIniCtrl::MaxEntries, &TZYKIniCtrl::SetMaxEntries).Default(uint8_t{16});
  c.Published("NetUser", &TZYKIniCtrl::NetUser, &TZYKIniCtrl::SetNetUser).Default(false);
  c.Published("User", &TZYKIniCtrl::User, &TZYKIniCtrl::SetUser);
  c.Published("RegPath", &TZYKIniCtrl::RegPath, &TZYKIniCtrl::SetRegPath);
  c.Published("RegRoot", &TZYKIniCtrl::RegRoot, &TZYKIniCtrl::SetRegRoot).Default(rpCurrentUser);
  c.Published("Target", &TZYKIniCtrl::Target, &TZYKIniCtrl::SetTarget).Default(itAuto);
}

void TZYKIniCtrl::Create(TComponent* owner) { Inherited::Create(owner); }

void TZYKIniCtrl::SetTarget(TZYKIniTarget value) {
  if (value == target_) return;
  target_ = value;
  // WithStore looks at effective_, which never holds itAuto, so it needs to test for one value
  // only.
  effective_ = value == itAuto ? itRegistry : value;
}

void TZYKIniCtrl::SetIniFile(const std::string& value) {
  if (!value.empty() && detail::IsBlank(ExtractFileExt(value)))
    iniFile_ = ChangeFileExt(value, ".INI");
  else
    iniFile_ = value;
}

void TZYKIniCtrl::SetNetUser(bool value) {
  if (value == netUser_) return;
  netUser_ = value;
  // Switching off keeps the fetched name in user_. While the option is on, GetSectionName asks for
  // the name afresh and ignores user_.
  if (value) user_ = GetNetUserName();
}

void TZYKIniCtrl::SetAlphaCounter(bool value) {
  if (value == alphaCounter_) return;
  alphaCounter_ = value;
  // A limit of 40 drops to 26 here, and switching letters off later does not bring 40 back.
  if (alphaCounter_ && maxEntries_ > 26) maxEntries_ = 26;
}

void TZYKIniCtrl::SetMaxEntries(uint8_t value) {
  if (value == maxEntries_) return;
  // A limit that is too high is refused, not lowered: with letters on, 30 leaves the old value.
  if (alphaCounter_ && value > 26) return;
  maxEntries_ = value;
}

std::string TZYKIniCtrl::GetNetUserName() { return ZYKSIUserName(); }

std::string TZYKIniCtrl::GetIniName() {
  // The program's name is stored on first use, so IniFile reads back filled in afterwards.
  if (iniFile_.empty()) iniFile_ = ChangeFileExt(ParamStr(0), ".INI");
  if (iniPrefix_ == ppFixed) return iniFile_;
  return ZYKCreatePathPrefix(iniPrefix_, true) + ExtractFileName(iniFile_);
}

std::string TZYKIniCtrl::GetRegPath() const {
  // The blank test comes first because back() needs a non-empty string.
  if (!detail::IsBlank(regPath_)) return regPath_.back() == '\\' ? regPath_ : regPath_ + '\\';
  return ZYKApplication ? ZYKApplication->GetDefaultRegPath() : ZYKDefaultRegPath("", "");
}

std::string TZYKIniCtrl::GetSectionName(const std::string& section) {
  // The remembered name is returned as it stands, since mapping it again would double the user
  // prefix. The Common fallback gets no prefix and is not remembered.
  if (detail::IsBlank(section)) return detail::IsBlank(section_) ? std::string(IDS_COMMON) : section_;
  std::string mapped = section;
  if (effective_ == itIniFile) {
    // With NetUser off and User set to guest, View becomes guest.View, and a blank name in the
    // next call gives guest.View again.
    if (!common_) mapped = (netUser_ ? GetNetUserName() : user_) + "." + section;
  } else if (section == IDS_ROOT) {
    mapped.clear();
  }
  section_ = mapped;
  return mapped;
}

std::string TZYKIniCtrl::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
  const std::string name = GetSectionName(section);
  // The lambda takes auto& because WithStore compiles it for both store classes, which must
  // therefore offer the same call.
  return WithStore([&](auto& store) { return store.ReadString(name, ident, fallback); });
}

void TZYKIniCtrl::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  const std::string name = GetSectionName(section);
  WithStore([&](auto& store) { store.WriteString(name, ident, value); });
}

int32_t TZYKIniCtrl::ReadInteger(const std::string& section, const std::string& ident, int32_t fallback) {
  const std::string name = GetSectionName(section);
  return WithStore([&](auto& store) { return store.ReadInteger(name, ident, fallback); });
}

void TZYKIniCtrl::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  const std::string name = GetSectionName(section);
  WithStore([&](auto& store) { store.WriteInteger(name, ident, value); });
}

bool TZYKIniCtrl::ReadBool(const std::string& section, const std::string& ident, bool fallback) {
  const std::string name = GetSectionName(section);
  return WithStore([&](auto& store) { return store.ReadBool(name, ident, fallback); });
}

void TZYKIniCtrl::WriteBool(const std::string& section, const std::string& ident, bool value) {
  const std::string name = GetSectionName(section);
  WithStore([&](auto& store) { store.WriteBool(name, ident, value); });
}

void TZYKIniCtrl::DeleteKey(const std::string& section, const std::string& ident) {
  const std::string name = GetSectionName(section);
  WithStore([&](auto& store) { store.DeleteKey(name, ident); });
}

void TZYKIniCtrl::EraseSection(const std::string& section) {
  const std::string name = GetSectionName(section);
  WithStore([&](auto& store) { store.EraseSection(name); });
}

void TZYKIniCtrl::ReadSection(const std::string& section, TStrings& strings) {
  const std::string name = GetSectionName(section);
  WithStore([&](auto& store) { store.ReadSection(name, strings); });
}

void TZYKIniCtrl::ReadSectionValues(const std::string& section, TStrings& strings) {
  const std::string name = GetSectionName(section);
  WithStore([&](auto& store) { store.ReadSectionValues(name, strings); });
}

// Names come back as stored, so in an INI file with Common off, passing guest.View on to another
// method prefixes it again, giving guest.guest.View.
void TZYKIniCtrl::ReadSections(TStrings& strings) {
  WithStore([&](auto& store) { store.ReadSections(strings); });
}

}  // namespace zyk
