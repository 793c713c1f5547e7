// The handler names of a form being designed. A designed form has no compiled methods, yet each of its events
// names the handler it will call ("OnClick = Button1Click"). The reader of a designing root keeps here every name
// that binds to none of the root's methods, the writer stores those names for events that are bound to nothing,
// and the design-time editors read and set them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/rtl/objects/component.h>

namespace zyk {

struct PropInfo;

class DesignHandlers {
 public:
  /// The table of `root`; nullptr when it has none. A table goes when its root is freed.
  static DesignHandlers* Of(const TComponent* root);
  /// The table of `root`, made when it has none.
  static DesignHandlers& For(TComponent* root);

  /// The handler name that event `event` of `instance` holds; empty for none.
  std::string Name(const TPersistent* instance, const PropInfo& event) const;
  /// Makes the event of `instance` hold `name` (empty: none) and declares the name as a handler of the event's
  /// parameters. Raises EPropertyError when a handler of that name takes other parameters.
  void SetName(TPersistent* instance, const PropInfo& event, std::string_view name);

  /// Declares a handler of the root; raises EPropertyError when one of that name (compared without case) takes
  /// other parameters than `signature`.
  void Declare(std::string_view name, const void* signature);
  /// The parameters of the handler of that name; nullptr when there is none.
  const void* SignatureOf(std::string_view name) const;
  /// Every declared handler with its parameters, in the order declared.
  void ForEach(FunctionRef<void(const std::string& name, const void* signature)> visit) const;

 private:
  struct Binding {
    Weak<TPersistent> instance;
    std::string name;
  };
  using Key = std::pair<const void*, const PropInfo*>;
  std::map<Key, Binding> bindings_;
  std::vector<std::pair<std::string, const void*>> handlers_;
};

}  // namespace zyk
