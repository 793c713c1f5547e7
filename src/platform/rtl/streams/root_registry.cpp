/*
 * Keeps one process-wide table of root components, and of property references that wait for a root
 * not registered yet. An entry added by detail::AwaitRoot stays until RegisterRootComponent brings
 * a root of the matching name, until detail::ForgetAwaiting drops it, or until a sweep finds its
 * instance dead. One mutex guards both lists, and it is released before property setters run.
 */
#include <zyk/platform/rtl/streams/root_registry.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/detail/root_registry.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

namespace {

struct PendingFixup {
  Weak<TPersistent> instance;
  const PropInfo* prop;
  std::string rootName;
  std::string name;
  TComponent* readingRoot;  ///< alive while the entry is: its Destroy drops the entry
};

struct RootRegistry {
  std::mutex lock;
  std::vector<Weak<TComponent>> roots;
  std::vector<PendingFixup> pending;
};

// Built on first use, so a call made during static initialization elsewhere still finds a
// constructed registry.
RootRegistry& Roots() {
  static RootRegistry registry;
  return registry;
}

TComponent* FindRootLocked(RootRegistry& r, std::string_view name) {
  for (auto& w : r.roots)
    if (TComponent* c = w.Get(); c && SameIdent(c->Name(), name)) return c;
  return nullptr;
}

}  // namespace

void RegisterRootComponent(TComponent* root) {
  std::vector<PendingFixup> ready;
  {
    auto& r = Roots();
    std::lock_guard guard(r.lock);
    std::erase_if(r.roots, [](const Weak<TComponent>& w) { return !w.Get(); });
    r.roots.emplace_back(root);
    // Entries that keep waiting stay in front in their old order; matches move to the tail and
    // from there into ready. An entry whose instance is dead counts as waiting here and is erased
    // just below.
    auto split = std::stable_partition(r.pending.begin(), r.pending.end(), [&](const PendingFixup& f) {
      return !(f.instance.Get() && SameIdent(f.rootName, root->Name()));
    });
    ready.assign(std::make_move_iterator(split), std::make_move_iterator(r.pending.end()));
    r.pending.erase(split, r.pending.end());
    std::erase_if(r.pending, [](const PendingFixup& f) { return !f.instance.Get(); });
  }
  // Runs unlocked because a setter may call back into this registry, and std::mutex cannot be
  // locked twice by one thread. An entry whose component is not found in the root is dropped
  // without an error.
  for (auto& f : ready) {
    if (TComponent* target = root->FindComponent(f.name); target && f.prop->setObject)
      f.prop->setObject(f.instance.Get(), target);
  }
}

void UnregisterRootComponent(TComponent* root) {
  auto& r = Roots();
  std::lock_guard guard(r.lock);
  std::erase_if(r.roots, [root](const Weak<TComponent>& w) { return !w.Get() || w.Get() == root; });
}

TComponent* FindRootComponent(std::string_view name) {
  auto& r = Roots();
  std::lock_guard guard(r.lock);
  return FindRootLocked(r, name);
}

void detail::AwaitRoot(Weak<TPersistent> instance, const PropInfo* prop, std::string rootName, std::string name,
                       TComponent* readingRoot) {
  auto& r = Roots();
  std::lock_guard guard(r.lock);
  r.pending.push_back({std::move(instance), prop, std::move(rootName), std::move(name), readingRoot});
}

void detail::ForgetAwaiting(TComponent* readingRoot) {
  auto& r = Roots();
  std::lock_guard guard(r.lock);
  std::erase_if(r.pending,
                [readingRoot](const PendingFixup& f) { return f.readingRoot == readingRoot || !f.instance.Get(); });
}

size_t detail::AwaitingCount() {
  auto& r = Roots();
  std::lock_guard guard(r.lock);
  return r.pending.size();
}

}  // namespace zyk
