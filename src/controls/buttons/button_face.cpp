#include <zyk/controls/buttons/button_face.h>

namespace zyk {

void TZYKButtonFace::Anchor() {}

void TZYKButtonFace::Describe(ClassBuilder<TZYKButtonFace>&) {}

}  // namespace zyk
