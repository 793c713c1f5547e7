/*
 * Names the registration of TImageList as a callback in GraphicsClassesUnit.
 */
#include <zyk/platform/vcl/graphics/graphics_classes.h>

#include <zyk/platform/vcl/graphics/img_list.h>

namespace zyk {

const TUnit GraphicsClassesUnit{"graphics_classes", &RegisterClasses<TImageList>, nullptr, {}};

}  // namespace zyk
