// The combo box of the palette: the library's combo box base with its properties published.
#pragma once

#include <zyk/controls/combo/custom_combo_box.h>

namespace zyk {

class TZYKComboBox : public TZYKCustomComboBox {
  ZYK_CLASS(TZYKComboBox, TZYKCustomComboBox)
  void Anchor() override;
};

}  // namespace zyk
