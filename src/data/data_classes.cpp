/*
 * Registers the data-bound controls and the bookmark container with the class system as one unit.
 */
#include <zyk/data/data_classes.h>

#include <zyk/data/bookmarks/bookmark_container.h>
#include <zyk/data/buttons/db_button_groups.h>
#include <zyk/data/buttons/db_check_box.h>
#include <zyk/data/editing/db_calendar.h>
#include <zyk/data/editing/db_combo_boxes.h>
#include <zyk/data/editing/db_edit.h>
#include <zyk/data/editing/db_spin_edit.h>
#include <zyk/data/editing/db_track_bar.h>
#include <zyk/data/images/db_image.h>
#include <zyk/data/labels/db_graphic_label.h>
#include <zyk/data/labels/db_labels.h>
#include <zyk/data/labels/db_led_label.h>
#include <zyk/data/layout/db_restore_grid.h>
#include <zyk/data/meters/db_progress.h>
#include <zyk/data/navigation/db_speed_button.h>
#include <zyk/data/shapes/db_shape_control.h>
#include <zyk/edit/edit_classes.h>
#include <zyk/extended/extended_classes.h>
#include <zyk/platform/db/db_classes.h>

namespace zyk {

// Each class is a template argument of RegisterClasses, so a new one needs both its header above
// and an entry here. The function is stored as a pointer and does not run at this point. The last
// list takes only the addresses of three other units, which does not read those objects, so it
// does not matter here which of the global objects is constructed first.
const TUnit DataClassesUnit{
    "data_classes",
    &RegisterClasses<TZYKDBSimpleLabel, TZYKDBLabel, TZYKDBLabelFill, TZYKDBNImage, TZYKDBProgress, TZYKDBSpinEdit,
                     TZYKDBColorComboBox, TZYKDBTrackBar, TZYKDBImageComboBox, TZYKDBImageListBox, TZYKDBRestoreGrid,
                     TZYKDBLEDLabel, TZYKDBProgressFill, TZYKDBCheckBox, TZYKDBRadioGroup, TZYKDBCheckGroup, TZYKDBEdit,
                     TZYKDBCalendar, TZYKDBShapeControl, TZYKDBShapeLabel, TZYKDBGraphicLabel, TZYKBookmarkCont,
                     TZYKDBSpeedButton>,
    nullptr,
    {&DBClassesUnit, &ExtendedClassesUnit, &EditClassesUnit}};

}  // namespace zyk
