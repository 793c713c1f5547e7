/*
 * Lists the dialog component classes in one routine and hands that routine to a unit record.
 */
#include <zyk/forms/dialog_classes.h>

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
#include <zyk/forms/messages/message_box.h>

namespace zyk {

namespace {

// A new dialog class that form files should name needs its header above and its name in one of
// these lists.
void RegisterDialogComponents() {
  RegisterClasses<TZYKMessageBoxDlg, TZYKAboutDlg, TZYKBrowseDlg, TZYKCalendarDlg, TZYKDirDlg, TZYKTipDlg,
                  TZYKWindowListDlg>();
  RegisterClasses<TZYKFormOpenDialog, TZYKFormSaveDialog, TZYKFormColorDialog, TZYKFormFontDialog>();
  RegisterClasses<TZYKFormPageSetupDialog, TZYKFormPrinterSetupDialog, TZYKFormPrintCommDialog, TZYKFormFolderDialog,
                  TZYKFormChangeIconDialog, TZYKFormInsertObjectDialog>();
}

}  // namespace

// Nothing here calls the routine directly; the record carries its address. The extern declaration
// in the header gives this constant external linkage, which a const at namespace scope would
// otherwise lack.
const TUnit DialogComponentsClassesUnit{"dialog_classes", &RegisterDialogComponents, nullptr, {}};

}  // namespace zyk
