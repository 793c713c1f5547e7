// The registry's store as a damaged or hand-edited file gives it: every key and value of the text is walked and
// read, each value either decodes or is refused, and what decodes is encoded into a text that decodes the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <zyk/platform/system/settings/registry_store.h>

namespace {

using namespace zyk::registry;

void Walk(const Store& store, const std::string& path, int depth) {
  if (depth > 8) return;
  for (const std::string& name : store.ValueNames(path)) {
    const std::optional<Value> value = store.GetValue(path, name);
    if (!value) continue;
    const std::optional<Value> again = Store::DecodeValue(Store::EncodeValue(*value));
    if (!again || again->type != value->type || again->data != value->data) std::abort();
  }
  for (const std::string& sub : store.SubKeys(path)) {
    const std::optional<std::string> child = JoinKey(path, sub);
    if (child) Walk(store, *child, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Store store{zyk::IniDocument(text)};
  Walk(store, "", 0);
  // The bytes as one value's text.
  if (const std::optional<Value> value = Store::DecodeValue(text)) {
    const std::optional<Value> again = Store::DecodeValue(Store::EncodeValue(*value));
    if (!again || again->type != value->type || again->data != value->data) std::abort();
  }
  return 0;
}
