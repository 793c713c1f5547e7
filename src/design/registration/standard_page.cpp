// The standard page and the page of containers.
#include <zyk/design/registration/register.h>

#include <zyk/design/registration/page_names.h>
#include <zyk/platform/ide/registration.h>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/checks/radio_button.h>
#include <zyk/controls/buttons/docking/dock_button.h>
#include <zyk/controls/buttons/docking/dock_speed_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/controls/groups/check_group.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/labels/dock_label.h>
#include <zyk/controls/labels/glyph_label.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/extended/edges/draw_edge.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>

namespace zyk {

void RegisterStandardPage() {
  // clang-format off
  RegisterComponents(CTRL_STANDARD, {
      TZYKSimpleLabel::StaticClass(),
      TZYKLabel::StaticClass(),
      TZYKDockLabel::StaticClass(),
      TZYKGlyphLabel::StaticClass(),
      TZYKInformationLabel::StaticClass(),
      TZYKSpeedButton::StaticClass(),
      TZYKDockSpeedButton::StaticClass(),
      TZYKButton::StaticClass(),
      TZYKDockButton::StaticClass(),
      TZYKSimplePanel::StaticClass(),
      TZYKBackPanel::StaticClass(),
      TZYKDrawEdge::StaticClass(),
      TZYKProgress::StaticClass(),
      TZYKGroupBox::StaticClass(),
      TZYKCheckBox::StaticClass(),
      TZYKRadioButton::StaticClass(),
      TZYKRadioGroup::StaticClass(),
      TZYKCheckGroup::StaticClass(),
      TZYKScrollBar::StaticClass(),
  });
  RegisterComponents(CTRL_CONTAINER, {
      TZYKContainerCtrl::StaticClass(),
      TZYKBitmapList::StaticClass(),
      TZYKImageList::StaticClass(),
      TZYKStringList::StaticClass(),
      TZYKWaveList::StaticClass(),
  });
  // clang-format on
}

}  // namespace zyk
