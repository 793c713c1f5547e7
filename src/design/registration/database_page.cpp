// The page of data-aware controls, filled in six calls: the editors of each group are registered between them.
#include <zyk/design/registration/register.h>

#include <zyk/design/registration/page_names.h>
#include <zyk/platform/ide/registration.h>

#include <zyk/data/bookmarks/bookmark_container.h>
#include <zyk/data/buttons/db_button_groups.h>
#include <zyk/data/buttons/db_check_box.h>
#include <zyk/data/editing/db_calendar.h>
#include <zyk/data/editing/db_combo_boxes.h>
#include <zyk/data/editing/db_edit.h>
#include <zyk/data/editing/db_spin_edit.h>
#include <zyk/data/editing/db_track_bar.h>
#include <zyk/data/images/db_image.h>
#include <zyk/data/info/db_glyph_info_label.h>
#include <zyk/data/info/db_information_label.h>
#include <zyk/data/labels/db_graphic_label.h>
#include <zyk/data/labels/db_labels.h>
#include <zyk/data/labels/db_led_label.h>
#include <zyk/data/layout/db_restore_grid.h>
#include <zyk/data/meters/db_progress.h>
#include <zyk/data/navigation/db_speed_button.h>
#include <zyk/data/navigator/db_navigator.h>
#include <zyk/data/shapes/db_shape_control.h>

namespace zyk {

// Runs seventh in Register. The six calls name the same page, so their lists add up to one
// sequence of 25 components, and moving a class between calls or within one changes its place on
// the palette. Apart from TZYKBookmarkCont, the names here contain "TZYKDB", the text that
// ZYKCPIsDBControl searches for; a data-aware control named otherwise would be treated as a plain
// one by that test.
void RegisterDatabasePage() {
  // clang-format off
  RegisterComponents(CTRL_DATABASE, {
      TZYKDBNavigator::StaticClass(),
      TZYKDBSpeedButton::StaticClass(),
      TZYKBookmarkCont::StaticClass(),
  });
  RegisterComponents(CTRL_DATABASE, {
      TZYKDBEdit::StaticClass(),
  });
  // The largest group: labels, the restore grid, the progress control, the check box and the
  // button groups, eleven classes in all.
  RegisterComponents(CTRL_DATABASE, {
      TZYKDBRestoreGrid::StaticClass(),
      TZYKDBSimpleLabel::StaticClass(),
      TZYKDBLabel::StaticClass(),
      TZYKDBInformationLabel::StaticClass(),
      TZYKDBGlyphInfoLabel::StaticClass(),
      TZYKDBLabelFill::StaticClass(),
      TZYKDBGraphicLabel::StaticClass(),
      TZYKDBProgress::StaticClass(),
      TZYKDBCheckBox::StaticClass(),
      TZYKDBRadioGroup::StaticClass(),
      TZYKDBCheckGroup::StaticClass(),
  });
  // These four follow the button groups; TZYKDBSpinEdit closes the group although it is neither a
  // combo box nor a list box.
  RegisterComponents(CTRL_DATABASE, {
      TZYKDBColorComboBox::StaticClass(),
      TZYKDBImageComboBox::StaticClass(),
      TZYKDBImageListBox::StaticClass(),
      TZYKDBSpinEdit::StaticClass(),
  });
  RegisterComponents(CTRL_DATABASE, {
      TZYKDBCalendar::StaticClass(),
      TZYKDBLEDLabel::StaticClass(),
      TZYKDBTrackBar::StaticClass(),
      TZYKDBProgressFill::StaticClass(),
      TZYKDBNImage::StaticClass(),
  });
  // A list of one still needs the braces, since the call takes a list of classes; this control
  // ends the page.
  RegisterComponents(CTRL_DATABASE, {
      TZYKDBShapeControl::StaticClass(),
  });
  // clang-format on
}

}  // namespace zyk
