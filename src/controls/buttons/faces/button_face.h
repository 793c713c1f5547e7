// The marker type of the published ButtonFace properties, to which the design-time face editors attach, and the
// face indexes of the button-face button: for each state the item of the face list and the image within it.
#pragma once

#include <array>
#include <cstdint>

#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/platform/rtl/objects/object.h>

namespace zyk {

/// Carries no data: only the type of the ButtonFace properties.
class TZYKButtonFace : public TObject {
  ZYK_CLASS(TZYKButtonFace, TObject)
  void Anchor() override;
};

struct TZYKFaceIndex {
  int32_t ListIndex = 0;
  int32_t ImageIndex = 0;
  bool operator==(const TZYKFaceIndex&) const = default;
};

inline TZYKFaceIndex ZYKFaceIndex(int32_t listIndex, int32_t imageIndex) { return {listIndex, imageIndex}; }

/// One entry per TZYKButtonState, bsUp to bsDisabledDown.
using TZYKButtonFaceIndices = std::array<TZYKFaceIndex, 8>;

}  // namespace zyk
