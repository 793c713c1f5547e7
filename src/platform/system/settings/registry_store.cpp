#include <zyk/platform/system/settings/registry_store.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry_types.h>
#include <zyk/platform/system/settings/setting_text.h>

namespace zyk::registry {

namespace {

struct RootName {
  win::HKEY key;
  const char* name;
};
constexpr RootName kRoots[] = {
    {win::HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},     {win::HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {win::HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},   {win::HKEY_USERS, "HKEY_USERS"},
    {win::HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}, {win::HKEY_DYN_DATA, "HKEY_DYN_DATA"},
};

bool StartsWithKey(std::string_view path, std::string_view prefix) {
  return path.size() > prefix.size() && path[prefix.size()] == '\\' &&
         IniDocument::SameName(path.substr(0, prefix.size()), prefix);
}

std::string UserFullName() {
  const passwd* entry = ::getpwuid(::getuid());
  if (!entry) return "";
  std::string gecos = entry->pw_gecos ? entry->pw_gecos : "";
  gecos = gecos.substr(0, gecos.find(','));
  return gecos.empty() && entry->pw_name ? entry->pw_name : gecos;
}

// A machine store that was never written answers with the registered owner
// taken from the user's full name; the values can be set like any other.
void SeedMachineStore(Store& store) {
  for (const char* family :
       {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"}) {
    store.CreateKey(family);
    const std::string owner = UserFullName();
    store.SetValue(family, "RegisteredOwner", {win::REG_SZ, std::vector<uint8_t>(owner.begin(), owner.end())});
    store.SetValue(family, "RegisteredOrganization", {win::REG_SZ, {}});
  }
}

std::string SectionText(const std::vector<uint8_t>& data) { return std::string(data.begin(), data.end()); }

}  // namespace

std::optional<std::string> JoinKey(std::string_view base, std::string_view sub) {
  std::string joined;
  for (std::string_view part : {base, sub}) {
    while (!part.empty()) {
      const size_t end = part.find('\\');
      const std::string_view name = part.substr(0, end);
      if (name == "." || name == "..") return std::nullopt;
      if (!name.empty()) {
        if (!joined.empty()) joined += '\\';
        joined += name;
      }
      if (end == std::string_view::npos) break;
      part.remove_prefix(end + 1);
    }
  }
  return joined;
}

std::string ParentKey(std::string_view path) {
  const size_t at = path.rfind('\\');
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at));
}

bool IsRootKey(win::HKEY key) {
  for (const RootName& root : kRoots)
    if (root.key == key) return true;
  return false;
}

std::string StoreFile(win::HKEY root) {
  for (const RootName& entry : kRoots)
    if (entry.key == root) return ConfigFolder() + "/zyk-registry/" + entry.name + ".ini";
  return "";
}

Store Store::Load(win::HKEY root) {
  std::shared_ptr<const IniDocument> document = ini_store::Load(StoreFile(root));
  if (root == win::HKEY_LOCAL_MACHINE && document->Empty()) {
    Store seeded{IniDocument()};
    SeedMachineStore(seeded);
    return seeded;
  }
  return Store(std::move(document));
}

IniDocument& Store::Edit() {
  if (view_ != &owned_) {  // a shared view: copy it first
    owned_ = *view_;
    shared_.reset();
    view_ = &owned_;
  }
  return owned_;
}

void Store::Update(win::HKEY root, const std::function<void(Store&)>& edit) {
  const std::string file = StoreFile(root);
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  ini_store::Update(file, [&](IniDocument& document) {
    Store store(std::move(document));
    if (root == win::HKEY_LOCAL_MACHINE && store.view_->Empty()) SeedMachineStore(store);
    edit(store);
    document = std::move(store.Edit());
  });
}

bool Store::KeyExists(std::string_view path) const { return path.empty() || view_->SectionExists(path); }

bool Store::CreateKey(std::string_view path) {
  if (KeyExists(path)) return false;
  if (const std::string parent = ParentKey(path); !parent.empty()) CreateKey(parent);
  Edit().AddSection(path);
  return true;
}

void Store::DeleteTree(std::string_view path) {
  for (const std::string& name : view_->SectionNames())
    if (StartsWithKey(name, path) || IniDocument::SameName(name, path)) Edit().EraseSection(name);
}

std::vector<std::string> Store::SubKeys(std::string_view path) const {
  std::vector<std::string> keys;
  for (const std::string& name : view_->SectionNames()) {
    if (name.empty()) continue;
    if (path.empty() ? name.find('\\') == std::string::npos
                     : StartsWithKey(name, path) && name.find('\\', path.size() + 1) == std::string::npos)
      keys.push_back(path.empty() ? name : name.substr(path.size() + 1));
  }
  return keys;
}

std::optional<Value> Store::GetValue(std::string_view path, std::string_view name) const {
  const auto text = view_->Value(path, name);
  return text ? DecodeValue(*text) : std::nullopt;
}

void Store::SetValue(std::string_view path, std::string_view name, const Value& value) {
  CreateKey(path);
  Edit().SetValue(path, name, EncodeValue(value));
}

bool Store::DeleteValue(std::string_view path, std::string_view name) { return Edit().DeleteKey(path, name); }

std::vector<std::string> Store::ValueNames(std::string_view path) const { return view_->KeyNames(path); }

// Strings are kept as text without their final zero, which reading adds back;
// a double word as eight hexadecimal digits; all else as hexadecimal bytes.
std::string Store::EncodeValue(const Value& value) {
  std::vector<uint8_t> data = value.data;
  switch (value.type) {
    case win::REG_SZ:
    case win::REG_EXPAND_SZ:
      if (!data.empty() && data.back() == 0) data.pop_back();
      return (value.type == win::REG_SZ ? "sz:" : "expand:") + SectionText(data);
    case win::REG_MULTI_SZ:
      return "multi:" + SectionText(data);
    case win::REG_DWORD:
      if (data.size() == 4) {
        const uint32_t v =
            uint32_t{data[0]} | uint32_t{data[1]} << 8 | uint32_t{data[2]} << 16 | uint32_t{data[3]} << 24;
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08X", v);
        return text;
      }
      [[fallthrough]];
    default:
      return "hex(" + std::to_string(value.type) + "):" + setting_text::FormatBinary(data);
  }
}

std::optional<Value> Store::DecodeValue(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = text.substr(0, colon), body = text.substr(colon + 1);
  Value value;
  if (kind == "sz" || kind == "expand") {
    value.type = kind == "sz" ? win::REG_SZ : win::REG_EXPAND_SZ;
    value.data.assign(body.begin(), body.end());
    value.data.push_back(0);
  } else if (kind == "multi") {
    value.type = win::REG_MULTI_SZ;
    value.data.assign(body.begin(), body.end());
  } else if (kind == "dword") {
    const auto number = setting_text::ParseInteger("$" + std::string(body));
    if (!number || body.size() != 8) return std::nullopt;
    const auto v = static_cast<uint32_t>(*number);
    value.type = win::REG_DWORD;
    value.data = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                  static_cast<uint8_t>(v >> 24)};
  } else if (kind.starts_with("hex(") && kind.ends_with(')')) {
    const auto type = setting_text::ParseInteger(kind.substr(4, kind.size() - 5));
    auto bytes = setting_text::ParseBinary(body);
    if (!type || *type < 0 || !bytes) return std::nullopt;
    value.type = static_cast<win::DWORD>(*type);
    value.data = std::move(*bytes);
  } else {
    return std::nullopt;
  }
  return value;
}

}  // namespace zyk::registry
