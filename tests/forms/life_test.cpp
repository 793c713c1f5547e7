// Every form add-on through the common life (support/component_life.h). A new component joins with one line in
// kComponents.
#include "support/component_life.h"

#include <zyk/forms/designing/hide_non_vc.h>
#include <zyk/forms/dialogs/about_dialog.h>
#include <zyk/forms/dialogs/browse_dialog.h>
#include <zyk/forms/dialogs/calendar_dialog.h>
#include <zyk/forms/dialogs/dir_dialog.h>
#include <zyk/forms/dialogs/tip_dialog.h>
#include <zyk/forms/dialogs/window_list_dialog.h>
#include <zyk/forms/embedding/form_color_dialog.h>
#include <zyk/forms/embedding/form_folder_dialog.h>
#include <zyk/forms/embedding/form_font_dialog.h>
#include <zyk/forms/embedding/form_ole_dialogs.h>
#include <zyk/forms/embedding/form_open_dialog.h>
#include <zyk/forms/embedding/form_page_setup_dialog.h>
#include <zyk/forms/embedding/form_print_dialogs.h>
#include <zyk/forms/files/file_ctrl.h>
#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/hints/bevel_hint.h>
#include <zyk/forms/hints/shape_hint.h>
#include <zyk/forms/hooks/fm_drop.h>
#include <zyk/forms/hotkeys/global_hot_key.h>
#include <zyk/forms/messages/message_box.h>
#include <zyk/forms/mouse/mouse_ctrl.h>
#include <zyk/forms/mru/mru_list.h>
#include <zyk/forms/process/starter.h>
#include <zyk/forms/search/file_grep.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/forms/sysmenu/sys_menu.h>
#include <zyk/forms/system/application_ctrl.h>
#include <zyk/forms/system/one_instance.h>
#include <zyk/forms/system/sys_info.h>
#include <zyk/forms/timing/stop_watch.h>
#include <zyk/forms/tray/tray_icon.h>
#include <zyk/forms/version/version_info.h>

namespace zyk {
namespace {

// Feeds the shared ComponentLife suite with the classes it runs on and holds no test body of its
// own. Each entry is a class description and not a C++ type, so one parameterized suite can serve
// unrelated components. The constants after the list exist for the calls in their initialisers,
// which prepare exceptions for particular classes during static initialisation, ahead of the
// tests. The instantiation at the end turns each entry into a parameter.
const ClassInfo* const kComponents[] = {
    // clang-format off
    TZYKAboutDlg::StaticClass(),
    TZYKApplicationCtrl::StaticClass(),
    TZYKBack::StaticClass(),
    TZYKBrowseDlg::StaticClass(),
    TZYKCalendarDlg::StaticClass(),
    TZYKDirDlg::StaticClass(),
    TZYKFileCtrl::StaticClass(),
    TZYKFileGrep::StaticClass(),
    TZYKFMDrop::StaticClass(),
    TZYKFormChangeIconDialog::StaticClass(),
    TZYKFormColorDialog::StaticClass(),
    TZYKFormFill::StaticClass(),
    TZYKFormFolderDialog::StaticClass(),
    TZYKFormFontDialog::StaticClass(),
    TZYKFormInsertObjectDialog::StaticClass(),
    TZYKFormOpenDialog::StaticClass(),
    TZYKFormPageSetupDialog::StaticClass(),
    TZYKFormPrintCommDialog::StaticClass(),
    TZYKFormPrinterSetupDialog::StaticClass(),
    TZYKFormSaveDialog::StaticClass(),
    TZYKForm::StaticClass(),
    TZYKFormShadow::StaticClass(),
    TZYKFormStyler::StaticClass(),
    TZYKGlobalHotKey::StaticClass(),
    TZYKHideNonVC::StaticClass(),
    TZYKHint::StaticClass(),
    TZYKMessageBoxDlg::StaticClass(),
    TZYKMessageHint::StaticClass(),
    TZYKMouseFencer::StaticClass(),
    TZYKMousePositioner::StaticClass(),
    TZYKMRUList::StaticClass(),
    TZYKOneInstance::StaticClass(),
    TZYKShapeHint::StaticClass(),
    TZYKStarter::StaticClass(),
    TZYKStopWatch::StaticClass(),
    TZYKSysInfo::StaticClass(),
    TZYKSysMenu::StaticClass(),
    TZYKTipDlg::StaticClass(),
    TZYKTrayIcon::StaticClass(),
    TZYKVersionInfo::StaticClass(),
    TZYKWindowListDlg::StaticClass(),
    // clang-format on
};

// The value is not read again in this file; what counts is that the initialiser runs. The class
// goes in as a string, so the compiler will not notice if the class is renamed and this line is
// not. The constants that follow work the same way: the comma expression assigns the exit handler
// and then yields true, and the && chain makes its next call only while the previous ones returned
// true.
const bool kOneInstanceSole = SoleInProcess("TZYKOneInstance");
// Another run of this test program may be going: a form read here must not end this one.
const bool kOneInstanceStays = (
    ZYKInstanceExit = [] {}, true);

// A date-time part refuses an impossible date by contract (the process starter's StartTime).
const bool kDateTimeParts = AllowRefusal("TZYKDateTime.Day") && AllowRefusal("TZYKDateTime.Month") &&
                            AllowRefusal("TZYKDateTime.Year") && AllowRefusal("TZYKDateTime.Hour") &&
                            AllowRefusal("TZYKDateTime.Minute") && AllowRefusal("TZYKDateTime.Second");

// ValuesIn takes the size from the array, so a new entry needs no count changed elsewhere.
// LifeName turns each parameter into the last part of the test's name; googletest accepts only
// letters, digits and underscores there and stops the program if two parameters get the same name.
INSTANTIATE_TEST_SUITE_P(Forms, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);

}  // namespace
}  // namespace zyk
