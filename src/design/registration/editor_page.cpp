// The procedure that puts no component on the palette: it holds the registrations of the property editors that
// serve every class, which come with those editors.
#include <zyk/design/registration/register.h>

namespace zyk {

void RegisterEditors() {}

}  // namespace zyk
