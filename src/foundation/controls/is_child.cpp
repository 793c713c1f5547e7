/*
 * Climbs the Parent() links from the child until the sought control or the end of the chain, so a
 * null parent gives false.
 */
#include <zyk/foundation/controls/is_child.h>

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

bool ZYKIsChild(const TControl* child, const TControl* parent) {
  for (const TControl* control = child; control != nullptr; control = control->Parent())
    if (control == parent) return true;
  return false;
}

}  // namespace zyk
