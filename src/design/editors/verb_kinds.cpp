/*
 * Each function runs its callback first and calls Modified afterwards, so an exception from the
 * callback leaves before the designer is notified.
 */
#include <zyk/design/editors/verb_kinds.h>

namespace zyk {

void ToggleVerb(TFormDesigner& designer, bool current, FunctionRef<void(bool)> set) {
  set(!current);
  designer.Modified();
}

bool DialogVerb(TFormDesigner& designer, FunctionRef<bool()> launch) {
  const bool confirmed = launch();
  if (confirmed) designer.Modified();
  return confirmed;
}

void ChangeVerb(TFormDesigner& designer, FunctionRef<void()> change) {
  change();
  designer.Modified();
}

}  // namespace zyk
