/*
 * Reports a change through OnChange, with the object itself as sender.
 */
#include <zyk/platform/vcl/graphics/graphics_object.h>

namespace zyk {

void TGraphicsObject::Describe(ClassBuilder<TGraphicsObject>&) {}

void TGraphicsObject::Changed() { OnChange(this); }

}  // namespace zyk
