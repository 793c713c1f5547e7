/*
 * Registers the extended control classes in one go. RegisterExtended hands them to RegisterClasses
 * in groups, and ExtendedClassesUnit carries its address, which is the only way to reach it from
 * outside, as the routine is local to this file. Classes are named as template arguments, so their
 * headers must be among the includes.
 */
#include <zyk/extended/extended_classes.h>

#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/bars/track_bar.h>
#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/extended/button_bar/button_bar_popup_menu.h>
#include <zyk/extended/calendar/calendar.h>
#include <zyk/extended/clocks/clock.h>
#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/device_combo_boxes.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/edges/draw_edge.h>
#include <zyk/extended/edges/technical_line.h>
#include <zyk/extended/edits/spin_edit.h>
#include <zyk/extended/fills/fill.h>
#include <zyk/extended/fills/label_fill.h>
#include <zyk/extended/fills/progress_shadow_fills.h>
#include <zyk/extended/images/image_combo_box.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/extended/labels/graphic_label.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/extended/labels/scroll_text.h>
#include <zyk/extended/lists/header_list_box.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/extended/regions/region_controls.h>
#include <zyk/extended/regions/region_form.h>
#include <zyk/extended/shapes/shape_button.h>
#include <zyk/extended/shapes/shape_control.h>
#include <zyk/extended/splitters/split_controls.h>
#include <zyk/extended/splitters/splitter_panel.h>
#include <zyk/extended/tabs/form_tab_control.h>
#include <zyk/extended/wizard/assist.h>

namespace zyk {

namespace {

// As with the VCL routine of that name, registering lets the class names in a form file be turned
// back into classes, so a class that a form may hold belongs in one of these lists. The spin edit,
// label fill and progress fill are entered as the finished class, not as the TZYKCustom class
// beneath it.
void RegisterExtended() {
  RegisterClasses<TZYKAssist, TZYKAssistPage, TZYKStatusBar, TZYKStatusCustomPanel, TZYKDrawEdge, TZYKInformationLabel,
                  TZYKFill, TZYKLabelFill, TZYKPanelFill, TZYKSpinEdit, TZYKTrackBar, TZYKFormTabControl>();
  RegisterClasses<TZYKProgressFill, TZYKShadowFill, TZYKTechnicalLine, TZYKScrollText, TZYKClock, TZYKCalendar>();
  RegisterClasses<TZYKButtonBar, TZYKButtonBarPopupMenu, TZYKButtonBarStoreComp>();
  RegisterClasses<TZYKListBox, TZYKComboBox, TZYKImageComboBox, TZYKImageListBox, TZYKColorComboBox, TZYKFontComboBox,
                  TZYKFontSizeComboBox, TZYKPrinterComboBox, TZYKDriveComboBox>();
  RegisterClasses<TZYKSplitterPanel, TZYKSplitterPane, TZYK2PaneSplitCtrl, TZYK3PaneSplitCtrl, TZYK4PaneSplitCtrl,
                  TZYK4Pane3SplitCtrl, TZYKSplitPane>();
  RegisterClasses<TZYKShapeControl, TZYKShapeLabel, TZYKTeethShape, TZYKTeethShapeLabel, TZYKRepeatedShape,
                  TZYKShapeButton, TZYKShapeLabelButton, TZYK3DShapeButton, TZYK3DShapeLabelButton>();
  RegisterClasses<TZYKPanelShape, TZYKWndButtonShape, TZYKRegionForm, TZYKGraphicLabel>();
}

}  // namespace

// A const object at namespace scope stays local to its file unless an extern declaration comes
// before it, so the unit's own header has to be included above.
const TUnit ExtendedClassesUnit{"extended_classes", &RegisterExtended, nullptr, {}};

}  // namespace zyk
