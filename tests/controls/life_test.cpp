// Every component of the controls library through the common life (support/component_life.h). A new component
// joins with one line in kComponents.
#include "support/component_life.h"

#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/group_box.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/buttons/check_box.h>
#include <zyk/controls/buttons/dock_button.h>
#include <zyk/controls/buttons/dock_speed_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/radio_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/controls/panels/parent_panel.h>

namespace zyk {
namespace {

const ClassInfo* const kComponents[] = {
    TZYKSimplePanel::StaticClass(),      TZYKProgress::StaticClass(),       TZYKBackPanel::StaticClass(),
    TZYKGroupBox::StaticClass(),         TZYKScrollBox::StaticClass(),      TZYKSpeedButton::StaticClass(),
    TZYKOfficeButton::StaticClass(),     TZYKExplorerButton::StaticClass(), TZYKDockSpeedButton::StaticClass(),
    TZYKDockOfficeButton::StaticClass(), TZYKCheckBox::StaticClass(),       TZYKRadioButton::StaticClass(),
};

INSTANTIATE_TEST_SUITE_P(Controls, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
