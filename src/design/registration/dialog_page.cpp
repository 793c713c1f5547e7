// The page of dialogs.
#include <zyk/design/registration/register.h>

#include <zyk/design/registration/page_names.h>
#include <zyk/platform/ide/registration.h>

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

// Hands over all 17 classes in one call, so this list alone fixes their order on the page. The
// includes are sorted by path and have no influence on it; sorting the list to match them would
// move the palette buttons. The calendar dialog, for instance, comes last here although its header
// is among the first. A new dialog needs its header above and its class at the wanted place in the
// list, or it does not appear on this page.
void RegisterDialogPage() {
  // clang-format off
  RegisterComponents(CTRL_DIALOG, {
      TZYKAboutDlg::StaticClass(),
      TZYKBrowseDlg::StaticClass(),
      TZYKDirDlg::StaticClass(),
      TZYKTipDlg::StaticClass(),
      TZYKWindowListDlg::StaticClass(),
      TZYKMessageBoxDlg::StaticClass(),
      TZYKFormOpenDialog::StaticClass(),
      TZYKFormSaveDialog::StaticClass(),
      TZYKFormColorDialog::StaticClass(),
      TZYKFormFontDialog::StaticClass(),
      TZYKFormPageSetupDialog::StaticClass(),
      TZYKFormPrinterSetupDialog::StaticClass(),
      TZYKFormPrintCommDialog::StaticClass(),
      TZYKFormFolderDialog::StaticClass(),
      TZYKFormChangeIconDialog::StaticClass(),
      TZYKFormInsertObjectDialog::StaticClass(),
      TZYKCalendarDlg::StaticClass(),
  });
  // clang-format on
}

}  // namespace zyk
