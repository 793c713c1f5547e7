#include <map>
#include <mutex>
#include <optional>

#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/vcl/forms/detail/form_layouts.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

struct Layout {
  std::string text;    ///< text or binary form file
  std::string source;  ///< what reading errors name
};

std::mutex layoutLock;
std::map<std::string, Layout>& Layouts() {
  static std::map<std::string, Layout> layouts;
  return layouts;
}

std::optional<Layout> RegisteredLayout(const ClassInfo* cls, const ClassInfo* base) {
  // The layout named for the most derived class that has one.
  std::lock_guard guard(layoutLock);
  for (; cls && cls != base; cls = cls->Parent())
    if (auto it = Layouts().find(AsciiUpper(cls->Name())); it != Layouts().end()) return it->second;
  return std::nullopt;
}

}  // namespace

void RegisterFormLayout(std::string_view className, std::string layout, std::string_view source) {
  std::lock_guard guard(layoutLock);
  Layouts()[AsciiUpper(className)] = {std::move(layout),
                                      source.empty() ? "the layout of " + std::string(className) : std::string(source)};
}

void detail::ReadRegisteredLayout(TComponent& root, const ClassInfo* base) {
  const std::optional<Layout> layout = RegisteredLayout(root.ClassType(), base);
  if (!layout) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(layout->text.data());
  ReadComponentBytes(std::span<const uint8_t>(bytes, layout->text.size()), &root, layout->source);
}

}  // namespace zyk
