#include "pages.h"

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
#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/edges/draw_edge.h>
#include <zyk/extended/fills/fill.h>
#include <zyk/extended/fills/label_fill.h>
#include <zyk/extended/images/image_combo_box.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/extended/wizard/assist.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/forms/sysmenu/sys_menu.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/foundation/timing/timer_pool.h>

#include "wiring/wiring.h"

namespace zyk::gallery {

void RegisterGalleryClasses() {
  // ZYK Std
  RegisterClasses<TZYKSimpleLabel, TZYKLabel, TZYKDockLabel, TZYKGlyphLabel, TZYKInformationLabel, TZYKSpeedButton,
                  TZYKDockSpeedButton, TZYKButton, TZYKDockButton, TZYKSimplePanel, TZYKBackPanel, TZYKDrawEdge,
                  TZYKProgress, TZYKGroupBox, TZYKCheckBox, TZYKRadioButton, TZYKRadioGroup, TZYKCheckGroup,
                  TZYKScrollBar, TZYKOfficeButton, TZYKDockOfficeButton, TZYKExplorerButton, TZYKSpinButton>();
  // ZYK Cont
  RegisterClasses<TZYKContainerCtrl, TZYKBitmapList, TZYKImageList, TZYKStringList, TZYKWaveList>();
  // ZYK Ext
  RegisterClasses<TZYKAssist, TZYKAssistPage, TZYKStatusBar, TZYKScrollBox, TZYKFormDisplay, TZYKLEDLabel,
                  TZYKLabelFill, TZYKFill, TZYKPanelFill, TZYKLImage, TZYKNImage, TZYKAniCtrl>();
  // ZYK Edit
  RegisterClasses<TZYKListBox, TZYKComboBox, TZYKImageComboBox, TZYKImageListBox, TZYKColorComboBox, TZYKFontComboBox,
                  TZYKFontSizeComboBox, TZYKPrinterComboBox, TZYKDriveComboBox>();
  // ZYK Sys
  RegisterClasses<TZYKTimerPool, TZYKIniCtrl, TZYKFormShape, TZYKForm, TZYKFMDrop, TZYKFormShadow, TZYKFormStyler,
                  TZYKFormFill, TZYKBack, TZYKSysMenu>();
  // ZYK MM
  RegisterClasses<TZYKMMButton, TZYK3DEffectButton, TZYK3DCaptionButton, TZYKHiTimer, TZYKWaveComp>();
}

void WirePage(std::string_view name, TForm& page) {
  const struct {
    std::string_view name;
    void (*wire)(TForm&);
  } kWiring[] = {{"standard", WireStandard}, {"containers", WireContainers}, {"extended", WireExtended},
                 {"edit", WireEdit},         {"system", WireSystem},         {"multimedia", WireMultimedia}};
  for (const auto& entry : kWiring)
    if (entry.name == name) entry.wire(page);
}

}  // namespace zyk::gallery
