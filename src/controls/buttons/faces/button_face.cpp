/*
 * Defines the marker class, which registers no properties of its own.
 */
#include <zyk/controls/buttons/faces/button_face.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

void TZYKButtonFace::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKButtonFace)
void TZYKButtonFace::Describe(ClassBuilder<TZYKButtonFace>&) {}

}  // namespace zyk
