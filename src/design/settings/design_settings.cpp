#include <zyk/design/settings/design_settings.h>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/system/settings/registry.h>

namespace zyk {

namespace {

/// The key opened (and made when missing) for one access; freed on every way out.
Owned<TRegIniFile> OpenSettings() { return Owned<TRegIniFile>(New<TRegIniFile>(ZYKTOOLS_REGISTRYPATH())); }

}  // namespace

std::string ZYKTOOLS_REGISTRYPATH() { return "SOFTWARE\\Zykware\\ZYK-Tools\\4.X"; }

std::string ZYKTOOLS_VERSIONNAME() { return std::string(ZYKTOOLS_VERSION) + " (Delphi 3.0)"; }

void ZYKSaveListPath(const std::string& path) {
  OpenSettings()->WriteString(std::string(REG_PicPaths), "ListPath", path);
}

std::string ZYKRestoreListPath() { return OpenSettings()->ReadString(std::string(REG_PicPaths), "ListPath", ""); }

int32_t ZYKReadGlobalMain() {
  return OpenSettings()->ReadInteger(std::string(REG_Global), std::string(REG_GlobalMain), defGlobalMain);
}

void ZYKWriteGlobalMain(int32_t value) {
  OpenSettings()->WriteInteger(std::string(REG_Global), std::string(REG_GlobalMain), value);
}

}  // namespace zyk
