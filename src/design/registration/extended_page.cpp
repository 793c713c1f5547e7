// The page of the extended controls.
#include <zyk/design/registration/register.h>

#include <zyk/design/registration/page_names.h>
#include <zyk/platform/ide/registration.h>

#include <zyk/controls/animation/ani_ctrl.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/controls/images/bitmap_image.h>
#include <zyk/controls/images/list_image.h>
#include <zyk/controls/leds/led_label.h>
#include <zyk/controls/panels/form_display.h>
#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/bars/track_bar.h>
#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/extended/button_bar/button_bar_popup_menu.h>
#include <zyk/extended/calendar/calendar.h>
#include <zyk/extended/clocks/clock.h>
#include <zyk/extended/edges/technical_line.h>
#include <zyk/extended/fills/fill.h>
#include <zyk/extended/fills/label_fill.h>
#include <zyk/extended/fills/progress_shadow_fills.h>
#include <zyk/extended/labels/graphic_label.h>
#include <zyk/extended/labels/scroll_text.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/extended/regions/region_controls.h>
#include <zyk/extended/splitters/splitter_panel.h>
#include <zyk/extended/tabs/form_tab_control.h>
#include <zyk/extended/wizard/assist.h>

namespace zyk {

// Runs second in Register, straight after the standard page, and passes 25 classes in one call.
// Seven of them have a data-aware namesake that RegisterDatabasePage registers as a class of its
// own: the track bar, the calendar, the LED label, the label fill, the graphic label, the progress
// fill and TZYKNImage, whose namesake is TZYKDBNImage. Neither registration brings in the other,
// so adding or removing one of a pair leaves the other page unchanged. The palette picture goes by
// the class name in upper case, so renaming a class here also calls for a picture under the new
// name.
void RegisterExtendedPage() {
  // clang-format off
  RegisterComponents(CTRL_EXTENDED, {
      TZYKAssist::StaticClass(),
      TZYKTrackBar::StaticClass(),
      TZYKStatusBar::StaticClass(),
      TZYKScrollBox::StaticClass(),
      TZYKSplitterPanel::StaticClass(),
      TZYKFormDisplay::StaticClass(),
      TZYKFormTabControl::StaticClass(),
      TZYKCalendar::StaticClass(),
      TZYKLEDLabel::StaticClass(),
      TZYKLabelFill::StaticClass(),
      TZYKGraphicLabel::StaticClass(),
      TZYKFill::StaticClass(),
      TZYKPanelFill::StaticClass(),
      TZYKShadowFill::StaticClass(),
      TZYKProgressFill::StaticClass(),
      TZYKLImage::StaticClass(),
      TZYKNImage::StaticClass(),
      TZYKAniCtrl::StaticClass(),
      TZYKScrollText::StaticClass(),
      TZYKTechnicalLine::StaticClass(),
      TZYKClock::StaticClass(),
      TZYKPanelShape::StaticClass(),
      TZYKWndButtonShape::StaticClass(),
      TZYKButtonBar::StaticClass(),
      TZYKButtonBarPopupMenu::StaticClass(),
  });
  // clang-format on
}

}  // namespace zyk
