#include <map>
#include <mutex>

#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/vcl/forms/detail/form_layouts.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

std::mutex layoutLock;
std::map<std::string, std::string>& Layouts() {
  static std::map<std::string, std::string> layouts;
  return layouts;
}

}  // namespace

void RegisterFormLayout(std::string_view className, std::string layout) {
  std::lock_guard guard(layoutLock);
  Layouts()[AsciiUpper(className)] = std::move(layout);
}

std::optional<std::string> detail::RegisteredLayout(const ClassInfo* cls, const ClassInfo* base) {
  // The layout named for the most derived class that has one.
  std::lock_guard guard(layoutLock);
  for (; cls && cls != base; cls = cls->Parent())
    if (auto it = Layouts().find(AsciiUpper(cls->Name())); it != Layouts().end()) return it->second;
  return std::nullopt;
}

}  // namespace zyk
