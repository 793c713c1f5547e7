#include <zyk/controls/components/unique_name.h>

#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {
bool OwnsName(TComponent& owner, const std::string& name) {
  for (int i = 0; i < owner.ComponentCount(); ++i)
    if (CompareText(owner.Components(i)->Name(), name) == 0) return true;
  return false;
}
}  // namespace

std::string ZYKUniqueName(const std::string& name, TComponent* owner) {
  std::string base = name;
  if (!base.empty() && (base[0] == 'T' || base[0] == 't')) base = base.substr(1, 255);
  if (!owner) return base + "1";
  for (int n = 1;; ++n) {
    std::string candidate = base + std::to_string(n);
    if (!OwnsName(*owner, candidate)) return candidate;
  }
}

}  // namespace zyk
