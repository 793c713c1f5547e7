// The names of the components an owner holds, upper-cased, for FindComponent.
#pragma once

#include <string>
#include <unordered_map>

namespace zyk {

class TComponent;

struct TComponentNames {
  std::unordered_map<std::string, TComponent*> byName;
};

}  // namespace zyk
