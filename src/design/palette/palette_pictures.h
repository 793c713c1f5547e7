// The palette pictures of the library's components: a 24 x 24 bitmap of sixteen colours for each class on the
// palette and for a few on no page, named by the class name in upper case, which the host shows on the
// component's palette button.
#pragma once

namespace zyk {

/// Makes the pictures available as bitmap resources of the program.
void RegisterPalettePictures();

}  // namespace zyk
