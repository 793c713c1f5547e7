// Every component of the extended controls through the common life (support/component_life.h). A new component
// joins with one line in kComponents.
#include "support/component_life.h"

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
#include <zyk/extended/shapes/shape_button.h>
#include <zyk/extended/shapes/shape_control.h>
#include <zyk/extended/splitters/split_controls.h>
#include <zyk/extended/splitters/splitter_panel.h>
#include <zyk/extended/tabs/form_tab_control.h>
#include <zyk/extended/wizard/assist.h>

namespace zyk {
namespace {

// The classes that go through the common life. No test body stands here: ComponentLife takes one
// class info as its parameter, and the instantiation at the end of the file runs the whole suite
// once for each entry. The calls between the two name single properties, as class and property
// joined by a dot, that the common checks must treat differently. That way a control with a rule
// of its own stays in the table. A control that is not listed is simply not tested, and nothing in
// this file reports it.
const ClassInfo* const kComponents[] = {
    // clang-format off
    TZYKColorComboBox::StaticClass(),
    TZYKComboBox::StaticClass(),
    TZYKDrawEdge::StaticClass(),
    TZYKDriveComboBox::StaticClass(),
    TZYKFill::StaticClass(),
    TZYKFontComboBox::StaticClass(),
    TZYKFontSizeComboBox::StaticClass(),
    TZYKInformationLabel::StaticClass(),
    TZYKLabelFill::StaticClass(),
    TZYKPanelFill::StaticClass(),
    TZYKPrinterComboBox::StaticClass(),
    TZYKStatusBar::StaticClass(),
    TZYKImageComboBox::StaticClass(),
    TZYKImageListBox::StaticClass(),
    TZYKListBox::StaticClass(),
    TZYKAssist::StaticClass(),
    TZYKSpinEdit::StaticClass(),
    TZYKProgressFill::StaticClass(),
    TZYKShadowFill::StaticClass(),
    TZYKTechnicalLine::StaticClass(),
    TZYKScrollText::StaticClass(),
    TZYKClock::StaticClass(),
    TZYKTrackBar::StaticClass(),
    TZYKFormTabControl::StaticClass(),
    TZYKCalendar::StaticClass(),
    TZYKSplitterPanel::StaticClass(),
    TZYKSplitterPane::StaticClass(),
    TZYK2PaneSplitCtrl::StaticClass(),
    TZYK3PaneSplitCtrl::StaticClass(),
    TZYK4PaneSplitCtrl::StaticClass(),
    TZYK4Pane3SplitCtrl::StaticClass(),
    TZYKSplitPane::StaticClass(),
    TZYKButtonBar::StaticClass(),
    TZYKButtonBarPopupMenu::StaticClass(),
    TZYKShapeControl::StaticClass(),
    TZYKShapeLabel::StaticClass(),
    TZYKTeethShape::StaticClass(),
    TZYKTeethShapeLabel::StaticClass(),
    TZYKRepeatedShape::StaticClass(),
    TZYKShapeButton::StaticClass(),
    TZYKShapeLabelButton::StaticClass(),
    TZYK3DShapeButton::StaticClass(),
    TZYK3DShapeLabelButton::StaticClass(),
    TZYKPanelShape::StaticClass(),
    TZYKWndButtonShape::StaticClass(),
    TZYKGraphicLabel::StaticClass(),
    // clang-format on
};

// A new list box keeps the header control's own height; the declared 25 is what a form file leaves out.
const bool kListBoxHeaderHeight = KeepDefaultApart("TZYKListBox.HeaderHeight");

// A clock must show its digits, its dial or both.
const bool kClockOptions = AllowRefusal("TZYKClock.Options");

// A calendar that starts with today's date selects it when it is loaded.
const bool kCalendarToday = ResetAfterTrial("TZYKCalendar.StartWithActualDate");

// ValuesIn copies the array, so each entry becomes one parameter, and LifeName makes the last part
// of the test name from it. Googletest wants those names unique and made only of letters, digits
// and underscores. The three bool constants above serve only to run their calls while the program
// starts, before main and so before the first test; their values are not read here. A new
// exception needs such a constant too, because a bare call cannot stand outside a function.
INSTANTIATE_TEST_SUITE_P(Extended, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
