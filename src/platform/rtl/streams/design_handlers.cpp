#include <zyk/platform/rtl/streams/design_handlers.h>

#include <memory>
#include <mutex>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

struct RootTable {
  Weak<TComponent> root;
  const TComponent* address = nullptr;
  std::unique_ptr<DesignHandlers> table;
};

std::vector<RootTable>& Tables() {
  static std::vector<RootTable> tables;
  return tables;
}

// Forms may be written on other threads than the designer's; the list of tables is shared by all of them.
std::mutex& TablesLock() {
  static std::mutex lock;
  return lock;
}

// Drops the tables of freed roots, so that a new root at the same address starts without names.
void Sweep() {
  auto& tables = Tables();
  std::erase_if(tables, [](const RootTable& t) { return !t.root; });
}

}  // namespace

DesignHandlers* DesignHandlers::Of(const TComponent* root) {
  if (!root) return nullptr;
  const std::scoped_lock guard(TablesLock());
  Sweep();
  for (const RootTable& t : Tables())
    if (t.address == root) return t.table.get();
  return nullptr;
}

DesignHandlers& DesignHandlers::For(TComponent* root) {
  if (DesignHandlers* found = Of(root)) return *found;
  const std::scoped_lock guard(TablesLock());
  RootTable t;
  t.root = root;
  t.address = root;
  t.table = std::make_unique<DesignHandlers>();
  Tables().push_back(std::move(t));
  return *Tables().back().table;
}

std::string DesignHandlers::Name(const TPersistent* instance, const PropInfo& event) const {
  const auto it = bindings_.find({instance, &event});
  if (it == bindings_.end() || !it->second.instance) return {};
  return it->second.name;
}

void DesignHandlers::SetName(TPersistent* instance, const PropInfo& event, std::string_view name) {
  if (name.empty()) {
    bindings_.erase({instance, &event});
    return;
  }
  Declare(name, event.type->signature);
  bindings_[{instance, &event}] = Binding{instance, std::string(name)};
}

void DesignHandlers::Declare(std::string_view name, const void* signature) {
  for (const auto& [known, parameters] : handlers_) {
    if (!SameText(known, name)) continue;
    if (parameters != signature)
      throw EPropertyError("Handler " + known + " takes other parameters than this event passes");
    return;
  }
  handlers_.emplace_back(std::string(name), signature);
}

const void* DesignHandlers::SignatureOf(std::string_view name) const {
  for (const auto& [known, parameters] : handlers_)
    if (SameText(known, name)) return parameters;
  return nullptr;
}

void DesignHandlers::ForEach(FunctionRef<void(const std::string& name, const void* signature)> visit) const {
  for (const auto& [name, parameters] : handlers_) visit(name, parameters);
}

}  // namespace zyk
