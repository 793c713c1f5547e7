#include <zyk/controls/controls_classes.h>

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

void RegisterControls() {
  RegisterClasses<TZYKSimpleLabel, TZYKLabel, TZYKDockLabel, TZYKGlyphLabel, TZYKLEDLabel>();
  RegisterClasses<TZYKSpeedButton, TZYKDockSpeedButton, TZYKOfficeButton, TZYKDockOfficeButton, TZYKExplorerButton,
                  TZYKButton, TZYKDockButton, TZYKCheckBox, TZYKRadioButton, TZYKRadioGroup, TZYKCheckGroup,
                  TZYKSpinButton, TZYKMMButton, TZYK3DEffectButton, TZYK3DCaptionButton>();
  RegisterClasses<TZYKSimplePanel, TZYKBackPanel, TZYKGroupBox, TZYKScrollBox, TZYKFormDisplay, TZYKProgress,
                  TZYKScrollBar, TZYKLImage, TZYKNImage, TZYKAniCtrl, TZYKHiTimer, TZYKWaveComp>();
}

}  // namespace

const TUnit ControlsClassesUnit{"controls_classes", &RegisterControls, nullptr, {}};

}  // namespace zyk
