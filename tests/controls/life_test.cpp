// Every component of the controls library through the common life (support/component_life.h). A new component
// joins with one line in kComponents.
#include "support/component_life.h"

#include <zyk/controls/animation/ani_ctrl.h>
#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/checks/radio_button.h>
#include <zyk/controls/buttons/docking/dock_button.h>
#include <zyk/controls/buttons/docking/dock_speed_button.h>
#include <zyk/controls/buttons/mm_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/controls/buttons/three_d_button.h>
#include <zyk/controls/groups/check_group.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/images/list_image.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/labels/dock_label.h>
#include <zyk/controls/labels/glyph_label.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/panels/form_display.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/controls/sound/wave_comp.h>
#include <zyk/controls/spin/spin_button.h>
#include <zyk/controls/timers/hi_timer.h>

namespace zyk {
namespace {

// Lists the component classes by their class information, and the instantiation at the end makes
// each entry a parameter of the shared ComponentLife tests. The table holds pointers to
// descriptions, not components, so no control exists until a test creates one. An entry needs the
// header of its class among the includes above. The exception for the check group's value is made
// by the initializer of a namespace constant, so it is in place before the tests run.
const ClassInfo* const kComponents[] = {
    // clang-format off
    TZYKSimplePanel::StaticClass(),
    TZYKProgress::StaticClass(),
    TZYKBackPanel::StaticClass(),
    TZYKGroupBox::StaticClass(),
    TZYKScrollBox::StaticClass(),
    TZYKSpeedButton::StaticClass(),
    TZYKOfficeButton::StaticClass(),
    TZYKExplorerButton::StaticClass(),
    TZYKDockSpeedButton::StaticClass(),
    TZYKDockOfficeButton::StaticClass(),
    TZYKButton::StaticClass(),
    TZYKDockButton::StaticClass(),
    TZYKCheckBox::StaticClass(),
    TZYKRadioButton::StaticClass(),
    TZYKHiTimer::StaticClass(),
    TZYKWaveComp::StaticClass(),
    TZYKLImage::StaticClass(),
    TZYKNImage::StaticClass(),
    TZYKAniCtrl::StaticClass(),
    TZYKSimpleLabel::StaticClass(),
    TZYKLabel::StaticClass(),
    TZYKDockLabel::StaticClass(),
    TZYKGlyphLabel::StaticClass(),
    TZYKFormDisplay::StaticClass(),
    TZYKLEDLabel::StaticClass(),
    TZYKSpinButton::StaticClass(),
    TZYKScrollBar::StaticClass(),
    TZYKMMButton::StaticClass(),
    // clang-format off
    TZYK3DEffectButton::StaticClass(),
    TZYK3DCaptionButton::StaticClass(),
    TZYKRadioGroup::StaticClass(),
    TZYKCheckGroup::StaticClass(),
    // clang-format on
    // clang-format on
};

// A new check group's value is -1, shown as nothing checked, and written as such until it is set.
const bool kCheckGroupValue = KeepDefaultApart("TZYKCheckGroup.Value");

// ValuesIn copies the table's pointers, and each of the suite's tests then runs once per class,
// reported under the prefix "Controls". LifeName supplies the last part of the test's name.
// Googletest requires these names to be unique within the suite and made of letters, digits and
// underscores, so listing a class twice would risk a clash.
INSTANTIATE_TEST_SUITE_P(Controls, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
