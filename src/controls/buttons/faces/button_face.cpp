#include <zyk/controls/buttons/faces/button_face.h>

namespace zyk {

void TZYKButtonFace::Anchor() {}

void TZYKButtonFace::Describe(ClassBuilder<TZYKButtonFace>&) {}

}  // namespace zyk
