// The header above the columns of the multi-column list box: the class library's header control, with section
// widths that code can set as a drag would.
#pragma once

#include <zyk/platform/vcl/comctrls/header_control.h>

namespace zyk {

class TZYKHeaderControl : public THeaderControl {
  ZYK_CLASS(TZYKHeaderControl, THeaderControl)
  void Anchor() override;

 public:
  /// The width of section `index`; 0 for a section that is not there.
  int GetSectionWidth(int index) const;
  /// Sets the width when it differs and then tells OnSectionResize, as the end of a drag does. An index
  /// outside the sections does nothing.
  void SetSectionWidth(int index, int value);
};

}  // namespace zyk
